/*
 * Turns what is chosen on the device page's lighting view into work for the editor
 * (ColorWheelTool), the light engines, the profile store and the HID link. Mode buttons come from
 * DDeviceButtonCatalogue, and DDeviceLightReports maps them to effect types and back. The device
 * type picks the route: 0 drives the keyboard engine, 1 the mouse engine and its zones. The custom
 * layouts (effect type 10) go to DDeviceCustomLights. m_effectQueued records whether the last
 * effect report was handed to the device, and onSetLightEffectSuccessful reads it for its notice.
 */
#include "ui/mainwidget/devicePage/lightCommands/DDeviceLightCommands.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyCapLightView.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightCommands/DDeviceCustomLights.h"
#include "ui/mainwidget/devicePage/lightCommands/DDeviceLightReports.h"
#include "lighting/lightDealMain.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"
#include "widgets/DSaveOutcome.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

const char *const ledOnStyle = "QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}";
const char *const ledOffStyle = "QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}";

// A linear search of one menu's catalogue entries by group id; with no match the result is null,
// so callers test it before showing or selecting.
CustomButton *menuButton(const Ui_DDevicePage &form, DDeviceButtonCatalogue::Menu menu, int id)
{
    for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(menu)) {
        if (entry.groupId == id)
            return DDeviceButtonCatalogue::button(form, entry);
    }
    return nullptr;
}

} // namespace

DDeviceLightCommands::DDeviceLightCommands(DDevicePage &page)
    : m_page(page)
    , m_customLights(new DDeviceCustomLights(page))
{
}

int DDeviceLightCommands::sendReport(const QByteArray &report)
{
    if (!m_page.m_currentHid)
        return -1;
    // sendHidData takes a writable pointer, so the report is copied rather than cast from const;
    // 64 is passed as the length.
    QByteArray copy = report;
    return m_page.m_currentHid->sendHidData(reinterpret_cast<unsigned char *>(copy.data()), 64);
}

void DDeviceLightCommands::showNotice(const char *text)
{
    m_page.m_notice->showNotice(QCoreApplication::translate("DDevicePage", text), m_page.getNoticePoint());
}

// ---- supported modes -------------------------------------------------------

void DDeviceLightCommands::showSupportedLightModes()
{
    showSupportedKeyboardLightModes();
    showSupportedSideLightModes();
}

void DDeviceLightCommands::showSupportedKeyboardLightModes()
{
    Ui_DDevicePage &form = *m_page.m_form;
    // All keyboard mode buttons are hidden first, so only those the device lists appear after the
    // loop.
    for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(DDeviceButtonCatalogue::KeyboardLight))
        DDeviceButtonCatalogue::button(form, entry)->hide();
    // Custom and rhythm are shown whatever the device lists; type 100 gets no button id in the
    // loop below, since its button has already been shown.
    form.toolButton_CustomLed->show();
    form.toolButton_MusicalRhythm->show();
    form.toolButton_MouseDPI->hide();
    const lightTypeInfo keys = m_page.m_currentLink ? m_page.m_currentLink->getKeyboardLightTypeInfo() : lightTypeInfo();
    for (int ledType : keys.lightTypeList) {
        const int id = ledType == 100 ? -1 : DDeviceLightReports::buttonOfLedType(0, ledType);
        if (CustomButton *button = id >= 0 ? menuButton(form, DDeviceButtonCatalogue::KeyboardLight, id) : nullptr)
            button->show();
    }
    // The editor's speed and brightness maxima are set even when there is no link, from a default
    // lightTypeInfo.
    m_page.m_colorWheelTool->setSpeedAndBrightnessMaxNum(keys.speedMax, keys.brightnessMax);
}

