/*
 * Builds the palette's rows and keeps the custom row in step with the saved colours. setMode
 * builds the preset rows and one row of add buttons, once; an add click only emits sigAddColor
 * with its slot, and the owner answers with addCustomColor, which swaps that slot's button for a
 * swatch at the same position. A right click on a custom swatch opens a delete popup; confirming
 * it removes the swatch, puts the button back and emits sigDeleteColor. clearCustomColors returns
 * every filled slot to its button.
 */
#include "ui/mainwidget/devicePage/lightEdit/BasicColorArea.h"

#include "ui/mainwidget/devicePage/lightEdit/BasicColorItem.h"
#include "ui/mainwidget/devicePage/lightEdit/deleteBasicColorItemTool.h"
#include "widgets/ArrowWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

BasicColorArea::BasicColorArea(QWidget *parent)
    : QWidget(parent)
    , m_mainLayout(new QVBoxLayout(this))
{
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(2);
    // The sheet reaches every QPushButton child, which here are the slot add buttons, drawn from
    // image resources that change on hover and press.
    setStyleSheet("QPushButton{border-image:url(:/images/deviceLed/addColorDef.png);}"
                  "QPushButton:hover{border-image:url(:/images/deviceLed/addColorSel.png);}"
                  "QPushButton:pressed{border-image:url(:/images/deviceLed/addColorSel.png);}");
}

BasicColorArea::~BasicColorArea()
{
    // The popup has no parent (it is a window of its own).
    delete m_deletePopup;
}

QHBoxLayout *BasicColorArea::newRow()
{
    // The row is made without a parent; addLayout hands it to the main layout, which then owns it.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_mainLayout->addLayout(row);
    return row;
}

