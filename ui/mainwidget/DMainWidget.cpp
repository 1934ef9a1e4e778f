#include "ui/mainwidget/DMainWidget.h"

#include "config/iniSettingsFormat.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/styleSheetColours.h"
#include "ui_DMainWidget.h"

#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/MainHidInterFace.h"
#include "device/bootloaderIds.h"
#include "device/hidFirstEnumeration.h"
#include "platform/HeapTrim.h"
#include "platform/PowerEventMonitor.h"
#include "platform/SystemTray.h"
#include "platform/UdevDeviceNotifier.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDeviceNotifier.h"
#include "ui/firmware/DFirmwareUpgrade.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/homePage/DHomePage.h"
#include "ui/mainwidget/homePage/DLinkagePage.h"
#include "ui/mainwidget/hookKeyRelay.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/DSaveFailureNotice.h"
#include "ui/mainwidget/DStartFiles.h"
#include "ui/mainwidget/DStoredFiles.h"
#include "widgets/KeyboardFocus.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDesktopWidget>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <list>

namespace {

DeviceNotifier *g_nextNotifier = nullptr;

// Pause between a device notification and the enumeration it causes, so the
// system has finished setting the device up.
constexpr int kSettleMs = 300;
constexpr int kBootloaderDelayMs = 1000;
// Devices start this long after the window was made when no paint came.
constexpr int kDeviceStartFallbackMs = 1000;

// A sheet set again on a frame above every page polishes all of them anew,
// though nothing changes.
void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(styleSheetColours::normalise(sheet));
}

} // namespace

void DMainWidget::useDeviceNotifier(DeviceNotifier *notifier)
{
    g_nextNotifier = notifier;
}

DMainWidget::DMainWidget(QWidget *parent, DeviceStart deviceStart)
    : QWidget(parent), ui(new Ui::DMainWidget)
{
    // 1-3: form, frameless window, size and frame handling.
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        setMinimumSize(minimumSizeFor(screen->availableGeometry().size()));
        resize(size().boundedTo(screen->availableGeometry().size()));
    }
    ui->frame_Bg->setMouseTracking(true);
    ui->stackedWidget_Main->setMouseTracking(true);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    // The title bar's buttons are reached with Tab (the pointer does not
    // give them focus).
    for (QPushButton *button : {ui->pushButton_Home, ui->pushButton_Device, ui->pushButton_Macro, ui->pushButton_Linkage,
                                ui->pushButton_Setting, ui->pushButton_Min, ui->pushButton_Max, ui->pushButton_Close})
        button->setFocusPolicy(Qt::TabFocus);
    // The logo does nothing when clicked: no stop for Tab.
    ui->pushButton->setFocusPolicy(Qt::NoFocus);
    ui->frame_Main->installEventFilter(this);

    // 4: data manager and the first log line.
    DDataManager *dm = DDataManager::getInstance();
    dm->writeLog(QStringLiteral("********************--------------------Into DMainWidget INIT:") + timeStamp());
    ui->pushButton_Linkage->hide();

    // 5: built-in default configuration.
    QSettings defaults(QString::fromLatin1(DDataManager::defaultConfigPath), QSettings::IniFormat);
    defaults.setIniCodec(QTextCodec::codecForName("UTF-8"));
    dm->setUseLocalFont(defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    m_companyName = QStringLiteral("CompanyName");
    if (defaults.contains(QStringLiteral("CompanyName/ComName")))
        m_companyName = defaults.value(QStringLiteral("CompanyName/ComName")).toString();
    setWindowTitle(m_companyName);
    ui->label_AppName->setText(m_companyName);
    QFont nameFont = dm->getFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(QStringLiteral(":/images/zandroLogo.png")));
    setWindowIcon(QIcon(QStringLiteral(":/images/zandroLogo.png")));

    // What saves cut short left behind goes before anything is read.
    DStartFiles::clearLeftovers(dm->getAppDataDir());

    // 6: the macro file and the store every page shares.
    m_macroFilePath = (dm->getUserConfigDir() + QStringLiteral("/zandroMacro.xml")).toLocal8Bit();
    m_xmlInterface = new xmlInterface(this);
    m_saveFailureNotice = new DSaveFailureNotice(this);
    const DStoredFiles::Tell tellUntilSeen = [this](const QString &text) { m_saveFailureNotice->tellUntilSeen(text); };
    DStartFiles::makeMacroFile(*m_xmlInterface, QString::fromLocal8Bit(m_macroFilePath), tellUntilSeen);

    // 7-8: device model list and supported-device list.
    readDeviceLists();

    // 9-11: first-run settings, tray, device notifications.
    m_userConfigIniPath = DDataManager::settingsFilePath(dm->getUserConfigDir());
    m_userSettings = new QSettings(m_userConfigIniPath, iniSettingsFormat::format(), this);
    DStartFiles::writeFirstRunSettings(*m_userSettings, m_userConfigIniPath, tellUntilSeen);
    createTrayIcon();
    registerDeviceNotify();
    // The window's own theme before the pages go in: the same sheets set on
    // its frames once the pages are in would polish every page again.
    m_themeIndex = m_userSettings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt();
    applyTheme(m_themeIndex);

    // 12-13: page buttons and pages.
    m_pageGroup = new QButtonGroup(this);
    m_pageGroup->addButton(ui->pushButton_Home, 10);
    m_pageGroup->addButton(ui->pushButton_Device, 11);
    m_pageGroup->addButton(ui->pushButton_Macro, 12);
    m_pageGroup->addButton(ui->pushButton_Linkage, 13);
    ui->pushButton_Home->setChecked(true);
    connect(m_pageGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &DMainWidget::onCurIndexChanged);
    createPages();

    // 14: the enumeration-only transport.
    m_mainHidInterface = new MainHidInterFace(0, QStringLiteral("mainThread"), nullptr);
    connect(m_mainHidInterface, &MainHidInterFace::sigGetHidListSuccessful, this,
            &DMainWidget::onGetHidListSuccessful, Qt::AutoConnection);

    if (deviceStart == DeviceStart::InConstructor) {
        buildDevicePage();
        startDevices();
        return;
    }
    // The pages of the first screen get their theme before it is shown; the
    // device page gets it once its devices are loaded, as before, since the
    // mouse's DPI levels are sent again from it.
    qDebug().noquote() << "------------------------selThemeIndex:" << m_themeIndex;
    m_homePage->applyTheme();
    if (m_macroPage)
        m_macroPage->applyTheme();
    m_firstScreenThemed = true;
    // The first paint starts the devices; a window that is never painted
    // (started hidden, or minimized by the window manager) starts them a
    // little later all the same.
    m_deviceStartDue = true;
    QTimer::singleShot(kDeviceStartFallbackMs, this, &DMainWidget::startDevices);
}