void DDeviceLightCommands::showSupportedSideLightModes()
{
    Ui_DDevicePage &form = *m_page.m_form;
    form.frame_19->hide();
    for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(DDeviceButtonCatalogue::SideLight))
        DDeviceButtonCatalogue::button(form, entry)->hide();
    const lightTypeInfo side = m_page.m_currentLink ? m_page.m_currentLink->getSideLightTypeInfo() : lightTypeInfo();
    // The side light frame appears only when the device lists at least one side effect.
    if (!side.lightTypeList.isEmpty()) {
        form.frame_19->show();
        for (int ledType : side.lightTypeList) {
            const int id = DDeviceLightReports::sideButtonOfLedType(ledType);
            if (CustomButton *button = id >= 0 ? menuButton(form, DDeviceButtonCatalogue::SideLight, id) : nullptr)
                button->show();
        }
    }
    m_page.m_colorWheelTool->setSideLightSpeedAndBrightnessMaxNum(side.speedMax, side.brightnessMax);
}

void DDeviceLightCommands::showSupportedMouseLightModes()
{
    Ui_DDevicePage &form = *m_page.m_form;
    form.frame_19->hide();
    const lightTypeInfo none;
    DDeviceKeyboardLink *link = m_page.m_currentLink;
    const lightTypeInfo around = link ? link->getMouseAroundLightTypeInfo() : none;
    const lightTypeInfo scroll = link ? link->getMouseScrollLightTypeInfo() : none;
    const lightTypeInfo logo = link ? link->getMouseLogoLightTypeInfo() : none;
    // Each mouse zone gets its own maxima in the editor; a missing link gives every zone the
    // default ones.
    m_page.m_colorWheelTool->setMouseAroundSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax);
    m_page.m_colorWheelTool->setMouseScrollSpeedAndBrightnessMaxNum(scroll.speedMax, scroll.brightnessMax);
    m_page.m_colorWheelTool->setMouseLogoSpeedAndBrightnessMaxNum(logo.speedMax, logo.brightnessMax);
    // The engine darkens and paces each zone by the mouse's own maxima.
    if (m_page.m_mouseLightDealMain)
        m_page.m_mouseLightDealMain->setSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax, scroll.speedMax,
                                                                 scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
    for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(DDeviceButtonCatalogue::KeyboardLight))
        DDeviceButtonCatalogue::button(form, entry)->hide();
    // The mouse's around zone reuses the keyboard mode buttons, mapped with device type 1.
    for (int ledType : around.lightTypeList) {
        const int id = DDeviceLightReports::buttonOfLedType(1, ledType);
        if (CustomButton *button = id >= 0 ? menuButton(form, DDeviceButtonCatalogue::KeyboardLight, id) : nullptr)
            button->show();
    }
    for (const DDeviceButtonCatalogue::Entry &entry :
         DDeviceButtonCatalogue::entries(DDeviceButtonCatalogue::ScrollAndLogoLight)) {
        CustomButton *button = DDeviceButtonCatalogue::button(form, entry);
        button->setSelected(false);
        // Scroll and logo buttons are matched by group id against the scroll zone's list as it
        // stands, with no mapping, and each is deselected first.
        if (scroll.lightTypeList.contains(entry.groupId))
            button->show();
    }
}

// ---- mode, side and zone clicks -------------------------------------------

void DDeviceLightCommands::onCurIndexChanged_Led(int selIndex)
{
    // A change counts as unsaved only while the lighting view is open (view index 1).
    if (m_page.m_mainViewIndex == 1)
        m_page.m_lightChanged = true;
    m_page.m_selectedLedId = selIndex;
    DDeviceButtonCatalogue::resetLedButtons(*m_page.m_form);
    // When the button has no effect type, every button stays deselected and no effect changes.
    const int ledType = DDeviceLightReports::ledTypeOfButton(m_page.m_currentDeviceInfo.type, selIndex);
    if (ledType < 0)
        return;
    keyBoardLedType(ledType);
    if (CustomButton *button = menuButton(*m_page.m_form, DDeviceButtonCatalogue::KeyboardLight, selIndex))
        button->setSelected(true);
}

