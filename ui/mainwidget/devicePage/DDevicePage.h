#pragma once

#include "platform/WindowsHookInterface.h"
#include "config/colorInfoData.h"
#include "config/customKeyInfo.h"
#include "device/hidStructInfo.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>

class CbNotice;
class ColorWheelTool;
class DChangProfilePage;
class DChangeKeyPage;
class DDeviceConnections;
class DDeviceLoader;
class DDefaultProfileWriter;
class DDevicePageStyle;
class DCustomEventListPage;
class DDeviceMouseDpi;
class DMouseLightCommands;
class DMouseProfileLoader;
class DProfileSwitcher;
class DProfileTransfer;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DHotKeyPage;
class DKeyCombinationPage;
class DKeyDisablePage;
class DKeyboardProfileLoader;
class DKeyFunctionController;
class DDeviceLightCommands;
class DOnboardConfigs;
class DOnboardDownload;
class DOnboardKeyEditor;
class DOnboardLayouts;
class DOnboardModeSwitch;
class DKeySaveReactions;
class DKeyWithAppPage;
class DKeyWithTextPage;
class DMacroCmdPage;
class DMouseKeyPage;
class DMouseLightPage;
class DMousePage;
class DMousePerformanceView;
class DMultimediaPage;
class DOnboardPage;
class DPerformancePage;
class DProfileListPanel;
class DResetDefaultPage;
class keyCapLightView;
class mouseDotLightView;
class DSoftKeyboardPage;
class KeyViewScroll;
class DTipInfoDia;
class DeviceAccessTip;
class DmouseConfigView;
class MainHidInterFace;
class QButtonGroup;
class QHBoxLayout;
class QTimer;
class Ui_DDevicePage;
class keyboardButCustom;
class keyboardPage;
class lightDealMain;
class mouseLightDealMain;
class xmlInterface;

// The device configuration page: the strip of connected devices, the view of
// the selected device (on-screen keyboard or mouse) and the work area for keys,
// lighting and profiles. It keeps one list entry and one device link for
// every connected supported device, keyed by the device's hid path.
class DDevicePage : public QWidget
{
    Q_OBJECT
    friend class TestDevicePage;
    friend class TestMainWindow;
    friend class TestDeviceLoad;
    friend class TestDeviceNavigation;
    friend class TestDeviceTheme;
    friend class TestProfiles;
    friend class TestOnboardEditor;
    friend class DProfileListPanel;
    friend class DKeyboardProfileLoader;
    friend class DMouseProfileLoader;
    friend class DMouseLightCommands;
    friend class DProfileSwitcher;
    friend class DProfileTransfer;
    friend class TestMouseDpi;
    friend class TestMouseViews;
    friend class TestMouseProfiles;
    friend class TestKeyFunction;
    friend class TestKeyCapture;
    friend class DKeyFunctionController;
    friend class DDeviceLightCommands;
    friend class DDeviceCustomLights;
    friend class TestCustomLights;
    friend class TestLightCommands;
    friend class TestLightMusic;
    friend class DOnboardConfigs;
    friend class DOnboardKeyEditor;
    friend class DOnboardLayouts;
    friend class DOnboardModeSwitch;
    friend class TestOnboardModes;
    friend class TestOnboardFiles;
    friend class TestStoredFiles;
    friend class DKeySaveReactions;
    friend class TestOnboardDownload;
    friend class DOnboardDownload;
    friend class DevicePageBench;
    friend class DDeviceConnections;
    friend class DDeviceLoader;
    friend class DDefaultProfileWriter;
    friend class DDevicePageStyle;

public:
    // Longest wait for a new link to report its light capabilities.
    static constexpr int linkReadyWaitMs = 1500;

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    void setMacroFile(const char *macroFilePath, xmlInterface *xml);
    void setMainWidget(QWidget *mainWidget) { m_mainWidget = mainWidget; }
    void setFirmwareUpgradeDevice(bool upgrading, const QString &hidPath, const QString &sn);

