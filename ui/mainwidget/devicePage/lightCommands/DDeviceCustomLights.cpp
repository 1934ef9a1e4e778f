/*
 * Keeps the custom per-key light layouts of the lighting view in step across four places: the list
 * rows, the caps on the keyboard view, the profile store and the keyboard's slots. m_keyColours
 * holds each key's colour opaque, while the caps show the same colour with an alpha (128 when dark
 * or applied, 180 when a layout is only shown). buildCustomLightList reads the layouts from the
 * store, settles which row holds slot 0 or 1, selects a current row and paints it. Applying,
 * clearing or confirming a layout ends in sendCustomLightColors, which sends m_keyColours in
 * packets and then the effect report. Rows report clicks and using changes back through signals
 * connected when the list is built.
 */
#include "ui/mainwidget/devicePage/lightCommands/DDeviceCustomLights.h"

#include "config/xmlInterface.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customLight/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/keyCapLightView.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightCommands/DDeviceLightCommands.h"
#include "ui/mainwidget/devicePage/lightCommands/DLightModeColumn.h"
#include "lighting/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>
#include <QThread>

#include <list>

namespace {

const char *const kUsing = "Using";
const char *const kUnUsing = "UnUsing";
const int kFnUsage = -10;
// A key usage of 52 is stored with the fixed caption built in confirmLayout rather than the cap's
// own text.
const int kQuoteKeyUsage = 52;

bool inGrid(int row, int column)
{
    // Rows run 0 to 5 and columns 0 to 21; callers check stored or cap positions with this before
    // indexing m_keyColours.
    return row >= 0 && row < DDeviceCustomLights::rows && column >= 0 && column < DDeviceCustomLights::columns;
}

} // namespace

DDeviceCustomLights::DDeviceCustomLights(DDevicePage &page)
    : QObject(&page)
    , m_page(page)
    , m_column(new DLightModeColumn(*page.m_form, this))
{
}

bool DDeviceCustomLights::holdsSlot(const DCustomLightListItem *row)
{
    // Only a row marked Using with flag 0 or 1 holds a keyboard slot; a Using row with any other
    // flag counts as holding none.
    return row && row->getIsUsing() == QLatin1String(kUsing)
        && (row->getUsingFlagIndex() == 0 || row->getUsingFlagIndex() == 1);
}

int DDeviceCustomLights::slotOf(const DCustomLightListItem *row) const
{
    return holdsSlot(row) ? row->getUsingFlagIndex() : unusedSlot;
}

void DDeviceCustomLights::showList(bool on)
{
    // The view is put in custom mode before the list is built, so the build paints caps that are
    // already in that mode.
    m_page.m_keyboardView->setCustomLightMode(on);
    if (on)
        buildCustomLightList();
    // The column gets its own list of the rows; it does not share m_customLightItemList.
    m_column->showList(on, {m_customLightItemList.cbegin(), m_customLightItemList.cend()});
}

// ---- the list ---------------------------------------------------------------

void DDeviceCustomLights::clearCustomLightRows()
{
    QLayout *layout = m_page.m_form->verticalLayout_39;
    // The spacer at the end keeps the rows at the top.
    for (int n = layout->count() - 1; n > 0; --n) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            // deleteLater is used because this can run inside a row's own signal handler; the row
            // is hidden at once so it leaves the view before it is deleted.
            widget->deleteLater();
        }
        delete item;
    }
    m_customLightItemList.clear();
    m_currentCustomLightItem = nullptr;
}

void DDeviceCustomLights::setKeyColour(int row, int column, const QColor &colour)
{
    // Only RGB is kept, so darkening with alpha 128 stores plain black; the cap alone gets the
    // alpha.
    m_keyColours[row][column] = QColor(colour.red(), colour.green(), colour.blue());
    if (keyboardButCustom *cap = m_page.m_keyboardView->keyButtonAt(row, column))
        cap->setLightColor(colour);
}

void DDeviceCustomLights::darkenKeys()
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            setKeyColour(r, c, QColor(0, 0, 0, 128));
}

void DDeviceCustomLights::paintLayout(const QString &ledIndex, int alpha)
{
    if (!m_page.m_xml)
        return;
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    std::list<customLightItemInfo> items;
    m_page.m_xml->GetCustomLightItems(m_page.storePath(), key.constData(), ledIndex.toLatin1().constData(), &items);
    for (const customLightItemInfo &item : items) {
        // A hand-edited or imported profile may name places off the grid.
        if (!inGrid(item.indexX, item.indexY))
            continue;
        // Grid places that have no cap on this keyboard are skipped, so their stored colours stay
        // as they are (black after darkenKeys).
        if (m_page.m_keyboardView->keyButtonAt(item.indexX, item.indexY))
            setKeyColour(item.indexX, item.indexY,
                         QColor(qBound(0, item.colorR, 255), qBound(0, item.colorG, 255), qBound(0, item.colorB, 255),
                                alpha));
    }
}

