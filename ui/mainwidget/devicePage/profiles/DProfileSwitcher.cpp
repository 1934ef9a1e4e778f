/*
 * Changes the current profile and puts it back to its defaults. Both switch paths update the
 * header editors with showHeader, mark one row with highlight, and use storeCurrent to write the
 * same index to the page, the store's root and the device link. switchFromList loads the chosen
 * row's profile and, for keyboards, sends the key and side lights again. switchByKey first checks
 * that the store holds the profile. The reset methods ask first, rebuild the node and its defaults
 * in one save batch, reload the page and then send a reset report to the device, telling the user
 * whether it arrived.
 */
#include "ui/mainwidget/devicePage/profiles/DProfileSwitcher.h"

#include "config/colorInfoData.h"
#include "config/fixedText.h"
#include "config/profileConfigInfo.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/profileResetReport.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/profiles/DProfileListPanel.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"
#include "widgets/DialogProvider.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>

namespace {
// The key page kind set when a switch shows the Default customize page.
constexpr int keyPageDefault = 10;
} // namespace

void DProfileSwitcher::showHeader(const QString &profileIndex)
{
    profileConfigInfo header;
    if (m_page.m_xml)
        m_page.m_xml->GetConfigInfo(m_page.storePath(), profileIndex.toUtf8().constData(), &header);
    const QString name = fixedTextRead(header.name);
    Ui_DDevicePage *form = m_page.m_form;
    form->textEdit_profileName->setPlainText(name);
    form->label_currentProfileName->setText(name);
    form->textEdit_profileLinkProgram->setPlainText(fixedTextRead(header.proFileAppName));
    // This drops any text still shown from the previous profile.
    m_page.m_keyWithTextPage->clearText();
    // The more-operate menu's export and delete handlers read these two fields.
    m_page.m_profileIndexText = profileIndex;
    m_page.m_profileName = name;
}

// The three places the current profile lives: the page, the file's root and
// the device link.
void DProfileSwitcher::storeCurrent(int profileIndex)
{
    m_page.m_profileIndex = profileIndex;
    if (m_page.m_xml)
        m_page.m_xml->SetProfileIndex(m_page.storePath(), profileIndex);
    if (m_page.m_currentLink)
        m_page.m_currentLink->setProfileIndex(profileIndex);
}

void DProfileSwitcher::highlight(profileListItem *row)
{
    // At most one row ends up selected, and a null row clears all of them.
    for (profileListItem *item : m_page.m_profilePanel->items())
        item->setSelected(item == row);
    m_page.m_profilePanel->setSelectedItem(row);
}

void DProfileSwitcher::switchFromList(profileListItem *sender, const QString &profileIndex)
{
    DProfileListPanel *panel = m_page.m_profilePanel;
    profileListItem *row = sender;
    // After the current profile is deleted, the first row is taken whatever was clicked. The flag
    // is cleared so this happens only once.
    if (panel->selectFirstItem()) {
        row = panel->items().value(0, nullptr);
        panel->setSelectFirstItem(false);
    }
    // Clicking the row that is already selected does nothing. The index always comes from the row,
    // not from the argument.
    if (!row || row == panel->selectedItem())
        return;
    const QString index = row->getProfileIndex();
    Q_UNUSED(profileIndex)
    const int number = index.toInt();
    showHeader(index);

    Ui_DDevicePage *form = m_page.m_form;
    // For device type 0 a switch also shows the Performance tool, clears the key selection, sets
    // the current key to -1 and returns the customize area to its Default page.
    if (m_page.m_currentDeviceInfo.type == 0) {
        m_page.loadKeyboardProfile(number);
        form->pushButton_Performance->setChecked(true);
        form->stackedWidget_Tool->setCurrentWidget(form->page_Performance);
        if (m_page.m_keyboardView)
            m_page.m_keyboardView->clearCurrentKey();
        m_page.m_resetDefaultPage->setKeyInfo(-1, QStringLiteral("Default"));
        m_page.m_currentKeyDec = -1;
        DDeviceButtonCatalogue::resetKeyButtons(*form);
        m_page.m_keyPageKind = keyPageDefault;
        form->stackedWidget_Customize->setCurrentWidget(form->page_Default);
        form->toolButton_Default->setSelected(true);
    } else {
        m_page.loadMouseProfile(number);
        form->pushButton_MouseDpiConfig->setChecked(true);
        form->stackedWidget_Tool->setCurrentWidget(form->page_MouseDpiConfig);
    }
    // The highlight and the three stored indexes change only after the profile has loaded.
    highlight(row);
    storeCurrent(number);

    if (m_page.m_currentDeviceInfo.type == 0) {
        // The key and side effects go out again after the loader's own.
        const std::string path = m_page.storePath();
        const QByteArray key = index.toUtf8();
        colorInfoData light;
        // Zone 0 uses the key light type and zone 1 uses the side light type. Each light found is
        // put into the colour wheel and then sent; a light that is not found sends nothing for
        // that zone.
        if (m_page.m_xml && m_page.m_xml->GetLightItem(path, key.constData(), 0, m_page.m_keyboardLightType, &light)) {
            m_page.m_colorWheelTool->setLightConfig(light);
            m_page.onSendSetKeyboardColorData();
        }
        if (m_page.m_xml && m_page.m_xml->GetLightItem(path, key.constData(), 1, m_page.m_sideLightType, &light)) {
            m_page.m_colorWheelTool->setLightConfig(light);
            m_page.onSendSetSideColorData();
        }
    } else if (m_page.m_mouseLightPage) {
        m_page.m_mouseLightPage->setProfileIndex(number);
        m_page.m_mouseLightPage->loadLinkStatus();
    }
    // The custom colours are cleared for every device type.
    m_page.m_colorWheelTool->clearCustomColors();
}

