/*
 * Holds the device page's form and all of its state, and wires its views, sub-pages and button
 * groups to slots that mostly forward to helper objects. Those helpers cover the device list and
 * links, loading, default profiles, style, key functions and saves, lighting, profiles, on-board
 * mode and mouse settings. Each helper takes the page by reference and reads or writes its members
 * directly, so the page must outlive them. The constructor builds the helpers that sub-pages and
 * groups call into before those sub-pages and groups, and loads the soft keyboard before copying
 * its key names. Navigation between the key view, the light view and the profile list, and the
 * choice of tool page beneath them, is handled here directly.
 */
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include "config/DDataManager.h"
#include "platform/HomeFolder.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/DeviceAccessTip.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDeviceButtonGroups.h"
#include "ui/mainwidget/devicePage/DDeviceConnections.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDeviceLoader.h"
#include "ui/mainwidget/devicePage/DDevicePageStyle.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyCapLightView.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/DKeyFunctionController.h"
#include "ui/mainwidget/devicePage/DKeySaveReactions.h"
#include "ui/mainwidget/devicePage/lightCommands/DDeviceLightCommands.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionMenu.h"
#include "lighting/lightDealMain.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DDeviceMouseDpi.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui/mainwidget/devicePage/mouse/mouseReports.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightCommands.h"
#include "ui/mainwidget/devicePage/mouseDotLightView.h"
#include "ui/mainwidget/devicePage/profiles/DDefaultProfileWriter.h"
#include "ui/mainwidget/devicePage/profiles/DKeyboardProfileLoader.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardDownload.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardLayouts.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardModeSwitch.h"
#include "ui/mainwidget/devicePage/profiles/DMouseProfileLoader.h"
#include "ui/mainwidget/devicePage/profiles/DProfileSwitcher.h"
#include "ui/mainwidget/devicePage/profiles/DProfileTransfer.h"
#include "ui/mainwidget/devicePage/profiles/profileListItem.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/profiles/DProfileListPanel.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/KeyViewScroll.h"
#include "widgets/DTipInfoDia.h"

#include <QButtonGroup>
#include <QDebug>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Adds a sub-page to the layout of the form page it was created on.
template<typename T>
T *addToPage(T *child, QWidget *page)
{
    // A page without a layout keeps the child only as a child widget, which is not laid out.
    if (page->layout())
        page->layout()->addWidget(child);
    return child;
}

} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent), m_form(new Ui_DDevicePage)
{
    m_form->setupUi(this);
    m_form->pushButton_MoreOperate->hide();
    m_form->pushButton_PerformanceChang->hide();
    m_form->frame_24->hide();
    m_form->checkBox_LightSynchronize->setChecked(false);
    // The profile-name label's clicks are caught in eventFilter, where they open the profile list.
    m_form->label_currentProfileName->installEventFilter(this);
    installEventFilter(this);

    m_desktopPath = HomeFolder::desktop();
    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(14);

    DDataManager *data = DDataManager::getInstance();
    // The same font slots as the device cards, at 14 points.
    QFont productFont = data->getFont(0);
    productFont.setPointSize(14);
    m_form->label_ProductName->setFont(productFont);
    QFont nameFont = data->getFont(1);
    nameFont.setPointSize(14);
    m_form->label_DeviceName->setFont(nameFont);

    // Every helper gets *this and works on the page's members, so they are created before any slot
    // that forwards to them can fire.
    m_connections = new DDeviceConnections(*this);
    m_loader = new DDeviceLoader(*this);
    m_defaultProfiles = new DDefaultProfileWriter(*this);
    m_style = new DDevicePageStyle(*this);
    m_style->fitCaptions();
    m_keyFunctions = new DKeyFunctionController(*this);
    m_keySaves = new DKeySaveReactions(*this);
    m_lightCommands = new DDeviceLightCommands(*this);
    createSubPages();
    // This runs after createSubPages, once the sub-pages it switches between exist.
    m_style->openToKeyboard();
    m_profilePanel = new DProfileListPanel(*this);
    m_keyboardProfileLoader = new DKeyboardProfileLoader(*this);
    m_onboardConfigs = new DOnboardConfigs(*this);
    m_onboardKeyEditor = new DOnboardKeyEditor(*this);
    // A key page's save in on-board mode writes both layers together.
    for (int id = KeyMenuDefault; id <= KeyMenuSwitchProfile; ++id) {
        m_keyFunctions->pageOfMenuId(id)->setSaveScope(
            [this](const DKeyFunctionPageBase &page, const std::function<void()> &edit) {
                // The lambda calls m_onboardKeyEditor when a save happens, not now, so the editor
                // must still exist whenever a key page saves.
                return m_onboardKeyEditor->saveKeyEdit(page, edit);
            });
    }
    m_onboardLayouts = new DOnboardLayouts(*this);
    m_onboardModeSwitch = new DOnboardModeSwitch(*this);
    m_onboardDownload = new DOnboardDownload(*this);
    m_mouseProfileLoader = new DMouseProfileLoader(*this);
    m_mouseLight = new DMouseLightCommands(*this);
    m_profileSwitcher = new DProfileSwitcher(*this);
    m_profileTransfer = new DProfileTransfer(*this);

    // The soft keyboard loads its layout before its name map is copied; createMouseViews later
    // hands this copy to every new mouse page.
    m_softKeyboardPage->loadKeyboardInfo();
    m_keyNameMap = m_softKeyboardPage->getKeyNameMap();
    initDpiCodeMap();

    // The config view is made without a parent and placed in a scroll area on its tool page.
    m_mouseConfigView = new DmouseConfigView;
    // The tool area stands a little lower than this page: what it leaves out
    // is the page's blank bottom band, which a second bar would only bring.
    KeyViewScroll::addTo(m_form->page_MouseDpiConfig, m_mouseConfigView)
        ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_mouseConfigView, SIGNAL(sigDpiConfigChanged()), this, SLOT(onMouseDpiInfoSet()));
    m_mousePerformanceView = new DMousePerformanceView;
    KeyViewScroll::addTo(m_form->page_MousePerformance, m_mousePerformanceView);
    connect(m_mousePerformanceView, SIGNAL(sigResetoreMouseCurrentProfile()), this,
            SLOT(onResetoreMouseCurrentProfile()));
    connect(m_mousePerformanceView, SIGNAL(sigCurIndexChanged_MouseRateNumIndex(int)), this,
            SLOT(onCurIndexChanged_MouseRateNumIndex(int)));
    // Without a settings program the properties buttons would do nothing
    // the user can see.
    const auto noSettingsTool = [this] {
        m_notice->showNotice(tr("No desktop settings program was found"), getNoticePoint());
    };
    // One lambda serves both performance views, so both show the same notice at the same place.
    connect(m_performancePage, &DPerformancePage::sigSettingsToolNotFound, this, noSettingsTool);
    connect(m_mousePerformanceView, &DMousePerformanceView::sigSettingsToolNotFound, this, noSettingsTool);

    // The main-view group drives onCurIndexChangedMainPage; with Custom checked, the key view is
    // the starting choice.
    createGroup(DDeviceButtonGroups::MainView, SLOT(onCurIndexChangedMainPage(int)));
    m_form->pushButton_Custom->setChecked(true);

    // The engines have no parent and the destructor deletes them; the views they draw on are
    // children of the page.
    m_lightDealMain = new lightDealMain;
    m_keyLightView = new keyCapLightView(this);
    m_lightDealMain->setView(m_keyLightView);
    m_mouseLightDealMain = new mouseLightDealMain;
    m_mouseLightView = new mouseDotLightView(this);
    m_mouseLightDealMain->setView(m_mouseLightView);

    m_form->frame_Custom->hide();
    m_form->stackedWidget_Onboard->hide();
    m_form->frame_OnboardProfile->hide();
    m_form->frame_OnboardDownload->hide();
    m_form->pushButton_FN->hide();
    m_form->toolButton_Explain->installEventFilter(this);
    connect(m_form->comboBox_OnboardProfile, SIGNAL(currentIndexChanged(QString)), this,
            SLOT(onOnboardProfileComboxCurrentIndexChanged(QString)));

    // The button texts are set once here; retranslate goes through the style helper.
    DDeviceButtonCatalogue::setButtonTexts(*m_form);

    m_tipDialog = new DTipInfoDia(this);
    connect(m_tipDialog, SIGNAL(sigTipInfoDiaClose()), this, SLOT(onTipInfoDiaClose()));

    createButtonGroups();

    // The colour wheel sits on the form's light page and is connected right after it is made.
    m_colorWheelTool = new ColorWheelTool(m_form->page);
    m_form->verticalLayout_26->addWidget(m_colorWheelTool);
    connectColorWheelTool();

    m_lightOn = true;
    // The timer is created and connected here but not started.
    m_light0x17Timer = new QTimer(this);
    connect(m_light0x17Timer, SIGNAL(timeout()), this, SLOT(onSendLight0x17Cmd()));

    m_form->pushButton_Test->hide();

    // The page connects its own signals to its own slots; in the same thread each emit runs its
    // slot at once.
    connect(this, SIGNAL(sigHomePageDeviceItemClicked(QString)), this, SLOT(onHomePageDeviceItemClicked(QString)));
    connect(this, SIGNAL(sigMacroListHaveChangedSendToDevice(QString, QString)), this,
            SLOT(onMacroListHaveChangedSendToDevice(QString, QString)));
    connect(this, SIGNAL(sigHookKeyboardRecviveStreamToDevice(int, int, int)), this,
            SLOT(onHookKeyboardRecviveStreamToDevice(int, int, int)));

    // The device list layout is kept for the helpers that add and remove device cards.
    m_deviceListLayout = m_form->horizontalLayout_24;
    // The tip page shows until a device is loaded.
    m_form->stackedWidget_KeyboardArea->setCurrentWidget(m_form->page_TipShow);
    m_accessTip = new DeviceAccessTip(m_form->label_Tip, m_form->frame_28);
    // The access tip goes directly below label_Tip in that layout.
    m_form->verticalLayout_36->insertWidget(m_form->verticalLayout_36->indexOf(m_form->label_Tip) + 1, m_accessTip);
}