void DDeviceCustomLights::loadEngineFromKeys()
{
    QList<keyboardButCustom *> caps;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (keyboardButCustom *cap = m_page.m_keyboardView->keyButtonAt(r, c))
                caps.append(cap);
    m_page.m_keyLightView->setKeyButtons(caps);
    // The engine reads the caps in grid order, row by row.
    m_page.m_lightDealMain->loadCustomLightFromKeys();
}

void DDeviceCustomLights::setRowUsing(DCustomLightListItem *row, bool on, int slot)
{
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    if (m_page.m_xml)
        m_page.m_xml->SetCustomLedUsing(m_page.storePath(), key.constData(), row->getIndex().toLatin1().constData(),
                                        on ? kUsing : kUnUsing, on ? slot : -1);
    row->setChecked(on);
    row->setUsingFlagIndex(on ? slot : -1);
    row->setIsUsing(QLatin1String(on ? kUsing : kUnUsing));
}

void DDeviceCustomLights::buildCustomLightList()
{
    // The keys are darkened first, so keys that the chosen layout leaves out show black rather
    // than the colours of the last layout.
    darkenKeys();
    clearCustomLightRows();
    std::list<customLedInfo> leds;
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    if (m_page.m_xml)
        m_page.m_xml->GetCustomLeds(m_page.storePath(), key.constData(), &leds);

    QVBoxLayout *layout = m_page.m_form->verticalLayout_39;
    bool slotTaken[2] = {false, false};
    DCustomLightListItem *firstInUse = nullptr;
    DCustomLightListItem *indexZero = nullptr;
    QSet<QString> indexes;
    for (const customLedInfo &led : leds) {
        // The store finds a layout by its index: a second entry of the same
        // index could never be written or shown by itself.
        const QString index = QString::fromLatin1(led.index);
        if (indexes.contains(index))
            continue;
        indexes.insert(index);
        auto *row = new DCustomLightListItem(m_page.m_form->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &DDeviceCustomLights::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &DDeviceCustomLights::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &DDeviceCustomLights::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this,
                &DDeviceCustomLights::onCustomLightUsingStatus);
        row->setProfileFile(m_page.m_profileFilePath, m_page.m_xml);
        row->setItemData(QString::fromLatin1(key), QString::fromLatin1(led.index), QString::fromUtf8(led.name),
                         QString::fromLatin1(led.isUsing), led.usingFlagIndex);
        layout->insertWidget(layout->count() - 1, row);
        m_customLightItemList.append(row);

        // One layout per slot, the first in file order keeps it; the file is
        // told of the others so that it agrees with the view.
        const bool claims = row->getIsUsing() == QLatin1String(kUsing);
        // Example: two rows both marked Using with flag 0. The first takes slot 0; the second
        // fails the slotTaken test and is rewritten as UnUsing with -1. A row marked UnUsing but
        // still carrying flag 1 is also reset, so that the flag of any row not in use is -1.
        if (claims && holdsSlot(row) && !slotTaken[row->getUsingFlagIndex()])
            slotTaken[row->getUsingFlagIndex()] = true;
        else if (claims || row->getUsingFlagIndex() != -1)
            setRowUsing(row, false, -1);
        if (holdsSlot(row) && !firstInUse)
            firstInUse = row;
        if (!indexZero && row->getIndex().toInt() == 0)
            indexZero = row;
    }
    // The row selected at first is the first one holding a slot; failing that, the layout whose
    // index reads as 0; failing that, the first row shown.
    DCustomLightListItem *current = firstInUse ? firstInUse : indexZero;
    if (!current && !m_customLightItemList.isEmpty())
        current = m_customLightItemList.first();
    if (current) {
        m_currentCustomLightItem = current;
        current->setSelected(true);
    }
    // The engine's frames are cleared before the layout is painted and loaded, so nothing of the
    // previous effect is left in them.
    m_page.m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    if (current)
        paintLayout(current->getIndex(), 180);
    loadEngineFromKeys();
}

void DDeviceCustomLights::selectRow(DCustomLightListItem *row)
{
    for (DCustomLightListItem *each : qAsConst(m_customLightItemList))
        each->setSelected(each == row);
    m_currentCustomLightItem = row;
}

