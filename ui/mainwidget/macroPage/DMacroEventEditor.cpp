/*
 * Edits the event list of the macro selected on a DMacroPage by working directly on the page's
 * rows, layout, selection fields and XML store. Every event belongs to a pair that shares a mark:
 * one "down" and one "up". Selecting, modifying, moving and deleting all find the partner by that
 * mark and its other direction. Each edit updates the widgets, writes to the file at
 * page.macroPath() under page.selectedIndexKey(), and ends with emitMacroListChanged. Insert,
 * modify and move all need a selected row that is still in the layout.
 */
#include "ui/mainwidget/macroPage/DMacroEventEditor.h"

#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/macroPage/DMacroRecorder.h"
#include "ui_DMacroPage.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>

namespace {
const char *const mouseNames[3] = {"Left", "Center", "Right"};
// Indexed by button (0 left, 1 center, 2 right). mouseCode adds 1 for the up event, giving the
// pairs 513/514, 519/520 and 516/517.
const int mouseDownCodes[3] = {513, 519, 516};
}

DMacroEventEditor::DMacroEventEditor(DMacroPage &page)
    : page(page)
{
}

int DMacroEventEditor::mouseCode(int button, bool up)
{
    // The button is clamped: -3 acts as left and 7 as right. Example: button 2 with up gives 516 +
    // 1 = 517.
    return mouseDownCodes[qBound(0, button, 2)] + (up ? 1 : 0);
}

QString DMacroEventEditor::mouseCodeName(int button, bool up)
{
    // Example: button 1 with up gives "Center Click Up". The text is not translated, since it is
    // stored in the file.
    return QStringLiteral("%1 Click %2").arg(QLatin1String(mouseNames[qBound(0, button, 2)]),
                                             QLatin1String(up ? "Up" : "Down"));
}

macroItemInfo DMacroEventEditor::recordOf(const DCatchKeyAndMouseItem *row)
{
    macroItemInfo item;
    fixedTextCopy(item.mark, row->getMark());
    fixedTextCopy(item.delay, row->getDelay());
    fixedTextCopy(item.type, row->getType());
    fixedTextCopy(item.keyCode, row->getKeyCode());
    fixedTextCopy(item.codeName, row->getCodeName());
    fixedTextCopy(item.operateExplain, row->getOperateExplain());
    return item;
}

int DMacroEventEditor::selectedPosition() const
{
    if (!page.m_selectedEventRow)
        return -1;
    // indexOf gives -1 when the row is no longer in the layout.
    return page.m_eventListLayout->indexOf(page.m_selectedEventRow);
}

DCatchKeyAndMouseItem *DMacroEventEditor::rowAt(int position) const
{
    // The layout's last item is never returned as a row. Example: with count 5, only positions 0
    // to 3 can give a row.
    if (position < 0 || position >= page.m_eventListLayout->count() - 1)
        return nullptr;
    // qobject_cast gives null when the item's widget is not an event row.
    return qobject_cast<DCatchKeyAndMouseItem *>(page.m_eventListLayout->itemAt(position)->widget());
}

DCatchKeyAndMouseItem *DMacroEventEditor::partnerOf(const DCatchKeyAndMouseItem *row) const
{
    for (DCatchKeyAndMouseItem *other : qAsConst(page.m_eventRows)) {
        // The first row with the same mark and the other direction. A row with no partner gives
        // null.
        if (other != row && other->getMark() == row->getMark()
            && other->getOperateExplain() != row->getOperateExplain())
            return other;
    }
    return nullptr;
}

bool DMacroEventEditor::requireSelection()
{
    // Both the flag and the row's presence in the layout are required, so a row deleted after
    // selection is refused.
    if (page.m_eventSelected && selectedPosition() >= 0)
        return true;
    page.showToast(DMacroPage::tr("Please select a specific location first"));
    return false;
}

