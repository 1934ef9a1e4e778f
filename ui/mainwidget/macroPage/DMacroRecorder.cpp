/*
 * Records hook key and mouse-button events into the selected macro, and routes every keyboard hook
 * event the page receives. A press gets a new mark and waits in a pending map, keyed by its code,
 * until its release arrives; the release reuses that mark, so the pair shares it. Every event goes
 * through addEventItem, which applies the delay mode, appends the event to the page's recorded
 * items, adds a row and scrolls toward it. Stopping removes the hook, writes the items to the
 * macro file and selects the macro again. Starting needs a selected macro and a hook that
 * installs, and otherwise changes nothing.
 */
#include "ui/mainwidget/macroPage/DMacroRecorder.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "platform/TickClock.h"
#include "ui/mainwidget/hookKeyTable.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/macroPage/DMacroPageTheme.h"
#include "ui_DMacroPage.h"
#include "widgets/CbNotice.h"

#include <QButtonGroup>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QScrollBar>

namespace {
// Pairs a hook message number with the name stored in the macro and whether it is a press. In the
// table, each release is its press's number plus one, for example 514 after 513, which
// recordMouseUp relies on.
struct MouseMessage
{
    int message;
    const char *codeName;
    bool down;
};
// The buttons a recording takes; moves, wheel and other buttons are ignored.
const MouseMessage mouseMessages[] = {
    {513, "Left Click Down", true},   {514, "Left Click Up", false},
    {516, "Right Click Down", true},  {517, "Right Click Up", false},
    {519, "Center Click Down", true}, {520, "Center Click Up", false},
};
}

DMacroRecorder::DMacroRecorder(DMacroPage &page)
    : page(page)
{
}

void DMacroRecorder::startOrStop()
{
    if (page.m_isRecording)
        stop();
    else
        start();
}

void DMacroRecorder::start()
{
    // With no macro selected, or if the hook fails to install, m_isRecording stays false and the
    // page is left as it was.
    if (!page.m_selectedMacroItem)
        return;
    if (page.m_hook.installHook(WindowsHookInterface::MacroRecord) != 1)
        return;
    page.ui->stackedWidget_2->setCurrentWidget(page.ui->page_catchList);
    page.m_isRecording = true;
    // A press left over from an earlier recording must not pair with a
    // release of this one.
    page.m_pendingDownMarks.clear();
    pendingMouseMarks.clear();
    showRecordLook(true);
    page.showToast(DMacroPage::tr("Start record macro"));
    // Resetting the tick to 0 makes measureDelay skip the first event. Together with m_lastDelay =
    // 0, this gives that event a delay of 0.
    page.m_lastEventTick = 0;
    page.m_lastDelay = 0;
    page.showTotalDelay();
    // The settings panels and the centre column stay disabled until stop() enables them again.
    page.ui->frame_6->setEnabled(false);
    page.ui->frame_5->setEnabled(false);
    page.ui->frame_Center->setEnabled(false);
}

void DMacroRecorder::stop()
{
    // The hook is removed first, so no further event can be appended while the items are being
    // saved.
    page.m_hook.uninstallHook();
    page.m_isRecording = false;
    showRecordLook(false);
    page.showToast(DMacroPage::tr("Stop record macro"));
    // The items must be saved before they are cleared; in the other order, nothing would be
    // written.
    saveRecordedEvents();
    page.m_recordedItems.clear();
    page.ui->frame_5->setEnabled(true);
    page.ui->frame_6->setEnabled(true);
    page.ui->frame_Center->setEnabled(true);
    page.emitMacroListChanged();
}

void DMacroRecorder::showRecordLook(bool recording)
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    Ui::DMacroPage *ui = page.ui;
    ui->label->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel#label{color: rgb(%1);}")
                                 .arg(recording ? theme.TextCheckedColor : theme.TextDefaultColor)));
    // The font is set again right after the label's style sheet is replaced.
    ui->label->setFont(page.m_recordCaptionFont);
    ui->frame_Record->setStyleSheet(styleSheetColours::normalise(DMacroPageTheme::recordFrameSheet(
        recording ? theme.TextCheckedColor : theme.MacroBorderColor, theme.TextCheckedColor)));
    // Swaps the record icon between the recordSel and recordDef images in the resources.
    ui->frame_RecordIco->setStyleSheet(QStringLiteral("border-image:url(:/images/macro/%1.png);")
                                           .arg(QLatin1String(recording ? "recordSel" : "recordDef")));
    ui->label->setText(recording ? DMacroPage::tr("Stop") : DMacroPage::tr("Record"));
}

void DMacroRecorder::saveRecordedEvents()
{
    // Nothing is written without an xml interface or with an empty recording. The macro is still
    // selected again either way.
    if (page.m_xml && !page.m_recordedItems.empty())
        page.m_xml->AddItems(page.macroPath(), page.m_recordedItems, page.selectedIndexKey().constData());
    page.selectMacro(page.m_selectedMacroIndex, page.m_selectedMacroName, nullptr);
}

