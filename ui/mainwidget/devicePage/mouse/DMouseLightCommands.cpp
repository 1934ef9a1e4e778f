/*
 * Carries out the device page's mouse lighting commands on the page's own state: which zone is
 * being edited, which effect each zone uses, which buttons show it and what report goes to the
 * device. Zone 0 is the around light, 1 the scroll wheel and 2 the logo, and a linked scroll or
 * logo zone is edited on the around page. onSelectMouseLightType records the zone that
 * mouseScrollOrLogoLedType later applies to. readZoneTypes refreshes the three stored effects from
 * the profile before a zone's editor is set up.
 */
#include "ui/mainwidget/devicePage/mouse/DMouseLightCommands.h"

#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/mouseReports.h"
#include "ui_DDevicePage.h"
#include "widgets/CustomButton.h"


namespace {

using U = Ui_DDevicePage;

// The around zone's effect ids and the buttons that show them.
CustomButton *U::*const aroundButtons[] = {&U::toolButton_Static, &U::toolButton_Breath, &U::toolButton_Wave,
                                           &U::toolButton_Neon,   &U::toolButton_Snack,  &U::toolButton_Reactive,
                                           &U::toolButton_Twinkle, &U::toolButton_MouseDPI,
                                           &U::toolButton_SpeedRespond};
// Indexed by the scroll and logo zones' effect id: each button's position is its id.
CustomButton *U::*const scrollAndLogoButtons[] = {
    &U::toolButton_MouseScrollAndLogoStatic, &U::toolButton_MouseScrollAndLogoNeon,
    &U::toolButton_MouseScrollAndLogoBreath, &U::toolButton_MouseScrollAndLogoDPI};

// Id of the DPI colour effect in the list above; choosing it refreshes the level colours first.
constexpr int dpiColorScrollAndLogo = 3;

} // namespace

bool DMouseLightCommands::hasMouse() const
{
    // The commands here need an open HID channel and link and a current device of type 1; without
    // them they return early or skip the send.
    return m_page.m_currentHid && m_page.m_currentLink && m_page.m_currentDeviceInfo.type == 1;
}

bool DMouseLightCommands::scrollLinked() const { return m_page.m_scrollLink; }
bool DMouseLightCommands::logoLinked() const { return m_page.m_logoLink; }

void DMouseLightCommands::setMouseLightConfig(int zone)
{
    setMouseLightConfigLinkChanged(zone, m_page.m_colorWheelTool->getLightConfig());
}

void DMouseLightCommands::setMouseLightConfigLinkChanged(int zone, const colorInfoData &record)
{
    // Zones outside 0..2 and a missing device send nothing. The report carries both link flags
    // along with the record.
    if (!hasMouse() || zone < 0 || zone > 2)
        return;
    // A failed light report is logged under one name for every device, the
    // side light's, so one text finds them all in a log.
    mouseReports::send(m_page.m_currentHid, mouseReports::lightReport(zone, record, scrollLinked(), logoLinked()),
                       QStringLiteral("USB serial port [Write Side Led] Failed ..."),
                       QStringLiteral("USB serial port [Write Mouse Light] Successful ... ledType:%1").arg(record.ledType));
}

void DMouseLightCommands::readZoneTypes()
{
    if (!m_page.m_xml)
        return;
    // Effects are stored per profile, keyed by the profile index as text, and per zone 0..2.
    const std::string path = m_page.storePath();
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    m_page.m_mouseAroundLightType = m_page.m_xml->GetLightUsingIndex(path, key.constData(), 0);
    m_page.m_mouseScrollLightType = m_page.m_xml->GetLightUsingIndex(path, key.constData(), 1);
    m_page.m_mouseLogoLightType = m_page.m_xml->GetLightUsingIndex(path, key.constData(), 2);
}

void DMouseLightCommands::onSelectMouseLightType(int zone)
{
    if (!hasMouse())
        return;
    // Kept for mouseScrollOrLogoLedType, which applies an effect only to zone 1 or 2.
    m_currentZone = zone;
    // Re-read so that the editor opens on the effect the profile holds now.
    readZoneTypes();
    Ui_DDevicePage *form = m_page.m_form;
    ColorWheelTool *editor = m_page.m_colorWheelTool;
    mouseLightDealMain *engine = m_page.m_mouseLightDealMain;
    const int onOff = m_page.m_lightOpenStatus;
    // A linked scroll or logo zone is edited as the around zone, with the around effect.
    if (zone == 0 || (zone == 1 && scrollLinked()) || (zone == 2 && logoLinked())) {
        form->stackedWidget->setCurrentWidget(form->page_KeyboardLed);
        editor->setLedSelMode(0, m_page.m_mouseAroundLightType, onOff);
        // The engine takes the editor's config only after setLedSelMode has loaded it for the
        // zone.
        engine->setAroundColorInfo(editor->getLightConfig());
    } else if (zone == 1) {
        form->stackedWidget->setCurrentWidget(form->page_MouseScrollAndLogo);
        editor->setLedSelMode(1, m_page.m_mouseScrollLightType, onOff);
        engine->setScrollColorInfo(editor->getLightConfig());
    } else if (zone == 2) {
        form->stackedWidget->setCurrentWidget(form->page_MouseScrollAndLogo);
        editor->setLedSelMode(2, m_page.m_mouseLogoLightType, onOff);
        engine->setLogoColorInfo(editor->getLightConfig());
    }
}