void DDeviceLightCommands::onCurIndexChanged_SideLed(int selIndex)
{
    if (m_page.m_mainViewIndex == 1)
        m_page.m_lightChanged = true;
    m_page.m_selectedSideLedId = selIndex;
    DDeviceButtonCatalogue::resetSideLedButtons(*m_page.m_form);
    const int ledType = DDeviceLightReports::sideLedTypeOfButton(selIndex);
    if (ledType < 0)
        return;
    keyBoardSideLedType(ledType);
    if (CustomButton *button = menuButton(*m_page.m_form, DDeviceButtonCatalogue::SideLight, selIndex))
        button->setSelected(true);
}

void DDeviceLightCommands::keyBoardLedType(int ledType)
{
    ColorWheelTool *editor = m_page.m_colorWheelTool;
    // The editor switches first, so getLightConfig below returns the record of the new effect
    // type.
    editor->selectLightType(ledType, m_page.m_lightOpenStatus);
    if (m_page.m_currentDeviceInfo.type == 0) {
        if (m_page.m_currentLink)
            m_page.m_currentLink->setKeyboardLightType(ledType);
        // Before the start, at once: the old effect's waiting packets go, and
        // nothing of the new effect's first frame is there yet to be cut.
        if (m_page.m_currentHid)
            m_page.m_currentHid->clearLightData();
        m_page.m_lightDealMain->setKeyboardColorInfo(editor->getLightConfig());
        // With rhythm (100) the function returns before the custom list is touched, so the list
        // stays as it was.
        if (ledType == 100) {
            m_page.m_lightDealMain->setMusicalRhythmStatus(true);
            return;
        }
        m_page.m_lightDealMain->setMusicalRhythmStatus(false);
        // The custom layout list shows only for effect type 10.
        m_customLights->showList(ledType == 10);
    } else if (m_page.m_currentDeviceInfo.type == 1) {
        // The mouse's type 7 first updates the DPI light colours.
        if (ledType == 7)
            m_page.updateDpiLightColors();
        if (m_page.m_currentLink)
            m_page.m_currentLink->setMouseAroundLightType(ledType);
        if (m_page.m_currentHid)
            m_page.m_currentHid->clearLightData();
        m_page.m_mouseLightDealMain->setAroundColorInfo(editor->getLightConfig());
    }
}

void DDeviceLightCommands::keyBoardSideLedType(int ledType)
{
    m_page.m_colorWheelTool->selectLightType(ledType, m_page.m_lightOpenStatus);
    m_page.m_lightDealMain->setSideColorInfo(m_page.m_colorWheelTool->getLightConfig());
}

