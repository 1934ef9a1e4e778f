/*
 * Loads one stored keyboard profile into the device page. The profile index is recorded first.
 * Then, when the store and the profile file exist, the caps of assigned keys are marked and the
 * profile name is shown. The custom event list is reloaded if it is on screen, and every
 * key-function page is pointed at the profile and reloaded. Finally the key zone (zone 0) and side
 * zone (zone 1) lighting are read and sent. Every step reads the page's store through storePath(),
 * keyed by the profile index as decimal text.
 */
#include "ui/mainwidget/devicePage/profiles/DKeyboardProfileLoader.h"

#include "config/fixedText.h"
#include "config/profileConfigInfo.h"
#include "config/xmlInterface.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightCommands/DDeviceLightCommands.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "lighting/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui_DDevicePage.h"
#include "widgets/CustomButton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDebug>
#include <QFileInfo>

namespace {
// The key effect that follows the music; it keeps the synchronize box on.
const int kMusicalRhythm = 100;
// Id of the musical-rhythm button in its button group; it is checked and passed to the LED index
// handler when the key zone uses that effect.
const int kMusicalRhythmButton = 14;
} // namespace

void DKeyboardProfileLoader::load(int profileIndex)
{
    // Set before the checks below, so the page takes the new index even when there is no store or
    // profile file to read.
    m_page.m_profileIndex = profileIndex;
    if (!m_page.m_xml || !QFileInfo(m_page.m_profileFilePath).isFile())
        return;
    // Each store lookup is keyed by the index as decimal text; profile 3, for example, is read
    // under "3".
    const QByteArray key = QString::number(profileIndex).toLatin1();
    markAssignedKeys(key.constData());

    profileConfigInfo header;
    m_page.m_xml->GetConfigInfo(m_page.storePath(), key.constData(), &header);
    m_page.m_form->label_currentProfileName->setText(fixedTextRead(header.name));

    if (m_page.m_form->stackedWidget_Tool->currentWidget() == m_page.m_form->page_CustomList) {
        qDebug().noquote() << "------------------------ *** Into CustomList *** ------------------------";
        const QByteArray profilePath = m_page.m_profileFilePath.toLocal8Bit();
        m_page.m_customEventListPage->loadCustomEventList(m_page.m_xml, profilePath.constData(), profileIndex,
                                                          m_page.m_keyNameMap);
    }
    givePagesTheProfile();
    applyKeyZone(key.constData());
    applySideZone(key.constData());
    m_page.m_colorWheelTool->clearCustomColors();
}

void DKeyboardProfileLoader::markAssignedKeys(const char *key)
{
    // Stays empty without a keyboard view: then no cap is marked or unmarked, but the codes are
    // still recorded.
    QMap<int, keyboardButCustom *> caps;
    if (m_page.m_keyboardView)
        caps = m_page.m_keyboardView->getKeyButtonMap();
    // Clears the marks left by the previous profile's codes; a code with no cap in the map is
    // skipped.
    for (const QString &code : qAsConst(m_page.m_customKeyCodes)) {
        if (keyboardButCustom *cap = caps.value(code.toInt()))
            cap->setCustomStatus(false);
    }
    const std::list<std::string> codes = m_page.m_xml->SelectAllKeyCodes(m_page.storePath(), key);
    // The list is replaced rather than merged, so the next load unmarks exactly this profile's
    // codes.
    m_page.m_customKeyCodes.clear();
    // The lighting view draws no marks; the profile panel draws them again.
    const bool drawMarks = m_page.m_mainViewIndex == 0 || m_page.m_mainViewIndex == 2;
    for (const std::string &code : codes) {
        const QString text = QString::fromStdString(code);
        m_page.m_customKeyCodes.append(text);
        keyboardButCustom *cap = caps.value(text.toInt());
        if (cap && drawMarks)
            cap->setCustomStatus(true);
    }
}