void DDevicePage::setAccessDeniedPaths(const QStringList &paths)
{
    m_accessTip->setDeniedPaths(paths);
}

DDevicePage::~DDevicePage()
{
    // The links and engines have no parent; their transports must stop
    // before the program's objects go.
    const QList<DDeviceKeyboardLink *> links = m_deviceLinkMap.values();
    m_deviceLinkMap.clear();
    for (DDeviceKeyboardLink *link : links)
        releaseDeviceLink(link);
    // Helpers and engines are deleted after the links have stopped; the form goes last.
    delete m_keyboardProfileLoader;
    delete m_mouseProfileLoader;
    delete m_mouseLight;
    delete m_profileSwitcher;
    delete m_profileTransfer;
    delete m_lightDealMain;
    delete m_mouseLightDealMain;
    delete m_keyFunctions;
    delete m_keySaves;
    delete m_lightCommands;
    delete m_connections;
    delete m_loader;
    delete m_defaultProfiles;
    delete m_style;
    delete m_form;
}

void DDevicePage::createSubPages()
{
    // Each sub-page is parented to its form page and placed in that page's layout.
    m_macroCmdPage = addToPage(new DMacroCmdPage(m_form->page_Macro), m_form->page_Macro);
    connect(m_macroCmdPage, SIGNAL(sigShoudUpdateKeyboard(int)), this, SLOT(onShoudUpdateKeyboard(int)));
    connect(m_macroCmdPage, SIGNAL(sigCustomKeyInfoSaveSuccessful()), this, SLOT(onCustomKeyInfoSaveSuccessful()));
    connect(m_macroCmdPage, SIGNAL(sigClickedCancel()), this, SLOT(onClickedCancel()));

    // The default page alone reports to onKeyboardAlreadyLoad.
    m_resetDefaultPage = addToPage(new DResetDefaultPage(m_form->page_Default), m_form->page_Default);
    connect(m_resetDefaultPage, SIGNAL(sigShoudUpdateKeyboard(int)), this, SLOT(onKeyboardAlreadyLoad(int)));
    connect(m_resetDefaultPage, SIGNAL(sigCustomKeyInfoSaveSuccessful()), this, SLOT(onCustomKeyInfoSaveSuccessful()));
    connect(m_resetDefaultPage, SIGNAL(sigClickedCancel()), this, SLOT(onClickedCancel()));

    // The three signals every plain key page sends: update a key, saved, cancelled.
    auto connectThree = [this](QObject *page) {
        connect(page, SIGNAL(sigShoudUpdateKeyboard(int)), this, SLOT(onShoudUpdateKeyboard(int)));
        connect(page, SIGNAL(sigCustomKeyInfoSaveSuccessful()), this, SLOT(onCustomKeyInfoSaveSuccessful()));
        connect(page, SIGNAL(sigClickedCancel()), this, SLOT(onClickedCancel()));
    };

    m_changeKeyPage = addToPage(new DChangeKeyPage(m_form->page_RemapKey), m_form->page_RemapKey);
    connectThree(m_changeKeyPage);
    connect(m_changeKeyPage, SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool)), this,
            SLOT(onChangKeyOrCombinationKeyFocusIn(bool)));

    m_mouseKeyPage = addToPage(new DMouseKeyPage(m_form->page_Mouse), m_form->page_Mouse);
    connectThree(m_mouseKeyPage);
    m_keyWithTextPage = addToPage(new DKeyWithTextPage(m_form->page_Text), m_form->page_Text);
    connectThree(m_keyWithTextPage);
    m_keyDisablePage = addToPage(new DKeyDisablePage(m_form->page_Disable), m_form->page_Disable);
    connectThree(m_keyDisablePage);
    m_multimediaPage = addToPage(new DMultimediaPage(m_form->page_Multimedia), m_form->page_Multimedia);
    connectThree(m_multimediaPage);

    m_keyCombinationPage = addToPage(new DKeyCombinationPage(m_form->page_CombinationKey), m_form->page_CombinationKey);
    // The combination page sends its own set: besides the usual three, it reports resets and the
    // focus of its key fields.
    connect(m_keyCombinationPage, SIGNAL(sigShoudUpdateKeyboard(int)), this, SLOT(onShoudUpdateKeyboard(int)));
    connect(m_keyCombinationPage, SIGNAL(sigCustomKeyInfoSaveSuccessful()), this,
            SLOT(onCustomKeyInfoSaveSuccessful()));
    connect(m_keyCombinationPage, SIGNAL(sigSoftKeyboardClickedKeyReset()), this,
            SLOT(onSoftKeyboardClickedKeyReset()));
    connect(m_keyCombinationPage, SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool)), this,
            SLOT(onChangKeyOrCombinationKeyFocusIn(bool)));
    connect(m_keyCombinationPage, SIGNAL(sigClickedCancel()), this, SLOT(onClickedCancel()));
    connect(m_keyCombinationPage, SIGNAL(sigResetSoftKeyStatusToDefault(int)), this,
            SLOT(onResetSoftKeyStatusToDefault(int)));

    m_hotKeyPage = addToPage(new DHotKeyPage(m_form->page_Shortcuts), m_form->page_Shortcuts);
    connectThree(m_hotKeyPage);
    m_changProfilePage = addToPage(new DChangProfilePage(m_form->page_SwitchProfile), m_form->page_SwitchProfile);
    connectThree(m_changProfilePage);
    m_keyWithAppPage = addToPage(new DKeyWithAppPage(m_form->page_OpenApp), m_form->page_OpenApp);
    connectThree(m_keyWithAppPage);

    // The performance page has no parent; it is placed in a scroll area on its tool page.
    m_performancePage = new DPerformancePage;
    KeyViewScroll::addTo(m_form->page_Performance, m_performancePage);
    connect(m_performancePage, SIGNAL(sigResetoreCurrentProfile()), this, SLOT(onResetoreCurrentProfile()));

    m_customEventListPage = new DCustomEventListPage;
    KeyViewScroll::addTo(m_form->page_CustomList, m_customEventListPage);
    connect(m_customEventListPage, SIGNAL(sigCustomEventItemMouseClicked(int, QString)), this,
            SLOT(onKeyboardClicked(int, QString)));

    // The on-board area gets a scroll area now, and its view is given later.
    m_onboardScroll = KeyViewScroll::addTo(m_form->onboardFrame);
    // The device's own view (keys, lighting, a mouse's buttons) is made
    // anew for each device shown; the room it scrolls in stays.
    m_deviceViewScroll = KeyViewScroll::addTo(m_form->hidDeviceShowFrame);
    m_softKeyboardPage = new DSoftKeyboardPage;
    KeyViewScroll::addTo(m_form->page_SoftKeyboard, m_softKeyboardPage);
    connect(m_softKeyboardPage, SIGNAL(sigSoftKeyboardAlreadyLoad()), this, SLOT(onSoftKeyboardAlreadyLoad()));
    connect(m_softKeyboardPage, SIGNAL(sigSoftKeyboardClicked(int, QString)), this,
            SLOT(onSoftKeyboardClicked(int, QString)));
}