void DMacroRecorder::filterEvent(QObject *watched, QEvent *event)
{
    Ui::DMacroPage *ui = page.ui;
    if (watched == ui->frame_Record) {
        // The clicks that start and stop a recording are not part of it.
        if (event->type() == QEvent::Enter)
            page.m_ignoreMouseHook = true;
        else if (event->type() == QEvent::Leave)
            page.m_ignoreMouseHook = false;
        else if (event->type() == QEvent::MouseButtonPress)
            startOrStop();
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        // Focusing a key edit installs the record hook so key presses reach the edit. It also sets
        // m_ignoreMouseHook, which stops mouse events from being recorded.
        if (event->type() == QEvent::FocusIn) {
            qDebug() << "---------------- QEvent::FocusIn -------------------";
            page.m_ignoreMouseHook = true;
            page.m_hook.installHook(WindowsHookInterface::MacroRecord);
        } else if (event->type() == QEvent::FocusOut) {
            qDebug() << "---------------- QEvent::FocusOut -------------------";
            // A running recording keeps its capture.
            if (!page.m_isRecording)
                page.m_hook.uninstallHook();
        }
    }
}

void DMacroRecorder::onKeyboardEvent(int keyCode, int flag, int hookFlag)
{
    hookKeyTable::splitEnter(keyCode, flag, hookFlag);
    // Keys that are not in the parsed layout get a usage code of -1.
    const int usage = page.m_vkUsageMap.value(keyCode, -1);
    // When the page is not shown, the event is only forwarded with dataFrom 0. It is neither
    // recorded nor put in an edit.
    if (!page.m_isCurrentPage) {
        emit page.sigHookKeyboardRecviveStream(0, usage, flag);
        return;
    }
    const QString name = page.m_vkNameMap.value(keyCode);

    if (page.m_isRecording) {
        // A flag of 1 is taken as a press; any other value is taken as a release.
        if (flag == 1) {
            recordKeyDown(name, usage);
        } else {
            // These are set before the pending check because recordKeyUp reads them. A release
            // with no pending press still overwrites them but adds no row.
            page.m_lastKeyCode = usage;
            page.m_lastKeyName = name;
            if (page.m_pendingDownMarks.contains(usage)) {
                // take() removes the entry, so a second release of the same key finds nothing and
                // is dropped.
                page.m_currentMark = page.m_pendingDownMarks.take(usage);
                recordKeyUp();
            }
        }
        return;
    }

    // When not recording, the key name goes into the edit that has focus, or into
    // lineEdit_PressKey whenever lineEdit_EnterKey does not have focus.
    page.m_enteredKeyName = name;
    page.m_enteredKeyCode = usage;
    qDebug() << "---------------------*** Insert charDefDec:" << usage << "  strKeyChar:" << name;
    if (page.ui->lineEdit_EnterKey->hasFocus())
        page.ui->lineEdit_EnterKey->setText(name);
    else
        page.ui->lineEdit_PressKey->setText(name);
}

void DMacroRecorder::onMouseEvent(int message)
{
    if (page.m_ignoreMouseHook || !page.m_isRecording)
        return;
    // The hook's connection and the window's are two streams: the press of
    // the click that stops a recording can come before the window has heard
    // that the pointer entered the record button. Where the pointer is now
    // settles it.
    QWidget *record = page.ui->frame_Record;
    if (record->isVisible() && record->rect().contains(record->mapFromGlobal(QCursor::pos())))
        return;
    // Messages that are not in the table, such as pointer moves or the wheel, fall through and are
    // dropped.
    for (const MouseMessage &m : mouseMessages) {
        if (m.message != message)
            continue;
        if (m.down)
            recordMouseDown(QLatin1String(m.codeName), message);
        else
            recordMouseUp(QLatin1String(m.codeName), message);
        return;
    }
}

bool DMacroRecorder::downFits() const
{
    // One layout item always stays after the rows, because rows are inserted at count() - 1. The
    // +2 counts the new press and its future release. For example, 30 rows and 3 pending ups give
    // 35, which fits; 36 rows and 3 pending ups give 41, which is refused.
    const int rows = page.m_eventListLayout->count() - 1;
    const int pendingUps = page.m_pendingDownMarks.size() + pendingMouseMarks.size();
    return rows + pendingUps + 2 <= DMacroPage::maxEventRows;
}

void DMacroRecorder::measureDelay()
{
    // The unsigned subtraction stays right across a wrap of the tick counter: a last tick 16 below
    // the wrap point and a current tick of 16 give a delay of 32. Delays above 65535 are capped.
    const quint32 now = TickClock::current()->now();
    if (page.m_lastEventTick != 0)
        page.m_lastDelay = int(qMin<quint32>(now - page.m_lastEventTick, quint32(maxDelay)));
    page.m_lastEventTick = now;
}

