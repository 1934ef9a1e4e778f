/*
 * Runs the macro page: the list of macros, the events of the selected macro, and the record and
 * edit controls. The page owns the list rows and event rows and the state they share: the selected
 * macro and event, and the delay totals. Recording, event editing, import and export, and theming
 * go to DMacroRecorder, DMacroEventEditor, DMacroExchange and DMacroPageTheme, each built with a
 * reference to this page. setMacroFile must come before loadMacroList, because every file access
 * goes through m_xml and macroPath. Selecting a macro always rebuilds its event rows from the
 * file.
 */
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include "platform/HomeFolder.h"
#include "widgets/styleSheetColours.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroEventEditor.h"
#include "ui/mainwidget/macroPage/DMacroExchange.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPageTheme.h"
#include "ui/mainwidget/macroPage/DMacroRecorder.h"
#include "ui_DMacroPage.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QUuid>

namespace {

// Where a toast's middle sits below the page's top.
constexpr int kNoticeY = 125;

} // namespace

// The helpers are created before setupUi. loadKeyboardInfo, called further down, forwards to the
// recorder, so the recorder must exist by then.
DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroPage)
{
    m_recorder = std::make_unique<DMacroRecorder>(*this);
    m_editor = std::make_unique<DMacroEventEditor>(*this);
    m_exchange = std::make_unique<DMacroExchange>(*this);
    m_theme = std::make_unique<DMacroPageTheme>(*this);

    ui->setupUi(this);
    // The Delay event type is never offered, so its page is reached only through its slot.
    ui->radioButton_Delay->hide();
    // The event options and the mouse buttons of both event editors wrap
    // where their row is too narrow for them: the spacers that only push
    // them together or apart give their room first.
    for (QSpacerItem *spacer : {ui->horizontalSpacer_15, ui->horizontalSpacer_17, ui->horizontalSpacer_18,
                                ui->horizontalSpacer_25, ui->horizontalSpacer_26})
        spacer->changeSize(0, spacer->sizeHint().height(), QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The scroll areas' viewports do not paint their own background, so the page's sheet shows
    // through them.
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollArea_3->viewport()->setAutoFillBackground(false);
    // Import dialogs start from the desktop.
    m_importDir = HomeFolder::desktop();

    // QRegExpValidator needs the whole text to match, so only digits can be entered: no sign and
    // no decimal point.
    const QRegExp digits(QStringLiteral("[0-9]+$"));
    ui->lineEdit_EnterDelayNum->setValidator(new QRegExpValidator(digits, ui->lineEdit_EnterDelayNum));
    ui->lineEdit_DelayNum->setValidator(new QRegExpValidator(digits, ui->lineEdit_DelayNum));

    loadKeyboardInfo();

    // The button ids are the recorder's delay modes, so a button's id is its mode. Recorded delay
    // is checked at start.
    m_delayModeGroup = new QButtonGroup(this);
    m_delayModeGroup->addButton(ui->radioButton_RecordDelay, DMacroRecorder::RecordedDelay);
    m_delayModeGroup->addButton(ui->radioButton_NoDelay, DMacroRecorder::NoDelay);
    m_delayModeGroup->addButton(ui->radioButton_DefaultDelay, DMacroRecorder::DefaultDelay);
    ui->radioButton_RecordDelay->setChecked(true);

    ui->stackedWidget->setCurrentWidget(ui->page_Key);

    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    // Every event reaching the record frame and the two key inputs goes through eventFilter, and
    // from there to the recorder.
    ui->frame_Record->installEventFilter(this);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);

    initToolTipsAndChecks();
    // Besides emptying the lists, these two calls set m_macroListLayout and m_eventListLayout,
    // which all later list code relies on.
    clearMacroListRows();
    clearEventRows();

    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(14);

    // Keyboard and mouse hook output goes through the page's slots to the recorder.
    connect(&m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this, &DMacroPage::onKeyboardRecviveStream);
    connect(&m_hook, &WindowsHookInterface::sigMouseRecviveStream, this, &DMacroPage::onMouseRecviveStream);
    // Both scroll signals are connected only to debug output.
    connect(ui->scrollArea_3->verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(onScrollAreaValueChanged(int)));
    connect(ui->scrollArea_3->verticalScrollBar(), SIGNAL(sliderReleased()), this, SLOT(onSliderReleased()));
}