QButtonGroup *DDevicePage::createGroup(int group, const char *slot)
{
    // The int group is cast to DDeviceButtonGroups::Group; buttonClicked(int) passes the clicked
    // button's id to the slot.
    QButtonGroup *buttons = DDeviceButtonGroups::create(DDeviceButtonGroups::Group(group), *m_form, this);
    connect(buttons, SIGNAL(buttonClicked(int)), this, slot);
    return buttons;
}

void DDevicePage::createButtonGroups()
{
    createGroup(DDeviceButtonGroups::KeyMenu, SLOT(onCurIndexChanged_Key(int)));
    // The key-menu stack opens on the default page.
    m_form->stackedWidget_Customize->setCurrentWidget(m_form->page_Default);
    createGroup(DDeviceButtonGroups::LightZone, SLOT(onCurIndexChanged_LedSelect(int)));
    createGroup(DDeviceButtonGroups::KeyboardLightModes, SLOT(onCurIndexChanged_Led(int)));
    createGroup(DDeviceButtonGroups::SideLightModes, SLOT(onCurIndexChanged_SideLed(int)));
    createGroup(DDeviceButtonGroups::ScrollAndLogoLightModes, SLOT(onCurIndexChanged_ScrollAndLogoLed(int)));
    createGroup(DDeviceButtonGroups::ToolArea, SLOT(onCurIndexChangedOperate(int)));
    createGroup(DDeviceButtonGroups::Mode, SLOT(onCurIndexChangedSelMode(int)));
    createGroup(DDeviceButtonGroups::OnboardLayer, SLOT(onCurIndexChangedOn_board(int)));
}

void DDevicePage::connectColorWheelTool()
{
    ColorWheelTool *tool = m_colorWheelTool;
    connect(tool, SIGNAL(sigSendUpdataColorBuildUp(QList<double>, QList<QColor>)), this,
            SLOT(onSendUpdataColorBuildUp(QList<double>, QList<QColor>)));
    connect(tool, SIGNAL(sigInitColorOver()), this, SLOT(onInitColorOver()));
    connect(tool, SIGNAL(sigSendSetKeyboardColorData()), this, SLOT(onSendSetKeyboardColorData()));
    connect(tool, SIGNAL(sigSendSetSideColorData()), this, SLOT(onSendSetSideColorData()));
    connect(tool, SIGNAL(sigSelectKeyboardLightType(int)), this, SLOT(onSelectKeyboardLightType(int)));
    connect(tool, SIGNAL(sigSelectSideLightType(int)), this, SLOT(onSelectSideLightType(int)));
    connect(tool, SIGNAL(sigLightOpenOrCloseType(int)), this, SLOT(onLightOpenOrCloseType(int)));
    connect(tool, SIGNAL(sigSetLightEffectSuccessful()), this, SLOT(onSetLightEffectSuccessful()));
    connect(tool, SIGNAL(sigLightCancelSettings(int)), this, SLOT(onLightCancelSettings(int)));
    connect(tool, SIGNAL(sigLightConfigHaveChanged(int, int)), this, SLOT(onLightConfigHaveChanged(int, int)));
    connect(tool, SIGNAL(sigSelectightTypeMouseAround(int)), this, SLOT(onSelectMouseAroundLightType(int)));
    connect(tool, SIGNAL(sigSelectightTypeMouseScroll(int)), this, SLOT(onSelectMouseScrollLightType(int)));
    connect(tool, SIGNAL(sigSelectightTypeMouseLogo(int)), this, SLOT(onSelectMouseLogoLightType(int)));
    connect(tool, SIGNAL(sigSendSetMouseColorData(int)), this, SLOT(onSendSetMouseColorData(int)));
}

void DDevicePage::setMacroFile(const char *macroFilePath, xmlInterface *xml)
{
    // A null macro path is stored as an empty string. The store pointer is kept as given, and the
    // code here checks m_xml before each use.
    m_macroFilePath = QString::fromUtf8(macroFilePath ? macroFilePath : "");
    m_xml = xml;
}

void DDevicePage::setFirmwareUpgradeDevice(bool upgrading, const QString &hidPath, const QString &sn)
{
    m_upgradeRelink = upgrading;
    m_upgradeHidPath = hidPath;
    m_upgradeSN = sn;
}