// 14-17: the first enumeration (which opens and loads every device), device
// changes, the last log line and the pages' theme. The enumeration
// runs on a worker while this thread's events flow (a silent device takes a
// quarter second); its result slot still runs before the call returns.
void DMainWidget::startDevices()
{
    if (m_devicesStarted)
        return;
    m_devicesStarted = true;
    m_deviceStartDue = false;
    buildDevicePage();
    // Notices are heard from the start; one that comes while the first
    // enumeration runs is followed by a run of its own once it is done.
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this, &DMainWidget::onHidDeviceConnectChanging_Remove);
    m_firstEnumerationRunning = true;
    runFirstHidEnumeration(m_mainHidInterface);
    m_firstEnumerationRunning = false;
    runNoticedChange();

    DDataManager::getInstance()->writeLog(QStringLiteral("********************--------------------END DMainWidget INIT:")
                                          + timeStamp());
    if (m_firstScreenThemed)
        devicePage()->applyTheme();
    else
        onChangAppTheme(m_themeIndex);
    // What start-up built and dropped goes back to the system once the
    // first screen and the devices are in place.
    QTimer::singleShot(0, this, [] { HeapTrim::releaseFree(); });
}

DMainWidget::~DMainWidget()
{
    stopDeviceThreads();
    // The tray menu has no widget parent (it must not close with the
    // window), so it goes with the window object.
    delete m_trayMenu;
    delete ui;
}