void DMacroEventEditor::selectEvent(DCatchKeyAndMouseItem *row, const QString &delay, const QString &type,
                                    const QString &codeName, const QString &operateExplain)
{
    if (!row)
        return;
    Ui::DMacroPage *ui = page.ui;
    ui->lineEdit_PressKey->clear();
    page.m_selectedEventRow = row;
    // 0 when the direction contains "down", 1 otherwise. The same value is later passed to the
    // file as the pair's second-event index.
    page.m_selectedEventIsUp = operateExplain.contains(QLatin1String("down")) ? 0 : 1;
    page.m_selectedEventMark = row->getMark();
    page.m_selectedEventAction = operateExplain;
    page.m_selectedEventPos = page.m_eventListLayout->indexOf(row);
    ui->lineEdit_DelayNum->setText(delay);
    // Types other than "key" and "mouse" leave the property page and event radio buttons as they
    // were.
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    if (type.contains(QLatin1String("mouse"))) {
        if (codeName.contains(QLatin1String("Left")))
            ui->radioButton_1left->setChecked(true);
        else if (codeName.contains(QLatin1String("Center")))
            ui->radioButton_2center->setChecked(true);
        else if (codeName.contains(QLatin1String("Right")))
            ui->radioButton_3right->setChecked(true);
    } else {
        ui->lineEdit_PressKey->setText(codeName);
    }
    page.m_eventSelected = true;

    const DCatchKeyAndMouseItem *partner = partnerOf(row);
    // Every other row is unhighlighted except the partner. This also resets a previously selected
    // row's checked text colour, because setHighlight always passes the normal text colour.
    for (DCatchKeyAndMouseItem *other : qAsConst(page.m_eventRows))
        other->setHighlight(other == partner);
    row->setHighlight(true);
    row->setSelected(true);
}

void DMacroEventEditor::highlightPartner(const QString &mark, const QString &operateExplain, bool on)
{
    for (DCatchKeyAndMouseItem *row : qAsConst(page.m_eventRows)) {
        // Only the first match is changed.
        if (row->getMark() == mark && row->getOperateExplain() != operateExplain) {
            row->setHighlight(on);
            return;
        }
    }
}

void DMacroEventEditor::removeRow(DCatchKeyAndMouseItem *row)
{
    page.m_eventRows.removeAll(row);
    page.m_eventListLayout->removeWidget(row);
    // deleteLater keeps the object alive until the event loop runs, so reading its delay on the
    // next lines is still valid.
    row->hide();
    row->deleteLater();
    // The running total loses this row's delay. Example: with a total of 300 and a row delay of
    // 100, the total becomes 200.
    page.m_totalDelay -= row->getDelay().toInt();
    page.showTotalDelay();
    if (row == page.m_selectedEventRow) {
        page.m_eventSelected = false;
        page.m_selectedEventRow = nullptr;
    }
}

void DMacroEventEditor::deletePair(DCatchKeyAndMouseItem *row)
{
    // A row that is already out of the list, for example one deleted twice, is ignored.
    if (!row || !page.m_eventRows.contains(row))
        return;
    const QString mark = row->getMark();
    removeRow(row);
    // One DeleteItem call is made, with the mark both events share.
    if (page.m_xml)
        page.m_xml->DeleteItem(page.macroPath(), page.selectedIndexKey().constData(), mark.toLatin1().constData());
    // The partner is found by mark alone, since the first row is already out of the list.
    for (DCatchKeyAndMouseItem *other : qAsConst(page.m_eventRows)) {
        if (other->getMark() == mark) {
            removeRow(other);
            break;
        }
    }
    page.emitMacroListChanged();
}