int DDevicePage::askSaveLightMode()
{
    // The dialog is centred on the main widget if one was set, otherwise on this page's window.
    QWidget *host = m_mainWidget ? m_mainWidget : window();
    // Any earlier overlay is deleted first, so only one overlay darkens the host.
    delete m_maskWidget;
    m_maskWidget = new QWidget(host, Qt::FramelessWindowHint);
    // The overlay takes the host's size at this moment and keeps it while the dialog is open.
    m_maskWidget->resize(host->size());
    m_maskWidget->setObjectName(QStringLiteral("widget"));
    m_maskWidget->setAttribute(Qt::WA_StyledBackground);
    m_maskWidget->setStyleSheet(styleSheetColours::normalise(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 120);}")));
    m_maskWidget->show();

    m_tipDialog->setThemeStyle();
    // Example: a host at x 100 and 1000 wide with a 400-wide dialog gives x = 100 + (1000 − 400) /
    // 2 = 400; y is worked out the same way.
    m_tipDialog->move(host->x() + (host->width() - m_tipDialog->width()) / 2,
                      host->y() + (host->height() - m_tipDialog->height()) / 2);
    m_tipDialog->setWindowModality(Qt::WindowModal);
    // The old result is cleared before exec, so an answer from an earlier prompt cannot come back.
    m_tipDialog->clearResult();
    // exec blocks in its own event loop until the dialog closes; onTipInfoDiaClose hides the
    // overlay while it is still open.
    m_tipDialog->exec();

    // However the prompt ended, the overlay goes with it.
    delete m_maskWidget;
    return m_tipDialog->getResult();
}

void DDevicePage::saveCurrentLightEffect()
{
    m_colorWheelTool->confirmLightEffect();
}

void DDevicePage::retranslate() { m_style->retranslate(); }
void DDevicePage::reloadMouseButtonCaptions() { m_style->reloadMouseButtonCaptions(); }
void DDevicePage::applyTheme() { m_style->applyTheme(); }
void DDevicePage::applyFormSheets() { m_style->applyFormSheets(); }
void DDevicePage::applyProfileSheets() { m_style->applyProfileSheets(); }
void DDevicePage::applySideMenuColors() { m_style->applySideMenuColors(); }

// ---------------------------------------------------------------------------
// Device list

bool DDevicePage::setDeviceList(const QList<hidStructInfo> &list) { return m_connections->setDeviceList(list); }
// Only whether the device arrived is passed on; the path argument is not.
void DDevicePage::updateDeviceConnection(bool arrived, const QString &)
{
    m_connections->updateDeviceConnection(arrived);
}
void DDevicePage::showFirstDevice() { m_connections->showFirstDevice(); }
void DDevicePage::runPendingWork() { m_connections->runPendingWork(); }
void DDevicePage::clearDeviceListLayout() { m_connections->clearDeviceListLayout(); }
DDeviceListItem *DDevicePage::createDeviceItem(const hidStructInfo &info)
{
    return m_connections->createDeviceItem(info);
}
void DDevicePage::createDeviceLink(const hidStructInfo &info) { m_connections->createDeviceLink(info); }
QString DDevicePage::profileFilePathOf(const QString &hidName, const QString &serial)
{
    return DDeviceConnections::profileFilePathOf(hidName, serial);
}
bool DDevicePage::waitForLinkReady(DDeviceKeyboardLink *link) { return m_connections->waitForLinkReady(link); }
void DDevicePage::releaseDeviceLink(DDeviceKeyboardLink *link) { m_connections->releaseDeviceLink(link); }
void DDevicePage::removeDeviceEntry(const QString &hidPath) { m_connections->removeDeviceEntry(hidPath); }
void DDevicePage::applyDeviceArrival(const QString &hidPath) { m_connections->applyDeviceArrival(hidPath); }
void DDevicePage::applyDeviceRemoval(const QString &hidPath) { m_connections->applyDeviceRemoval(hidPath); }
bool DDevicePage::hasEnumeratedKind(int kind) const { return m_connections->hasEnumeratedKind(kind); }
void DDevicePage::stopEngineOfKind(int kind) { m_connections->stopEngineOfKind(kind); }
void DDevicePage::stopDeviceLighting() { m_connections->stopDeviceLighting(); }
void DDevicePage::onHomePageDeviceItemClicked(QString hidPath) { m_connections->onHomePageDeviceItemClicked(hidPath); }
void DDevicePage::onDeviceItemPressed()
{
    // sender() is cast to a device card; a sender of any other type arrives as null.
    m_connections->onDeviceItemPressed(qobject_cast<DDeviceListItem *>(sender()));
}
void DDevicePage::selectFromHomePage(const QString &hidPath) { m_connections->selectFromHomePage(hidPath); }
void DDevicePage::selectDevice(DDeviceListItem *item, int connectFrom)
{
    m_connections->selectDevice(item, connectFrom);
}

// ---------------------------------------------------------------------------
// Device views and load

void DDevicePage::buildDeviceView(const hidStructInfo &info) { m_loader->buildDeviceView(info); }
void DDevicePage::deleteDeviceViews() { m_loader->deleteDeviceViews(); }
void DDevicePage::createKeyboardView(const QString &model) { m_loader->createKeyboardView(model); }
void DDevicePage::createMouseViews(const QString &model) { m_loader->createMouseViews(model); }
void DDevicePage::setUiUpdates(int kind, bool enabled) { m_loader->setUiUpdates(kind, enabled); }
void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    m_loader->onInitLoadHid(strHidName, connectFrom);
}
std::string DDevicePage::storePath() const
{
    // The profile path in the local 8-bit encoding, in the form the store takes; empty until a
    // device has loaded.
    return m_profileFilePath.toLocal8Bit().toStdString();
}
void DDevicePage::writeDefaultProfile(int kind) { m_defaultProfiles->writeDefaultProfile(kind); }
void DDevicePage::setDefaultKeyboardLights(int profileIndex)
{
    m_defaultProfiles->setDefaultKeyboardLights(profileIndex);
}
void DDevicePage::setDefaultMouseSettings(int profileIndex)
{
    m_defaultProfiles->setDefaultMouseSettings(profileIndex);
}
void DDevicePage::createDefaultCustomLights(int profileIndex)
{
    m_defaultProfiles->createDefaultCustomLights(profileIndex);
}
void DDevicePage::loadDefaultCustomLightItems(int profileIndex, int ledIndex)
{
    m_defaultProfiles->loadDefaultCustomLightItems(profileIndex, ledIndex);
}
void DDevicePage::resetViewForLoad() { m_loader->resetViewForLoad(); }
void DDevicePage::prepareKeyboardLoad() { m_loader->prepareKeyboardLoad(); }
void DDevicePage::prepareMouseLoad() { m_loader->prepareMouseLoad(); }
void DDevicePage::loadKeyboardState() { m_loader->loadKeyboardState(); }
void DDevicePage::loadMouseState() { m_loader->loadMouseState(); }
void DDevicePage::showProfileHeader() { m_loader->showProfileHeader(); }
void DDevicePage::showOnboardControls(const QString &hidName) { m_loader->showOnboardControls(hidName); }
void DDevicePage::showLightOnOffPicture(int lightOpenStatus) { m_loader->showLightOnOffPicture(lightOpenStatus); }

