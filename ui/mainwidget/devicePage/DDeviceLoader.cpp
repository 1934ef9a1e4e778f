/*
 * Builds the device page for a chosen device, working directly on the page's own members.
 * buildDeviceView stops the previous device's light streaming, deletes the old key or mouse views,
 * makes new ones for the model, and picks up the link and HID interface for the device's path.
 * onInitLoadHid relies on that state. It checks the serial and model code, resets the shared
 * controls, prepares the kind's buttons and link, makes the profile file usable, reads the current
 * profile index, and then loads lights, key settings and the profile header from that file. Kind 0
 * takes the keyboard branches throughout and kind 1 the mouse branches; any other kind skips both.
 */
#include "ui/mainwidget/devicePage/DDeviceLoader.h"

#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/DStoredFiles.h"
#include "ui/mainwidget/devicePage/DDeviceConnections.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "lighting/lightDealMain.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui/mainwidget/devicePage/mouseDotLightView.h"
#include "widgets/CbNotice.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui_DDevicePage.h"
#include "widgets/KeyViewScroll.h"

#include <QDebug>
#include <QFileInfo>

void DDeviceLoader::deleteDeviceViews()
{
    // The page's current key button is dropped together with the keyboard view, so the page keeps
    // no pointer into the deleted view.
    if (m_page.m_keyboardView) {
        if (m_page.m_currentKeyButton)
            m_page.m_currentKeyButton = nullptr;
        delete m_page.m_keyboardView;
        m_page.m_keyboardView = nullptr;
    }
    // delete on a null pointer does nothing, so no check is needed; nulling afterwards lets a
    // second call, or the next build, run without deleting twice.
    delete m_page.m_mousePage;
    m_page.m_mousePage = nullptr;
    delete m_page.m_mouseLightPage;
    m_page.m_mouseLightPage = nullptr;
}

void DDeviceLoader::createKeyboardView(const QString &model)
{
    // The signals are connected before setModel, so any signal the view raises while loading its
    // model already reaches the page.
    m_page.m_keyboardView = new keyboardPage;
    m_page.m_deviceViewScroll->setView(m_page.m_keyboardView);
    QObject::connect(m_page.m_keyboardView, SIGNAL(sigKeyboardAlreadyLoad()), &m_page,
                     SLOT(onKeyboardAlreadyLoad_Over()));
    QObject::connect(m_page.m_keyboardView, SIGNAL(sigUpdateCustomLight()), &m_page, SLOT(onUpdateCustomLight()));
    QObject::connect(m_page.m_keyboardView, SIGNAL(sigKeyboardClicked(int, QString)), &m_page,
                     SLOT(onKeyboardClicked(int, QString)));
    m_page.m_keyboardView->setModel(model);
}

void DDeviceLoader::createMouseViews(const QString &model)
{
    // The key name map and the store are handed over before loadMouseInfo, so the load already has
    // both.
    m_page.m_mousePage = new DMousePage(model);
    m_page.m_deviceViewScroll->setView(m_page.m_mousePage);
    QObject::connect(m_page.m_mousePage, SIGNAL(sigMouseButtonClicked(int)), &m_page, SLOT(onMouseButtonClicked(int)));
    QObject::connect(m_page.m_mousePage, SIGNAL(sigMouseInfoAlreadyLoad()), &m_page, SLOT(onMouseInfoAlreadyLoad()));
    m_page.m_mousePage->setKeyNameMap(m_page.m_keyNameMap);
    m_page.m_mousePage->setXmlStore(m_page.m_xml);
    m_page.m_mousePage->loadMouseInfo(model);

    // The light page is parented to mouseLightFrame and placed in horizontalLayout_31; like the
    // mouse page, it is made anew for each mouse shown.
    m_page.m_mouseLightPage = new DMouseLightPage(model, m_page.m_form->mouseLightFrame);
    QObject::connect(m_page.m_mouseLightPage, SIGNAL(sigScrollLinkStatus(int)), &m_page, SLOT(onScrollLinkStatus(int)));
    QObject::connect(m_page.m_mouseLightPage, SIGNAL(sigLogoLinkStatus(int)), &m_page, SLOT(onLogoLinkStatus(int)));
    QObject::connect(m_page.m_mouseLightPage, SIGNAL(sigSelectMouseLightType(int)), &m_page,
                     SLOT(onSelectMouseLightType(int)));
    m_page.m_form->horizontalLayout_31->addWidget(m_page.m_mouseLightPage);
    m_page.m_mouseLightPage->loadMouseInfo(model);
}