void DMacroEventEditor::insertPair()
{
    Ui::DMacroPage *ui = page.ui;
    if (!requireSelection())
        return;
    const bool key = ui->radioButton_Key->isChecked();
    if (key && page.m_enteredKeyName.isEmpty()) {
        page.showToast(DMacroPage::tr("Please enter a key"));
        return;
    }
    // The layout count includes its last non-row item, and the check runs before the two new rows
    // are added.
    if (page.m_eventListLayout->count() > DMacroPage::maxEventRows) {
        page.showToast(DMacroPage::tr("The record of events has reached the limit"));
        return;
    }
    // A fresh mark ties the new down and up together.
    page.m_currentMark = DMacroPage::createEventMark();
    int position = selectedPosition();
    // "Before" inserts at the selected position and pushes the selected row down; "after" inserts
    // one past it.
    if (ui->radioButton_InsertAfter->isChecked())
        ++position;
    page.m_selectedEventPos = position;

    if (key) {
        // The down goes at the position and the up right after it, so the pair is adjacent with
        // the down first. Both start with delay 0.
        page.insertEventItemAt(page.m_currentMark, 0, QStringLiteral("key"), page.m_enteredKeyCode,
                               page.m_enteredKeyName, QStringLiteral("down"), position);
        page.insertEventItemAt(page.m_currentMark, 0, QStringLiteral("key"), page.m_enteredKeyCode,
                               page.m_enteredKeyName, QStringLiteral("up"), position + 1);
    } else {
        // Left is used when neither center nor right is checked.
        const int button = ui->radioButton_MouseCenter->isChecked() ? 1 : ui->radioButton_MouseRight->isChecked() ? 2 : 0;
        qDebug() << "----------------------- " << mouseNames[button] << " ----------------------";
        page.insertEventItemAt(page.m_currentMark, 0, QStringLiteral("mouse"), mouseCode(button, false),
                               mouseCodeName(button, false), QStringLiteral("down"), position);
        page.insertEventItemAt(page.m_currentMark, 0, QStringLiteral("mouse"), mouseCode(button, true),
                               mouseCodeName(button, true), QStringLiteral("up"), position + 1);
    }
    // The whole macro is rewritten from the list instead of inserting two entries, so the file's
    // order matches the screen.
    rewriteMacroFromList();
    page.showToast(DSaveOutcome::text(DMacroPage::tr("Insert successful")));
    page.emitMacroListChanged();
}

void DMacroEventEditor::rewriteMacroFromList()
{
    if (!page.m_xml)
        return;
    std::list<macroItemInfo> items;
    for (DCatchKeyAndMouseItem *row : page.eventRowsInOrder()) {
        items.push_back(recordOf(row));
    }
    const QByteArray index = page.selectedIndexKey();
    // The macro is made again from the list, in one write.
    xmlSaveBatch batch(page.macroPath());
    // The node is dropped and rebuilt under the same index and name, with the rows in layout
    // order.
    page.m_xml->DeleteNode(page.macroPath(), index.constData());
    page.m_xml->AddMacroNode(page.macroPath(), index.constData(), page.m_selectedMacroName.toUtf8().toStdString());
    page.m_xml->AddItems(page.macroPath(), items, index.constData());
}

int DMacroEventEditor::checkedMouseButton() const
{
    Ui::DMacroPage *ui = page.ui;
    return ui->radioButton_2center->isChecked() ? 1 : ui->radioButton_3right->isChecked() ? 2 : 0;
}

void DMacroEventEditor::writeEvent(DCatchKeyAndMouseItem *row, int second)
{
    if (!page.m_xml)
        return;
    // `second` selects which of the mark's two entries is replaced: 0 for the down, 1 for the up.
    page.m_xml->UpDateItem(page.macroPath(), page.selectedIndexKey().constData(), row->getMark().toLatin1().constData(),
                           second, recordOf(row));
}