DMacroPage::~DMacroPage()
{
    // The hook object outlives nothing that reports to it.
    m_hook.uninstallHook();
    // The form is freed last, after the hook is removed.
    delete ui;
}

void DMacroPage::setMacroFile(const QString &macroFilePath, xmlInterface *xml)
{
    m_macroFilePath = macroFilePath;
    m_xml = xml;
}

void DMacroPage::setFileDialogs(DMacroFileDialogs *dialogs)
{
    m_exchange->setFileDialogs(dialogs);
}

std::string DMacroPage::macroPath() const
{
    // Encoded with the local file-system encoding and returned as a std::string, the form that
    // xmlInterface takes.
    return QFile::encodeName(m_macroFilePath).toStdString();
}

// Across the page's middle, at the height the device page gives its toasts:
// the page's centre is where the empty event list says "Record is empty".
void DMacroPage::showToast(const QString &text)
{
    // The x position is taken from the current rect, so the toast follows resizes.
    m_notice->showNotice(text, QPoint(rect().center().x(), kNoticeY));
}

void DMacroPage::showTotalDelay()
{
    ui->label_TotalTime->setText(DCatchKeyAndMouseItem::delayText(m_totalDelay));
}

QString DMacroPage::createEventMark()
{
    // Id128 gives 32 hex digits with no braces or dashes. The first 16 are kept, in lower case.
    return QUuid::createUuid().toString(QUuid::Id128).left(16).toLower();
}

void DMacroPage::emitMacroListChanged()
{
    // Reports whichever macro is selected at the moment of the call.
    emit sigMacroListHaveChanged(m_selectedMacroIndex, m_selectedMacroName);
}

// ---- the macro list ----