// Ends every thread that works for the devices (transports, light pacing,
// macro players, a firmware transfer, a re-enumeration) and waits for each,
// through the owners' own teardown. Run before the process exits too: the
// exit tears down objects those threads still use.
void DMainWidget::stopDeviceThreads()
{
    // A re-enumeration still running uses the enumerator; it goes after it.
    if (m_reEnumerateWorker)
        m_reEnumerateWorker->wait();
    // So does a firmware transfer, and the device page that it works with.
    delete m_firmwareUpgrade;
    m_firmwareUpgrade = nullptr;
    // The links (each with its transport and macro player) and the light
    // engines with their pacing threads.
    delete m_devicePage;
    m_devicePage = nullptr;
    delete m_mainHidInterface;
    m_mainHidInterface = nullptr;
}

QString DMainWidget::timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}

QSize DMainWidget::minimumSizeFor(const QSize &availableScreen)
{
    if (availableScreen.width() > 1920 || availableScreen.height() > 1080)
        return QSize(1550, 850);
    // A scaled display (150 % makes 1920x1080 a 1280x720 desktop, less its
    // panels) may have less room than that: the window never asks for more
    // than the screen has.
    const QSize minimum(1280, 715);
    return availableScreen.isValid() ? minimum.boundedTo(availableScreen) : minimum;
}

// The device lists come from beside the program when the user configuration
// is switched on, otherwise straight from the resource.
QString DMainWidget::deviceListPath(const QString &name)
{
    if (DDataManager::getInstance()->isUserConfig())
        return DDataManager::getInstance()->getAppDirPath() + QStringLiteral("/configDir/") + name;
    return DDataManager::resourceTablePath(name);
}

void DMainWidget::readDeviceLists()
{
    DDataManager *dm = DDataManager::getInstance();
    {
        std::list<hidListInfo> rows;
        m_xmlInterface->GetHidList(deviceListPath(QStringLiteral("hidList.xml")).toLocal8Bit().toStdString(), &rows);
        QStringList models;
        QMap<QString, QString> likeNames;
        QMap<QString, QString> productNames;
        QMap<QString, int> keyNums;
        QMap<QString, hidListInfo> infos;
        for (const hidListInfo &row : rows) {
            const QString model = fixedTextRead(row.hidName);
            models << model;
            likeNames.insert(model, fixedTextRead(row.likeName));
            productNames.insert(model, fixedTextRead(row.productName));
            keyNums.insert(model, row.keyNum);
            infos.insert(model, row);
        }
        dm->setModelNameList(models);
        dm->setLikeNameMap(likeNames);
        dm->setProductNameMap(productNames);
        dm->setKeyNumMap(keyNums);
        dm->setHidListInfoMap(infos);
    }
    {
        std::list<hidSupportInfo> rows;
        m_xmlInterface->GetHidSupportList(deviceListPath(QStringLiteral("hidListSupport.xml")).toLocal8Bit().toStdString(),
                                          &rows);
        dm->setSupportList(QList<hidSupportInfo>(rows.begin(), rows.end()));
    }
    qDebug().noquote() << "---------------------------- *** Get supportHid Over *** --------------------------------";
}

void DMainWidget::createPages()
{
    m_homePage = new DHomePage(ui->page_Home);
    ui->page_Home->layout()->addWidget(m_homePage);
    connect(m_homePage, &DHomePage::sigHomePage, this, &DMainWidget::onHomePageDeviceItemClick);
    // No device yet.
    m_homePage->updateDeviceList({});

    m_linkagePage = new DLinkagePage(ui->page_Linkage);
    ui->page_Linkage->layout()->addWidget(m_linkagePage);
}

DDevicePage *DMainWidget::devicePage()
{
    buildDevicePage();
    return m_devicePage;
}

DFirmwareUpgrade *DMainWidget::firmwareUpgrade()
{
    buildDevicePage();
    return m_firmwareUpgrade;
}