    bool setDeviceList(const QList<hidStructInfo> &list);
    // Supported devices this user may not open: the "not connected" page
    // says so and names the fix.
    void setAccessDeniedPaths(const QStringList &paths);
    void updateDeviceConnection(bool arrived, const QString &ignored);
    void showFirstDevice();
    QList<hidStructInfo> getHidList() const { return m_deviceInfoList; }
    QMap<QString, DDeviceKeyboardLink *> getDeviceLinkMap() const { return m_deviceLinkMap; }

    bool getLightChangedStatus() const { return m_lightChanged; }
    void clearLightChangedStatus() { m_lightChanged = false; }
    int askSaveLightMode();
    void saveCurrentLightEffect();

    void retranslate();
    void applyTheme();

    // What the page currently shows, for the main window and the other pages.
    QList<DDeviceListItem *> getDeviceItems() const { return m_deviceItems; }
    DDeviceListItem *getCurrentItem() const { return m_currentItem; }
    DDeviceKeyboardLink *getCurrentLink() const { return m_currentLink; }
    MainHidInterFace *getCurrentHid() const { return m_currentHid; }
    hidStructInfo getCurrentDeviceInfo() const { return m_currentDeviceInfo; }
    QString getMacroFilePath() const { return m_macroFilePath; }
    QString getProfileFilePath() const { return m_profileFilePath; }
    int getProfileIndex() const { return m_profileIndex; }

    // Where the page's toasts are centred: between the side panels, 125
    // pixels from the top.
    QPoint getNoticePoint() const;

    // Captions of an assigned function, built from m_curKeyInfo.
    QString getMacroFunctionText() const;
    QString getCombinationKeyText() const;
    QString getMouseFunctionText() const;
    QString getMultimediaFunctionText() const;
    static constexpr int noticeY = 125;

signals:
    void sigHidDeviceConnectChangingSend();
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    // Something the user must not miss (a file of theirs set aside), also
    // when the page is not on screen (a device loads while another page is
    // shown): the window keeps it until the user closes it.
    void sigTellUser(const QString &text);
    // The same for a text that holds only while file waits for a rename a
    // group save owes: the window takes it back once the rename is made.
    void sigTellWhileOwed(const QString &text, const QString &file);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    // Device list and selection.
    void onDeviceItemPressed();
    void onHomePageDeviceItemClicked(QString hidPath);
    void onInitLoadHid(QString strHidName, int connectFrom);

    // Navigation and the small slots of the page.
    void onCurIndexChangedMainPage(int selIndex);
    void onCurIndexChangedOperate(int selIndex);
    void on_pushButton_CloseKeyCustom_clicked();
    void on_pushButton_CloseLedCustom_clicked();
    void on_pushButton_CloseProfile_clicked();
    void on_pushButton_Test_clicked();
    void onKeyboardAlreadyLoad_Over();
    void onTipInfoDiaClose();
    void onCloseMenuWidow();