// ---------------------------------------------------------------------------
// Navigation and small slots

bool DDevicePage::isDeviceOpen() const
{
    // True only when an interface is set and open; a failed or refused load leaves it null.
    return m_currentHid && m_currentHid->isOpen();
}

QPoint DDevicePage::getNoticePoint() const
{
    // The side panels stand together at the page's leading edge, on the
    // left left to right and on the right right to left: the toast is
    // centred in the part of the page beside them.
    const int sidePanel = m_form->frame_Custom->isHidden() ? 0 : m_form->frame_Custom->width();
    // Example: frame 600 wide and side panel 300 shown gives beside = 300 + 150 = 450; with the
    // page centre at x 700 the notice goes to 1150, or to 250 right to left.
    const int beside = m_form->frame->width() / 2 + sidePanel / 2;
    return QPoint(rect().center().x() + (isRightToLeft() ? -beside : beside), noticeY);
}

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    // Every switch of the main view is refused while no device is open, and the view stays as it
    // was.
    if (!isDeviceOpen()) {
        m_notice->showNotice(tr("Please open hid first!"), getNoticePoint());
        return;
    }
    m_form->frame_6->show();
    m_form->frame_Custom->show();
    // Kind 0: index 0 opens the key view and any other index the light view. Kind 1 hides the
    // on-board bars first, then does the same for the mouse.
    if (m_currentDeviceInfo.type == 0) {
        if (selIndex == 0)
            showKeyboardKeyView();
        else
            showKeyboardLightView();
    } else if (m_currentDeviceInfo.type == 1) {
        m_form->frame_HidDeviceTypeChang->hide();
        m_form->frame_OnboardProfile->hide();
        m_form->frame_OnboardDownload->hide();
        if (selIndex == 0)
            showMouseKeyView();
        else
            showMouseLightView();
    }
}

// Every position of the key-cap table; a position may hold no cap.
void DDevicePage::setKeyCapsLightDisplay(bool on)
{
    if (!m_keyboardView)
        return;
    // keyButtonAt gives null for an empty position, and those positions are skipped.
    for (int row = 0; row < keyboardPage::rowCount; ++row) {
        for (int column = 0; column < keyboardPage::columnCount; ++column) {
            if (keyboardButCustom *cap = m_keyboardView->keyButtonAt(row, column))
                cap->setLightColorEnabled(on);
        }
    }
}

void DDevicePage::showKeyboardKeyView()
{
    m_isKeyboardLightView = false;
    // Cap colours are switched off so the key view shows the keys rather than their light colours.
    setKeyCapsLightDisplay(false);
    m_form->lightOperateFrame->hide();
    m_form->stackedWidget_CustomAll->setCurrentWidget(m_form->page_CustomKey);
    if (m_keyboardView) {
        m_keyboardView->setKeyClickDisabled(false);
        m_keyboardView->setSideLightVisible(false);
    }
    m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_Performance);
    m_form->pushButton_Performance->setChecked(true);
    m_form->frame_7->show();
    // The tool band is capped at 200 pixels for a keyboard and at 240 for a mouse.
    m_form->frame_6->setMaximumHeight(200);

    m_mainViewIndex = 0;
    if (m_keyboardView) {
        m_keyboardView->setCustomLightMode(false);
        m_keyboardView->clearSelectedKeys();
        // The view leaves custom-light mode and drops its selection before it becomes the
        // key-assignment view again.
        m_keyboardView->setCustomKeyView(true, true);
    }
    m_form->frame_HidDeviceTypeChang->setVisible(m_onboardSupported);
    // Status 0 is app mode and status 1 on-board mode; in any other status only the shared setup
    // above runs.
    if (m_onboardStatus == 0) {
        if (m_keyboardView) {
            const QMap<int, keyboardButCustom *> caps = m_keyboardView->getKeyButtonMap();
            // Each stored key code is read as a number; a code with no cap in the map is skipped.
            for (const QString &code : qAsConst(m_customKeyCodes)) {
                if (keyboardButCustom *cap = caps.value(code.toInt()))
                    cap->setCustomStatus(true);
            }
        }
        m_form->stackedWidget_Onboard->hide();
        m_form->stackedWidget_DeviceChang->setCurrentWidget(m_form->page_deviceShow);
        // Opens the custom list tool and reloads the list from the current profile.
        onCurIndexChangedOperate(1);
        m_form->pushButton_CustomList->setChecked(true);
    } else if (m_onboardStatus == 1) {
        m_form->frame_OnboardProfile->show();
        m_form->frame_OnboardDownload->show();
        // The on-board page shows in the key area, so its margins are worked out again for the
        // current width.
        adjustContentsMargins();
        m_form->stackedWidget_DeviceChang->setCurrentWidget(m_form->page_Onboard);
        m_form->pushButton_SoftKeyboard->setChecked(true);
        onCurIndexChangedOperate(2);
    }
}

void DDevicePage::showKeyboardLightView()
{
    setKeyCapsLightDisplay(true);
    m_isKeyboardLightView = true;
    m_form->frame_HidDeviceTypeChang->hide();
    m_form->frame_OnboardProfile->hide();
    m_form->frame_OnboardDownload->hide();
    clearLightChangedStatus();
    // Without a link, default-constructed light info is passed on.
    const lightTypeInfo keys = m_currentLink ? m_currentLink->getKeyboardLightTypeInfo() : lightTypeInfo();
    const lightTypeInfo side = m_currentLink ? m_currentLink->getSideLightTypeInfo() : lightTypeInfo();
    onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax,
                                                 side.brightnessMax);
    showKeyboardLightPage();
}

void DDevicePage::showMouseKeyView()
{
    m_mainViewIndex = 0;
    m_form->lightOperateFrame->hide();
    m_form->stackedWidget_DeviceChang->setCurrentWidget(m_form->page_deviceShow);
    m_form->stackedWidget_CustomAll->setCurrentWidget(m_form->page_CustomKey);
    m_form->frame_Custom->show();
    m_form->pushButton_Custom->setChecked(true);
    m_form->pushButton_Led->setChecked(false);
    m_form->pushButton_PerformanceChang->setChecked(false);
    m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_MouseDpiConfig);
    m_form->pushButton_MouseDpiConfig->setChecked(true);
    m_form->frame_7->show();
    // The same 240-pixel cap that openProfileList uses for a mouse.
    m_form->frame_6->setMaximumHeight(240);
}