// The device page is the largest part of the window and shows nothing
// until the devices are enumerated, so the program makes it after the first
// paint, just before the enumeration that fills it.
void DMainWidget::buildDevicePage()
{
    if (m_devicePage)
        return;
    m_devicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(m_devicePage);
    m_devicePage->setMacroFile(m_macroFilePath.constData(), m_xmlInterface);
    connect(m_devicePage, &DDevicePage::sigHidDeviceListUpdate, m_homePage, &DHomePage::sigHidDeviceListUpdateHome);
    connect(m_homePage, &DHomePage::sigHomePage, m_devicePage, &DDevicePage::sigHomePageDeviceItemClicked);
    connect(m_devicePage, &DDevicePage::sigTellUser, m_saveFailureNotice, &DSaveFailureNotice::tellUntilSeen);
    connect(m_devicePage, &DDevicePage::sigTellWhileOwed, m_saveFailureNotice, &DSaveFailureNotice::tellWhileOwed);
    if (m_macroPage) {
        connectMacroPageToDevicePage();
    } else {
        // Made after the device page's hook objects, so the captured keys
        // reach it until the macro page takes them over.
        m_hookKeyRelay = new hookKeyRelay(this);
        connect(m_hookKeyRelay, &hookKeyRelay::sigHookKeyboardRecviveStream, m_devicePage,
                &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
    }
    m_devicePage->setMainWidget(this);
    m_firmwareUpgrade = new DFirmwareUpgrade(this, m_devicePage, m_mainHidInterface);
}

void DMainWidget::connectMacroPageToDevicePage()
{
    connect(m_macroPage, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
            &DDevicePage::sigMacroListHaveChangedSendToDevice);
    connect(m_macroPage, &DMacroPage::sigHookKeyboardRecviveStream, m_devicePage,
            &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
}

DMacroPage *DMainWidget::macroPage()
{
    if (!m_macroPage)
        buildMacroPage();
    return m_macroPage;
}

// Made on first use: until the user opens it the page has nothing to show,
// record or send, and its forms and sheets are a large part of the window.
void DMainWidget::buildMacroPage()
{
    m_macroPage = new DMacroPage;
    // The page's hook object, made last, now takes the captured keys.
    delete m_hookKeyRelay;
    m_hookKeyRelay = nullptr;
    m_macroPage->setMacroFile(QString::fromLocal8Bit(m_macroFilePath), m_xmlInterface);
    if (m_devicePage)
        connectMacroPageToDevicePage();
    // Themed before it joins the shown window, as when it was made with the
    // window: themed inside a shown window, its panel frames keep the frame
    // widths of the native style and the panels lay out a pixel apart.
    m_macroPage->applyTheme();
    if (m_macroPageRetranslate)
        m_macroPage->retranslate();
    ui->page_Macro->layout()->addWidget(m_macroPage);
}

void DMainWidget::stopMacroRecording()
{
    if (m_macroPage && m_macroPage->isRecording())
        m_macroPage->startOrStopRecord();
}

void DMainWidget::onCurIndexChanged(int selIndex)
{
    if (selIndex == m_curPageIndex)
        return;
    if (devicePage()->getLightChangedStatus()) {
        const int choice = devicePage()->askSaveLightMode();
        if (choice == 0) {
            ui->pushButton_Device->setChecked(true);
            return;
        }
        if (choice == 1) {
            ui->pushButton_Device->setChecked(true);
            devicePage()->saveCurrentLightEffect();
            devicePage()->clearLightChangedStatus();
            return;
        }
        devicePage()->clearLightChangedStatus();
    }
    m_curPageIndex = selIndex;
    if (m_macroPage)
        m_macroPage->setCurrentPage(false);
    stopMacroRecording();
    switch (selIndex) {
    case 10:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Home);
        break;
    case 11:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
        devicePage()->showFirstDevice();
        break;
    case 12:
        macroPage()->setCurrentPage(true);
        m_macroPage->loadKeyboardInfo();
        m_macroPage->loadMacroList();
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Macro);
        break;
    case 13:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Linkage);
        break;
    default:
        break;
    }
}

void DMainWidget::onHomePageDeviceItemClick(QString)
{
    // A card chosen from the keyboard (its ring showing): the keyboard
    // carries on at the device page's first control rather than wherever
    // Qt hands the focus of the hidden card.
    KeyboardFocus *keyboard = KeyboardFocus::instance();
    const bool fromKeyboard = keyboard && keyboard->ring();
    m_curPageIndex = 11;
    ui->pushButton_Device->setChecked(true);
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
    if (fromKeyboard)
        keyboard->focusFirst(ui->page_Device);
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    stopMacroRecording();
    if (!m_settingsMask) {
        m_settingsMask = new QWidget(this, Qt::FramelessWindowHint);
        m_settingsMask->setObjectName(QStringLiteral("widget"));
        m_settingsMask->setAttribute(Qt::WA_StyledBackground);
        m_settingsMask->setStyleSheet(styleSheetColours::normalise(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}")));
    }
    m_settingsMask->resize(size());
    m_settingsMask->raise();
    m_settingsMask->show();
    auto *dialog = new DSettingsDia(this);
    dialog->setFirmwareInfoMap(m_mainHidInterface->getFirmwareInfoMap());
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    connect(dialog, &DSettingsDia::sigTellUntilSeen, m_saveFailureNotice, &DSaveFailureNotice::tellUntilSeen);
    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::WindowModal);
    DFirmwareUpgrade::runDialog(dialog);
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_settingsMask)
        m_settingsMask->hide();
}