// ---- transfers --------------------------------------------------------------

QByteArray DDeviceCustomLights::customLedPacket(int slot, int packetIndex, const QByteArray &colours)
{
    // The report is always 64 bytes. Byte 3 stays zero and so do the bytes after the colours. With
    // at most 54 colour bytes, the colours end at byte 59.
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x09;
    report[2] = char(slot & 0xFF);
    report[4] = char(packetIndex);
    // Any bytes past 18 keys times 3 are dropped.
    const int length = qMin(int(colours.size()), keysPerPacket * 3);
    report[5] = char(length);
    for (int i = 0; i < length; ++i)
        report[6 + i] = colours[i];
    return report;
}

int DDeviceCustomLights::writeCustomLedPacket(int slot, int packetIndex, const QByteArray &colours)
{
    QByteArray report = customLedPacket(slot, packetIndex, colours);
    // With no device open the result is -1, the same as a failed write.
    const int result = m_page.m_currentHid
        ? m_page.m_currentHid->sendHidData(reinterpret_cast<unsigned char *>(report.data()), 64)
        : -1;
    if (result < 0)
        qDebug() << "USB serial port [Write custom-Led] Failed ...";
    return result;
}

void DDeviceCustomLights::sendCustomLightColors(int slot)
{
    QByteArray colours;
    int packetIndex = 0;
    // 6 by 22 gives 132 keys, sent row by row. A packet goes out after every 18 keys and after the
    // last key, so there are 8 packets (index 0 to 7): seven of 54 bytes and a last one of 6 keys,
    // 18 bytes. Key n = 19 is row 18 / 22 = 0, column 18.
    for (int n = 1; n <= rows * columns; ++n) {
        const QColor light = m_keyColours[(n - 1) / columns][(n - 1) % columns];
        colours.append(char(light.red())).append(char(light.green())).append(char(light.blue()));
        if (n % keysPerPacket == 0 || n == rows * columns) {
            writeCustomLedPacket(slot, packetIndex++, colours);
            colours.clear();
        }
    }
    // The keyboard takes the packets before the effect report.
    QThread::msleep(5);
    // The effect record is taken from the editor at send time, so the effect the keyboard gets is
    // the one being edited, not a stored one.
    const colorInfoData record = m_page.m_colorWheelTool->getLightConfig();
    qDebug() << "--------------------------------------- ************ colorData info [colorData.ledType]:"
             << record.ledType;
    m_page.m_lightCommands->send0x07Cmd(record);
    m_page.m_colorWheelTool->saveLightConfig();
    // The page's key light type follows the record just sent.
    m_page.m_keyboardLightType = record.ledType;
}

void DDeviceCustomLights::applyCustomLightLayout(const QString &ledIndex, int slot, bool clearOnly)
{
    darkenKeys();
    // With clearOnly the layout is never painted, so the slot is filled with the darkened colours.
    if (!clearOnly)
        paintLayout(ledIndex, 128);
    sendCustomLightColors(slot);
}

void DDeviceCustomLights::confirmLayout(const colorInfoData &record)
{
    Q_UNUSED(record);
    if (!m_page.m_isKeyboardLightView)
        buildCustomLightList();
    DCustomLightListItem *row = m_currentCustomLightItem;
    if (!row) {
        // No layout to store or send: the effect alone.
        m_page.m_lightCommands->send0x07Cmd(m_page.m_colorWheelTool->getLightConfig());
        return;
    }
    if (m_page.m_isKeyboardLightView && m_page.m_xml) {
        const std::string path = m_page.storePath();
        const QByteArray key = QByteArray::number(m_page.m_profileIndex);
        const QByteArray layout = row->getIndex().toLatin1();
        std::list<customLightItemInfo> painted;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const keyboardButCustom *cap = m_page.m_keyboardView->keyButtonAt(r, c);
                if (!cap)
                    continue;
                const QColor light = m_keyColours[r][c];
                const int usage = cap->getKeyDec();
                // A key is left out when it is black or when its usage is negative and not the Fn
                // value -10, so the stored layout keeps only lit keys that can be named.
                if ((light.red() == 0 && light.green() == 0 && light.blue() == 0) || (usage < 0 && usage != kFnUsage))
                    continue;
                customLightItemInfo item;
                qsnprintf(item.keyCode, sizeof item.keyCode, "%d", usage);
                QString caption = cap->getKeyCharacter();
                caption.remove(QLatin1Char('"'));
                if (usage == kQuoteKeyUsage)
                    caption = QStringLiteral("' \"");
                QByteArray name = caption.toUtf8();
                // Cut on a character boundary to the field.
                while (name.size() >= int(sizeof item.codeName)) {
                    caption.chop(1);
                    name = caption.toUtf8();
                }
                qstrncpy(item.codeName, name.constData(), sizeof item.codeName);
                item.indexX = r;
                item.indexY = c;
                item.colorR = light.red();
                item.colorG = light.green();
                item.colorB = light.blue();
                item.transparentNum = 128;
                painted.push_back(item);
            }
        }
        // The stored items of this layout are replaced by the list as a whole, so keys painted
        // black since the last store drop out of it.
        m_page.m_xml->ReplaceCustomLightItems(path, key.constData(), layout.constData(), painted);
    }
    // A layout that holds no slot is sent to unusedSlot (2).
    sendCustomLightColors(slotOf(row));
}