void BasicColorArea::addPresetRow(const QList<QColor> &colors)
{
    QHBoxLayout *row = newRow();
    for (const QColor &color : colors) {
        // Preset swatches keep index -1 and get no right-click connection, and the right-click
        // slot also checks m_customItems, so they cannot be deleted.
        auto *item = new BasicColorItem(color, this);
        connect(item, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
        row->addWidget(item);
        m_presetItems.append(item);
    }
}

void BasicColorArea::setMode(int mode)
{
    // m_customRow is set only at the end of the first call, so later calls change neither the rows
    // nor the mode, and slotCount keeps the value the row was built with.
    if (m_customRow)
        return; // the rows are built once
    m_mode = mode;
    const QColor red(255, 0, 0), orange(255, 128, 0), yellow(255, 255, 0), green(0, 255, 0),
        cyan(0, 255, 255), magenta(255, 0, 255), purple(128, 0, 255), blue(0, 0, 255),
        black(0, 0, 0), white(255, 255, 255);
    // Mode 0 gives two rows of five presets; any other value gives one row of nine.
    if (m_mode == 0) {
        addPresetRow({red, orange, yellow, green, cyan});
        addPresetRow({magenta, purple, blue, black, white});
    } else {
        addPresetRow({red, orange, yellow, green, cyan, blue, purple, black, white});
    }
    m_customRow = newRow();
    // Nine handlers for at most nine slots, since slotCount is 5 or 9; handler k emits
    // sigAddColor(k), e.g. slot 2 goes through onAddColor03 to sigAddColor(2).
    void (BasicColorArea::*const handlers[9])() = {
        &BasicColorArea::onAddColor01, &BasicColorArea::onAddColor02, &BasicColorArea::onAddColor03,
        &BasicColorArea::onAddColor04, &BasicColorArea::onAddColor05, &BasicColorArea::onAddColor06,
        &BasicColorArea::onAddColor07, &BasicColorArea::onAddColor08, &BasicColorArea::onAddColor09};
    for (int slot = 0; slot < slotCount(); ++slot) {
        auto *button = new QPushButton(this);
        button->setFixedSize(12, 12);
        connect(button, &QPushButton::clicked, this, handlers[slot]);
        m_customRow->addWidget(button);
        m_addButtons[slot] = button;
    }
}

QPushButton *BasicColorArea::addButton(int slot) const
{
    // Slots 5 to 8 in mode 0 were never built and stay null from the array's zero initialisation,
    // so they also give null.
    return slot >= 0 && slot < 9 ? m_addButtons[slot] : nullptr;
}

QList<QWidget *> BasicColorArea::customRowWidgets() const
{
    QList<QWidget *> widgets;
    // Empty until setMode has built the row, as the loop stops on a null row.
    for (int i = 0; m_customRow && i < m_customRow->count(); ++i)
        widgets.append(m_customRow->itemAt(i)->widget());
    return widgets;
}

bool BasicColorArea::addCustomColor(int index, int r, int g, int b)
{
    // A slot outside the mode has no place in the row, and a second colour
    // for a filled slot would push every later slot one place along.
    if (!m_customRow || index < 0 || index >= slotCount() || !m_addButtons[index])
        return false;
    // A slot already holding a swatch refuses the colour, so the first colour saved for a slot
    // wins.
    for (const BasicColorItem *item : qAsConst(m_customItems)) {
        if (item->getIndex() == index)
            return false;
    }
    auto *item = new BasicColorItem(QColor(r, g, b, 255));
    item->setIndex(index);
    connect(item, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
    connect(item, &BasicColorItem::sigBasicColorItemMouseEnter, this, &BasicColorArea::onBasicColorItemMouseEnter);
    connect(item, &BasicColorItem::sigBasicColorItemMouseLeave, this, &BasicColorArea::onBasicColorItemMouseLeave);
    connect(item, &BasicColorItem::sigBasicColorItemMouseRightButtonPress, this,
            &BasicColorArea::onBasicColorItemMouseRightButtonPress);
    m_customItems.append(item);
    // The button is taken out and hidden, not deleted, so restoreAddButton can put it back. With
    // slots 0 and 1 filled, adding slot 3 gives sw0 sw1 b2 b4 after the removal, and inserting at
    // 3 gives sw0 sw1 b2 sw3 b4, keeping slot k at position k.
    m_customRow->removeWidget(m_addButtons[index]);
    m_addButtons[index]->hide();
    m_customRow->insertWidget(index, item);
    m_customRow->update();
    return true;
}

void BasicColorArea::restoreAddButton(int slot)
{
    if (slot < 0 || slot >= slotCount() || !m_addButtons[slot])
        return;
    // Called only after the slot's swatch has left the row, so inserting at the slot number puts
    // the button back in slot order.
    m_customRow->insertWidget(slot, m_addButtons[slot]);
    m_addButtons[slot]->show();
}

void BasicColorArea::onBasicColorItemMouseRightButtonPress()
{
    auto *item = qobject_cast<BasicColorItem *>(sender());
    // Presets and senders that are not swatches are ignored, so only custom colours can be
    // deleted.
    if (!item || !m_customItems.contains(item))
        return;
    m_currentItem = item;
    auto *tool = new deleteBasicColorItemTool(this);
    connect(tool, &deleteBasicColorItemTool::sigDeleteBasicColor, this, &BasicColorArea::onDeleteBasicColor);
    // One popup at a time; the one opened before is of no further use.
    delete m_deletePopup;
    // With no parent the popup is a top-level window; the destructor deletes it, and the QPointer
    // becomes null if it is destroyed elsewhere.
    m_deletePopup = new ArrowWidget(ArrowWidget::ArrowDown, nullptr);
    m_deletePopup->setFixedSize(60, 60);
    m_deletePopup->setArrowPos(23);
    m_deletePopup->setContentWidget(tool);
    // The arrow's tip lands on the middle of the swatch's top edge.
    m_deletePopup->placeBeside(item, QPoint(item->width() / 2, 0));
    m_deletePopup->show();
    m_deletePopup->activateWindow();
}

void BasicColorArea::onDeleteBasicColor()
{
    // Hidden rather than deleted, so deletePopup still returns it until the next right click
    // replaces it.
    if (m_deletePopup)
        m_deletePopup->hide();
    // m_currentItem is null once clearCustomColors has run, so a late confirm changes nothing.
    if (!m_currentItem)
        return;
    // The slot is read before the swatch is released, since it decides where the add button
    // returns.
    const int slot = m_currentItem->getIndex();
    // The swatch leaves the row before the add button goes back in its place.
    m_customItems.removeAll(m_currentItem);
    m_customRow->removeWidget(m_currentItem);
    m_currentItem->hide();
    // deleteLater frees the swatch only once control is back in the event loop.
    m_currentItem->deleteLater();
    m_currentItem = nullptr;
    restoreAddButton(slot);
    m_customRow->update();
    // The owner drops the stored colour of this slot on this signal.
    emit sigDeleteColor(slot);
}

void BasicColorArea::clearCustomColors()
{
    // getIndex stays readable after deleteLater within this loop, as deletion waits for the event
    // loop; each swatch leaves the row before its button goes back, as in onDeleteBasicColor.
    for (BasicColorItem *item : qAsConst(m_customItems)) {
        m_customRow->removeWidget(item);
        item->hide();
        item->deleteLater();
        restoreAddButton(item->getIndex());
    }
    // Cleared after the loop, since the loop walks this list.
    m_customItems.clear();
    m_currentItem = nullptr;
    // Before setMode there is no row; the loop above never touches it then, as the list is empty.
    if (m_customRow)
        m_customRow->update();
}