void DMacroPage::clearMacroListRows()
{
    m_macroListLayout = ui->verticalLayout_17;
    // The count() > 1 test leaves the final layout item in place. Rows are always inserted before
    // it.
    while (m_macroListLayout->count() > 1) {
        QLayoutItem *item = m_macroListLayout->takeAt(0);
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
}

void DMacroPage::clearEventRows()
{
    m_eventListLayout = ui->verticalLayout_20;
    while (m_eventListLayout->count() > 1) {
        QLayoutItem *item = m_eventListLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            // Hidden at once because deleteLater leaves the row on screen until the event loop
            // runs.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

QList<DCatchKeyAndMouseItem *> DMacroPage::eventRowsInOrder() const
{
    QList<DCatchKeyAndMouseItem *> rows;
    // Returns rows in layout order, skipping the final item and any widget that is not an event
    // row. m_eventRows is in append order, which differs from this after inserts.
    for (int i = 0; i + 1 < m_eventListLayout->count(); ++i) {
        if (auto *row = qobject_cast<DCatchKeyAndMouseItem *>(m_eventListLayout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

void DMacroPage::loadMacroList()
{
    // Every row is rebuilt from the file, and the previous selection is dropped.
    clearMacroListRows();
    m_macroItems.clear();
    m_selectedMacroItem = nullptr;

    const xmlInterface::NodeList nodes = m_xml ? m_xml->SelectAllNodes(macroPath()) : xmlInterface::NodeList();
    if (nodes.empty()) {
        // With no macros, the event area shows the empty page and no row is selected.
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    for (const auto &node : nodes) {
        auto *row = new DMacroListItem(ui->scrollAreaWidgetContents_2);
        connect(row, SIGNAL(sigMacroItemMouseClicked(QString, QString)), this, SLOT(onMacroItemMouseClicked(QString, QString)));
        connect(row, SIGNAL(sigModifyMacroItemNameIsEmpty()), this, SLOT(onModifyMacroItemNameIsEmpty()));
        connect(row, SIGNAL(sigModifyMacroItemNameSuccess()), this, SLOT(onModifyMacroItemNameSuccess()));
        connect(row, SIGNAL(sigExportMacroChildList(QString, QString)), this, SLOT(onExportMacroChildList(QString, QString)));
        connect(row, SIGNAL(sigDeleteMacro(QString, QString)), this, SLOT(onDeleteMacro(QString, QString)));
        row->setMacroFile(m_macroFilePath, m_xml);
        row->setMacroInfo(QString::fromUtf8(node.first.c_str()), QString::fromUtf8(node.second.c_str()));
        // Inserting at count() - 1 keeps the rows in file order, above the final item.
        m_macroListLayout->insertWidget(m_macroListLayout->count() - 1, row);
        if (!m_selectedMacroItem) {
            m_selectedMacroItem = row;
            row->setSelected(true);
        }
        m_macroItems.append(row);
    }
    const DMacroListItem *first = m_macroItems.first();
    // The first row is already marked, and row is null here, so selectMacro keeps the marking and
    // only reloads that macro's events.
    selectMacro(first->macroIndex(), first->macroName(), nullptr);
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    selectMacro(strMacroIndex, strMacroName, qobject_cast<DMacroListItem *>(sender()));
}

void DMacroPage::selectMacro(const QString &index, const QString &name, DMacroListItem *row)
{
    // m_selectFirstRow is set only after a delete. It makes the first row the one to mark, once,
    // whatever row was passed in.
    if (m_selectFirstRow && !m_macroItems.isEmpty()) {
        row = m_macroItems.first();
        m_selectFirstRow = false;
    }
    // A null row, or the row already selected, keeps the current marking, event position and
    // recorded items.
    if (row && row != m_selectedMacroItem) {
        for (DMacroListItem *item : qAsConst(m_macroItems))
            item->setSelected(item == row);
        m_selectedEventPos = 0;
        m_selectedMacroItem = row;
        m_recordedItems.clear();
    }

    // The event state and delay totals are always reset, and the event rows are always rebuilt
    // from the file.
    m_eventSelected = false;
    m_selectedEventRow = nullptr;
    m_selectedMacroIndex = index;
    m_selectedMacroName = name;
    m_lastEventTick = 0;
    m_lastDelay = 0;
    m_totalDelay = 0;
    clearEventRows();
    m_eventRows.clear();
    showTotalDelay();

    std::list<macroItemInfo> events;
    if (m_xml)
        m_xml->SelectAll(macroPath(), index.toLatin1().constData(), name.toStdString(), &events);
    if (events.empty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    for (const macroItemInfo &event : events) {
        // The delay and key code are read from char text. QByteArray::toInt gives 0 for anything
        // that is not a number.
        const int delay = QByteArray(event.delay).toInt();
        DCatchKeyAndMouseItem *eventRow = createEventRow(
            QString::fromLatin1(event.mark), delay, QString::fromLatin1(event.type),
            QByteArray(event.keyCode).toInt(), QString::fromUtf8(event.codeName),
            QString::fromLatin1(event.operateExplain));
        m_eventListLayout->insertWidget(m_eventListLayout->count() - 1, eventRow);
        m_eventRows.append(eventRow);
        // The last delay ends as the final event's delay, while the total sums them all. For
        // example, delays 10, 20 and 30 give a last delay of 30 and a total of 60.
        m_lastDelay = delay;
        m_totalDelay += delay;
    }
    showTotalDelay();
}

DCatchKeyAndMouseItem *DMacroPage::createEventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                                  const QString &codeName, const QString &operateExplain)
{
    auto *row = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    row->setEventInfo(delay, type, keyCode, codeName, operateExplain);
    connect(row, SIGNAL(sigKeyOrMouseEventClick(QString, QString, QString, QString, QString)), this,
            SLOT(onKeyOrMouseEventClick(QString, QString, QString, QString, QString)));
    connect(row, SIGNAL(sigMouseEnter(QString, QString)), this, SLOT(onMouseEnter(QString, QString)));
    connect(row, SIGNAL(sigMouseLeave(QString, QString)), this, SLOT(onMouseLeave(QString, QString)));
    connect(row, SIGNAL(sigDeleteKeyAndMouseEvent()), this, SLOT(onDeleteKeyAndMouseEvent()));
    return row;
}

void DMacroPage::insertEventItemAt(const QString &mark, int delay, const QString &type, int keyCode,
                                   const QString &codeName, const QString &operateExplain, int position)
{
    DCatchKeyAndMouseItem *row = createEventRow(mark, delay, type, keyCode, codeName, operateExplain);
    // qBound keeps the slot between 0 and the final item's index. For example, with 3 rows plus
    // the final item, position 9 becomes 3, just before the final item.
    m_eventListLayout->insertWidget(qBound(0, position, m_eventListLayout->count() - 1), row);
    // m_eventRows is only appended to, so its order is not the layout's.
    m_eventRows.append(row);
}

void DMacroPage::on_pushButton_Add_clicked()
{
    if (!m_xml)
        return;
    // The smallest index from 1 up that no macro uses.
    int index = 1;
    // Relies on the nodes coming in rising index order. For example, with used indexes 1, 2 and 4,
    // index goes to 2, then 3, and 4 > 3 stops the loop, giving 3.
    for (const auto &node : m_xml->SelectAllNodes(macroPath())) {
        // A non-numeric index reads as 0, which neither stops the loop nor raises the index.
        const int used = QByteArray(node.first.c_str()).toInt();
        if (used > index)
            break;
        if (used == index)
            ++index;
    }
    const QString name = QStringLiteral("Macro%1").arg(index);
    m_xml->AddMacroNode(macroPath(), QByteArray::number(index).constData(), name.toStdString());
    // The list is rebuilt in full, so the first macro ends up selected rather than the new one.
    loadMacroList();
    showToast(DSaveOutcome::text(tr("Add macro successful")));
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showToast(tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    // The selected macro's new name is taken over at once, so Clear and
    // Insert, which re-create the macro, keep it.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (row && row == m_selectedMacroItem)
        m_selectedMacroName = row->macroName();
    showToast(DSaveOutcome::text(tr("Modify macro name successful")));
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (!row)
        return;
    // The row leaves the layout and m_macroItems now but is freed only later, since it is the
    // sender still running.
    m_macroListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    if (m_xml)
        m_xml->DeleteNode(macroPath(), strMacroIndex.toLatin1().constData());
    m_macroItems.removeAll(row);
    showToast(DSaveOutcome::text(tr("Delete macro successful")));

    // When the deleted macro was the selected one, the first macro left in the file is selected,
    // and m_selectFirstRow makes its row the one marked.
    if (strMacroIndex == m_selectedMacroIndex) {
        m_selectedMacroItem = nullptr;
        const xmlInterface::NodeList nodes = m_xml ? m_xml->SelectAllNodes(macroPath()) : xmlInterface::NodeList();
        if (!nodes.empty()) {
            m_selectFirstRow = true;
            selectMacro(QString::fromUtf8(nodes.front().first.c_str()), QString::fromUtf8(nodes.front().second.c_str()),
                        nullptr);
        }
    }
}

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    // Needs a selected macro name, because the node is re-created under that name.
    if (m_selectedMacroName.isEmpty()) {
        showToast(tr("Please select a macro first"));
        return;
    }
    clearEventRows();
    m_eventRows.clear();
    if (m_xml) {
        // The macro is emptied in one write: removed and made again.
        xmlSaveBatch batch(macroPath());
        // The same index and name are reused, so the row in the macro list stays valid.
        m_xml->DeleteNode(macroPath(), selectedIndexKey().constData());
        m_xml->AddMacroNode(macroPath(), selectedIndexKey().constData(), m_selectedMacroName.toUtf8().toStdString());
    }
    m_recordedItems.clear();
    m_eventSelected = false;
    m_selectedEventRow = nullptr;
    m_totalDelay = 0;
    showTotalDelay();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    showToast(DSaveOutcome::text(tr("Clear record macro successful")));
    // Lets listeners reload the macro, which is now empty.
    emitMacroListChanged();
}

void DMacroPage::initToolTipsAndChecks()
{
    // Resets the checked options every time it runs: once from the constructor and again on each
    // retranslate.
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));
    // The selected macro is reloaded only while it still exists in the file. That refreshes its
    // event rows after a language change.
    if (!m_selectedMacroName.isEmpty() && m_xml && m_xml->FindNode(macroPath(), selectedIndexKey().constData()))
        selectMacro(m_selectedMacroIndex, m_selectedMacroName, nullptr);
}

void DMacroPage::retranslate()
{
    ui->retranslateUi(this);
    initToolTipsAndChecks();
    // The form's own text is a total of nothing.
    showTotalDelay();
}

void DMacroPage::applyTheme()
{
    m_theme->apply();
}

void DMacroPage::onScrollSheetSet()
{
    // m_scrollBarStyle is applied as it stands. An empty value clears the sheet.
    ui->widget_4->setStyleSheet(styleSheetColours::normalise(m_scrollBarStyle));
}

void DMacroPage::onScrollAreaValueChanged(int value)
{
    // Debug output only.
    qDebug() << "---------------- ScrollArea ------------------- value:" << value;
}

void DMacroPage::onSliderReleased()
{
    qDebug() << "---------------- ScrollArea ------------------- value:" << ui->scrollArea_3->verticalScrollBar()->value();
}

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Splits the width into 2.8, 4.4 and 2.8 tenths as maximum widths. For example, 1000 px gives
    // a tenth of 100, sides of 280 and a centre of 440. Integer division drops up to 9 px.
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(int(tenth * 2.8));
    ui->frame_Right->setMaximumWidth(int(tenth * 2.8));
    ui->frame_Center->setMaximumWidth(int(tenth * 4.4));
}

void DMacroPage::enterEvent(QEvent *event)
{
    // Passes straight through.
    QWidget::enterEvent(event);
}

void DMacroPage::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

// ---- recording and hook events ----

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    // The recorder sees each filtered event first. The base filter's answer is returned, so the
    // recorder cannot stop an event from arriving.
    m_recorder->filterEvent(watched, event);
    return QObject::eventFilter(watched, event);
}

void DMacroPage::startOrStopRecord()
{
    // Forwards to the recorder, which keeps the recording state.
    m_recorder->startOrStop();
}

void DMacroPage::saveRecordedEvents()
{
    m_recorder->saveRecordedEvents();
}

void DMacroPage::loadKeyboardInfo()
{
    m_recorder->loadKeyboardInfo();
}

void DMacroPage::parseKeyboardInfo(const char *json)
{
    m_recorder->parseKeyboardInfo(json);
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int flag, int hookFlag)
{
    // Each hook key event goes to the recorder unchanged.
    m_recorder->onKeyboardEvent(keyCode, flag, hookFlag);
}

void DMacroPage::onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    Q_UNUSED(nCode)
    Q_UNUSED(lParam)
    m_recorder->onMouseEvent(int(wParam));
}

// ---- event list editing ----

void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    Q_UNUSED(keyCode)
    m_editor->selectEvent(qobject_cast<DCatchKeyAndMouseItem *>(sender()), delay, type, codeName, operateExplain);
}

void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    // Hovering a row highlights the other half of its pair. Leaving clears it.
    m_editor->highlightPartner(selectMark, selectOperateExplain, true);
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    m_editor->highlightPartner(selectMark, selectOperateExplain, false);
}

void DMacroPage::onDeleteKeyAndMouseEvent()
{
    // Deletes the sender row together with its partner event.
    m_editor->deletePair(qobject_cast<DCatchKeyAndMouseItem *>(sender()));
}

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_Delay_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Delay);
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    // Switching to keyboard input clears the key captured before.
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    // Switching to mouse input always starts from the left button.
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}

void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    // Each edit button forwards to the editor, which works on the page's selected event.
    m_editor->insertPair();
}

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    m_editor->modifySelected();
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    m_editor->moveSelected(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    m_editor->moveSelected(false);
}

// ---- import and export ----

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    // The exchange exports using its own lists, so a recording in progress is left as it is.
    m_exchange->exportMacro(strMacroIndex, strMacroName);
}

void DMacroPage::on_pushButton_Import_clicked()
{
    m_exchange->importMacro();
}
