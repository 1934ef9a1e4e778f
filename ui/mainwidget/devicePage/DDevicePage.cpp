#include "ui/mainwidget/devicePage/DDevicePage.h"

#include "app/DDataManager.h"
#include "config/fixedText.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDeviceButtonGroups.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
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
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/DTipInfoDia.h"

#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

namespace {

const char *const kProfileFileName = "zandroProFile.xml";
// How often the readiness wait looks at the link; far below a frame.
const int kReadyPollMs = 5;

// Record texts are read within their fields, terminated or not.
QString hidPathOf(const hidStructInfo &info)
{
    return fixedTextRead(info.hidPath);
}

QString hidNameOf(const hidStructInfo &info)
{
    return fixedTextRead(info.hidName);
}

// Adds a sub-page to the layout of the form page it was created on.
template<typename T>
T *addToPage(T *child, QWidget *page)
{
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
    m_form->label_currentProfileName->installEventFilter(this);
    installEventFilter(this);

    m_desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(14);

    DDataManager *data = DDataManager::getInstance();
    QFont productFont = data->getFont(0);
    productFont.setPointSize(14);
    m_form->label_ProductName->setFont(productFont);
    QFont nameFont = data->getFont(1);
    nameFont.setPointSize(14);
    m_form->label_DeviceName->setFont(nameFont);

    createSubPages();

    m_softKeyboardPage->loadKeyboardInfo();
    m_keyNameMap = m_softKeyboardPage->getKeyNameMap();
    initDpiCodeMap();

    m_mouseConfigView = addToPage(new DmouseConfigView(m_form->page_MouseDpiConfig), m_form->page_MouseDpiConfig);
    connect(m_mouseConfigView, SIGNAL(sigDpiConfigChanged()), this, SLOT(onMouseDpiInfoSet()));
    m_mousePerformanceView =
        addToPage(new DMousePerformanceView(m_form->page_MousePerformance), m_form->page_MousePerformance);
    connect(m_mousePerformanceView, SIGNAL(sigResetoreMouseCurrentProfile()), this,
            SLOT(onResetoreMouseCurrentProfile()));
    connect(m_mousePerformanceView, SIGNAL(sigCurIndexChanged_MouseRateNumIndex(int)), this,
            SLOT(onCurIndexChanged_MouseRateNumIndex(int)));

    createGroup(DDeviceButtonGroups::MainView, SLOT(onCurIndexChangedMainPage(int)));
    m_form->pushButton_Custom->setChecked(true);

    m_lightDealMain = new lightDealMain;
    m_mouseLightDealMain = new mouseLightDealMain;

    m_form->frame_Custom->hide();
    m_form->stackedWidget_Onboard->hide();
    m_form->frame_OnboardProfile->hide();
    m_form->frame_OnboardDownload->hide();
    m_form->pushButton_FN->hide();
    m_form->toolButton_Explain->installEventFilter(this);
    connect(m_form->comboBox_OnboardProfile, SIGNAL(currentIndexChanged(QString)), this,
            SLOT(onOnboardProfileComboxCurrentIndexChanged(QString)));

    DDeviceButtonCatalogue::setButtonTexts(*m_form);

    m_tipDialog = new DTipInfoDia(this);
    connect(m_tipDialog, SIGNAL(sigTipInfoDiaClose()), this, SLOT(onTipInfoDiaClose()));

    createButtonGroups();

    m_colorWheelTool = new ColorWheelTool(m_form->page);
    m_form->verticalLayout_26->addWidget(m_colorWheelTool);
    connectColorWheelTool();

    m_lightOn = true;
    m_light0x17Timer = new QTimer(this);
    connect(m_light0x17Timer, SIGNAL(timeout()), this, SLOT(onSendLight0x17Cmd()));

    m_form->pushButton_Test->hide();

    connect(this, SIGNAL(sigHomePageDeviceItemClicked(QString)), this, SLOT(onHomePageDeviceItemClicked(QString)));
    connect(this, SIGNAL(sigMacroListHaveChangedSendToDevice(QString, QString)), this,
            SLOT(onMacroListHaveChangedSendToDevice(QString, QString)));
    connect(this, SIGNAL(sigHookKeyboardRecviveStreamToDevice(int, int, int)), this,
            SLOT(onHookKeyboardRecviveStreamToDevice(int, int, int)));

    m_deviceListLayout = m_form->horizontalLayout_24;
    m_form->stackedWidget_KeyboardArea->setCurrentWidget(m_form->page_TipShow);
}

DDevicePage::~DDevicePage()
{
    // The links and engines have no parent; their transports must stop
    // before the program's objects go.
    const QList<DDeviceKeyboardLink *> links = m_deviceLinkMap.values();
    m_deviceLinkMap.clear();
    for (DDeviceKeyboardLink *link : links)
        releaseDeviceLink(link);
    delete m_lightDealMain;
    delete m_mouseLightDealMain;
    delete m_form;
}

void DDevicePage::createSubPages()
{
    m_macroCmdPage = addToPage(new DMacroCmdPage(m_form->page_Macro), m_form->page_Macro);
    connect(m_macroCmdPage, SIGNAL(sigShoudUpdateKeyboard(int)), this, SLOT(onShoudUpdateKeyboard(int)));
    connect(m_macroCmdPage, SIGNAL(sigCustomKeyInfoSaveSuccessful()), this, SLOT(onCustomKeyInfoSaveSuccessful()));
    connect(m_macroCmdPage, SIGNAL(sigClickedCancel()), this, SLOT(onClickedCancel()));

    // The default page alone reports to onKeyboardAlreadyLoad.
    m_resetDefaultPage = addToPage(new DResetDefaultPage(m_form->page_Default), m_form->page_Default);
    connect(m_resetDefaultPage, SIGNAL(sigShoudUpdateKeyboard(int)), this, SLOT(onKeyboardAlreadyLoad(int)));
    connect(m_resetDefaultPage, SIGNAL(sigCustomKeyInfoSaveSuccessful()), this, SLOT(onCustomKeyInfoSaveSuccessful()));
    connect(m_resetDefaultPage, SIGNAL(sigClickedCancel()), this, SLOT(onClickedCancel()));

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

    m_performancePage = addToPage(new DPerformancePage(m_form->page_Performance), m_form->page_Performance);
    connect(m_performancePage, SIGNAL(sigResetoreCurrentProfile()), this, SLOT(onResetoreCurrentProfile()));

    m_customEventListPage = addToPage(new DCustomEventListPage(m_form->page_CustomList), m_form->page_CustomList);
    connect(m_customEventListPage, SIGNAL(sigCustomEventItemMouseClicked(int, QString)), this,
            SLOT(onKeyboardClicked(int, QString)));

    m_softKeyboardPage = addToPage(new DSoftKeyboardPage(m_form->page_SoftKeyboard), m_form->page_SoftKeyboard);
    connect(m_softKeyboardPage, SIGNAL(sigSoftKeyboardAlreadyLoad()), this, SLOT(onSoftKeyboardAlreadyLoad()));
    connect(m_softKeyboardPage, SIGNAL(sigSoftKeyboardClicked(int, QString)), this,
            SLOT(onSoftKeyboardClicked(int, QString)));
}

QButtonGroup *DDevicePage::createGroup(int group, const char *slot)
{
    QButtonGroup *buttons = DDeviceButtonGroups::create(DDeviceButtonGroups::Group(group), *m_form, this);
    connect(buttons, SIGNAL(buttonClicked(int)), this, slot);
    return buttons;
}

void DDevicePage::createButtonGroups()
{
    createGroup(DDeviceButtonGroups::KeyMenu, SLOT(onCurIndexChanged_Key(int)));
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
    QWidget *host = m_mainWidget ? m_mainWidget : window();
    delete m_maskWidget;
    m_maskWidget = new QWidget(host, Qt::FramelessWindowHint);
    m_maskWidget->resize(host->size());
    m_maskWidget->setObjectName(QStringLiteral("widget"));
    m_maskWidget->setAttribute(Qt::WA_StyledBackground);
    m_maskWidget->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 120);}"));
    m_maskWidget->show();

    m_tipDialog->setThemeStyle();
    m_tipDialog->move(host->x() + (host->width() - m_tipDialog->width()) / 2,
                      host->y() + (host->height() - m_tipDialog->height()) / 2);
    m_tipDialog->setWindowModality(Qt::WindowModal);
    m_tipDialog->clearResult();
    m_tipDialog->exec();

    // However the prompt ended, the overlay goes with it.
    delete m_maskWidget;
    return m_tipDialog->getResult();
}