void DDeviceLightCommands::onCurIndexChanged_LedSelect(int selIndex)
{
    qDebug() << "------------------------------------ *** onCurIndexChanged_LedSelect *** "
                "-------------------------------------------";
    ColorWheelTool *editor = m_page.m_colorWheelTool;
    lightDealMain *engine = m_page.m_lightDealMain;
    Ui_DDevicePage &form = *m_page.m_form;
    editor->setSideLightSelected(selIndex != 0);
    if (m_page.m_currentItem)
        engine->setModelName(m_page.m_currentItem->getHidName());
    const std::string path = m_page.storePath();
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    if (selIndex != 0) {
        // A page without a store (no profile yet) keeps what it shows.
        if (m_page.m_xml)
            m_page.m_sideLightType = m_page.m_xml->GetLightUsingIndex(path, key.constData(), 1);
        engine->setSideLightStatus(true);
        form.stackedWidget->setCurrentWidget(form.page_SideLed);
        editor->setLedSelMode(1, m_page.m_sideLightType, m_page.m_lightOpenStatus);
        engine->setSideColorInfo(editor->getLightConfig());
        return;
    }
    form.stackedWidget->setCurrentWidget(form.page_KeyboardLed);
    QList<keyboardButCustom *> caps;
    // Every cap on the grid goes to the key light view before the engine is set up for the
    // keyboard.
    for (int row = 0; row < keyboardPage::rowCount; ++row) {
        for (int column = 0; column < keyboardPage::columnCount; ++column) {
            if (keyboardButCustom *cap = m_page.m_keyboardView->keyButtonAt(row, column))
                caps.append(cap);
        }
    }
    m_page.m_keyLightView->setKeyButtons(caps);
    if (m_page.m_xml)
        m_page.m_keyboardLightType = m_page.m_xml->GetLightUsingIndex(path, key.constData(), 0);
    if (m_page.m_currentLink)
        m_page.m_currentLink->setKeyboardLightType(m_page.m_keyboardLightType);
    if (m_page.m_currentItem) {
        // Every listed model has a key count; 104 keys stand in for one that has none.
        const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(m_page.m_currentItem->getHidName(), 104);
        engine->setKeyCount(keyCount);
        engine->setChipName(m_page.m_currentItem->getChipName());
        // The engine's rhythm is set up for the key count just found, every time the keyboard zone
        // is chosen.
        engine->initMusicalRhythm(keyCount, 11, 30.0, 930.0);
    }
    // Side light is off in the engine unless the view has side lights, in which case the side
    // record is loaded first.
    engine->setSideLightStatus(false);
    if (m_page.m_keyboardView->hasSideLight()) {
        engine->setSideLightStatus(true);
        m_page.m_keyLightView->setSideLightButtonList(m_page.m_keyboardView->getSideLightButtons());
        editor->setLedSelMode(1, m_page.m_sideLightType, m_page.m_lightOpenStatus);
        engine->setSideColorInfo(editor->getLightConfig());
    }
    // The keyboard mode is set last, so the editor ends on the keyboard zone and its record is the
    // one loaded.
    editor->setLedSelMode(0, m_page.m_keyboardLightType, m_page.m_lightOpenStatus);
    engine->setKeyboardColorInfo(editor->getLightConfig());
    // Rhythm runs only when the stored keyboard type is 100.
    engine->setMusicalRhythmStatus(m_page.m_keyboardLightType == 100);
}

// ---- selection from the editor --------------------------------------------

void DDeviceLightCommands::onSelectKeyboardLightType(int selLedType)
{
    // A type picked in the editor shows or hides the custom list before the buttons are reset.
    m_customLights->showList(selLedType == 10);
    DDeviceButtonCatalogue::resetLedButtons(*m_page.m_form);
    const int id = DDeviceLightReports::buttonOfLedType(0, selLedType);
    // A type with no button leaves every button deselected and m_selectedLedId as it was.
    if (id < 0)
        return;
    m_page.m_selectedLedId = id;
    if (CustomButton *button = menuButton(*m_page.m_form, DDeviceButtonCatalogue::KeyboardLight, id))
        button->setSelected(true);
}

void DDeviceLightCommands::onSelectSideLightType(int selLedType)
{
    DDeviceButtonCatalogue::resetSideLedButtons(*m_page.m_form);
    const int id = DDeviceLightReports::sideButtonOfLedType(selLedType);
    if (id < 0)
        return;
    m_page.m_selectedSideLedId = id;
    if (CustomButton *button = menuButton(*m_page.m_form, DDeviceButtonCatalogue::SideLight, id))
        button->setSelected(true);
}

void DDeviceLightCommands::setOnOffLook(bool on)
{
    m_lightIsOn = on;
    m_page.m_form->pushButton_LightOnOff->setStyleSheet(styleSheetColours::normalise(on ? ledOnStyle : ledOffStyle));
}

void DDeviceLightCommands::onLightOpenOrCloseType(int ledOpenOrClose)
{
    // Status 1 is off; any other value shows the light as on.
    setOnOffLook(ledOpenOrClose != 1);
}

// ---- live edit -------------------------------------------------------------