void DDeviceLoader::setUiUpdates(int kind, bool enabled)
{
    // Kind 0 addresses the keyboard engine and kind 1 the mouse engine; any other kind changes
    // nothing.
    if (kind == 0)
        m_page.m_lightDealMain->setUiUpdateEnabled(enabled);
    else if (kind == 1)
        m_page.m_mouseLightDealMain->setUiUpdateEnabled(enabled);
}

void DDeviceLoader::buildDeviceView(const hidStructInfo &info)
{
    // Every view is made again for the device about to be shown; the engines
    // stop streaming and only the new kind's engine updates the screen.
    if (m_page.m_currentItem && m_page.m_currentItem->getType() != info.type) {
        // Example: a keyboard is shown and a mouse is chosen. Mouse streaming stops, the keyboard
        // engine stops updating the screen and the mouse engine starts.
        m_page.m_mouseLightDealMain->setLightSynchronize(false);
        m_page.m_lightDealMain->setUiUpdateEnabled(info.type == 0);
        m_page.m_mouseLightDealMain->setUiUpdateEnabled(info.type != 0);
    } else if (m_page.m_currentItem && info.type == 0) {
        m_page.m_lightDealMain->setLightSynchronize(false);
    } else if (m_page.m_currentItem) {
        m_page.m_mouseLightDealMain->setLightSynchronize(false);
    }
    deleteDeviceViews();

    // The model name chooses which layout the new views load.
    const QString model = DDeviceConnections::hidNameOf(info);
    if (info.type == 0)
        createKeyboardView(model);
    else if (info.type == 1)
        createMouseViews(model);
    // On the first selection there is no current item, so none of the branches above ran. Example:
    // the first device is a mouse (type 1), so the mouse engine updates the screen and the
    // keyboard engine does not.
    if (!m_page.m_currentItem) {
        setUiUpdates(info.type, true);
        setUiUpdates(info.type == 0 ? 1 : 0, false);
    }

    m_page.m_currentDeviceInfo = info;
    // value() gives null when no link is stored for the path; the HID interface is then null too,
    // and the page counts as having no open device.
    m_page.m_currentLink = m_page.m_deviceLinkMap.value(DDeviceConnections::hidPathOf(info));
    m_page.m_currentHid = m_page.m_currentLink ? m_page.m_currentLink->getHidInterface() : nullptr;
    if (m_page.m_currentHid)
        m_page.m_currentHid->setDeviceType(info.type);
}