void DMacroEventEditor::modifySelected()
{
    Ui::DMacroPage *ui = page.ui;
    qDebug() << "----------------- **** on_pushButton_ModifyMacro_clicked **** -------------------";
    if (!requireSelection())
        return;
    DCatchKeyAndMouseItem *row = page.m_selectedEventRow;
    const QString keyText = ui->lineEdit_PressKey->text();
    const bool key = ui->radioButton_KeyboardEvent->isChecked();
    if (key && keyText.isEmpty()) {
        page.showToast(DMacroPage::tr("Please enter a key"));
        return;
    }

    int code;
    QString caption;
    // An unchanged key text keeps the row's own code and copies it into m_enteredKeyCode; a
    // changed text uses the code last entered.
    if (keyText != row->getCodeName()) {
        code = page.m_enteredKeyCode;
        caption = keyText;
    } else {
        code = row->getKeyCode().toInt();
        page.m_enteredKeyCode = code;
        caption = row->getCodeName();
    }
    const QString type = key ? QStringLiteral("key") : QStringLiteral("mouse");
    const bool selectedIsUp = page.m_selectedEventIsUp == 1;
    if (!key) {
        // Mouse events take their code and caption from the checked button and the row's
        // direction. Example: right button on an up row gives 517 and "Right Click Up".
        code = mouseCode(checkedMouseButton(), selectedIsUp);
        caption = mouseCodeName(checkedMouseButton(), selectedIsUp);
    }

    // The report that plays a macro carries 16-bit delays; a longer one is
    // kept at the longest it can carry, in the file and on screen alike.
    const int delay = int(qMin<qint64>(ui->lineEdit_DelayNum->text().toLongLong(), DMacroRecorder::maxDelay));
    // The total changes by the difference. Example: a row going from 100 to 250 adds 150.
    page.m_totalDelay += delay - row->getDelay().toInt();
    page.showTotalDelay();
    row->setEventInfo(delay, type, code, caption, row->getOperateExplain());
    // The field shows the clamped value.
    ui->lineEdit_DelayNum->setText(QString::number(delay));
    writeEvent(row, page.m_selectedEventIsUp);

    if (DCatchKeyAndMouseItem *partner = partnerOf(row)) {
        const bool partnerIsUp = !selectedIsUp;
        int partnerCode = code;
        QString partnerCaption = caption;
        if (!key) {
            partnerCode = mouseCode(checkedMouseButton(), partnerIsUp);
            partnerCaption = mouseCodeName(checkedMouseButton(), partnerIsUp);
        }
        // The partner takes the new type and code but keeps its own delay and direction. For mouse
        // events it gets its own direction's code.
        partner->setEventInfo(partner->getDelay().toInt(), type, partnerCode, partnerCaption,
                              partner->getOperateExplain());
        writeEvent(partner, partnerIsUp ? 1 : 0);
    }
    page.showToast(DSaveOutcome::text(DMacroPage::tr("Modify successful")));
    page.emitMacroListChanged();
}

void DMacroEventEditor::moveSelected(bool up)
{
    if (!requireSelection())
        return;
    const int position = selectedPosition();
    const int other = up ? position - 1 : position + 1;
    DCatchKeyAndMouseItem *row = rowAt(position);
    DCatchKeyAndMouseItem *neighbour = rowAt(other);
    // Either end of the list gives a null neighbour, so nothing moves there.
    if (!row || !neighbour)
        return;
    // A pair keeps its down before its up.
    if (neighbour->getMark() == row->getMark() && neighbour->getOperateExplain() != row->getOperateExplain())
        return;
    page.m_eventListLayout->removeWidget(row);
    // Example of a move down from position 3: after removal the neighbour sits at 3, and inserting
    // at 4 places the row after it. A move up inserts at position-1, ahead of the neighbour.
    page.m_eventListLayout->insertWidget(other, row);
    page.m_selectedEventPos = other;
    if (page.m_xml)
        page.m_xml->MoveItem(page.macroPath(), page.selectedIndexKey().constData(), row->getMark().toLatin1().constData(),
                             up ? 1 : 0, row->getOperateExplain() == QLatin1String("down") ? 0 : 1);
    page.emitMacroListChanged();
}