void DDeviceLightCommands::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    // Brightness and speed changes are applied with update, which adjusts the running effect; any
    // other change hands over the whole record.
    const bool level = lightConfigChangedFrom == ColorWheelTool::LightChangedBrightness
        || lightConfigChangedFrom == ColorWheelTool::LightChangedSpeed;
    const colorInfoData record = m_page.m_colorWheelTool->getLightConfig();
    if (m_page.m_currentDeviceInfo.type == 0) {
        // On a keyboard, edits take effect only in the lighting view.
        if (m_page.m_mainViewIndex != 1)
            return;
        lightDealMain *engine = m_page.m_lightDealMain;
        if (ledSelMode == 0) {
            // Custom layouts: a colour paints the selected keys.
            if (m_page.m_selectedLedId == 11) {
                level ? engine->updateKeyboardColorInfo(record) : m_customLights->paintSelectedKeys(record);
                return;
            }
            level ? engine->updateKeyboardColorInfo(record) : engine->setKeyboardColorInfo(record);
        } else {
            level ? engine->updateSideColorInfo(record) : engine->setSideColorInfo(record);
        }
    } else if (m_page.m_currentDeviceInfo.type == 1) {
        // The mouse engine takes a zone's record whole.
        mouseLightDealMain *engine = m_page.m_mouseLightDealMain;
        // Zones 0, 1 and 2 are the around, scroll and logo lights; any other value is ignored.
        if (ledSelMode == 0)
            engine->setAroundColorInfo(record);
        else if (ledSelMode == 1)
            engine->setScrollColorInfo(record);
        else if (ledSelMode == 2)
            engine->setLogoColorInfo(record);
    }
}

// ---- OK and Cancel ---------------------------------------------------------

void DDeviceLightCommands::onSendSetKeyboardColorData()
{
    qDebug() << "------------------------ *** Keyboard onSendSetKeyboardColorData *** ------------------------";
    const colorInfoData record = m_page.m_colorWheelTool->getLightConfig();
    m_page.m_keyboardLightType = record.ledType;
    // Custom layouts go through confirmLayout, which stores the layout and sends the colours and
    // the effect report itself.
    if (record.ledType == 10) {
        m_customLights->confirmLayout(record);
        return;
    }
    // The engine is shown the confirmed record only while the keyboard lighting view is open.
    if (m_page.m_isKeyboardLightView)
        m_page.m_lightDealMain->setKeyboardColorInfo(record);
    send0x07Cmd(record);
}

int DDeviceLightCommands::send0x07Cmd(const colorInfoData &colorData)
{
    const int result = sendReport(DDeviceLightReports::keyEffectReport(colorData));
    // A queued send says the device was asked; it does not say the keyboard took the effect.
    m_effectQueued = result >= 0;
    if (result < 0)
        qDebug() << "USB serial port [Write Led] Failed ...";
    else
        qDebug().noquote() << QString("USB serial port [Write Led] Successful ... ledType:%1").arg(colorData.ledType);
    return result;
}

void DDeviceLightCommands::onSendSetSideColorData()
{
    qDebug() << "------------------------ *** Side onSendSetSideColorData *** ------------------------";
    const colorInfoData record = m_page.m_colorWheelTool->getLightConfig();
    m_page.m_sideLightType = record.ledType;
    const int result = sendReport(DDeviceLightReports::sideEffectReport(record));
    // The side effect sets the same flag, so the notice covers whichever effect was sent last.
    m_effectQueued = result >= 0;
    if (result < 0)
        qDebug() << "USB serial port [Write Side Led] Failed ...";
    else
        qDebug().noquote() << QString("USB serial port [Write Side Led] Successful ... ledType:%1").arg(record.ledType);
}

void DDeviceLightCommands::onSetLightEffectSuccessful()
{
    m_page.m_lightChanged = false;
    // The toast says whether the device was asked and the profile keeps the
    // effect.
    if (m_effectQueued && !DSaveOutcome::failed())
        showNotice(QT_TRANSLATE_NOOP("DDevicePage", "Set light effect successfully"));
    else
        showNotice(QT_TRANSLATE_NOOP("DDevicePage", "Failed to set light effect"));
    // The flag is set back to true after each notice, so a later notice counts as success unless
    // another send fails.
    m_effectQueued = true;
}