// Turns a selected device into a working page: its link ready, its profile
// folder and file in place (with default contents on first use), its
// current profile handed to every view and engine, the lighting set up once
// and the key-assignment view shown.
void DDeviceLoader::onInitLoadHid(const QString &strHidName, int connectFrom)
{
    qDebug().noquote() << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                          "--------------------------------- 001 connectFrom:"
                       << connectFrom;
    // If the link does not become ready, it is dropped, and every following step sees no device.
    if (m_page.m_currentLink && !m_page.waitForLinkReady(m_page.m_currentLink))
        m_page.m_currentLink = nullptr;
    qDebug().noquote() << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                          "--------------------------------- 002";
    // Members are read again: the wait may have let a removal through.
    m_page.m_currentHid = m_page.m_currentLink ? m_page.m_currentLink->getHidInterface() : nullptr;
    // Without an interface the serial is an empty string.
    const QString serial = m_page.m_currentHid ? m_page.m_currentHid->getDeviceSN() : QString();
    // The model code and the serial, both from the device, name folders:
    // anything but plain names would put the profile somewhere else. Such a
    // device stays unloaded until its link has given it a proper serial.
    if (!DDeviceKeyboardLink::isValidSerial(serial) || !keyboardPage::isValidModelCode(strHidName)) {
        // Clearing the interface makes isDeviceOpen false, so the page's views refuse to open
        // until a later load succeeds.
        m_page.m_currentDeviceSnInfo.clear();
        m_page.m_currentHid = nullptr;
        return;
    }
    m_page.m_currentDeviceSnInfo = serial;
    qDebug().noquote() << "------------------------- onInitLoadHid m_currentDeviceSnInfo:"
                       << m_page.m_currentDeviceSnInfo;

    // The kind comes from the device info that buildDeviceView stored, so that call must have run
    // for the same device first.
    const int kind = m_page.m_currentDeviceInfo.type;
    // The reset runs before the kind's preparation, because the preparation then shows, hides and
    // checks buttons on top of the reset's defaults.
    resetViewForLoad();
    if (kind == 0)
        prepareKeyboardLoad();
    else if (kind == 1)
        prepareMouseLoad();

    // The path is built only now, from the model code and the serial that were just checked.
    m_page.m_profileFilePath = DDeviceConnections::profileFilePathOf(strHidName, m_page.m_currentDeviceSnInfo);
    // A profile that cannot be used is set aside and replaced, not kept: with
    // it every change would be lost while the page reports it saved. A new
    // device's folder is made there, and one that cannot be is told why.
    DStoredFiles::makeUsable(
        m_page.m_profileFilePath, [this, kind] { m_page.writeDefaultProfile(kind); },
        [this](const QString &text) { emit m_page.sigTellUser(text); });
    // With no store, profile index 1 is used.
    m_page.m_profileIndex = m_page.m_xml ? m_page.m_xml->GetProfileIndex(m_page.storePath()) : 1;
    // The link is pointed at the file after makeUsable, so it reads the file that now exists,
    // whether kept or freshly written.
    if (m_page.m_currentLink) {
        // The serial may have come after the link was made: the link answers
        // key reports from the file loaded here.
        m_page.m_currentLink->setXmlInterface(m_page.m_xml, m_page.m_profileFilePath);
        m_page.m_currentLink->setProfileIndex(m_page.m_profileIndex);
    }

    if (kind == 0)
        loadKeyboardState();
    else if (kind == 1)
        loadMouseState();
    // The header is read after the kind's load, using the profile index that was set above.
    showProfileHeader();
    showOnboardControls(strHidName);
}

void DDeviceLoader::resetViewForLoad()
{
    m_page.m_form->frame_CustomLight->hide();
    m_page.m_form->stackedWidget_DeviceChang->setCurrentWidget(m_page.m_form->page_deviceShow);
    m_page.m_colorWheelTool->setDeviceType(m_page.m_currentDeviceInfo.type);
    m_page.m_form->stackedWidget_Onboard->hide();
    m_page.m_form->frame_OnboardProfile->hide();
    m_page.m_form->frame_OnboardDownload->hide();
    m_page.m_form->pushButton_AppMode->setChecked(true);
    // Key functions that on-board mode hides.
    m_page.m_form->toolButton_Text->show();
    m_page.m_form->toolButton_Disable->show();
    m_page.m_form->toolButton_Shortcuts->show();
    m_page.m_form->toolButton_SwitchProfile->show();
    m_page.m_form->toolButton_OpenApp->show();
    m_page.m_currentKeyDec = -1;
}

void DDeviceLoader::prepareKeyboardLoad()
{
    // On-board mode is offered only when a keyboard view exists and reports support. Page and link
    // both start in status 0, which matches the app-mode button checked in resetViewForLoad.
    m_page.m_onboardSupported = m_page.m_keyboardView && m_page.m_keyboardView->isSupportOnboard();
    m_page.m_onboardStatus = 0;
    m_page.m_currentLink->setOnboardStatus(0);
    delete m_page.m_onboardPage;
    m_page.m_onboardPage = nullptr;

    m_page.m_form->pushButton_Performance->show();
    m_page.m_form->pushButton_CustomList->show();
    m_page.m_form->pushButton_Performance->setChecked(true);
    m_page.m_form->pushButton_MousePerformance->hide();
    m_page.m_form->pushButton_MouseDpiConfig->hide();
    m_page.m_form->stackedWidget_Tool->setCurrentWidget(m_page.m_form->page_Performance);

    m_page.showSupportedLightModes();
    m_page.m_currentLink->setLightDealMain(m_page.m_lightDealMain);
    // Key positions go to the link only when a keyboard view exists.
    if (m_page.m_keyboardView)
        m_page.m_currentLink->setKeyButtonMap(m_page.m_keyboardView->getKeyPositionMap());
    const lightTypeInfo keys = m_page.m_currentLink->getKeyboardLightTypeInfo();
    const lightTypeInfo side = m_page.m_currentLink->getSideLightTypeInfo();
    // The highest speed and brightness the link reports for keys and side lights are passed on to
    // the page's light controls.
    m_page.onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax,
                                                 side.brightnessMax);
}