void DDevicePage::saveCurrentLightEffect()
{
    m_colorWheelTool->confirmLightEffect();
}

void DDevicePage::retranslate()
{
    m_form->retranslateUi(this);
    DDeviceButtonCatalogue::setButtonTexts(*m_form);
    // The form's texts are placeholders where the page shows the device and profile.
    if (m_currentItem) {
        m_form->label_ProductName->setText(m_currentItem->getProductName());
        m_form->label_DeviceName->setText(m_currentItem->getDeviceName());
    }
    if (!m_profileName.isEmpty())
        m_form->label_currentProfileName->setText(m_profileName);
}

void DDevicePage::applyTheme()
{
    for (DDeviceListItem *item : qAsConst(m_deviceItems))
        item->applyTheme();
}

// ---------------------------------------------------------------------------
// Device list

void DDevicePage::runPendingWork()
{
    if (m_busyDepth > 0)
        return;
    if (m_pendingListValid) {
        m_pendingListValid = false;
        const QList<hidStructInfo> list = m_pendingList;
        setDeviceList(list);
    }
    if (m_pendingConnectionChange && m_deviceListBuilt) {
        m_pendingConnectionChange = false;
        // Bring the entries in line with the last enumeration, one change at a time.
        for (int guard = 0; guard < 64; ++guard) {
            bool arrival = false;
            for (const QString &path : qAsConst(m_enumeratedHidPaths))
                arrival = arrival || !m_shownHidPaths.contains(path);
            bool removal = false;
            for (const QString &path : qAsConst(m_shownHidPaths))
                removal = removal || !m_enumeratedHidPaths.contains(path);
            if (!arrival && !removal)
                break;
            updateDeviceConnection(removal ? false : true, QString());
        }
    }
    if (!m_pendingSelection.isEmpty()) {
        const QString path = m_pendingSelection;
        m_pendingSelection.clear();
        if (m_pendingSelectionFrom == 1)
            selectFromHomePage(path);
        else if (DDeviceListItem *item = m_deviceItemMap.value(path))
            selectDevice(item, m_pendingSelectionFrom);
    }
}