// ---- painting ---------------------------------------------------------------

void DDeviceCustomLights::paintSelectedKeys(const colorInfoData &record)
{
    m_page.m_keyboardView->setSelectedKeysColor(record.ledModeR, record.ledModeG, record.ledModeB);
}

void DDeviceCustomLights::onUpdateCustomLight()
{
    // The selected caps have just been given the editor's colour.
    const QList<keyboardButCustom *> caps = m_page.m_keyboardView->getSelectedKeys();
    for (const keyboardButCustom *cap : caps) {
        if (inGrid(cap->getRow(), cap->getColumn()))
            m_keyColours[cap->getRow()][cap->getColumn()] = cap->getLightColor().rgb();
    }
    m_page.m_lightDealMain->updateCustomLightKeys(keyCapLightView::customKeyLights(caps));
}

// ---- row signals ------------------------------------------------------------

void DDeviceCustomLights::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightName);
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    // Clicking the row that is already current does nothing, so its painted but unconfirmed keys
    // are kept.
    if (!row || row == m_currentCustomLightItem)
        return;
    m_page.m_keyboardView->clearSelectedKeys();
    m_page.m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    selectRow(row);
    darkenKeys();
    paintLayout(strCustomLightIndex, 180);
    // The caps were handed to the key light view when the list was built, so only the engine's
    // copy of the colours is reloaded here.
    m_page.m_lightDealMain->loadCustomLightFromKeys();
}

void DDeviceCustomLights::onModifyCustomLightItemNameIsEmpty()
{
    m_page.m_notice->showNotice(QCoreApplication::translate("DDevicePage", "Custom light name can't be empty"),
                                m_page.getNoticePoint());
}

void DDeviceCustomLights::onModifyCustomLightItemNameSuccess()
{
    m_page.m_notice->showNotice(DSaveOutcome::text(QCoreApplication::translate("DDevicePage", "Modify custom light name successful")),
                                m_page.getNoticePoint());
}

void DDeviceCustomLights::onCustomLightUsingStatus(bool isUsing)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row)
        return;
    selectRow(row);
    m_page.m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    if (!isUsing) {
        qDebug() << "------------------------ *** isUsing == false *** ------------------------";
        // held and oldSlot are read before setRowUsing, which resets the flag to -1.
        const bool held = holdsSlot(row);
        const int oldSlot = row->getUsingFlagIndex();
        setRowUsing(row, false, -1);
        // A row that held no slot leaves nothing on the keyboard to clear.
        if (held)
            applyCustomLightLayout(row->getIndex(), oldSlot, true);
        return;
    }
    qDebug() << "------------------------ *** isUsing == true *** ------------------------";
    // holder keeps, for each slot, the first other row that holds it.
    DCustomLightListItem *holder[2] = {nullptr, nullptr};
    for (DCustomLightListItem *each : qAsConst(m_customLightItemList)) {
        if (each != row && holdsSlot(each) && !holder[each->getUsingFlagIndex()])
            holder[each->getUsingFlagIndex()] = each;
    }
    int slot = 0;
    // Slot choice. Both slots held: the holder of slot 1 is turned off and the new row takes slot
    // 1. Only slot 0 held: the new row takes slot 1. Only slot 1 held, or neither: the new row
    // takes slot 0. So slot 0's holder is never displaced.
    if (holder[0] && holder[1]) {
        setRowUsing(holder[1], false, -1);
        slot = 1;
    } else if (holder[0]) {
        slot = 1;
    }
    setRowUsing(row, true, slot);
    applyCustomLightLayout(row->getIndex(), slot, false);
}