void DMainWidget::omUpdataAllUI()
{
    ui->retranslateUi(this);
    setWindowTitle(m_companyName);
    ui->label_AppName->setText(m_companyName);
    m_minimizeAction->setText(tr("Minimize(&N)"));
    m_maximizeAction->setText(tr("Maximize(&X)"));
    m_restoreAction->setText(tr("Revert(&R)"));
    m_quitAction->setText(tr("Quit(&Q)"));
    devicePage()->retranslate();
    if (m_macroPage)
        m_macroPage->retranslate();
    else
        m_macroPageRetranslate = true;
    m_homePage->retranslate();
}

void DMainWidget::onUpdateApp()
{
}

void DMainWidget::onChangAppTheme(int themeIndex)
{
    qDebug().noquote() << "------------------------selThemeIndex:" << themeIndex;
    applyTheme(themeIndex);
    m_homePage->applyTheme();
    if (m_macroPage)
        m_macroPage->applyTheme();
    devicePage()->applyTheme();
}

void DMainWidget::applyTheme(int themeIndex)
{
    DDataManager *dm = DDataManager::getInstance();
    const themeColorInfo theme = dm->getThemeColor();
    KeyboardFocus::instance()->setRingColor(themeColorInfo::colourOf(theme.TextCheckedColor));
    m_saveFailureNotice->lastingNotice()->setColours(themeColorInfo::colourOf(theme.TextCheckedColor),
                                                     themeColorInfo::colourOf(theme.AllBgColor));
    QSettings defaults(QString::fromLatin1(DDataManager::defaultConfigPath), QSettings::IniFormat);
    defaults.setIniCodec(QTextCodec::codecForName("UTF-8"));
    dm->setUseLocalFont(defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());

    QFont nameFont = dm->getFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    setSheet(ui->label_AppName, QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(theme.TextCheckedColor));

    setSheet(ui->frame_ChangPage,
        QStringLiteral("QPushButton{background-color:transparent; color: rgb(%1); border: none;}"
                       "QPushButton::unchecked{color: rgb(%1); border: none;}"
                       "QPushButton::hover{color: rgb(%2); border: none;}"
                       "QPushButton::pressed{color: rgb(%3); border: none;}"
                       "QPushButton::checked{color: rgb(%3); border-bottom: 3px solid rgb(%3);}")
            .arg(theme.TextDefaultColor, theme.TextHoverColor, theme.TextCheckedColor));
    QFont pageFont = dm->getFont(0);
    pageFont.setPointSize(14);
    for (QPushButton *b : {ui->pushButton_Home, ui->pushButton_Device, ui->pushButton_Macro, ui->pushButton_Linkage})
        b->setFont(pageFont);

    if (dm->isBgImageUsing()) {
        const QString images = dm->getAppDirPath() + QStringLiteral("/images/");
        setSheet(ui->frame_Title, QStringLiteral("QFrame#frame_Title{border-image:url(%1);}")
                                      .arg(images + QStringLiteral("bgImageTitle_%1.png").arg(DDataManager::themeName(themeIndex))));
        setSheet(ui->frame_Main, QStringLiteral("QFrame#frame_Main{border-image:url(%1);}")
                                     .arg(images + QStringLiteral("bgImageMain_%1.png").arg(DDataManager::themeName(themeIndex))));
    } else {
        setSheet(ui->frame_Title,
            QStringLiteral("QFrame#frame_Title{background-color: qlineargradient(spread:pad, x1:0.388273, y1:1, "
                           "x2:0.446909, y2:0, stop:0 rgba(%1, 255), stop:1 rgba(%2, 255));}")
                .arg(theme.MainWidgetTitleColorStart, theme.MainWidgetTitleColorStop));
        setSheet(ui->frame_Bg, QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background-color: rgb(%2);}")
                                   .arg(theme.MainWidgetBorderColor, theme.MainWidgetBgColor));
        setSheet(ui->frame_Main, QStringLiteral("QFrame#frame_Main{background-color:rgb(%1);}").arg(theme.MainWidgetBgColor));
    }
}

