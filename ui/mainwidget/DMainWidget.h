#pragma once

#include <QPoint>
#include <QPointer>
#include <QThread>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>

#include <atomic>

namespace Ui {
class DMainWidget;
}

class DDevicePage;
class DFirmwareUpgrade;
class DSaveFailureNotice;
class DHomePage;
class DLinkagePage;
class DMacroPage;
class hookKeyRelay;
class DeviceNotifier;
class MainHidInterFace;
class QAction;
class QButtonGroup;
class QMenu;
class QSettings;
class xmlInterface;

// The application's only top-level window: a frameless frame with a title
// bar of page and window buttons over a stack of four pages. Its
// constructor is the program's start-up sequence; afterwards it switches
// pages, follows device arrival and removal, and keeps the tray icon.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    enum ResizeDirection { Up, Down, Left, Right, LeftTop, LeftBottom, RightBottom, RightTop, None };

    // When the devices are enumerated, opened and loaded: within the
    // constructor, or once the window has been painted for the first time
    // (the program itself), so the window comes up before that work.
    enum class DeviceStart { InConstructor, AfterFirstPaint };

    explicit DMainWidget(QWidget *parent = nullptr, DeviceStart deviceStart = DeviceStart::InConstructor);
    ~DMainWidget() override;

    // The window's minimum size for a screen's available geometry.
    static QSize minimumSizeFor(const QSize &availableScreen);
    // The theme name of the background pictures for a theme index.
    // The first supported-device row whose Vid and Pid both occur in the
    // path (case-insensitive); -1 when none.
    static int matchSupportedDevice(const QString &path);
    static bool isBootloaderPath(const QString &path);

    // Tests and the emulated devices hand the window the notifier it is to
    // use instead of the system's; call before constructing the window.
    static void useDeviceNotifier(DeviceNotifier *notifier);

    void applyTheme(int themeIndex);
    void updateCursorRegion(const QPoint &globalPos);
    int resizeDirection() const { return m_resizeDirection; }
    int currentPageIndex() const { return m_curPageIndex; }
    // The device page, with the firmware update that works through it, is
    // made with the window when the devices start in the constructor, else
    // just before the first enumeration or when first asked for.
    DDevicePage *devicePage();
    DHomePage *homePage() const { return m_homePage; }
    // The macro page is made the first time it is opened or asked for.
    DMacroPage *macroPage();
    MainHidInterFace *enumerator() const { return m_mainHidInterface; }
    bool isReEnumerating() const { return m_isReEnumerating; }
    bool firmwareUpgradeCheck(int manual);
    // A tray icon the window can be hidden to and brought back from.
    bool hasTray() const;
    // Shows text in the window's notice that stays until the user closes
    // it (what the start found and could not tell before there was a window).
    void tellUntilSeen(const QString &text);
    DFirmwareUpgrade *firmwareUpgrade();

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);
    void sigFirmwareTransferDue();

public slots:
    void onCurIndexChanged(int selIndex);
    void onHomePageDeviceItemClick(QString hidPath);
    void onSettingsWindowClose();
    void omUpdataAllUI();
    void onUpdateApp();
    void onChangAppTheme(int themeIndex);
    void onQuitApp();
    void on_pushButton_Setting_clicked();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onGetHidListSuccessful();
    void onDeviceArrived(const QString &path);
    void onDeviceRemoved(const QString &path);
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void ontheHidIntoFirmwareUpgrade();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName);
    void onFirmwareUpgradeCheck();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createPages();
    void startDevices();
    void buildMacroPage();
    void buildDevicePage();
    void connectMacroPageToDevicePage();
    void createTrayIcon();
    void createTrayActions();
    void registerDeviceNotify();
    void reEnumerateHidList(int type);
    void runNoticedChange();
    void stopMacroRecording();
    void readDeviceLists();
    void quitNow();
    void stopDeviceThreads();
    bool readUserSetting(const char *key) const;
    static QString timeStamp();
    static QString deviceListPath(const QString &name);

    Ui::DMainWidget *ui;
    std::atomic<bool> m_isReEnumerating{false};
    QPointer<QThread> m_reEnumerateWorker;
    int m_reEnumerateType = 10;
    bool m_firstEnumerationRunning = false;
    // A device notice came while an enumeration ran.
    bool m_changeDuringRun = false;
    QPoint m_dragPosition;
    bool m_isDragging = false;
    bool m_deviceStartDue = false;
    bool m_devicesStarted = false;
    bool m_firstScreenThemed = false;
    int m_themeIndex = 0;
    int m_resizeDirection = None;
    int m_curPageIndex = 10;
    QWidget *m_settingsMask = nullptr;
    MainHidInterFace *m_mainHidInterface = nullptr;
    QByteArray m_macroFilePath;
    xmlInterface *m_xmlInterface = nullptr;
    DSaveFailureNotice *m_saveFailureNotice = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QAction *m_minimizeAction = nullptr;
    QAction *m_maximizeAction = nullptr;
    QAction *m_restoreAction = nullptr;
    QAction *m_quitAction = nullptr;
    QString m_companyName;
    QString m_userConfigIniPath;
    QSettings *m_userSettings = nullptr;
    QButtonGroup *m_pageGroup = nullptr;
    DHomePage *m_homePage = nullptr;
    DDevicePage *m_devicePage = nullptr;
    DMacroPage *m_macroPage = nullptr;
    // Hands captured keys to the device page until the macro page exists.
    hookKeyRelay *m_hookKeyRelay = nullptr;
    // A language change came before the macro page was made.
    bool m_macroPageRetranslate = false;
    DLinkagePage *m_linkagePage = nullptr;
    DeviceNotifier *m_deviceNotifier = nullptr;
    DFirmwareUpgrade *m_firmwareUpgrade = nullptr;
};