void DMouseLightCommands::onSelectMouseAroundLightType(int lightType)
{
    DDeviceButtonCatalogue::resetLedButtons(*m_page.m_form);
    // An id outside the list leaves every button cleared, but it is still passed to the link.
    if (lightType >= 0 && lightType < int(sizeof aroundButtons / sizeof *aroundButtons))
        (m_page.m_form->*aroundButtons[lightType])->setSelected(true);
    if (m_page.m_currentLink)
        m_page.m_currentLink->setMouseAroundLightType(lightType);
}

void DMouseLightCommands::onSelectScrollOrLogoLightType(int lightType)
{
    DDeviceButtonCatalogue::resetScrollAndLogoLedButtons(*m_page.m_form);
    if (lightType >= 0 && lightType < int(sizeof scrollAndLogoButtons / sizeof *scrollAndLogoButtons))
        (m_page.m_form->*scrollAndLogoButtons[lightType])->setSelected(true);
}

void DMouseLightCommands::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    // Changes made while main view 1 is shown mark the lights changed. The id is stored even when
    // out of range, with every button cleared.
    if (m_page.m_mainViewIndex == 1)
        m_page.m_lightChanged = true;
    m_page.m_selectedScrollAndLogoId = selIndex;
    DDeviceButtonCatalogue::resetScrollAndLogoLedButtons(*m_page.m_form);
    if (selIndex < 0 || selIndex >= int(sizeof scrollAndLogoButtons / sizeof *scrollAndLogoButtons))
        return;
    mouseScrollOrLogoLedType(selIndex);
    (m_page.m_form->*scrollAndLogoButtons[selIndex])->setSelected(true);
}

void DMouseLightCommands::mouseScrollOrLogoLedType(int ledType)
{
    if (!hasMouse())
        return;
    // The level colours are refreshed before the editor switches to the DPI effect.
    if (ledType == dpiColorScrollAndLogo)
        m_page.updateDpiLightColors();
    ColorWheelTool *editor = m_page.m_colorWheelTool;
    editor->selectLightType(ledType, m_page.m_lightOpenStatus);
    // Cleared before the zone's link and engine take the new effect.
    m_page.m_currentHid->clearLightData();
    // Zone 0 gets no update here: only the scroll and logo zones take these effect ids.
    if (m_currentZone == 1) {
        m_page.m_currentLink->setMouseScrollLightType(ledType);
        m_page.m_mouseLightDealMain->setScrollColorInfo(editor->getLightConfig());
    } else if (m_currentZone == 2) {
        m_page.m_currentLink->setMouseLogoLightType(ledType);
        m_page.m_mouseLightDealMain->setLogoColorInfo(editor->getLightConfig());
    }
}

void DMouseLightCommands::onLinkStatus(int zone, int status)
{
    // Zone 1 is the scroll link; any other zone sets the logo link.
    bool &linked = zone == 1 ? m_page.m_scrollLink : m_page.m_logoLink;
    linked = status != 0;
    if (zone == 1)
        m_page.m_mouseLightDealMain->setScrollLinkStatus(linked);
    else
        m_page.m_mouseLightDealMain->setLogoLinkStatus(linked);
    // A linked zone is shown on the around page at once, before the checks below.
    if (linked)
        m_page.m_form->stackedWidget->setCurrentWidget(m_page.m_form->page_KeyboardLed);
    // Before the load has finished the zone's report would go out with a
    // half-loaded profile; the load re-sends both zones at its end.
    if (!m_page.m_mouseLightReady || !hasMouse() || !m_page.m_xml)
        return;
    const std::string path = m_page.storePath();
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    // The zone's stored effect and its record are read again and sent with the new link flags;
    // nothing is sent when the record can't be read.
    const int type = m_page.m_xml->GetLightUsingIndex(path, key.constData(), zone);
    (zone == 1 ? m_page.m_mouseScrollLightType : m_page.m_mouseLogoLightType) = type;
    colorInfoData record;
    if (m_page.m_xml->GetLightItem(path, key.constData(), zone, type, &record))
        setMouseLightConfigLinkChanged(zone, record);
}