void DDevicePage::showMouseLightView()
{
    clearLightChangedStatus();
    m_form->lightOperateFrame->show();
    m_form->stackedWidget_DeviceChang->setCurrentWidget(m_form->page_MouseLight);
    m_form->stackedWidget_CustomAll->setCurrentWidget(m_form->page_CustomLed);
    m_form->frame_Custom->show();
    m_form->pushButton_Led->setChecked(true);
    m_form->pushButton_Custom->setChecked(false);
    m_form->pushButton_PerformanceChang->setChecked(false);
    m_form->stackedWidget->setCurrentWidget(m_form->page_KeyboardLed);
    m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_LightOffOrOpen);
    m_form->frame_7->hide();
    // The light view keeps the tool band at 100 pixels and hides frame_7.
    m_form->frame_6->setMaximumHeight(100);

    const QByteArray profilePath = m_profileFilePath.toLocal8Bit();
    // The editor is pointed at the current profile before the zones are loaded into it.
    m_colorWheelTool->setProfileFile(profilePath.constData(), m_xml, m_profileIndex);
    const std::string path = storePath();
    const QByteArray key = QByteArray::number(m_profileIndex);
    // The around type is read again from the store on each visit, so changes written since the
    // load are picked up.
    if (m_xml)
        m_mouseAroundLightType = m_xml->GetLightUsingIndex(path, key.constData(), 0);
    if (m_currentLink)
        m_currentLink->setMouseAroundLightType(m_mouseAroundLightType);
    updateDpiLightColors();

    if (m_xml)
        m_lightOpenStatus = m_xml->GetLightOpenStatus(path, key.constData());
    // The editing panel shows only while the lights are on (status 0).
    m_form->frame_Custom->setVisible(m_lightOpenStatus == 0);
    showLightOnOffPicture(m_lightOpenStatus);

    // Scroll, then logo, then around, so the editor ends on zone 0.
    m_colorWheelTool->setLedSelMode(1, m_mouseScrollLightType, m_lightOpenStatus);
    // After each setLedSelMode the editor's current config belongs to that zone, so it is read
    // into the engine right away, before the next zone replaces it.
    m_mouseLightDealMain->setScrollColorInfo(m_colorWheelTool->getLightConfig());
    m_colorWheelTool->setLedSelMode(2, m_mouseLogoLightType, m_lightOpenStatus);
    m_mouseLightDealMain->setLogoColorInfo(m_colorWheelTool->getLightConfig());
    m_colorWheelTool->setLedSelMode(0, m_mouseAroundLightType, m_lightOpenStatus);
    m_mouseLightDealMain->setAroundColorInfo(m_colorWheelTool->getLightConfig());

    if (m_mouseLightPage)
        m_mouseLightPage->loadLinkStatus();
    m_mainViewIndex = 1;
    // The panel's visibility is set once more after loadLinkStatus, again from the light status.
    m_form->frame_Custom->setVisible(m_lightOpenStatus == 0);
    if (m_mouseLightPage)
        m_mouseLightPage->setLightAreaDisabled(m_lightOpenStatus);
}

void DDevicePage::onCurIndexChangedOperate(int selIndex)
{
    if (selIndex == 2)
        m_softKeyboardPage->setModel(m_currentItem ? m_currentItem->getHidName() : QString());
    switch (selIndex) {
    case 0:
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_Performance);
        break;
    case 1: {
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_CustomList);
        const QByteArray profilePath = m_profileFilePath.toLocal8Bit();
        m_customEventListPage->loadCustomEventList(m_xml, profilePath.constData(), m_profileIndex, m_keyNameMap);
        break;
    }
    // Example: key page kind 1 gives select mode 0, kind 2 gives mode 1, and any other kind gives
    // mode 2.
    case 2:
        // Remap takes one key, a combination up to two modifiers and a key.
        m_softKeyboardPage->setSelectMode(m_keyPageKind == 1 ? 0 : m_keyPageKind == 2 ? 1 : 2);
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_SoftKeyboard);
        break;
    case 3:
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_MousePerformance);
        break;
    case 4:
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_MouseDpiConfig);
        break;
    // Any other index keeps the current tool page.
    default:
        break;
    }
}

bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->label_currentProfileName) {
        // Only a left-button press on the label is handled here; any other event on it goes on as
        // usual.
        if (event->type() != QEvent::MouseButtonPress
            || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        if (!isDeviceOpen()) {
            m_notice->showNotice(tr("Please open hid first!"), getNoticePoint());
            // A refused click returns false, so the label still gets the event after the notice is
            // shown.
            return false;
        }
        if (m_onboardStatus == 1) {
            m_notice->showNotice(tr("Currently in On-board mode, please exit first"), getNoticePoint());
            return false;
        }
        openProfileList();
        // Returning true consumes the press once the list is open.
        return true;
    }
    if (watched == m_form->toolButton_Explain) {
        // Hovering the explain button shows the popup and leaving hides it; neither event is
        // consumed.
        if (event->type() == QEvent::Enter)
            showOnboardExplain();
        else if (event->type() == QEvent::Leave && m_popupWidget)
            m_popupWidget->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::openProfileList()
{
    m_form->lightOperateFrame->hide();
    qDebug().noquote() << "-------------- Label [profile name] Clicked ---------------";
    m_form->stackedWidget_CustomAll->setCurrentWidget(m_form->page_ProfileOperate);
    m_form->stackedWidget_DeviceChang->setCurrentWidget(m_form->page_deviceShow);
    // Index 2 stands for the profile list, next to 0 for keys and 1 for lights.
    m_mainViewIndex = 2;
    m_form->frame_Custom->show();
    // The hidden third view button marks the profile list.
    m_form->pushButton_Custom->setChecked(false);
    m_form->pushButton_Led->setChecked(false);
    m_form->pushButton_PerformanceChang->setChecked(true);
    if (m_currentDeviceInfo.type == 0) {
        if (m_keyboardView) {
            m_keyboardView->setKeyClickDisabled(false);
            m_keyboardView->setSideLightVisible(false);
            m_keyboardView->setCustomLightMode(false);
            m_keyboardView->clearSelectedKeys();
            m_keyboardView->setCustomKeyView(false, true);
        }
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_Performance);
        m_form->pushButton_Performance->setChecked(true);
        m_form->frame_7->show();
        m_form->frame_6->setMaximumHeight(200);
    } else if (m_currentDeviceInfo.type == 1) {
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_MouseDpiConfig);
        m_form->pushButton_MouseDpiConfig->setChecked(true);
        m_form->frame_7->show();
        m_form->frame_6->setMaximumHeight(240);
    }
    // Argument 0 is passed to the profile panel's list load.
    loadProfileList(0);
}

void DDevicePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The margins follow the key area's width after every resize.
    adjustContentsMargins();
}

// Centres the on-board key area; a page narrower than 760 pixels gives a
// negative margin, which the layout applies as it is.
void DDevicePage::adjustContentsMargins()
{
    // Example: a key area 1000 wide gives 500 − 380 = 120; one 700 wide gives −30.
    const int left = m_form->stackedWidget_KeyboardArea->width() / 2 - 380;
    m_form->horizontalLayout_32->setContentsMargins(left, 0, 9, 0);
    m_form->horizontalLayout_35->setContentsMargins(left, 0, 36, 0);
}

void DDevicePage::on_pushButton_CloseKeyCustom_clicked()
{
    m_form->frame_Custom->hide();
    // Closing the panel returns the tool area to the kind's default page: performance for a
    // keyboard, DPI settings for a mouse.
    if (m_currentDeviceInfo.type == 0) {
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_Performance);
        m_form->pushButton_Performance->setChecked(true);
    } else if (m_currentDeviceInfo.type == 1) {
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_MouseDpiConfig);
        m_form->pushButton_MouseDpiConfig->setChecked(true);
    }
    // In on-board mode the key area has just changed width, so the margins are worked out again.
    if (m_onboardStatus == 1)
        adjustContentsMargins();
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
    m_form->frame_Custom->hide();
    if (m_onboardStatus == 1)
        adjustContentsMargins();
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
    m_form->frame_Custom->hide();
    if (m_onboardStatus == 1)
        adjustContentsMargins();
}