void DDeviceLoader::prepareMouseLoad()
{
    // A mouse never offers on-board mode. m_mouseLightReady stays false until loadMouseState
    // finishes.
    if (m_page.m_mouseLightPage)
        m_page.m_mouseLightPage->applyTheme();
    m_page.m_onboardSupported = false;
    m_page.m_onboardStatus = 0;
    m_page.m_currentLink->setOnboardStatus(0);
    m_page.m_mouseLightReady = false;
    m_page.m_currentMouseButton = 0;

    m_page.m_form->pushButton_MousePerformance->show();
    m_page.m_form->pushButton_MouseDpiConfig->show();
    m_page.m_form->pushButton_Performance->hide();
    m_page.m_form->pushButton_CustomList->hide();
    m_page.m_form->stackedWidget_Tool->setCurrentWidget(m_page.m_form->page_MouseDpiConfig);

    m_page.showSupportedMouseLightModes();
    m_page.m_currentLink->setMouseLightDealMain(m_page.m_mouseLightDealMain);
}

void DDeviceLoader::showLightOnOffPicture(int lightOpenStatus)
{
    // Status 0 shows the on picture; any other value shows the off picture.
    m_page.m_form->pushButton_LightOnOff->setStyleSheet(
        lightOpenStatus == 0 ? QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}")
                             : QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}"));
}

void DDeviceLoader::loadKeyboardState()
{
    const std::string path = m_page.storePath();
    // The profile index as decimal text is the key in the store, e.g. index 3 gives "3".
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    m_page.m_lightDealMain->setHidInterface(m_page.m_currentHid);
    if (m_page.m_xml) {
        // Zones 0 and 1 are read here; without a store the light types keep the values they
        // already had.
        m_page.m_keyboardLightType = m_page.m_xml->GetLightUsingIndex(path, key.constData(), 0);
        m_page.m_sideLightType = m_page.m_xml->GetLightUsingIndex(path, key.constData(), 1);
        m_page.m_lightOpenStatus = m_page.m_xml->GetLightOpenStatus(path, key.constData());
        m_page.m_lightSynchronize = m_page.m_xml->GetSynchronizeStatus(path, key.constData());
    }
    m_page.m_currentLink->setKeyboardLightType(m_page.m_keyboardLightType);
    showLightOnOffPicture(m_page.m_lightOpenStatus);
    m_page.m_form->checkBox_LightSynchronize->setChecked(m_page.m_lightSynchronize == 1);

    // The byte arrays stay alive as locals, so the constData pointers handed below remain valid
    // through these calls.
    const QByteArray macroPath = m_page.m_macroFilePath.toLocal8Bit();
    const QByteArray profilePath = m_page.m_profileFilePath.toLocal8Bit();
    m_page.m_performancePage->setDeviceAndStore(m_page.m_currentHid, m_page.m_xml);
    m_page.m_performancePage->setProfileIndex(m_page.m_profileIndex);
    m_page.m_performancePage->setXmlFiles(macroPath.constData(), profilePath.constData());
    m_page.m_performancePage->loadFunctionSetting();

    m_page.loadKeyboardProfile(m_page.m_profileIndex);
    // The custom list is reloaded only when its tool page is showing; otherwise
    // onCurIndexChangedOperate(1) loads it when it is opened.
    if (m_page.m_form->stackedWidget_Tool->currentWidget() == m_page.m_form->page_CustomList)
        m_page.m_customEventListPage->loadCustomEventList(m_page.m_xml, profilePath.constData(), m_page.m_profileIndex,
                                                          m_page.m_keyNameMap);

    qDebug().noquote() << "------------------------------------------------------------ *** Light 01 *** "
                          "------------------------";
    // Switching to the light view (1) and then back to the key view (0) runs each view's setup for
    // the loaded profile and leaves the key view in front. Both calls only show a notice if the
    // device is not open.
    m_page.onCurIndexChangedMainPage(1);
    qDebug().noquote() << "------------------------------------------------------------ *** Light 02 *** "
                          "------------------------";
    m_page.onCurIndexChangedMainPage(0);
}