bool DDevicePage::setDeviceList(const QList<hidStructInfo> &list)
{
    if (m_busyDepth > 0) {
        // A change came in while another one is applied; it follows once that is done.
        m_pendingList = list;
        m_pendingListValid = true;
        emit sigHidDeviceListUpdate(list);
        return false;
    }

    m_deviceInfoList = list;
    m_deviceInfoMap.clear();
    if (m_deviceListBuilt) {
        m_enumeratedHidPaths.clear();
        for (const hidStructInfo &info : list) {
            m_deviceInfoMap.insert(hidPathOf(info), info);
            m_enumeratedHidPaths.append(hidPathOf(info));
        }
        emit sigHidDeviceListUpdate(list);
        return false;
    }

    ++m_busyDepth;
    clearDeviceListLayout();
    m_deviceItems.clear();
    m_deviceItemMap.clear();
    m_currentItem = nullptr;
    m_enumeratedHidPaths.clear();
    for (const hidStructInfo &info : list) {
        const QString path = hidPathOf(info);
        DDeviceListItem *item = createDeviceItem(info);
        createDeviceLink(info);
        m_deviceItemMap.insert(path, item);
        m_deviceInfoMap.insert(path, info);
        m_enumeratedHidPaths.append(path);
    }
    if (!m_deviceItems.isEmpty()) {
        m_deviceListBuilt = true;
        m_shownHidPaths = m_enumeratedHidPaths;
        m_currentItem = m_deviceItems.first();
        m_currentItem->applyTheme();
        showFirstDevice();
        if (m_deviceItems.size() >= 2) {
            const int firstKind = m_currentItem->getType();
            for (DDeviceListItem *item : qAsConst(m_deviceItems)) {
                if (item->getType() != firstKind) {
                    selectFromHomePage(item->getHidPath());
                    break;
                }
            }
        }
    }
    --m_busyDepth;
    emit sigHidDeviceListUpdate(list);
    runPendingWork();
    return true;
}

DDeviceListItem *DDevicePage::createDeviceItem(const hidStructInfo &info)
{
    auto *item = new DDeviceListItem(m_form->scrollAreaWidgetContents);
    item->setInfo(info.vendorId, info.productId, hidPathOf(info), fixedTextRead(info.manufacturer),
                  fixedTextRead(info.product), hidNameOf(info), info.type, fixedTextRead(info.chipName));
    m_deviceListLayout = m_form->horizontalLayout_24;
    // Before the trailing stretch, which stays last.
    m_deviceListLayout->insertWidget(qMax(0, m_deviceListLayout->count() - 1), item);
    connect(item, SIGNAL(sigDeviceItemPressed()), this, SLOT(onDeviceItemPressed()));
    m_deviceItems.append(item);
    return item;
}