void DDevicePage::on_pushButton_Test_clicked() {}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    // The keyboard view has finished loading; its key tips are hidden.
    m_keyboardLoaded = true;
    if (m_keyboardView)
        m_keyboardView->hideKeyTips();
}

void DDevicePage::onTipInfoDiaClose()
{
    // Only hides the overlay; askSaveLightMode deletes it after exec returns.
    if (m_maskWidget)
        m_maskWidget->hide();
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_popupWidget)
        m_popupWidget->hide();
}

// ---------------------------------------------------------------------------
// Lighting, key assignment, profiles and mouse settings. These slots are
// connected so that the page is wired as it will work; each keeps only the
// page state its service names and does nothing else until that service is
// built.

void DDevicePage::onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor)
{
    m_lightCommands->onSendUpdataColorBuildUp(listColorScale, listColor);
}
void DDevicePage::onInitColorOver() { qDebug() << "------------------- onInitColorOver ------------------"; }
void DDevicePage::onSendSetKeyboardColorData() { m_lightCommands->onSendSetKeyboardColorData(); }
void DDevicePage::onSendSetSideColorData() { m_lightCommands->onSendSetSideColorData(); }
void DDevicePage::onSelectKeyboardLightType(int selLedType) { m_lightCommands->onSelectKeyboardLightType(selLedType); }
void DDevicePage::onSelectSideLightType(int selLedType) { m_lightCommands->onSelectSideLightType(selLedType); }
void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose) { m_lightCommands->onLightOpenOrCloseType(ledOpenOrClose); }
void DDevicePage::onSetLightEffectSuccessful() { m_lightCommands->onSetLightEffectSuccessful(); }
void DDevicePage::onLightCancelSettings(int ledSelMode) { m_lightCommands->onLightCancelSettings(ledSelMode); }
void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    m_lightCommands->onLightConfigHaveChanged(lightConfigChangedFrom, ledSelMode);
}
void DDevicePage::send0x07Cmd(colorInfoData colorData) { m_lightCommands->send0x07Cmd(colorData); }
void DDevicePage::keyBoardLedType(int ledType) { m_lightCommands->keyBoardLedType(ledType); }
void DDevicePage::keyBoardSideLedType(int ledType) { m_lightCommands->keyBoardSideLedType(ledType); }
void DDevicePage::setAllKeysCustomStatus(bool status) { m_lightCommands->setAllKeysCustomStatus(status); }
void DDevicePage::on_pushButton_LightOnOff_clicked() { m_lightCommands->onLightOnOffClicked(); }
void DDevicePage::onUpdateCustomLight() { m_lightCommands->onUpdateCustomLight(); }
void DDevicePage::onCurIndexChanged_LedSelect(int selIndex) { m_lightCommands->onCurIndexChanged_LedSelect(selIndex); }

void DDevicePage::onCurIndexChanged_Led(int selIndex) { m_lightCommands->onCurIndexChanged_Led(selIndex); }
void DDevicePage::onCurIndexChanged_SideLed(int selIndex) { m_lightCommands->onCurIndexChanged_SideLed(selIndex); }

void DDevicePage::onSendLight0x17Cmd() {}

void DDevicePage::onShoudUpdateKeyboard(int keyDec) { m_keySaves->onShoudUpdateKeyboard(keyDec); }
// The default page's key update goes to a different handler from the other pages' updates.
void DDevicePage::onKeyboardAlreadyLoad(int keyDec) { m_keySaves->onKeyboardAlreadyLoad(keyDec); }
void DDevicePage::onCustomKeyInfoSaveSuccessful() { m_keySaves->onCustomKeyInfoSaveSuccessful(); }
void DDevicePage::onClickedCancel() { m_keyFunctions->onClickedCancel(); }
void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool focusIn) { m_keyFunctions->onChangKeyOrCombinationKeyFocusIn(focusIn); }
void DDevicePage::onSoftKeyboardClickedKeyReset() { m_keySaves->onSoftKeyboardClickedKeyReset(); }
void DDevicePage::onResetSoftKeyStatusToDefault(int keyDec) { m_keySaves->onResetSoftKeyStatusToDefault(keyDec); }
void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter) { m_keyFunctions->onKeyboardClicked(keyDec, keyCharacter); }
void DDevicePage::onSoftKeyboardAlreadyLoad() { m_keyFunctions->onSoftKeyboardAlreadyLoad(); }
void DDevicePage::onSoftKeyboardClicked(int keyDec, QString keyCharacter) { m_keyFunctions->onSoftKeyboardClicked(keyDec, keyCharacter); }
void DDevicePage::onCurIndexChanged_Key(int selIndex) { m_keyFunctions->onCurIndexChanged_Key(selIndex); }
void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    m_keySaves->onMacroListHaveChangedSendToDevice(strMacroIndex, strMacroName);
}
QString DDevicePage::getMacroFunctionText() const { return m_keySaves->getMacroFunctionText(); }
QString DDevicePage::getCombinationKeyText() const { return m_keySaves->getCombinationKeyText(); }
QString DDevicePage::getMouseFunctionText() const { return m_keySaves->getMouseFunctionText(); }
QString DDevicePage::getMultimediaFunctionText() const { return m_keySaves->getMultimediaFunctionText(); }
void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    m_keyFunctions->onHookKeyboardRecviveStreamToDevice(dataFrom, keyCode, flag);
}