bool DMainWidget::readUserSetting(const char *key) const
{
    QSettings settings(m_userConfigIniPath, iniSettingsFormat::format());
    return settings.value(QLatin1String(key), false).toBool();
}

void DMainWidget::quitNow()
{
    DDataManager::getInstance()->writeLog(QStringLiteral("********************--------------------*** Stop collect log:")
                                          + timeStamp());
    close();
    stopDeviceThreads();
    std::exit(0);
}

void DMainWidget::onQuitApp()
{
    quitNow();
}

bool DMainWidget::hasTray() const
{
    return m_trayIcon && SystemTray::instance()->isAvailable();
}

void DMainWidget::tellUntilSeen(const QString &text)
{
    m_saveFailureNotice->tellUntilSeen(text);
}

// Without a tray a hidden window could never be brought back: close quits
// and minimize minimizes, whatever the settings say.
void DMainWidget::on_pushButton_Close_clicked()
{
    stopMacroRecording();
    if (readUserSetting("CloseToTray/isCloseToTray") && hasTray()) {
        hide();
        return;
    }
    quitNow();
}

void DMainWidget::on_pushButton_Min_clicked()
{
    stopMacroRecording();
    if (readUserSetting("MinimizeToTray/isMinimizeToTray") && hasTray())
        hide();
    else
        showMinimized();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    auto sheet = [](const QString &normal, const QString &active) {
        return QStringLiteral("QPushButton{border-image:url(%1);}QPushButton:hover{border-image:url(%2);}"
                              "QPushButton:pressed{border-image:url(%2);}")
            .arg(normal, active);
    };
    if (!isMaximized() && !isFullScreen()) {
        ui->pushButton_Max->setStyleSheet(styleSheetColours::normalise(sheet(QStringLiteral(":/images/mainpage/intoMaxWindowDef.png"),
                                                QStringLiteral(":/images/mainpage/intoMaxWindowSel.png"))));
        showMaximized();
    } else {
        ui->pushButton_Max->setStyleSheet(styleSheetColours::normalise(sheet(QStringLiteral(":/images/mainpage/maxWindowDef.png"),
                                                QStringLiteral(":/images/mainpage/maxWindowSel.png"))));
        showNormal();
        setCursor(Qt::ArrowCursor);
    }
}