void DDeviceLightCommands::onLightCancelSettings(int ledSelMode)
{
    // Cancel falls back to button 0 of the zone that was being edited.
    if (ledSelMode == 0)
        onCurIndexChanged_Led(0);
    else
        onCurIndexChanged_SideLed(0);
}

// ---- lighting view, on/off, synchronize -----------------------------------

void DDeviceLightCommands::setAllKeysCustomStatus(bool status)
{
    const QMap<int, keyboardButCustom *> caps = m_page.m_keyboardView->getKeyButtonMap();
    for (keyboardButCustom *cap : caps)
        cap->setCustomStatus(status);
}

void DDeviceLightCommands::showKeyboardLightPage()
{
    Ui_DDevicePage &form = *m_page.m_form;
    form.lightOperateFrame->show();
    form.pushButton_KeyboardLed->setChecked(true);
    // Custom status is cleared on every cap before the view switches to lighting.
    setAllKeysCustomStatus(false);
    const QByteArray profilePath = m_page.m_profileFilePath.toUtf8();
    // The editor gets the profile before onCurIndexChanged_LedSelect reads its light config.
    m_page.m_colorWheelTool->setProfileFile(profilePath.constData(), m_page.m_xml, m_page.m_profileIndex);
    form.stackedWidget_DeviceChang->setCurrentWidget(form.page_deviceShow);
    form.stackedWidget_CustomAll->setCurrentWidget(form.page_CustomLed);
    m_page.m_keyboardView->setKeyClickDisabled(true);
    m_page.m_keyboardView->setSideLightVisible(true);
    onCurIndexChanged_LedSelect(0);
    form.stackedWidget_Tool->setCurrentWidget(form.page_LightOffOrOpen);
    form.frame_7->hide();
    form.frame_6->setMaximumHeight(100);
    // The view index is set after the keyboard zone is loaded; from here on edits are marked
    // unsaved and applied live.
    m_page.m_mainViewIndex = 1;
    m_page.m_keyboardView->setCustomKeyView(false, false);
    if (keyboardButCustom *cap = m_page.m_currentKeyButton)
        cap->setSelectStatus(false, true);
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    if (m_page.m_xml)
        m_page.m_lightOpenStatus = m_page.m_xml->GetLightOpenStatus(m_page.storePath(), key.constData());
    // Status 0 means on: the custom frame and the on look show only then.
    const bool on = m_page.m_lightOpenStatus == 0;
    form.frame_Custom->setVisible(on);
    form.pushButton_LightOnOff->setStyleSheet(styleSheetColours::normalise(on ? ledOnStyle : ledOffStyle));
}

void DDeviceLightCommands::onLightOnOffClicked()
{
    const std::string path = m_page.storePath();
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    xmlInterface *xml = m_page.m_xml;
    const int keyType = xml->GetLightUsingIndex(path, key.constData(), 0);
    colorInfoData record;
    // With no stored item for the current keyboard effect, nothing is toggled, stored or sent.
    if (!xml->GetLightItem(path, key.constData(), 0, keyType, &record))
        return;
    m_page.m_lightOpenStatus = xml->GetLightOpenStatus(path, key.constData());
    // The new status is worked out from the store's value, not the page's, and flips 0 and 1; any
    // other stored value becomes 0, on.
    const int newValue = m_page.m_lightOpenStatus == 0 ? 1 : 0;
    setOnOffLook(newValue == 0);
    m_page.m_form->frame_Custom->setVisible(newValue == 0);
    m_page.m_lightOpenStatus = newValue;
    {
        // The effect's switch and the profile's, in one write.
        xmlSaveBatch batch(path);
        xml->SetLightItemOpenStatus(path, key.constData(), 0, keyType, newValue);
        xml->SetLightOpenStatus(path, key.constData(), newValue);
    }
    if (m_page.m_currentDeviceInfo.type == 1 && m_page.m_mouseLightPage)
        m_page.m_mouseLightPage->setLightAreaDisabled(newValue);
    // The store and the look have already changed when the report is sent; on failure only a log
    // line follows and no notice is shown.
    if (sendReport(DDeviceLightReports::switchReport(record, m_page.m_currentDeviceInfo.type, newValue)) < 0) {
        qDebug() << "USB serial port [Write Led] Failed ...";
        return;
    }
    qDebug().noquote() << QString("USB serial port [Write Led] Successful ... ledType:%1").arg(record.ledType);
    const QString done = QCoreApplication::translate("DDevicePage", newValue == 0 ? QT_TRANSLATE_NOOP("DDevicePage", "Open light successful")
                             : QT_TRANSLATE_NOOP("DDevicePage", "Close light successful"));
    m_page.m_notice->showNotice(DSaveOutcome::text(done), m_page.getNoticePoint());
}

