/*
 * Loads one stored mouse profile into the device page. The profile name is shown, and the
 * key-function pages and mouse views are given the profile, then reload their assignments and DPI
 * levels. After that the report rate, the three light zones and the synchronize state are read
 * from the store and sent. Every read is keyed by the profile index as decimal text.
 */
#include "ui/mainwidget/devicePage/profiles/DMouseProfileLoader.h"

#include "config/fixedText.h"
#include "config/profileConfigInfo.h"
#include "config/xmlInterface.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DKeyFunctionController.h"
#include "ui/mainwidget/devicePage/lightCommands/DDeviceLightCommands.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightCommands.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui_DDevicePage.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>

void DMouseProfileLoader::load(int profileIndex)
{
    m_page.m_profileIndex = profileIndex;
    // Without a store or profile file the index is still recorded and the button captions are
    // reset, so the picture shows none of the previous profile's captions.
    if (!m_page.m_xml || !QFileInfo(m_page.m_profileFilePath).isFile()) {
        if (m_page.m_mousePage)
            m_page.m_mousePage->resetAllButtonText();
        return;
    }
    const QByteArray key = QByteArray::number(profileIndex);

    profileConfigInfo header;
    m_page.m_xml->GetConfigInfo(m_page.storePath(), key.constData(), &header);
    m_page.m_form->label_currentProfileName->setText(fixedTextRead(header.name));

    givePagesTheProfile();
    applyReportRate(key.constData());
    applyZones(key.constData());
    m_page.m_colorWheelTool->clearCustomColors();

    // Read after the zones have been applied, so the synchronize state is applied on top of the
    // effects just sent.
    m_page.m_lightSynchronize = m_page.m_xml->GetSynchronizeStatus(m_page.storePath(), key.constData());
    m_page.m_form->checkBox_LightSynchronize->setChecked(m_page.m_lightSynchronize == 1);
    // Applied, not clicked: the click stores the choice, and a load writes nothing.
    m_page.m_lightCommands->applyLightSynchronize(m_page.m_lightSynchronize == 1);
}

// The key-function pages take the profile and show its assignments, the
// captions of the mouse picture included; then the DPI levels.
void DMouseProfileLoader::givePagesTheProfile()
{
    const int index = m_page.m_profileIndex;
    m_page.m_keyFunctions->loadProfile(index);
    m_page.m_mousePerformanceView->setProfileIndex(index);
    m_page.m_mouseConfigView->setProfileIndex(index);
    m_page.m_mouseConfigView->loadDpiConfig();
}

void DMouseProfileLoader::applyReportRate(const char *key)
{
    // Feature 0 holds the report rate as an index; the view shows it, and the page's rate handler
    // acts on it as if it had been picked.
    const int rate = m_page.m_xml->GetFunctionFeature(m_page.storePath(), key, 0);
    m_page.m_mousePerformanceView->setReportRateIndex(rate);
    m_page.onCurIndexChanged_MouseRateNumIndex(rate);
}

void DMouseProfileLoader::applyZones(const char *key)
{
    const std::string path = m_page.storePath();
    // Zone 0 is around, 1 is scroll and 2 is logo; the loop writes each zone's active type
    // straight into the matching page field through these pointers.
    int *const types[3] = {&m_page.m_mouseAroundLightType, &m_page.m_mouseScrollLightType,
                           &m_page.m_mouseLogoLightType};
    colorInfoData lights[3];
    bool found[3] = {false, false, false};
    for (int zone = 0; zone < 3; ++zone) {
        *types[zone] = m_page.m_xml->GetLightUsingIndex(path, key, zone);
        found[zone] = m_page.m_xml->GetLightItem(path, key, zone, *types[zone], &lights[zone]);
        // A zone with no stored item keeps its new type but sends nothing, and it is skipped again
        // for the picture below.
        if (!found[zone])
            continue;
        m_page.m_colorWheelTool->setLightConfig(lights[zone]);
        m_page.m_mouseLight->setMouseLightConfig(zone);
    }
    // The picture's LED dots run the same effects. Around goes last: its
    // record blanks the dots and starts the zone threads.
    mouseLightDealMain *engine = m_page.m_mouseLightDealMain;
    // The DPI dots are coloured before any zone effect starts on the picture.
    m_page.updateDpiLightColors();
    if (found[1])
        engine->setScrollColorInfo(lights[1]);
    if (found[2])
        engine->setLogoColorInfo(lights[2]);
    if (found[0])
        engine->setAroundColorInfo(lights[0]);
}