// The mode group switches between app and on-board mode, and the on-board layer group switches
// layers.
void DDevicePage::onCurIndexChangedSelMode(int selIndex) { m_onboardModeSwitch->switchMode(selIndex); }
void DDevicePage::onCurIndexChangedOn_board(int selIndex) { m_onboardModeSwitch->switchLayer(selIndex); }
void DDevicePage::onIntoOnboardDelay500MS() { m_onboardModeSwitch->intoOnboardDelayed(); }
void DDevicePage::on_pushButton_OnboardMoreOperate_clicked() { m_onboardModeSwitch->openConfigurationsMenu(); }
void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked() { m_onboardModeSwitch->openLayoutsMenu(); }
void DDevicePage::on_pushButton_Fn1Key_clicked() { m_onboardLayouts->setFn1Key(); }
void DDevicePage::on_toolButton_RestoreFactorySettings_clicked() { m_onboardLayouts->restoreFactorySettings(); }
void DDevicePage::on_toolButton_OnboardDownload_clicked() { m_onboardDownload->start(); }
void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString text)
{
    m_onboardConfigs->onComboxCurrentIndexChanged(text);
}
void DDevicePage::onResetoreCurrentProfile() { m_profileSwitcher->resetKeyboardProfile(); }
void DDevicePage::onResetoreMouseCurrentProfile() { m_profileSwitcher->resetMouseProfile(); }
void DDevicePage::onCustomEventChangProfile(int index) { m_profileSwitcher->switchByKey(index); }
void DDevicePage::onRuningOnboard0x19Cmd() { m_onboardDownload->onAcknowledged0x19(); }
void DDevicePage::onRuningOnboard0x18Cmd() {}
void DDevicePage::on_pushButton_MoreOperate_clicked() { m_profilePanel->showMoreOperateMenu(); }
void DDevicePage::onProfileItemMouseClicked(QString index, QString)
{
    // The clicked list item comes from sender(); the name argument is not passed on.
    m_profileSwitcher->switchFromList(qobject_cast<profileListItem *>(sender()), index);
}
void DDevicePage::onExportProfileChildList(QString index, QString name) { m_profileTransfer->exportProfile(index, name); }
void DDevicePage::onDeleteProfile(QString index, QString)
{
    // As with a click, the item comes from sender() and only the index is passed on.
    m_profileTransfer->deleteProfile(qobject_cast<profileListItem *>(sender()), index);
}
void DDevicePage::on_pushButton_Import_clicked() { m_profileTransfer->importProfile(); }
void DDevicePage::on_pushButton_Add_clicked() { m_profilePanel->addProfile(); }
void DDevicePage::on_pushButton_selectAppPath_clicked() { m_profilePanel->selectAppPath(); }
void DDevicePage::on_pushButton_OK_clicked() { m_profilePanel->saveNameAndLink(); }
void DDevicePage::on_checkBox_LightSynchronize_clicked() { m_lightCommands->onLightSynchronizeClicked(); }

// DPI reports go to a mouse only: the editor keeps its last mouse file and
// reloads it on a language or theme change while a keyboard is shown.
void DDevicePage::onMouseDpiInfoSet()
{
    if (m_currentDeviceInfo.type == 1)
        DDeviceMouseDpi::sendDpiReport(m_currentHid, m_mouseDpi->buildDpiReport(m_xml, storePath(), m_profileIndex,
                                                                                 m_mouseSniperActive));
}

// A rate the mouse cannot take is stored and sent as the nearest one.
void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int rateIndex)
{
    if (!m_currentHid || m_currentDeviceInfo.type != 1)
        return;
    // The index is clamped to one the mouse accepts before it is stored or sent.
    const int rate = mouseReports::boundedRateIndex(rateIndex);
    const QByteArray key = QByteArray::number(m_profileIndex);
    // A load stores the rate it read; the file is written only when it changes.
    if (m_xml && m_xml->GetFunctionFeature(storePath(), key.constData(), 0) != rate)
        m_xml->SetFunctionFeature(storePath(), key.constData(), 0, rate);
    // The rate report is sent on every call, even when the stored value did not change.
    mouseReports::send(m_currentHid, mouseReports::rateReport(rate), "Mouse RateReturn");
}

void DDevicePage::onMouseTriggeredDPIkey()
{
    // Steps the DPI loop only while a mouse is the current device.
    if (m_currentDeviceInfo.type == 1)
        m_mouseConfigView->stepDpiLoop();
}

void DDevicePage::onMouseActivatesSniperKey(bool active)
{
    // The flag is stored before the resend, so the new report is built with the new sniper state.
    m_mouseSniperActive = active;
    onMouseDpiInfoSet();
}

void DDevicePage::onRuningMouse0x47Cmd() { m_keySaves->onMouseAcknowledged(); }

void DDevicePage::onMouseButtonClicked(int selIndex) { m_keyFunctions->onMouseButtonClicked(selIndex); }

void DDevicePage::onMouseInfoAlreadyLoad()
{
    // The X/Y control is shown only when a mouse page exists and reports 1.
    m_mouseConfigView->setEnableXYVisible(m_mousePage && m_mousePage->getSupportEnableXY() == 1);
}
// Zone 1 is scroll and zone 2 is logo, the same numbers the light view uses with setLedSelMode.
void DDevicePage::onScrollLinkStatus(int linked) { m_mouseLight->onLinkStatus(1, linked); }
void DDevicePage::onLogoLinkStatus(int linked) { m_mouseLight->onLinkStatus(2, linked); }
void DDevicePage::onSelectMouseLightType(int zone) { m_mouseLight->onSelectMouseLightType(zone); }
void DDevicePage::onSelectMouseAroundLightType(int type) { m_mouseLight->onSelectMouseAroundLightType(type); }
// Scroll and logo types go to the same handler.
void DDevicePage::onSelectMouseScrollLightType(int type) { m_mouseLight->onSelectScrollOrLogoLightType(type); }
void DDevicePage::onSelectMouseLogoLightType(int type) { m_mouseLight->onSelectScrollOrLogoLightType(type); }
void DDevicePage::onSendSetMouseColorData(int zone) { setMouseLightConfig(zone); }
void DDevicePage::setMouseLightConfig(int zone) { m_mouseLight->setMouseLightConfig(zone); }
void DDevicePage::mouseScrollOrLogoLedType(int ledType) { m_mouseLight->mouseScrollOrLogoLedType(ledType); }

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    m_mouseLight->onCurIndexChanged_ScrollAndLogoLed(selIndex);
}

void DDevicePage::initDpiCodeMap()
{
    // make_unique replaces any earlier converter; the constructor is the only caller here.
    m_mouseDpi = std::make_unique<DDeviceMouseDpi>();
    m_mouseDpi->initDpiCodeMap();
}

// ---------------------------------------------------------------------------
// Services of the lighting, profile and mouse views used by the load and the
// navigation. The views behind them are not built yet; each keeps only what
// its caller relies on of the page.

void DDevicePage::showSupportedLightModes() { m_lightCommands->showSupportedLightModes(); }
void DDevicePage::showSupportedMouseLightModes() { m_lightCommands->showSupportedMouseLightModes(); }
void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                               int sideSpeedMax, int sideBrightnessMax)
{
    m_lightCommands->onSendKeyboardAndSideLightSpeedAndBrightness(keyboardSpeedMax, keyboardBrightnessMax,
                                                                  sideSpeedMax, sideBrightnessMax);
}
void DDevicePage::showKeyboardLightPage() { m_lightCommands->showKeyboardLightPage(); }

void DDevicePage::loadKeyboardProfile(int profileIndex) { m_keyboardProfileLoader->load(profileIndex); }
void DDevicePage::loadMouseProfile(int profileIndex) { m_mouseProfileLoader->load(profileIndex); }
void DDevicePage::loadProfileList(int noKeyRefresh) { m_profilePanel->loadProfileList(noKeyRefresh); }
void DDevicePage::clearProfileList() { m_profilePanel->clearProfileList(); }
void DDevicePage::updateDpiLightColors()
{
    // usingIndex starts at 1 in case dpiColors leaves it unset.
    int usingIndex = 1;
    const QList<QColor> colors = DDeviceMouseDpi::dpiColors(m_xml, storePath(), m_profileIndex, &usingIndex);
    // An empty colour list leaves the engine's DPI colours as they were.
    if (!colors.isEmpty())
        m_mouseLightDealMain->setDpiColorList(colors, usingIndex);
}
void DDevicePage::showOnboardExplain() { m_onboardConfigs->showOnboardExplain(); }