void DDevicePage::clearDeviceListLayout()
{
    m_deviceListLayout = m_form->horizontalLayout_24;
    for (int n = m_deviceListLayout->count() - 1; n > 0; --n) {
        QLayoutItem *layoutItem = m_deviceListLayout->takeAt(0);
        if (QWidget *widget = layoutItem->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete layoutItem;
    }
}

void DDevicePage::createDeviceLink(const hidStructInfo &info)
{
    const QString path = hidPathOf(info);
    if (DDeviceKeyboardLink *existing = m_deviceLinkMap.value(path)) {
        // The device already has an open transport: a second one would read
        // and answer every report twice.
        MainHidInterFace *hid = existing->getHidInterface();
        if (hid && hid->isOpen())
            return;
        m_deviceLinkMap.remove(path);
        releaseDeviceLink(existing);
    }

    ++m_linkCounter;
    auto *link = new DDeviceKeyboardLink(m_linkCounter);
    connect(link, SIGNAL(sigCustomEventChangProfile(int)), this, SLOT(onCustomEventChangProfile(int)));
    connect(link, SIGNAL(sigMouseTriggeredDPIkey()), this, SLOT(onMouseTriggeredDPIkey()));
    connect(link, SIGNAL(sigMouseActivatesSniperKey(bool)), this, SLOT(onMouseActivatesSniperKey(bool)));
    connect(link, SIGNAL(sigRuningOnboard0x19Cmd()), this, SLOT(onRuningOnboard0x19Cmd()));
    connect(link, SIGNAL(sigRuningOnboard0x18Cmd()), this, SLOT(onRuningOnboard0x18Cmd()));
    connect(link, SIGNAL(sigRuningMouse0x47Cmd()), this, SLOT(onRuningMouse0x47Cmd()));

    if (m_upgradeRelink && m_upgradeHidPath == path) {
        // Keeps the device's profile folder while its serial is not answered.
        m_upgradeRelink = false;
        link->setDeviceSN(m_upgradeSN);
    }

    // Stored before the wait, so a removal during the wait finds and ends it.
    m_deviceLinkMap.insert(path, link);
    link->openHidDevice(info);
    QPointer<DDeviceKeyboardLink> guard(link);
    if (!waitForLinkReady(link) || !guard)
        return;

    // The page's own profile path stays the selected device's: a device that
    // is only added must not redirect the selected one's profile writes.
    link->setXmlInterface(m_xml, profileFilePathOf(hidNameOf(info), link->getDeviceSN()));
}

QString DDevicePage::profileFilePathOf(const QString &hidName, const QString &serial)
{
    return DDataManager::getInstance()->getUserConfigDir() + QLatin1Char('/') + hidName + QLatin1Char('/') + serial
        + QLatin1Char('/') + QLatin1String(kProfileFileName);
}

bool DDevicePage::waitForLinkReady(DDeviceKeyboardLink *link)
{
    QPointer<DDeviceKeyboardLink> guard(link);
    if (!guard || guard->isLightTypeReady())
        return bool(guard);
    // An event loop, not a sleep: input reports, device notices and clicks
    // go on being handled while the link gets ready.
    m_waitTimer.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kReadyPollMs);
    connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (!guard || guard->isLightTypeReady() || m_waitTimer.elapsed() >= linkReadyWaitMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    return bool(guard);
}

void DDevicePage::releaseDeviceLink(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    MainHidInterFace *hid = link->getHidInterface();
    if (m_currentLink == link) {
        m_currentLink = nullptr;
        m_currentHid = nullptr;
    }
    if (hid) {
        if (m_currentHid == hid)
            m_currentHid = nullptr;
        if (m_lightDealMain->hidInterface() == hid)
            m_lightDealMain->setHidInterface(nullptr);
        if (m_mouseLightDealMain->hidInterface() == hid)
            m_mouseLightDealMain->setHidInterface(nullptr);
        if (m_performancePage->getHid() == hid)
            m_performancePage->setDeviceAndStore(nullptr, m_xml);
    }
    link->disconnect(this);
    // The link owns its transport; deleting it closes the device and waits
    // for the transport thread.
    delete link;
}

void DDevicePage::showFirstDevice()
{
    if (m_deviceInfoList.isEmpty() || m_deviceItems.isEmpty()) {
        m_form->stackedWidget_KeyboardArea->setCurrentWidget(m_form->page_TipShow);
        return;
    }
    if (m_deviceViewShown)
        return;
    m_deviceViewShown = true;
    m_deviceSelected = true;
    m_form->stackedWidget_KeyboardArea->setCurrentWidget(m_form->page_KeyboardShow);

    ++m_busyDepth;
    m_currentItem = m_deviceItems.first();
    for (DDeviceListItem *item : qAsConst(m_deviceItems))
        item->setMarkerVisible(item == m_currentItem);
    deleteDeviceViews();

    const QString model = m_currentItem->getHidName();
    if (m_currentItem->getType() == 0)
        createKeyboardView(model);
    else if (m_currentItem->getType() == 1)
        createMouseViews(model);

    m_form->pushButton_Custom->setChecked(true);
    m_form->label_ProductName->setText(m_currentItem->getProductName());
    m_form->label_DeviceName->setText(m_currentItem->getDeviceName());

    const QString path = m_currentItem->getHidPath();
    m_currentDeviceInfo = hidStructInfo();
    m_currentDeviceInfo = m_deviceInfoMap.value(path);
    m_currentLink = m_deviceLinkMap.value(path);
    m_currentHid = m_currentLink ? m_currentLink->getHidInterface() : nullptr;
    // The transport's light-frame gate needs the kind from the first selection on.
    if (m_currentHid)
        m_currentHid->setDeviceType(m_currentDeviceInfo.type);

    onInitLoadHid(model, 0);
    on_pushButton_CloseKeyCustom_clicked();
    --m_busyDepth;
    runPendingWork();
}

void DDevicePage::deleteDeviceViews()
{
    if (m_keyboardView) {
        if (m_currentKeyButton)
            m_currentKeyButton = nullptr;
        delete m_keyboardView;
        m_keyboardView = nullptr;
    }
    delete m_mousePage;
    m_mousePage = nullptr;
    delete m_mouseLightPage;
    m_mouseLightPage = nullptr;
}

void DDevicePage::createKeyboardView(const QString &model)
{
    m_keyboardView = new keyboardPage(m_form->hidDeviceShowFrame);
    m_form->horizontalLayout_17->addWidget(m_keyboardView);
    connect(m_keyboardView, SIGNAL(sigKeyboardAlreadyLoad()), this, SLOT(onKeyboardAlreadyLoad_Over()));
    connect(m_keyboardView, SIGNAL(sigUpdateCustomLight()), this, SLOT(onUpdateCustomLight()));
    connect(m_keyboardView, SIGNAL(sigKeyboardClicked(int, QString)), this, SLOT(onKeyboardClicked(int, QString)));
    m_keyboardView->setModel(model);
}

void DDevicePage::createMouseViews(const QString &model)
{
    m_mousePage = new DMousePage(model, m_form->hidDeviceShowFrame);
    connect(m_mousePage, SIGNAL(sigMouseButtonClicked(int)), this, SLOT(onMouseButtonClicked(int)));
    connect(m_mousePage, SIGNAL(sigMouseInfoAlreadyLoad()), this, SLOT(onMouseInfoAlreadyLoad()));
    m_form->horizontalLayout_17->addWidget(m_mousePage);
    m_mousePage->setKeyNameMap(m_keyNameMap);
    m_mousePage->setXmlInterface(m_xml);
    m_mousePage->loadMouseInfo(model);

    m_mouseLightPage = new DMouseLightPage(model, m_form->mouseLightFrame);
    connect(m_mouseLightPage, SIGNAL(sigScrollLinkStatus(int)), this, SLOT(onScrollLinkStatus(int)));
    connect(m_mouseLightPage, SIGNAL(sigLogoLinkStatus(int)), this, SLOT(onLogoLinkStatus(int)));
    connect(m_mouseLightPage, SIGNAL(sigSelectMouseLightType(int)), this, SLOT(onSelectMouseLightType(int)));
    m_form->horizontalLayout_31->addWidget(m_mouseLightPage);
    m_mouseLightPage->loadMouseInfo(model);
}

void DDevicePage::setUiUpdates(int kind, bool enabled)
{
    if (kind == 0)
        m_lightDealMain->setUiUpdateEnabled(enabled);
    else if (kind == 1)
        m_mouseLightDealMain->setUiUpdateEnabled(enabled);
}

void DDevicePage::buildDeviceView(const hidStructInfo &info)
{
    if (!m_currentItem) {
        deleteDeviceViews();
    } else if (m_currentItem->getType() != info.type) {
        m_mouseLightDealMain->setLightSynchronize(false);
        if (info.type == 0) {
            delete m_mousePage;
            m_mousePage = nullptr;
            delete m_mouseLightPage;
            m_mouseLightPage = nullptr;
            m_lightDealMain->setUiUpdateEnabled(true);
            m_mouseLightDealMain->setUiUpdateEnabled(false);
        } else {
            delete m_keyboardView;
            m_keyboardView = nullptr;
            m_lightDealMain->setUiUpdateEnabled(false);
            m_mouseLightDealMain->setUiUpdateEnabled(true);
        }
        // Views of a third kind (none today) must not survive a change either.
        deleteDeviceViews();
    } else if (info.type == 0) {
        m_lightDealMain->setLightSynchronize(false);
        delete m_keyboardView;
        m_keyboardView = nullptr;
    } else {
        m_mouseLightDealMain->setLightSynchronize(false);
        deleteDeviceViews();
    }

    const QString model = hidNameOf(info);
    if (info.type == 0)
        createKeyboardView(model);
    else if (info.type == 1)
        createMouseViews(model);
    if (!m_currentItem) {
        setUiUpdates(info.type, true);
        setUiUpdates(info.type == 0 ? 1 : 0, false);
    }

    m_currentDeviceInfo = info;
    m_currentLink = m_deviceLinkMap.value(hidPathOf(info));
    m_currentHid = m_currentLink ? m_currentLink->getHidInterface() : nullptr;
    if (m_currentHid)
        m_currentHid->setDeviceType(info.type);
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (m_busyDepth > 0) {
        // Another device is being loaded or a change applied; the newest
        // choice follows once that is done.
        m_pendingSelection = hidPath;
        m_pendingSelectionFrom = 1;
        return;
    }
    selectFromHomePage(hidPath);
}

void DDevicePage::selectFromHomePage(const QString &hidPath)
{
    DDeviceListItem *item = m_deviceItemMap.value(hidPath);
    if (!item || item == m_currentItem)
        return;
    m_isKeyboardLightView = false;
    if (!m_deviceSelected) {
        m_currentItem = nullptr;
        m_deviceSelected = true;
        m_deviceViewShown = true;
    }
    selectDevice(item, 1);
}

void DDevicePage::onDeviceItemPressed()
{
    auto *item = qobject_cast<DDeviceListItem *>(sender());
    if (!item || m_deviceItemMap.value(item->getHidPath()) != item || item == m_currentItem)
        return;
    if (m_busyDepth > 0) {
        m_pendingSelection = item->getHidPath();
        m_pendingSelectionFrom = 2;
        return;
    }
    selectDevice(item, 2);
}

void DDevicePage::selectDevice(DDeviceListItem *item, int connectFrom)
{
    if (item == m_currentItem)
        return;
    ++m_busyDepth;
    const QString path = item->getHidPath();
    const int kind = item->getType();
    setUiUpdates(kind, false);
    if (connectFrom == 2) {
        clearLightChangedStatus();
        m_isKeyboardLightView = false;
    }
    for (DDeviceListItem *entry : qAsConst(m_deviceItems))
        entry->setMarkerVisible(entry == item);
    if (m_currentKeyButton) {
        m_currentKeyButton->setSelectStatus(false, true);
        m_currentKeyButton = nullptr;
    }

    buildDeviceView(m_deviceInfoMap.value(path));
    m_currentItem = item;
    m_form->stackedWidget_KeyboardArea->setCurrentWidget(m_form->page_KeyboardShow);
    onInitLoadHid(item->getHidName(), connectFrom);

    on_pushButton_CloseKeyCustom_clicked();
    m_form->pushButton_Custom->setChecked(true);
    if (m_currentItem) {
        m_form->label_ProductName->setText(m_currentItem->getProductName());
        m_form->label_DeviceName->setText(m_currentItem->getDeviceName());
    }
    setUiUpdates(kind, true);
    --m_busyDepth;
    runPendingWork();
}

// The least of the load a selection needs: the link ready and the serial
// known. The profile load completes it.
void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    qDebug().noquote() << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                          "--------------------------------- 001 connectFrom:"
                       << connectFrom;
    if (m_currentLink && !waitForLinkReady(m_currentLink))
        m_currentLink = nullptr;
    qDebug().noquote() << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                          "--------------------------------- 002";
    // Members are read again: the wait may have let a removal through.
    m_currentHid = m_currentLink ? m_currentLink->getHidInterface() : nullptr;
    m_currentDeviceSnInfo = m_currentHid ? m_currentHid->getDeviceSN() : QString();
    if (m_currentDeviceSnInfo.isEmpty()) {
        m_currentHid = nullptr;
        return;
    }
    qDebug().noquote() << "------------------------- onInitLoadHid m_currentDeviceSnInfo:" << m_currentDeviceSnInfo;
    m_profileFilePath = profileFilePathOf(strHidName, m_currentDeviceSnInfo);
}