// A profile the file does not hold is not made current: the pages would
// then edit nothing and the next device load would start on it.
void DProfileSwitcher::switchByKey(int profileIndex)
{
    // A switch needs a device link, a device handle and a store; without any one of them nothing
    // changes.
    if (!m_page.m_currentLink || !m_page.m_currentHid || !m_page.m_xml)
        return;
    const QByteArray key = QByteArray::number(profileIndex);
    profileConfigInfo header;
    m_page.m_xml->GetConfigInfo(m_page.storePath(), key.constData(), &header);
    bool found = false;
    // Both checks are needed. An index text that is no number reads as 0 with found false, so a
    // request for profile 0 cannot match it.
    if (fixedTextRead(header.index).toInt(&found) != profileIndex || !found) {
        qDebug().noquote() << "Profile switch to a profile the device does not have:" << profileIndex;
        return;
    }
    // Here the indexes are stored before the profile loads, the reverse of switchFromList.
    storeCurrent(profileIndex);
    if (m_page.m_currentDeviceInfo.type == 0) {
        m_page.loadKeyboardProfile(profileIndex);
    } else {
        m_page.loadMouseProfile(profileIndex);
        if (m_page.m_mouseLightPage) {
            m_page.m_mouseLightPage->setProfileIndex(profileIndex);
            m_page.m_mouseLightPage->loadLinkStatus();
        }
    }
    // Ok, delete and the list act on the current profile, so all of them
    // follow the switch.
    showHeader(QString::number(profileIndex));
    // The last matching row wins. If no row matches, row stays null and highlight deselects every
    // row.
    profileListItem *row = nullptr;
    for (profileListItem *item : m_page.m_profilePanel->items()) {
        if (item->getProfileIndex().toInt() == profileIndex)
            row = item;
    }
    // When the list holds no rows there is nothing to highlight, and the selection is left as it
    // was.
    if (!m_page.m_profilePanel->items().isEmpty())
        highlight(row);
}

bool DProfileSwitcher::askReset()
{
    return DialogProvider::instance()->askYesNo(&m_page, DDevicePage::tr("Tip"),
                                                DDevicePage::tr("Whether to reset the current profile?"),
                                                DDevicePage::tr("Yes"), DDevicePage::tr("No"));
}

// The profile keeps its index and name; everything else starts over.
void DProfileSwitcher::recreateProfile(int deviceType)
{
    qDebug().noquote() << "--------------------------- Reset Profile ----------------------------";
    const std::string path = m_page.storePath();
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    profileConfigInfo header;
    m_page.m_xml->GetConfigInfo(path, key.constData(), &header);
    // The name is read before the node is deleted, because the delete drops it. The link and the
    // other text fields come back empty. Callers check the store first.
    const QByteArray name = fixedTextRead(header.name).toUtf8();
    m_page.m_xml->DeleteNode(path, key.constData());
    m_page.m_xml->AddConfigNode(path, key.constData(), name.constData(), "", "", deviceType);
}

void DProfileSwitcher::sendReset()
{
    const bool sent = sendProfileReset(m_page.m_currentHid);
    qDebug().noquote() << (sent ? "---------- *** [Reset] Successful *** ---------- "
                                : "---------- *** [Reset] Failed *** ----------");
    m_page.m_notice->showNotice(sent ? DSaveOutcome::text(DDevicePage::tr("Reset the current profile successful"))
                                     : DDevicePage::tr("The device did not receive the reset, please try again"),
                                m_page.getNoticePoint());
}

void DProfileSwitcher::resetKeyboardProfile()
{
    if (!m_page.m_xml || !askReset())
        return;
    m_page.m_keyboardLightType = 2;
    m_page.m_sideLightType = 2;
    const int index = m_page.m_profileIndex;
    {
        // The profile is rebuilt in memory and written once, whole.
        xmlSaveBatch batch(m_page.storePath());
        // The node is rebuilt before its defaults are written into it. The whole profile reaches
        // the file when this scope ends, before the profile is reloaded.
        recreateProfile(0);
        m_page.setDefaultKeyboardLights(index);
        m_page.createDefaultCustomLights(index);
    }
    m_page.loadKeyboardProfile(index);
    m_page.onCurIndexChanged_Key(0);
    m_page.m_form->stackedWidget_Tool->setCurrentWidget(m_page.m_form->page_Performance);
    // The report goes out after the file is reset. A failed send leaves the file reset and only
    // changes the notice.
    sendReset();
}

void DProfileSwitcher::resetMouseProfile()
{
    if (!m_page.m_xml || !askReset())
        return;
    const int index = m_page.m_profileIndex;
    {
        xmlSaveBatch batch(m_page.storePath());
        recreateProfile(1);
        m_page.setDefaultMouseSettings(index);
    }
    m_page.loadMouseProfile(index);
    m_page.onCurIndexChanged_Key(0);
    // The mouse page's button captions are reset to match the rebuilt profile.
    if (m_page.m_mousePage)
        m_page.m_mousePage->resetAllButtonText();
    sendReset();
}