void DDeviceLightCommands::onLightSynchronizeClicked()
{
    const bool on = m_page.m_form->checkBox_LightSynchronize->isChecked();
    m_page.m_lightSynchronize = on ? 1 : 0;
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    if (m_page.m_xml)
        m_page.m_xml->SetSynchronizeStatus(m_page.storePath(), key.constData(), on ? 1 : 0);
    // The store is written first, then the engines are switched over.
    applyLightSynchronize(on);
}

void DDeviceLightCommands::applyLightSynchronize(bool on)
{
    // The page's flag is set here too, so this can be called without the checkbox, such as when a
    // profile is loaded.
    m_page.m_lightSynchronize = on ? 1 : 0;
    MainHidInterFace *hid = m_page.m_currentHid;
    const bool keyboard = m_page.m_currentDeviceInfo.type == 0;
    if (on) {
        // Old colours are cleared before the HID takes light data again, so the first frames sent
        // are the new stream's.
        if (keyboard)
            m_page.m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
        else
            m_page.m_mouseLightDealMain->clearLedColor();
        if (hid)
            hid->setLightDataEnable(true);
        if (keyboard) {
            m_page.m_lightDealMain->setLightSynchronize(true);
            m_page.m_lightDealMain->startSendLightThread(true);
        } else {
            m_page.m_mouseLightDealMain->setLightSynchronize(true);
            m_page.m_mouseLightDealMain->startSendLightThread(true);
        }
        return;
    }
    // Turning off: the HID stops taking light data before the thread stops, and what it still
    // holds is cleared last, so no frame of the stopped stream is sent afterwards.
    if (hid)
        hid->setLightDataEnable(false);
    if (keyboard) {
        m_page.m_lightDealMain->startSendLightThread(false);
        m_page.m_lightDealMain->setLightSynchronize(false);
    } else {
        m_page.m_mouseLightDealMain->startSendLightThread(false);
        m_page.m_mouseLightDealMain->setLightSynchronize(false);
    }
    if (hid)
        hid->clearLightData();
}

void DDeviceLightCommands::onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                                        int sideSpeedMax, int sideBrightnessMax)
{
    // The keyboard and side maxima go to the engine, which uses them to scale the speed and
    // brightness it sends.
    m_page.m_lightDealMain->setKeyboardAndSideLightSpeedAndBrightnessMaxNum(keyboardSpeedMax, keyboardBrightnessMax,
                                                                            sideSpeedMax, sideBrightnessMax);
}

void DDeviceLightCommands::onUpdateCustomLight()
{
    // Handled by the custom layouts, which copy the selected caps' colours into the stored layout
    // and the engine.
    m_customLights->onUpdateCustomLight();
}

void DDeviceLightCommands::onSendUpdataColorBuildUp(const QList<double> &listColorScale, const QList<QColor> &listColor)
{
    // The colour stops and their positions go straight to the keyboard view.
    m_page.m_keyboardView->setColorBuildUp(listColorScale, listColor);
}