    // Lighting.
    void onSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colors);
    void onInitColorOver();
    void onSendSetKeyboardColorData();
    void onSendSetSideColorData();
    void onSelectKeyboardLightType(int lightType);
    void onSelectSideLightType(int lightType);
    void onLightOpenOrCloseType(int openOrClose);
    void onSetLightEffectSuccessful();
    void onLightCancelSettings(int zone);
    void onLightConfigHaveChanged(int zone, int lightType);
    void onUpdateCustomLight();
    void onCurIndexChanged_LedSelect(int selIndex);
    void onCurIndexChanged_Led(int selIndex);
    void onCurIndexChanged_SideLed(int selIndex);
    void onSendLight0x17Cmd();

    // Key assignment.
    void onShoudUpdateKeyboard(int keyDec);
    void onKeyboardAlreadyLoad(int keyDec);
    void onCustomKeyInfoSaveSuccessful();
    void onClickedCancel();
    void onChangKeyOrCombinationKeyFocusIn(bool focusIn);
    void onSoftKeyboardClickedKeyReset();
    void onResetSoftKeyStatusToDefault(int keyDec);
    void onKeyboardClicked(int keyDec, QString keyCharacter);
    void onSoftKeyboardAlreadyLoad();
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void onCurIndexChanged_Key(int selIndex);
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);

    // Profiles and on-board memory.
    void onCurIndexChangedSelMode(int selIndex);
    void onCurIndexChangedOn_board(int selIndex);
    void onOnboardProfileComboxCurrentIndexChanged(QString text);
    void onResetoreCurrentProfile();
    void onResetoreMouseCurrentProfile();
    void onCustomEventChangProfile(int changeProfileIndex);
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void on_pushButton_MoreOperate_clicked();
    void onIntoOnboardDelay500MS();
    void on_pushButton_OnboardMoreOperate_clicked();
    void on_pushButton_OnboardConfigMoreOperate_clicked();
    void on_pushButton_Fn1Key_clicked();
    void on_toolButton_RestoreFactorySettings_clicked();
    void on_toolButton_OnboardDownload_clicked();
    void onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void onExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void onDeleteProfile(QString strProfileIndex, QString strProfileName);
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void on_checkBox_LightSynchronize_clicked();
    void on_pushButton_LightOnOff_clicked();

    // Mouse settings.
    void onMouseDpiInfoSet();
    void onCurIndexChanged_MouseRateNumIndex(int rateIndex);
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool active);
    void onRuningMouse0x47Cmd();
    void onMouseButtonClicked(int selIndex);
    void onMouseInfoAlreadyLoad();
    void onScrollLinkStatus(int linked);
    void onLogoLinkStatus(int linked);
    void onSelectMouseLightType(int lightType);
    void onSelectMouseAroundLightType(int lightType);
    void onSelectMouseScrollLightType(int lightType);
    void onSelectMouseLogoLightType(int lightType);
    void onSendSetMouseColorData(int zone);
    void onCurIndexChanged_ScrollAndLogoLed(int selIndex);