void DMacroRecorder::recordKeyDown(const QString &name, int keyCode)
{
    // A press whose release could not be kept is not taken at all, so a
    // played macro never leaves a key held.
    if (!downFits())
        return;
    page.m_currentMark = DMacroPage::createEventMark();
    measureDelay();
    page.m_lastKeyCode = keyCode;
    page.m_lastKeyName = name;
    // A repeated press of the same code before its release replaces the pending mark, so the
    // release pairs with the latest press.
    page.m_pendingDownMarks[keyCode] = page.m_currentMark;
    addEventItem(page.m_currentMark, page.m_lastDelay, QStringLiteral("key"), keyCode, name, QStringLiteral("down"));
}

void DMacroRecorder::recordKeyUp()
{
    // Reads the mark, code and name that onKeyboardEvent set just before calling it.
    measureDelay();
    addEventItem(page.m_currentMark, page.m_lastDelay, QStringLiteral("key"), page.m_lastKeyCode, page.m_lastKeyName,
                 QStringLiteral("up"));
}

void DMacroRecorder::recordMouseDown(const QString &name, int keyCode)
{
    if (!downFits())
        return;
    page.m_currentMark = DMacroPage::createEventMark();
    measureDelay();
    pendingMouseMarks[keyCode] = page.m_currentMark;
    addEventItem(page.m_currentMark, page.m_lastDelay, QStringLiteral("mouse"), keyCode, name, QStringLiteral("down"));
}

void DMacroRecorder::recordMouseUp(const QString &name, int keyCode)
{
    // The release pairs with its own button's press; one whose press was
    // not recorded is left out.
    const int downMessage = keyCode - 1;
    if (!pendingMouseMarks.contains(downMessage))
        return;
    page.m_currentMark = pendingMouseMarks.take(downMessage);
    measureDelay();
    addEventItem(page.m_currentMark, page.m_lastDelay, QStringLiteral("mouse"), keyCode, name, QStringLiteral("up"));
}

void DMacroRecorder::addEventItem(const QString &mark, int delay, const QString &type, int keyCode,
                                  const QString &codeName, const QString &operateExplain)
{
    Ui::DMacroPage *ui = page.ui;
    // In default mode, the edit's text is taken by toInt, which gives 0 for text that is not a
    // number.
    switch (page.m_delayModeGroup->checkedId()) {
    case NoDelay:
        delay = 0;
        break;
    case DefaultDelay:
        delay = ui->lineEdit_DefaultDelayNum->text().toInt();
        break;
    default:
        break;
    }
    // For example, a default delay of "-5" is stored as 0, and "70000" is stored as 65535.
    delay = qBound(0, delay, int(maxDelay));

    macroItemInfo item;
    fixedTextCopy(item.mark, mark);
    fixedTextCopy(item.delay, QString::number(delay));
    fixedTextCopy(item.type, type);
    fixedTextCopy(item.keyCode, QString::number(keyCode));
    fixedTextCopy(item.codeName, codeName);
    fixedTextCopy(item.operateExplain, operateExplain);
    page.m_recordedItems.push_back(item);

    // The total adds the delay as stored, so it matches the rows rather than the measured time.
    page.m_totalDelay += delay;
    page.showTotalDelay();

    DCatchKeyAndMouseItem *row = page.createEventRow(mark, delay, type, keyCode, codeName, operateExplain);
    // Inserting at count() - 1 keeps the layout's last item after every row.
    page.m_eventListLayout->insertWidget(page.m_eventListLayout->count() - 1, row);
    page.m_eventRows.append(row);

    const int rows = page.m_eventListLayout->count() - 1;
    // Each row is reckoned at 60 px. For example, 10 rows and a frame_11 height of 300 give 600 -
    // 300 - 58 = 242. The scroll bar clamps negative values to its minimum.
    ui->scrollArea_3->verticalScrollBar()->setValue(60 * rows - ui->frame_11->height() - 58);
}

void DMacroRecorder::loadKeyboardInfo()
{
    // The layout is read only once. If reading fails, the maps stay empty and the next call tries
    // again.
    if (!page.m_vkUsageMap.isEmpty())
        return;
    QByteArray text;
    if (hookKeyTable::readLayout(&text))
        parseKeyboardInfo(text.constData());
}

void DMacroRecorder::parseKeyboardInfo(const char *json)
{
    // A null pointer or a failed parse returns without the completion log.
    if (!json || !hookKeyTable::parse(QByteArray(json), &page.m_vkNameMap, &page.m_vkUsageMap))
        return;
    qDebug() << "----------------------- *** Load Over *** ------------------------";
}