void DDeviceLoader::loadMouseState()
{
    const std::string path = m_page.storePath();
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    const QByteArray profilePath = m_page.m_profileFilePath.toLocal8Bit();
    m_page.m_mouseLightDealMain->setHidInterface(m_page.m_currentHid);
    // The LED buttons come from the mouse light page only when that page exists.
    if (m_page.m_mouseLightPage)
        m_page.m_mouseLightView->setLedButtonList(m_page.m_mouseLightPage->getLedButtonList());
    m_page.m_mouseConfigView->setProfileFile(profilePath.constData(), m_page.m_xml);

    if (m_page.m_xml) {
        // A mouse has three zones, 0 to 2; without a store the previous types are kept.
        m_page.m_mouseAroundLightType = m_page.m_xml->GetLightUsingIndex(path, key.constData(), 0);
        m_page.m_mouseScrollLightType = m_page.m_xml->GetLightUsingIndex(path, key.constData(), 1);
        m_page.m_mouseLogoLightType = m_page.m_xml->GetLightUsingIndex(path, key.constData(), 2);
    }
    m_page.m_currentLink->setMouseAroundLightType(m_page.m_mouseAroundLightType);
    m_page.m_currentLink->setMouseScrollLightType(m_page.m_mouseScrollLightType);
    m_page.m_currentLink->setMouseLogoLightType(m_page.m_mouseLogoLightType);

    if (m_page.m_mousePage)
        m_page.m_mousePage->setProfileFile(profilePath.constData());
    m_page.m_mousePerformanceView->setProfileIndex(m_page.m_profileIndex);
    m_page.m_mouseConfigView->setProfileIndex(m_page.m_profileIndex);
    if (m_page.m_mouseLightPage) {
        m_page.m_mouseLightPage->setProfileFile(profilePath.constData(), m_page.m_xml);
        m_page.m_mouseLightPage->setProfileIndex(m_page.m_profileIndex);
    }

    if (m_page.m_xml) {
        m_page.m_lightOpenStatus = m_page.m_xml->GetLightOpenStatus(path, key.constData());
        m_page.m_lightSynchronize = m_page.m_xml->GetSynchronizeStatus(path, key.constData());
    }
    showLightOnOffPicture(m_page.m_lightOpenStatus);
    m_page.m_form->checkBox_LightSynchronize->setChecked(m_page.m_lightSynchronize == 1);

    m_page.loadMouseProfile(m_page.m_profileIndex);
    // As for a keyboard, the light view is set up first and the key view is left in front.
    m_page.onCurIndexChangedMainPage(1);
    m_page.onCurIndexChangedMainPage(0);
    // The flag turns true only after the profile and both views have loaded; prepareMouseLoad
    // cleared it.
    m_page.m_mouseLightReady = true;
    if (m_page.m_mouseLightPage)
        m_page.m_mouseLightPage->loadLinkStatus();
}

void DDeviceLoader::showProfileHeader()
{
    // The header starts default-constructed; without a store its name stays at that default.
    profileConfigInfo header;
    const QByteArray key = QByteArray::number(m_page.m_profileIndex);
    if (m_page.m_xml)
        m_page.m_xml->GetConfigInfo(m_page.storePath(), key.constData(), &header);
    m_page.m_profileIndexText = QString::number(m_page.m_profileIndex);
    m_page.m_profileName = fixedTextRead(header.name);
    m_page.m_form->label_currentProfileName->setText(m_page.m_profileName);
}

void DDeviceLoader::showOnboardControls(const QString &hidName)
{
    // Without on-board support the whole mode bar is hidden, so the on-board controls cannot be
    // reached.
    if (!m_page.m_onboardSupported) {
        m_page.m_form->frame_HidDeviceTypeChang->hide();
        return;
    }
    m_page.m_form->frame_HidDeviceTypeChang->show();
    m_page.m_form->pushButton_AppMode->show();
    m_page.m_form->pushButton_OnboardMode->show();
    // Only this model offers the factory reset. Its button sits in the
    // on-board download bar, so it shows once the user is in on-board mode,
    // which the mode buttons must therefore still reach.
    m_page.m_form->toolButton_RestoreFactorySettings->setVisible(hidName == QLatin1String("QL7730VRGB"));
}