void DMainWidget::createTrayActions()
{
    m_minimizeAction = new QAction(tr("Minimize(&N)"), this);
    connect(m_minimizeAction, &QAction::triggered, this, &QWidget::hide);
    m_maximizeAction = new QAction(tr("Maximize(&X)"), this);
    connect(m_maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    m_restoreAction = new QAction(tr("Revert(&R)"), this);
    connect(m_restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    m_quitAction = new QAction(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")), tr("Quit(&Q)"), this);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    m_trayMenu = new QMenu();
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
}

void DMainWidget::createTrayIcon()
{
    createTrayActions();
    if (!SystemTray::instance()->isAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    m_trayIcon->setToolTip(m_companyName);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    if (m_trayIcon)
        m_trayIcon->hide();
    event->accept();
}

void DMainWidget::updateCursorRegion(const QPoint &globalPos)
{
    const QRect r = rect();
    const QPoint tl = mapToGlobal(r.topLeft());
    const QPoint br = mapToGlobal(r.bottomRight());
    const int x = globalPos.x();
    const int y = globalPos.y();
    const bool left = tl.x() <= x && x <= tl.x() + 2;
    const bool right = br.x() - 2 <= x && x <= br.x();
    const bool top = tl.y() <= y && y <= tl.y() + 2;
    const bool bottom = br.y() - 2 <= y && y <= br.y();

    if (left && top) {
        m_resizeDirection = LeftTop;
        setCursor(Qt::SizeFDiagCursor);
    } else if (right && bottom) {
        m_resizeDirection = RightBottom;
        setCursor(Qt::SizeFDiagCursor);
    } else if (left && bottom) {
        m_resizeDirection = LeftBottom;
        setCursor(Qt::SizeBDiagCursor);
    } else if (right && top) {
        m_resizeDirection = RightTop;
        setCursor(Qt::SizeBDiagCursor);
    } else if (left) {
        m_resizeDirection = Left;
        setCursor(Qt::SizeHorCursor);
    } else if (right) {
        m_resizeDirection = Right;
        setCursor(Qt::SizeHorCursor);
    } else if (top) {
        m_resizeDirection = Up;
        setCursor(Qt::SizeVerCursor);
    } else if (bottom) {
        m_resizeDirection = Down;
        setCursor(Qt::SizeVerCursor);
    } else {
        m_resizeDirection = None;
        setCursor(Qt::ArrowCursor);
    }
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    m_isDragging = false;
    if (event->button() == Qt::LeftButton) {
        if (m_resizeDirection != None) {
            grabMouse();
            return;
        }
        const QRect title(ui->frame_Title->mapTo(this, QPoint(0, 0)), ui->frame_Title->size());
        if (title.contains(event->pos())) {
            m_dragPosition = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_isDragging = true;
        }
        return;
    }
    if (event->button() == Qt::RightButton)
        return;
    QWidget::mousePressEvent(event);
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint g = event->globalPos();
    const bool fixedSize = isMaximized() || isFullScreen();
    if (!(event->buttons() & Qt::LeftButton)) {
        updateCursorRegion(g);
    } else if (m_resizeDirection != None && !fixedSize) {
        const QPoint tl = mapToGlobal(rect().topLeft());
        const QPoint br = mapToGlobal(rect().bottomRight());
        QRect r(tl, br);
        switch (m_resizeDirection) {
        case Left:
        case LeftTop:
        case LeftBottom:
            r.setLeft(br.x() - g.x() <= minimumWidth() ? tl.x() : g.x());
            break;
        case Right:
        case RightTop:
        case RightBottom:
            r.setWidth(g.x() - tl.x());
            break;
        default:
            break;
        }
        switch (m_resizeDirection) {
        case Up:
        case LeftTop:
        case RightTop:
            r.setTop(br.y() - g.y() <= minimumHeight() ? tl.y() : g.y());
            break;
        case Down:
        case LeftBottom:
        case RightBottom:
            r.setHeight(g.y() - tl.y());
            break;
        default:
            break;
        }
        setGeometry(r);
    } else if (m_isDragging && !fixedSize) {
        move(g - m_dragPosition);
        event->accept();
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_isDragging = false;
    if (m_resizeDirection != None) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_resizeDirection = None;
    }
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Paint && m_deviceStartDue) {
        // After this paint has reached the screen.
        m_deviceStartDue = false;
        QTimer::singleShot(0, this, &DMainWidget::startDevices);
    }
    if (event->type() == QEvent::Enter && (watched == ui->frame_Title || watched == ui->frame_Main))
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

// Device arrival and removal.

void DMainWidget::registerDeviceNotify()
{
    m_deviceNotifier = g_nextNotifier;
    // The emulated devices tell their own comings and goings.
    if (!m_deviceNotifier && qEnvironmentVariableIsSet("HIDEMU_DEVICES")) {
        if (auto *emulated = dynamic_cast<HidEmuBackend *>(HidBackend::instance()))
            m_deviceNotifier = new HidEmuDeviceNotifier(emulated, this);
    }
    if (!m_deviceNotifier)
        m_deviceNotifier = new UdevDeviceNotifier(this);
    g_nextNotifier = nullptr;
    // A notifier handed in beforehand belongs to the window from now on.
    if (!m_deviceNotifier->parent())
        m_deviceNotifier->setParent(this);
    if (!m_deviceNotifier->start())
        qDebug() << "device notifications are not available; devices plugged in later are not seen";
    connect(m_deviceNotifier, &DeviceNotifier::deviceArrived, this, &DMainWidget::onDeviceArrived);
    connect(m_deviceNotifier, &DeviceNotifier::deviceRemoved, this, &DMainWidget::onDeviceRemoved);

    auto *power = new PowerEventMonitor(this);
    connect(power, &PowerEventMonitor::sleeping, this,
            [] { qDebug().noquote() << "------------------------ Computer is sleep -------------------------"; });
    connect(power, &PowerEventMonitor::resumed, this, [] {
        qDebug().noquote() << "------------------------ Computer is regain consciousness -------------------------";
    });
    power->start();
}

int DMainWidget::matchSupportedDevice(const QString &path)
{
    const QList<hidSupportInfo> rows = DDataManager::getInstance()->getSupportList();
    for (int i = 0; i < rows.size(); ++i) {
        const QString vid = fixedTextRead(rows.at(i).Vid);
        const QString pid = fixedTextRead(rows.at(i).Pid);
        if (path.contains(vid, Qt::CaseInsensitive) && path.contains(pid, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

bool DMainWidget::isBootloaderPath(const QString &path)
{
    return bootloaderIds::matchesPath(path);
}

void DMainWidget::onDeviceArrived(const QString &path)
{
    qDebug().noquote() << "-------------------------- ******** Path:" << path;
    if (matchSupportedDevice(path) >= 0)
        QTimer::singleShot(kSettleMs, this, [this, path] { emit sigHidDeviceConnectChanging_Into(path); });
    if (isBootloaderPath(path)) {
        firmwareUpgrade()->bootloaderArrived();
        QTimer::singleShot(kBootloaderDelayMs, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);
    }
}

void DMainWidget::onDeviceRemoved(const QString &path)
{
    if (matchSupportedDevice(path) >= 0)
        QTimer::singleShot(kSettleMs, this, [this, path] { emit sigHidDeviceConnectChanging_Remove(path); });
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString)
{
    reEnumerateHidList(MainHidInterFace::ListArrived);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString)
{
    reEnumerateHidList(MainHidInterFace::ListLeft);
}

void DMainWidget::reEnumerateHidList(int type)
{
    // Marked busy here, before the worker exists, so a second notification
    // can never start a second enumeration on the same transport object. A
    // notice that finds a run going is kept, not dropped: the device it tells
    // of may have come after the run looked, so one more run follows.
    if (m_firstEnumerationRunning || m_mainHidInterface->isGettingHidList() || m_isReEnumerating.exchange(true)) {
        m_changeDuringRun = true;
        return;
    }
    m_changeDuringRun = false;
    m_reEnumerateType = type;
    MainHidInterFace *enumerator = m_mainHidInterface;
    QThread *worker = QThread::create([enumerator, type] { enumerator->getHidList(type); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    m_reEnumerateWorker = worker;
    worker->start();
}

void DMainWidget::onGetHidListSuccessful()
{
    const QList<hidStructInfo> list = m_mainHidInterface->getHidStructList();
    const QStringList denied = m_mainHidInterface->getAccessDeniedList();
    m_homePage->setAccessDeniedPaths(denied);
    devicePage()->setAccessDeniedPaths(denied);
    const bool built = devicePage()->setDeviceList(list);
    if (!built && m_isReEnumerating) {
        if (m_reEnumerateType == MainHidInterFace::ListArrived)
            devicePage()->updateDeviceConnection(true, QStringLiteral("hidPath"));
        else if (m_reEnumerateType == MainHidInterFace::ListLeft)
            devicePage()->updateDeviceConnection(false, QStringLiteral("hidPath"));
    }
    m_isReEnumerating = false;
    // A device back from its bootloader reports its new version.
    firmwareUpgrade()->showReportedVersions();
    if (DDataManager::getInstance()->isVersionChanged())
        firmwareUpgradeCheck(0);
    runNoticedChange();
}

void DMainWidget::runNoticedChange()
{
    // However many notices came during the run, one more run takes them all in.
    if (m_changeDuringRun && !m_firstEnumerationRunning)
        reEnumerateHidList(MainHidInterFace::ListArrived);
}

// Firmware update: the main window's slots hand over to its collaborator.

bool DMainWidget::firmwareUpgradeCheck(int manual)
{
    return firmwareUpgrade()->firmwareUpgradeCheck(manual);
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    firmwareUpgrade()->onUpdateFirmwareWindowOpen();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    firmwareUpgrade()->onUpdateFirmwareWindowClose();
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    emit sigFirmwareTransferDue();
    firmwareUpgrade()->ontheHidIntoFirmwareUpgrade();
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    firmwareUpgrade()->onStartHidUpgrade(strHidPath, strSN, strHidName);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    qDebug().noquote()
        << "----------------------------- *** Firmware Upgrade Check *** -----------------------------";
    if (firmwareUpgradeCheck(1))
        return;
    if (auto *settings = qobject_cast<DSettingsDia *>(sender()))
        settings->showNoUpgradeableDevices();
}