void DKeyboardProfileLoader::givePagesTheProfile()
{
    const int index = m_page.m_profileIndex;
    DKeyFunctionPageBase *const reloaded[] = {
        m_page.m_macroCmdPage,    m_page.m_changeKeyPage,    m_page.m_keyCombinationPage,
        m_page.m_multimediaPage,  m_page.m_mouseKeyPage,     m_page.m_keyDisablePage,
        m_page.m_keyWithTextPage, m_page.m_changProfilePage, m_page.m_keyWithAppPage,
    };
    // Every page knows the profile before any of them reloads, since a
    // reload may ask another page.
    for (DKeyFunctionPageBase *page : reloaded)
        page->setProfileIndex(index);
    // These three take the index outside the loop above. Only the hot key and performance pages
    // reload below, each through its own call; the reset page is only given the index.
    m_page.m_resetDefaultPage->setProfileIndex(index);
    m_page.m_hotKeyPage->setProfileIndex(index);
    m_page.m_performancePage->setProfileIndex(index);
    for (DKeyFunctionPageBase *page : reloaded)
        page->loadKeyFunction();
    m_page.m_hotKeyPage->loadKeyFunction();
    m_page.m_performancePage->loadFunctionSetting();
}

void DKeyboardProfileLoader::applyKeyZone(const char *key)
{
    xmlInterface *xml = m_page.m_xml;
    const std::string path = m_page.storePath();
    // The zone's active light type picks which stored item is read. If the item is missing, the
    // type stays set but nothing is applied, and load still goes on to the side zone.
    m_page.m_keyboardLightType = xml->GetLightUsingIndex(path, key, 0);
    colorInfoData light;
    if (!xml->GetLightItem(path, key, 0, m_page.m_keyboardLightType, &light))
        return;
    // The wheel holds this zone's record before the send. When both zones have items, the side
    // zone replaces it, so the wheel ends up holding the side zone's record.
    m_page.m_colorWheelTool->setLightConfig(light);
    Ui_DDevicePage *form = m_page.m_form;
    if (light.ledType == kMusicalRhythm) {
        // Unless view 2 is showing, the main page is switched to 1 and back to 0 before the rhythm
        // controls are set.
        if (m_page.m_mainViewIndex != 2) {
            m_page.onCurIndexChangedMainPage(1);
            m_page.onCurIndexChangedMainPage(0);
        }
        form->checkBox_LightSynchronize->setChecked(true);
        if (QButtonGroup *group = form->toolButton_MusicalRhythm->group()) {
            if (QAbstractButton *button = group->button(kMusicalRhythmButton))
                button->setChecked(true);
        }
        // The box and the button are checked first; then the LED and synchronize handlers run as
        // they would for a user's choice.
        m_page.onCurIndexChanged_Led(kMusicalRhythmButton);
        m_page.on_checkBox_LightSynchronize_clicked();
        form->toolButton_MusicalRhythm->setSelected(true);
    } else {
        // Any other effect turns rhythm off before the keyboard colours are sent; synchronize
        // counts as on only when the stored status is exactly 1.
        m_page.m_lightDealMain->setMusicalRhythmStatus(false);
        m_page.onSendSetKeyboardColorData();
        m_page.m_lightSynchronize = xml->GetSynchronizeStatus(path, key);
        form->checkBox_LightSynchronize->setChecked(m_page.m_lightSynchronize == 1);
        // Applied, not clicked: the click stores the choice, and a load writes nothing.
        m_page.m_lightCommands->applyLightSynchronize(m_page.m_lightSynchronize == 1);
    }
}

void DKeyboardProfileLoader::applySideZone(const char *key)
{
    const std::string path = m_page.storePath();
    // Zone 1 is the side light; it follows the same steps as the key zone and ends with the side
    // colour send.
    m_page.m_sideLightType = m_page.m_xml->GetLightUsingIndex(path, key, 1);
    colorInfoData light;
    if (!m_page.m_xml->GetLightItem(path, key, 1, m_page.m_sideLightType, &light))
        return;
    m_page.m_colorWheelTool->setLightConfig(light);
    m_page.onSendSetSideColorData();
}