private:
    void createSubPages();
    void createButtonGroups();
    void connectColorWheelTool();
    QButtonGroup *createGroup(int group, const char *slot);

    void clearDeviceListLayout();
    DDeviceListItem *createDeviceItem(const hidStructInfo &info);
    void createDeviceLink(const hidStructInfo &info);
    static QString profileFilePathOf(const QString &hidName, const QString &serial);
    bool waitForLinkReady(DDeviceKeyboardLink *link);
    void releaseDeviceLink(DDeviceKeyboardLink *link);
    void removeDeviceEntry(const QString &hidPath);
    void applyDeviceArrival(const QString &hidPath);
    void applyDeviceRemoval(const QString &hidPath);
    void buildDeviceView(const hidStructInfo &info);
    void deleteDeviceViews();
    void createKeyboardView(const QString &model);
    void createMouseViews(const QString &model);
    void selectFromHomePage(const QString &hidPath);
    void selectDevice(DDeviceListItem *item, int connectFrom);
    void stopDeviceLighting();
    void setUiUpdates(int kind, bool enabled);
    void stopEngineOfKind(int kind);
    bool hasEnumeratedKind(int kind) const;
    void runPendingWork();
    void initDpiCodeMap();

    // Device load.
    std::string storePath() const;
    void resetViewForLoad();
    void prepareKeyboardLoad();
    void prepareMouseLoad();
    void writeDefaultProfile(int kind);
    void loadKeyboardState();
    void loadMouseState();
    void showProfileHeader();
    void showOnboardControls(const QString &hidName);
    void showLightOnOffPicture(int lightOpenStatus);
    void setDefaultKeyboardLights(int profileIndex);
    void setDefaultMouseSettings(int profileIndex);
    void createDefaultCustomLights(int profileIndex);
    void loadDefaultCustomLightItems(int profileIndex, int ledIndex);

    // Navigation.
    bool isDeviceOpen() const;
    void showKeyboardKeyView();
    void showKeyboardLightView();
    void showMouseKeyView();
    void showMouseLightView();
    void openProfileList();
    void setKeyCapsLightDisplay(bool on);
    void adjustContentsMargins();

    // Theme and language.
    void applyFormSheets();
    void applyProfileSheets();
    void applySideMenuColors();
    void reloadMouseButtonCaptions();

    // Services of the lighting, profile and mouse views that the load and
    // the navigation call; each holds only the page state its caller needs
    // until its view is built.
    void showSupportedLightModes();
    void showSupportedMouseLightModes();
    void send0x07Cmd(colorInfoData colorData);
    void keyBoardLedType(int ledType);
    void keyBoardSideLedType(int ledType);
    void setAllKeysCustomStatus(bool status);
    void onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                      int sideSpeedMax, int sideBrightnessMax);
    void showKeyboardLightPage();
    void loadKeyboardProfile(int profileIndex);
    void loadMouseProfile(int profileIndex);
    void loadProfileList(int noKeyRefresh);
    void clearProfileList();
    void updateDpiLightColors();
    void setMouseLightConfig(int zone);
    void mouseScrollOrLogoLedType(int ledType);
    void showOnboardExplain();

    Ui_DDevicePage *m_form;
    bool m_isKeyboardLightView = false;
    QString m_desktopPath;
    CbNotice *m_notice = nullptr;
    int m_mainViewIndex = -1;
    bool m_lightOn = false;
    bool m_lightChanged = false;
    DTipInfoDia *m_tipDialog = nullptr;
    DeviceAccessTip *m_accessTip = nullptr;
    QPointer<QWidget> m_maskWidget;
    QWidget *m_mainWidget = nullptr;
    QWidget *m_popupWidget = nullptr;
    keyboardPage *m_keyboardView = nullptr;
    keyboardButCustom *m_currentKeyButton = nullptr;
    QMap<int, QString> m_keyNameMap;
    QList<QString> m_customKeyCodes;
    QElapsedTimer m_waitTimer;
    bool m_keyboardLoaded = false;
    int m_currentKeyDec = -1;
    int m_currentMouseButton = 0;
    // Paths are kept whole: a path cut to a fixed buffer would name another file.
    QString m_macroFilePath;
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    QString m_onboardFilePaths[3];
    QHBoxLayout *m_deviceListLayout = nullptr;
    QTimer *m_light0x17Timer = nullptr;
    QString m_currentDeviceSnInfo;
    int m_keyPageKind = -1;
    int m_profileIndex = 1;
    int m_keyboardLightType = 2;
    int m_sideLightType = 2;
    int m_lightOpenStatus = 0;
    int m_lightSynchronize = 0;
    int m_mouseAroundLightType = 2;
    int m_mouseScrollLightType = 2;
    int m_mouseLogoLightType = 2;
    QString m_profileIndexText;
    QString m_profileName;
    int m_linkCounter = 0;
    bool m_deviceViewShown = false;
    bool m_deviceSelected = false;

    DMacroCmdPage *m_macroCmdPage = nullptr;
    DResetDefaultPage *m_resetDefaultPage = nullptr;
    DChangeKeyPage *m_changeKeyPage = nullptr;
    DMouseKeyPage *m_mouseKeyPage = nullptr;
    DKeyWithTextPage *m_keyWithTextPage = nullptr;
    DKeyDisablePage *m_keyDisablePage = nullptr;
    DMultimediaPage *m_multimediaPage = nullptr;
    DKeyCombinationPage *m_keyCombinationPage = nullptr;
    DHotKeyPage *m_hotKeyPage = nullptr;
    DChangProfilePage *m_changProfilePage = nullptr;
    DKeyWithAppPage *m_keyWithAppPage = nullptr;
    DPerformancePage *m_performancePage = nullptr;
    DCustomEventListPage *m_customEventListPage = nullptr;
    DSoftKeyboardPage *m_softKeyboardPage = nullptr;
    DmouseConfigView *m_mouseConfigView = nullptr;
    DMousePerformanceView *m_mousePerformanceView = nullptr;
    ColorWheelTool *m_colorWheelTool = nullptr;
    lightDealMain *m_lightDealMain = nullptr;
    // What the engines paint on: the keyboard view's caps, the mouse's dots.
    keyCapLightView *m_keyLightView = nullptr;
    mouseDotLightView *m_mouseLightView = nullptr;

    QList<DDeviceListItem *> m_deviceItems;
    DDeviceListItem *m_currentItem = nullptr;
    QList<hidStructInfo> m_deviceInfoList;
    QMap<QString, DDeviceListItem *> m_deviceItemMap;
    QMap<QString, hidStructInfo> m_deviceInfoMap;
    bool m_deviceListBuilt = false;
    QList<QString> m_shownHidPaths;
    QList<QString> m_enumeratedHidPaths;
    bool m_mouseLightReady = false;
    // Whether the scroll wheel and the logo follow the around zone.
    bool m_scrollLink = false;
    bool m_logoLink = false;
    MainHidInterFace *m_currentHid = nullptr;
    DDeviceKeyboardLink *m_currentLink = nullptr;
    QMap<QString, DDeviceKeyboardLink *> m_deviceLinkMap;
    hidStructInfo m_currentDeviceInfo;
    DMousePage *m_mousePage = nullptr;
    DMouseLightPage *m_mouseLightPage = nullptr;
    mouseLightDealMain *m_mouseLightDealMain = nullptr;
    bool m_mouseSniperActive = false;
    std::unique_ptr<DDeviceMouseDpi> m_mouseDpi;
    bool m_mouseKeyAcked = true;
    bool m_onboardSupported = true;
    int m_onboardStatus = 0;
    DOnboardPage *m_onboardPage = nullptr;
    // Where the on-board key view and the device's view stand, scrolled in
    // a narrow window.
    KeyViewScroll *m_onboardScroll = nullptr;
    KeyViewScroll *m_deviceViewScroll = nullptr;
    DProfileListPanel *m_profilePanel = nullptr;
    DKeyboardProfileLoader *m_keyboardProfileLoader = nullptr;
    DOnboardConfigs *m_onboardConfigs = nullptr;
    DOnboardKeyEditor *m_onboardKeyEditor = nullptr;
    DOnboardLayouts *m_onboardLayouts = nullptr;
    DOnboardModeSwitch *m_onboardModeSwitch = nullptr;
    DOnboardDownload *m_onboardDownload = nullptr;
    DMouseProfileLoader *m_mouseProfileLoader = nullptr;
    DMouseLightCommands *m_mouseLight = nullptr;
    DProfileSwitcher *m_profileSwitcher = nullptr;
    DProfileTransfer *m_profileTransfer = nullptr;
    bool m_onboardDownloadRunning = true;
    WindowsHookInterface m_hookInterface;
    bool m_upgradeRelink = false;
    QString m_upgradeHidPath;
    QString m_upgradeSN;

    // The readiness waits run nested event processing, so a device change or
    // a selection can come in while one is applied. Such calls are noted and
    // carried out once the running one has finished.
    int m_busyDepth = 0;
    bool m_pendingListValid = false;
    QList<hidStructInfo> m_pendingList;
    bool m_pendingConnectionChange = false;
    QString m_pendingSelection;
    int m_pendingSelectionFrom = 0;

    // The buttons last chosen in the side menus (-1 none), which a language
    // change puts back, and the on-board layer shown.
    int m_selectedKeyId = -1;
    int m_selectedLedId = -1;
    int m_selectedSideLedId = -1;
    int m_selectedScrollAndLogoId = -1;
    int m_onboardLayer = 0;

    // Key assignment: the caption of the key being assigned, the menu id
    // last asked for, whether a capture line edit has focus, the on-board
    // key being assigned and its configuration, and the item last read for
    // a key. The controller holds the logic.
    QString m_currentKeyCharacter;
    int m_keyMenuIndex = -1;
    bool m_isKeyCaptureFocus = false;
    int m_onboardKeyDec = -1;
    QString m_onboardKeyCharacter;
    int m_onboardConfigIndex = 1;
    customKeyInfo m_curKeyInfo;
    DKeyFunctionController *m_keyFunctions = nullptr;
    QString m_mouseButtonText;
    DKeySaveReactions *m_keySaves = nullptr;
    DDeviceLightCommands *m_lightCommands = nullptr;
    DDeviceConnections *m_connections = nullptr;
    DDeviceLoader *m_loader = nullptr;
    DDefaultProfileWriter *m_defaultProfiles = nullptr;
    DDevicePageStyle *m_style = nullptr;
};