bool DDevicePage::hasEnumeratedKind(int kind) const
{
    for (const QString &path : m_enumeratedHidPaths) {
        if (m_deviceInfoMap.value(path).type == kind)
            return true;
    }
    return false;
}

void DDevicePage::updateDeviceConnection(bool arrived, const QString &)
{
    if (m_busyDepth > 0) {
        m_pendingConnectionChange = true;
        return;
    }
    ++m_busyDepth;
    if (arrived)
        applyDeviceArrival();
    else
        applyDeviceRemoval();
    --m_busyDepth;
    runPendingWork();
}

void DDevicePage::applyDeviceArrival()
{
    qDebug().noquote() << "------------------------------------------ ****************************** Keyboard [ "
                          "Insert ] ****************************** --------------------------------------------";
    // The one device came back under a path that still has its entry: link
    // it again and select it. A path without an entry takes the general way.
    if (m_enumeratedHidPaths.size() == 1 && m_deviceItemMap.contains(m_enumeratedHidPaths.first())) {
        const QString path = m_enumeratedHidPaths.first();
        m_isKeyboardLightView = false;
        // A new index tells a new link (a new one may reuse the old one's address).
        const int linksBefore = m_linkCounter;
        createDeviceLink(m_deviceInfoMap.value(path));
        DDeviceListItem *item = m_deviceItemMap.value(path);
        DDeviceKeyboardLink *after = m_deviceLinkMap.value(path);
        if (item && item == m_currentItem && m_linkCounter != linksBefore) {
            // The selected device got a new link: the page loads it again on
            // that link instead of keeping the closed one.
            m_currentLink = after;
            m_currentHid = after ? after->getHidInterface() : nullptr;
            if (m_currentHid)
                m_currentHid->setDeviceType(m_currentDeviceInfo.type);
            onInitLoadHid(item->getHidName(), 1);
        }
        selectFromHomePage(path);
        return;
    }

    QString path;
    for (const QString &candidate : qAsConst(m_enumeratedHidPaths)) {
        if (!m_shownHidPaths.contains(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty())
        return;
    m_shownHidPaths.append(path);
    qDebug().noquote() << "------------------------------------------ InsertHidPath FindHidPath:" + path;

    const hidStructInfo info = m_deviceInfoMap.value(path);
    DDeviceListItem *item = createDeviceItem(info);
    item->applyTheme();
    m_deviceItemMap.insert(path, item);
    m_deviceInfoMap.insert(path, info);
    createDeviceLink(info);
    // The wait may have let a removal of this very device through.
    if (!m_deviceItemMap.contains(path))
        return;

    if (!m_currentItem || m_currentItem->getType() != info.type)
        selectFromHomePage(path);
}

void DDevicePage::removeDeviceEntry(const QString &hidPath)
{
    DDeviceListItem *item = m_deviceItemMap.value(hidPath);
    if (item) {
        m_deviceItems.removeAll(item);
        if (m_currentItem == item)
            m_currentItem = nullptr;
        for (int n = m_deviceListLayout->count() - 1; n >= 0; --n) {
            if (m_deviceListLayout->itemAt(n)->widget() == item) {
                delete m_deviceListLayout->takeAt(n);
                break;
            }
        }
        item->setParent(nullptr);
        item->deleteLater();
    }
    m_deviceItemMap.remove(hidPath);
    m_deviceInfoMap.remove(hidPath);
    // A removed device's transport is closed and its thread stopped.
    releaseDeviceLink(m_deviceLinkMap.take(hidPath));
    if (m_deviceItemMap.isEmpty()) {
        m_deviceListBuilt = false;
        m_deviceViewShown = false;
    }
}

void DDevicePage::applyDeviceRemoval()
{
    qDebug().noquote() << "------------------------------------------ ****************************** Keyboard [ "
                          "OutPut ] ****************************** --------------------------------------------";
    QString path;
    for (const QString &candidate : qAsConst(m_shownHidPaths)) {
        if (!m_enumeratedHidPaths.contains(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty())
        return;
    m_shownHidPaths.removeAll(path);
    qDebug().noquote() << "------------------------------------------OutPutHidPath FindHidPath:" + path;

    if (m_keyboardView)
        m_keyboardView->hideKeyTips();

    DDeviceListItem *removed = m_deviceItemMap.value(path);
    if (removed && removed == m_currentItem) {
        m_isKeyboardLightView = false;
        on_pushButton_CloseKeyCustom_clicked();
        on_pushButton_CloseLedCustom_clicked();
        stopDeviceLighting();
        const int kind = removed->getType();
        removeDeviceEntry(path);

        if (!m_enumeratedHidPaths.isEmpty()) {
            QString next;
            for (const QString &candidate : qAsConst(m_enumeratedHidPaths)) {
                if (m_deviceItemMap.contains(candidate) && m_deviceInfoMap.value(candidate).type == kind) {
                    next = candidate;
                    break;
                }
            }
            for (const QString &candidate : qAsConst(m_enumeratedHidPaths)) {
                if (next.isEmpty() && m_deviceItemMap.contains(candidate))
                    next = candidate;
            }
            if (!next.isEmpty())
                selectFromHomePage(next);
        } else {
            m_currentHid = nullptr;
            m_currentLink = nullptr;
            m_deviceInfoList.clear();
            m_form->label_currentProfileName->setText(tr("Profile 1"));
            m_form->stackedWidget_KeyboardArea->setCurrentWidget(m_form->page_TipShow);
        }
        return;
    }

    const int kind = removed ? removed->getType() : m_deviceInfoMap.value(path).type;
    removeDeviceEntry(path);
    if (!hasEnumeratedKind(kind))
        stopEngineOfKind(kind);
}

void DDevicePage::stopEngineOfKind(int kind)
{
    if (kind == 0) {
        m_lightDealMain->stopAllThread();
        m_lightDealMain->setMusicalRhythmStatus(false);
        m_lightDealMain->setLightSynchronize(false);
    } else if (kind == 1) {
        m_mouseLightDealMain->stopAllThread();
        m_mouseLightDealMain->setLightSynchronize(false);
    }
}

void DDevicePage::stopDeviceLighting()
{
    m_form->checkBox_LightSynchronize->setChecked(false);
    m_lightDealMain->stopAllThread();
    m_lightDealMain->setMusicalRhythmStatus(false);
    m_mouseLightDealMain->stopAllThread();
    if (m_currentDeviceInfo.type == 0)
        m_lightDealMain->setLightSynchronize(false);
    else if (m_currentDeviceInfo.type == 1)
        m_mouseLightDealMain->setLightSynchronize(false);
}

// ---------------------------------------------------------------------------
// Navigation and small slots

// The view switch comes with the page's navigation; until then it changes nothing.
void DDevicePage::onCurIndexChangedMainPage(int) {}
// The tool-area switch comes with the page's navigation; until then it changes nothing.
void DDevicePage::onCurIndexChangedOperate(int) {}

void DDevicePage::on_pushButton_CloseKeyCustom_clicked()
{
    m_form->frame_Custom->hide();
    if (m_currentDeviceInfo.type == 0) {
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_Performance);
        m_form->pushButton_Performance->setChecked(true);
    } else if (m_currentDeviceInfo.type == 1) {
        m_form->stackedWidget_Tool->setCurrentWidget(m_form->page_MouseDpiConfig);
        m_form->pushButton_MouseDpiConfig->setChecked(true);
    }
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
    m_form->frame_Custom->hide();
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
    m_form->frame_Custom->hide();
}

void DDevicePage::on_pushButton_Test_clicked() {}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    m_keyboardLoaded = true;
    if (m_keyboardView)
        m_keyboardView->hideKeyTips();
}

void DDevicePage::onTipInfoDiaClose()
{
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

void DDevicePage::onSendUpdataColorBuildUp(QList<double>, QList<QColor>) {}
void DDevicePage::onInitColorOver() {}
void DDevicePage::onSendSetKeyboardColorData() {}
void DDevicePage::onSendSetSideColorData() {}
void DDevicePage::onSelectKeyboardLightType(int) {}
void DDevicePage::onSelectSideLightType(int) {}
void DDevicePage::onLightOpenOrCloseType(int) {}
void DDevicePage::onSetLightEffectSuccessful() {}
void DDevicePage::onLightCancelSettings(int) {}
void DDevicePage::onLightConfigHaveChanged(int, int) {}
void DDevicePage::onUpdateCustomLight() {}
void DDevicePage::onCurIndexChanged_LedSelect(int) {}

void DDevicePage::onCurIndexChanged_Led(int)
{
    if (m_mainViewIndex == 1)
        m_lightChanged = true;
}

void DDevicePage::onCurIndexChanged_SideLed(int)
{
    if (m_mainViewIndex == 1)
        m_lightChanged = true;
}

void DDevicePage::onSendLight0x17Cmd() {}

void DDevicePage::onShoudUpdateKeyboard(int) {}
void DDevicePage::onKeyboardAlreadyLoad(int) {}
void DDevicePage::onCustomKeyInfoSaveSuccessful() {}
void DDevicePage::onClickedCancel() {}
void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool) {}
void DDevicePage::onSoftKeyboardClickedKeyReset() {}
void DDevicePage::onResetSoftKeyStatusToDefault(int) {}
void DDevicePage::onKeyboardClicked(int, QString) {}
void DDevicePage::onSoftKeyboardAlreadyLoad() {}
void DDevicePage::onSoftKeyboardClicked(int, QString) {}

void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    m_keyPageKind = selIndex;
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString, QString) {}
void DDevicePage::onHookKeyboardRecviveStreamToDevice(int, int, int) {}

void DDevicePage::onCurIndexChangedSelMode(int) {}
void DDevicePage::onCurIndexChangedOn_board(int) {}
void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString) {}
void DDevicePage::onResetoreCurrentProfile() {}
void DDevicePage::onResetoreMouseCurrentProfile() {}
void DDevicePage::onCustomEventChangProfile(int) {}
void DDevicePage::onRuningOnboard0x19Cmd() {}
void DDevicePage::onRuningOnboard0x18Cmd() {}

void DDevicePage::onMouseDpiInfoSet() {}
void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int) {}
void DDevicePage::onMouseTriggeredDPIkey() {}

void DDevicePage::onMouseActivatesSniperKey(bool active)
{
    m_mouseSniperActive = active;
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_mouseKeyAcked = true;
}

void DDevicePage::onMouseButtonClicked(int buttonCode)
{
    m_currentMouseButton = buttonCode;
}

void DDevicePage::onMouseInfoAlreadyLoad() {}
void DDevicePage::onScrollLinkStatus(int) {}
void DDevicePage::onLogoLinkStatus(int) {}
void DDevicePage::onSelectMouseLightType(int) {}
void DDevicePage::onSelectMouseAroundLightType(int) {}
void DDevicePage::onSelectMouseScrollLightType(int) {}
void DDevicePage::onSelectMouseLogoLightType(int) {}
void DDevicePage::onSendSetMouseColorData(int) {}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int)
{
    if (m_mainViewIndex == 1)
        m_lightChanged = true;
}

// The DPI-to-sensor-code table comes with the mouse settings.
void DDevicePage::initDpiCodeMap() {}
