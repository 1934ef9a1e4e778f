/*
 * Exercises the main window against an emulated HID backend, a fake device notifier and a fake
 * system tray, using Qt Test slots that run in declaration order. initTestCase points the XDG data
 * and config variables at one temporary home and registers the emulated backend. Every window
 * built here is preceded by a fresh useDeviceNotifier call. The tests share that home's settings
 * file, autostart entry and backend devices, so each one removes what it changes or unplugs what
 * it added. The close button is tested in a child process started with --close-child, so a close
 * that quits ends only that child.
 */
#include "config/DDataManager.h"
#include "damagedFiles.h"
#include "config/LogCollectClass.h"
#include "device/HidBackend.h"
#include "device/MainHidInterFace.h"
#include "platform/AutoStartEntry.h"
#include "platform/FakeDeviceNotifier.h"
#include "platform/FakeSystemTray.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"
#include "widgets/DTipInfoDia.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {

// Created once in initTestCase and kept for the whole run; every later test reads and writes its
// settings and data under it.
QTemporaryDir *g_home = nullptr;

// The copy a damaged file of the user's was set aside as.
QString keptCopyOf(const QString &path)
{
    // Joins the first name asideOf lists for path to path's own folder; callers use it only after
    // checking or waiting for a set-aside copy to exist.
    return QFileInfo(path).dir().filePath(damagedFiles::asideOf(path).value(0));
}

// The window's lasting notice is on screen and says text, among others.
bool lastingNoticeShows(const QWidget &window, const QString &text)
{
    // findChild takes the first lasting notice; false when there is none, when it is hidden, or
    // when text is not one of its texts.
    auto *notice = window.findChild<CbLastingNotice *>();
    return notice && notice->isVisible() && notice->texts().contains(text);
}

// Child mode: a window whose close button is pressed with close-to-tray on
// or off; the process either ends (exit 0) or reports the hidden window.
int runCloseChild(bool closeToTray)
{
    // Runs in a separate process started by closeButton, so it builds its own QApplication and
    // backend instead of using the test object's.
    int argc = 1;
    char name[] = "test_mainwindow";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    HidEmuBackend backend;
    HidBackend::setInstance(&backend);
    // A desktop with a tray, where the setting decides.
    FakeSystemTray tray(true);
    SystemTray::setInstance(&tray);
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    window.show();
    // Written after the window is built, so the click below follows the given value only if the
    // window reads the file when close is pressed.
    QSettings(DDataManager::settingsFilePath(DDataManager::getInstance()->getUserConfigDir()), QSettings::IniFormat)
        .setValue("CloseToTray/isCloseToTray", closeToTray);
    window.findChild<QPushButton *>("pushButton_Close")->click();
    // This returns only 2 or 3, so an exit code of 0 can come only from the close path ending the
    // process itself; closeButton_data expects 3 for the hiding case.
    return window.isVisible() ? 2 : 3; // reached only when the program keeps running
}

} // namespace

// Test slots run in the order declared, and later slots depend on the settings, entry and devices
// that earlier ones leave behind.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstRunSettings();
    void firstRunWithoutAutostartFolder();
    void garbageSettingsFile();
    void minimumSize_data();
    void minimumSize();
    void resizeZones_data();
    void resizeZones();
    void arrivalAndRemoval();
    void bootloaderArrival();
    void refusedDeviceNamesTheFix();
    void refusedBesideListedDevice();
    void pageSwitching();
    void leavingWithChangedLight_data();
    void leavingWithChangedLight();
    void backgroundPictures();
    void closeButton_data();
    void closeButton();
    void trayMenuGoesWithTheWindow();
    void damagedMacroFile_data();
    void damagedMacroFile();
    void damagedProfileToldOnAnyPage();

private:
    // The INI file under DDataManager's user config dir; tests open a new QSettings on it each
    // time so they see what the window wrote.
    QString settingsPath() const
    {
        return DDataManager::settingsFilePath(DDataManager::getInstance()->getUserConfigDir());
    }
    // Registered in initTestCase as the HidBackend instance; devices a test adds stay in it, so
    // the tests unplug them before finishing.
    HidEmuBackend m_backend;
};

void TestMainWindow::initTestCase()
{
    g_home = new QTemporaryDir;
    // Set before any window is built, so the first window in firstRunSettings finds no settings
    // file yet and takes the first-run path.
    qputenv("XDG_DATA_HOME", (g_home->path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (g_home->path() + "/config").toLocal8Bit());
    HidBackend::setInstance(&m_backend);
}

void TestMainWindow::firstRunSettings()
{
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    {
        DMainWidget window;
        QSettings s(settingsPath(), QSettings::IniFormat);
        // The keys are compared as text, so the check needs the string true and not just a value
        // that converts to true.
        for (const char *key : {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"})
            QCOMPARE(s.value(key).toString(), QString("true"));
        // Scoped so this first window is destroyed before the autostart entry file is opened
        // below.
        QCOMPARE(window.windowTitle(), QString("BRAXOLT"));
    }
    AutoStartEntry entry(QCoreApplication::applicationName());
    QFile desktop(entry.filePath());
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QByteArray text = desktop.readAll();
    // The Exec line built by execLine must appear as a whole line, with a newline on both sides;
    // the message prints the whole file on failure.
    QVERIFY2(text.contains("\nExec=" + AutoStartEntry::execLine(QCoreApplication::applicationFilePath(), {"--AutoUp"}).toUtf8()
                           + "\n"),
             text.constData());
    // Also checks the raw text: the --AutoUp argument is the last thing on its line.
    QVERIFY(text.contains(" --AutoUp\n"));
    desktop.close();

    // A later start leaves the user's choices alone.
    QVERIFY(entry.remove());
    QSettings(settingsPath(), QSettings::IniFormat).setValue("AutoStart/isAutoStart", false);
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget second;
    QVERIFY(!entry.exists());
    QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("AutoStart/isAutoStart").toBool(), false);
}

// The folder the autostart entry goes in is a regular file: the first start
// cannot make the entry, so the setting is stored off, the settings dialog
// shows it off, and the user is told where the entry could not go.
void TestMainWindow::firstRunWithoutAutostartFolder()
{
    const QString autostart = qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart";
    // Replaces the autostart folder with a regular file, so writing the entry inside it fails with
    // ENOTDIR.
    QVERIFY(QDir(autostart).removeRecursively());
    QVERIFY(QDir().mkpath(QFileInfo(autostart).path()));
    QVERIFY(writeWholeFile(autostart, "a file where the folder goes\n"));
    // With no settings file, the next window takes the first-run path again.
    QFile::remove(settingsPath());
    const QString entry = AutoStartEntry(QCoreApplication::applicationName()).filePath();
    {
        DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
        DMainWidget window;
        QSettings s(settingsPath(), QSettings::IniFormat);
        QCOMPARE(s.value("AutoStart/isAutoStart").toString(), QString("false"));
        QCOMPARE(s.value("MinimizeToTray/isMinimizeToTray").toString(), QString("true"));
        QCOMPARE(s.value("CloseToTray/isCloseToTray").toString(), QString("true"));
        QVERIFY(!QFileInfo::exists(entry));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(lastingNoticeShows(
            window, "Could not turn on starting with the system: " + entry + " could not be written: "
                        + QString::fromLocal8Bit(std::strerror(ENOTDIR))));
        // Parented to the window but deleted explicitly before the window's scope ends.
        auto *dialog = new DSettingsDia(&window);
        QVERIFY(!dialog->findChild<QCheckBox *>("checkBox_AutoStart")->isChecked());
        delete dialog;
    }
    // Removes the blocking file and the settings so later tests start from a first run with a
    // creatable folder.
    QVERIFY(QFile::remove(autostart));
    QFile::remove(settingsPath());
}

// A settings file of binary junk is set aside byte for byte, the first-run
// defaults take its place (none of its junk comes back as groups), and the
// user is told where the copy went. It was no first start: starting with
// the system stays as the entry is (none), not turned on.
void TestMainWindow::garbageSettingsFile()
{
    const QString path = settingsPath();
    AutoStartEntry entry(QCoreApplication::applicationName());
    // Removed first so the test can show that a damaged settings file is not treated as a first
    // start, which would create the entry.
    QVERIFY(entry.remove());
    // Clears copies set aside by earlier runs so exactly one copy is counted below.
    for (const QString &old : damagedFiles::asideOf(path))
        QFile::remove(QFileInfo(path).dir().filePath(old));
    // A fixed seed of 3000 makes the 3000 junk bytes the same on every run.
    QRandomGenerator random(3000);
    QByteArray garbage(3000, '\0');
    for (char &c : garbage)
        c = char(random.bounded(256));
    QVERIFY(writeWholeFile(path, garbage));

    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    QCOMPARE(damagedFiles::asideOf(path).size(), 1);
    QVERIFY(readWholeFile(keptCopyOf(path)) == garbage);
    const QSettings s(path, QSettings::IniFormat);
    for (const char *key : {"MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"})
        QCOMPARE(s.value(key).toString(), QString("true"));
    QCOMPARE(s.value("AutoStart/isAutoStart").toString(), QString("false"));
    QVERIFY(!entry.exists());
    const QStringList known = {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray",
                               "Theme/selectThemeIndex", "ThemeBgImage/BgImageIsUsing", "oldVersion/VersionInfo",
                               "Language/selectLanguageIndex"};
    // Every key in the rebuilt file must be one of the seven known keys; the message names the
    // first stray key.
    for (const QString &key : s.allKeys())
        QVERIFY2(known.contains(key), qPrintable(key));
    // A file under 400 bytes holds only the defaults and none of the 3000 junk bytes.
    QVERIFY(readWholeFile(path).size() < 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(lastingNoticeShows(window, DSaveOutcome::setAsideText(path, keptCopyOf(path))));
}

void TestMainWindow::minimumSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("minimum");
    // The rows give the rule the window must follow: a screen no larger than 1920x1080 gets
    // 1280x715, a screen larger in either dimension gets 1550x850, and each dimension is capped at
    // the screen's own size.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1280, 715);
    QTest::newRow("1921 wide") << QSize(1921, 1080) << QSize(1550, 850);
    QTest::newRow("1081 high") << QSize(1920, 1081) << QSize(1550, 850);
    QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1280, 715);
    QTest::newRow("2560x1440") << QSize(2560, 1440) << QSize(1550, 850);
    // 1920x1080 at 150 %, less a panel: the window fits what is left.
    QTest::newRow("1280x690 scaled") << QSize(1280, 690) << QSize(1280, 690);
    // Only the width is capped: 1024 replaces 1280, while 715 fits in 768.
    QTest::newRow("1024x768") << QSize(1024, 768) << QSize(1024, 715);
}

void TestMainWindow::minimumSize()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, minimum);
    // minimumSizeFor is a static function, so no window or notifier is needed.
    QCOMPARE(DMainWidget::minimumSizeFor(screen), minimum);
}

void TestMainWindow::resizeZones_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("cursor");
    // The resize band is three pixels deep at each edge: offsets 0 to 2 resize, and offset 3 is
    // already inside.
    QTest::newRow("left edge, outermost") << QPoint(0, 200) << int(DMainWidget::Left) << int(Qt::SizeHorCursor);
    QTest::newRow("left edge, third pixel") << QPoint(2, 200) << int(DMainWidget::Left) << int(Qt::SizeHorCursor);
    QTest::newRow("one pixel further in") << QPoint(3, 200) << int(DMainWidget::None) << int(Qt::ArrowCursor);
    QTest::newRow("top-left corner") << QPoint(2, 2) << int(DMainWidget::LeftTop) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top edge") << QPoint(300, 1) << int(DMainWidget::Up) << int(Qt::SizeVerCursor);
    // With the window at 1300x800, x = -1 becomes 1299, the last column.
    QTest::newRow("right edge") << QPoint(-1, 300) << int(DMainWidget::Right) << int(Qt::SizeHorCursor);
    // (-3,-3) becomes (1297,797), the third pixel in from both the right and bottom edges, so it
    // is a corner.
    QTest::newRow("bottom-right") << QPoint(-3, -3) << int(DMainWidget::RightBottom) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-left") << QPoint(0, -1) << int(DMainWidget::LeftBottom) << int(Qt::SizeBDiagCursor);
    QTest::newRow("top-right") << QPoint(-2, 0) << int(DMainWidget::RightTop) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom edge") << QPoint(400, -2) << int(DMainWidget::Down) << int(Qt::SizeVerCursor);
}

void TestMainWindow::resizeZones()
{
    QFETCH(QPoint, offset);
    QFETCH(int, direction);
    QFETCH(int, cursor);
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    window.resize(1300, 800);
    // Negative offsets count from the last pixel of the right or bottom edge.
    const QPoint local(offset.x() < 0 ? window.width() + offset.x() : offset.x(),
                       offset.y() < 0 ? window.height() + offset.y() : offset.y());
    // updateCursorRegion takes a global point, so the window-local point is mapped first.
    window.updateCursorRegion(window.mapToGlobal(local));
    QCOMPARE(window.resizeDirection(), direction);
    QCOMPARE(int(window.cursor().shape()), cursor);
}

void TestMainWindow::arrivalAndRemoval()
{
    HidEmuDevice *first = m_backend.addDevice(HidEmuFirmware::Keyboard, "VR43RGB");
    auto *notifier = new FakeDeviceNotifier;
    DMainWidget::useDeviceNotifier(notifier);
    DMainWidget window;
    // The first device is listed while the window is being built.
    QCOMPARE(window.devicePage()->getHidList().size(), 1);

    HidEmuDevice *second = m_backend.addDevice(HidEmuFirmware::Keyboard, "H318RGB");
    // The spy is made after construction, so it counts only enumerations set off by the notices
    // below.
    QSignalSpy enumerations(window.enumerator(), &MainHidInterFace::sigGetHidListSuccessful);
    // Upper- and lower-case ids both name the supported device; the second
    // notice comes while the first enumeration runs and is followed by one
    // more run once that one is done.
    const QString path = HidEmuBackend::nativePathOf(second->number(), 2);
    notifier->arrive(HidBackend::canonicalPath(path, second->vendorId(), second->productId(), 2));
    notifier->arrive(HidBackend::canonicalPath(path, second->vendorId(), second->productId(), 2).toLower());
    QTRY_COMPARE_WITH_TIMEOUT(window.devicePage()->getHidList().size(), 2, 5000);
    QTest::qWait(800);
    // The 800 ms wait lets any late extra run show up; exactly two means the repeated notice
    // caused one more run, not one per notice.
    QCOMPARE(enumerations.count(), 2);
    QVERIFY(!window.isReEnumerating());
    QCOMPARE(window.devicePage()->getDeviceItems().size(), 2);

    // An unsupported device changes nothing.
    notifier->arrive("/dev/hidraw9#vid_1234&pid_5678&mi_02");
    QTest::qWait(600);
    QCOMPARE(enumerations.count(), 2);

    second->unplug();
    // Only a supported path is reported, so its removal sets off the third enumeration.
    notifier->remove(HidBackend::canonicalPath(path, second->vendorId(), second->productId(), 2));
    QTRY_COMPARE_WITH_TIMEOUT(window.devicePage()->getHidList().size(), 1, 5000);
    QCOMPARE(enumerations.count(), 3);
    first->unplug();
}

void TestMainWindow::bootloaderArrival()
{
    auto *notifier = new FakeDeviceNotifier;
    DMainWidget::useDeviceNotifier(notifier);
    DMainWidget window;
    QSignalSpy due(&window, &DMainWidget::sigFirmwareTransferDue);
    QElapsedTimer timer;
    timer.start();
    // No signal may come within 700 ms, and the one that follows must arrive no sooner than about
    // 990 ms after the arrival.
    notifier->arrive("/dev/hidraw7#vid_0416&pid_3F00&mi_00");
    QTest::qWait(700);
    QCOMPARE(due.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(due.count(), 1, 3000);
    QVERIFY(timer.elapsed() >= 990);
    // A second arrival with another product id must not raise the signal again within 1300 ms.
    notifier->arrive("/dev/hidraw8#vid_0416&pid_B23C&mi_00");
    QTest::qWait(1300);
    QCOMPARE(due.count(), 1);
}

// A supported device that this user may not open: both "not connected"
// pages say access was denied and show how to install the udev rules, until
// the device comes back with access.
void TestMainWindow::refusedDeviceNamesTheFix()
{
    HidEmuDevice *kb = m_backend.addDevice(HidEmuFirmware::Keyboard, "VR43RGB");
    // The device exists but refuses to open, so the window lists nothing.
    kb->setRefuseOpen(true);
    auto *notifier = new FakeDeviceNotifier;
    DMainWidget::useDeviceNotifier(notifier);
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.devicePage()->getHidList().isEmpty());

    // The page's headline is the label beside the fix.
    auto tipsOf = [](QWidget *page) {
        auto *fix = page->findChild<QLabel *>("label_AccessTip");
        QLabel *headline = fix ? fix->parentWidget()->findChild<QLabel *>("label_Tip", Qt::FindDirectChildrenOnly) : nullptr;
        return qMakePair(headline, fix);
    };
    QWidget *pages[] = {window.findChild<QWidget *>("page_Home"), window.findChild<QWidget *>("page_Device")};
    // The fix text must name the device node the user has to grant access to.
    const QString node = HidBackend::nativePath(HidEmuBackend::pathOf(kb));
    for (int i = 0; i < 2; ++i) {
        // The home page is checked first; the device page is reached by its button on the second
        // pass.
        if (i == 1)
            window.findChild<QPushButton *>("pushButton_Device")->click();
        const auto tips = tipsOf(pages[i]);
        QVERIFY(tips.first && tips.second);
        QVERIFY(tips.first->isVisible());
        QCOMPARE(tips.first->text(), QString("Device access denied"));
        QVERIFY(tips.second->isVisible());
        const QString fix = tips.second->text();
        QVERIFY2(fix.contains(node) && fix.contains("60-braxolt.rules /etc/udev/rules.d/")
                     && fix.contains("sudo udevadm control --reload && sudo udevadm trigger"),
                 qPrintable(fix));
    }
    // A language change keeps the page telling the refusal.
    window.devicePage()->retranslate();
    QCOMPARE(tipsOf(pages[1]).first->text(), QString("Device access denied"));

    // The device leaves: plainly not connected again.
    const QString path = HidEmuBackend::pathOf(kb);
    kb->unplug();
    notifier->remove(path);
    // The fix is shown only while a refused device is present, so its hiding marks the removal as
    // handled.
    QTRY_VERIFY_WITH_TIMEOUT(!tipsOf(pages[1]).second->isVisible(), 5000);
    QCOMPARE(tipsOf(pages[1]).first->text(), QString("Device not connected"));
    QCOMPARE(tipsOf(pages[0]).first->text(), QString("Device not connected"));
    QVERIFY(tipsOf(pages[0]).second->isHidden());

    // Back with access (the rules installed): listed.
    kb->setRefuseOpen(false);
    kb->plug();
    notifier->arrive(path);
    QTRY_COMPARE_WITH_TIMEOUT(window.devicePage()->getHidList().size(), 1, 5000);
    QVERIFY(tipsOf(pages[0]).second->isHidden());
    kb->unplug();
}

// One device opens, another is refused: the home page lists the first and
// names the fix for the other under it.
void TestMainWindow::refusedBesideListedDevice()
{
    HidEmuDevice *kb = m_backend.addDevice(HidEmuFirmware::Keyboard, "VR43RGB");
    HidEmuDevice *mouse = m_backend.addDevice(HidEmuFirmware::Mouse, "MQ70");
    kb->setRefuseOpen(true);
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Only the mouse is listed; the refused keyboard shows up only in the list's access tip.
    QCOMPARE(window.devicePage()->getHidList().size(), 1);
    auto *listTip = window.findChild<QLabel *>("label_ListAccessTip");
    QVERIFY(listTip && listTip->isVisible());
    const QString fix = listTip->text();
    // The tip names the refused keyboard's node and not the opened mouse's.
    QVERIFY2(fix.contains(HidBackend::nativePath(HidEmuBackend::pathOf(kb)))
                 && !fix.contains(HidBackend::nativePath(HidEmuBackend::pathOf(mouse)))
                 && fix.contains("sudo udevadm control --reload"),
             qPrintable(fix));
    kb->unplug();
    mouse->unplug();
}

void TestMainWindow::pageSwitching()
{
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    auto *stack = window.findChild<QStackedWidget *>("stackedWidget_Main");
    // Page ids used here: 10 is home, 11 is device, 13 is linkage.
    QCOMPARE(window.currentPageIndex(), 10);
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_Home"));
    QVERIFY(window.findChild<QPushButton *>("pushButton_Home")->isChecked());
    // The linkage button is hidden, yet id 13 still switches to the linkage page below.
    QVERIFY(window.findChild<QPushButton *>("pushButton_Linkage")->isHidden());

    window.findChild<QPushButton *>("pushButton_Device")->click();
    QCOMPARE(window.currentPageIndex(), 11);
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_Device"));
    window.findChild<QPushButton *>("pushButton_Macro")->click();
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_Macro"));
    window.onCurIndexChanged(13);
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_Linkage"));
    window.onCurIndexChanged(42); // unknown ids change no page
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_Linkage"));
    // Clicking a device item on the home page goes to the device page and checks its button,
    // whatever item id is passed.
    window.onHomePageDeviceItemClick("any");
    QCOMPARE(window.currentPageIndex(), 11);
    QVERIFY(window.findChild<QPushButton *>("pushButton_Device")->isChecked());
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_Device"));
}

void TestMainWindow::leavingWithChangedLight_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("stillChanged");
    // Closing the prompt keeps the page and the change, saving keeps the page and clears the
    // change, and discarding leaves for the home page.
    QTest::newRow("0 closed: stays, change kept") << "pushButton_Close" << "page_Device" << true;
    QTest::newRow("1 save: stays, change saved") << "pushButton_SaveChanged" << "page_Device" << false;
    QTest::newRow("2 discard: leaves") << "pushButton_Discard" << "page_Home" << false;
}

void TestMainWindow::leavingWithChangedLight()
{
    QFETCH(QString, answer);
    QFETCH(QString, page);
    QFETCH(bool, stillChanged);
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *stack = window.findChild<QStackedWidget *>("stackedWidget_Main");
    window.findChild<QPushButton *>("pushButton_Device")->click();
    QCOMPARE(window.currentPageIndex(), 11);
    DDevicePage *devicePage = window.devicePage();

    // Unchanged light: no prompt on the way out and back.
    window.findChild<QPushButton *>("pushButton_Macro")->click();
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_Macro"));
    window.findChild<QPushButton *>("pushButton_Device")->click();
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_Device"));

    // Sets the flag directly to mark the light as changed without driving a device.
    devicePage->m_lightChanged = true;
    int prompts = 0;
    bool overlayShown = false;
    QTimer answerer;
    answerer.setInterval(20);
    // Polls every 20 ms because prompts is checked right after the click, so the test expects the
    // prompt to be open and answered during that click.
    connect(&answerer, &QTimer::timeout, [&]() {
        auto *dialog = devicePage->findChild<DTipInfoDia *>();
        if (!dialog || !dialog->isVisible())
            return;
        answerer.stop();
        ++prompts;
        QWidget *overlay = window.findChild<QWidget *>("widget");
        // The overlay named widget must be visible and exactly cover the window while the prompt
        // is open.
        overlayShown = overlay && overlay->isVisible() && overlay->size() == window.size();
        dialog->findChild<QPushButton *>(answer)->click();
    });
    answerer.start();
    window.findChild<QPushButton *>("pushButton_Home")->click();
    QCOMPARE(prompts, 1);
    QVERIFY(overlayShown);
    // The overlay is gone once the prompt is answered.
    QVERIFY(window.findChildren<QWidget *>("widget").isEmpty());
    QCOMPARE(stack->currentWidget()->objectName(), page);
    QCOMPARE(devicePage->getLightChangedStatus(), stillChanged);
    const bool stayed = page == "page_Device";
    QCOMPARE(window.currentPageIndex(), stayed ? 11 : 10);
    QCOMPARE(window.findChild<QPushButton *>("pushButton_Device")->isChecked(), stayed);
    QCOMPARE(window.findChild<QPushButton *>("pushButton_Home")->isChecked(), !stayed);
}

void TestMainWindow::backgroundPictures()
{
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    DDataManager *dm = DDataManager::getInstance();
    auto *title = window.findChild<QFrame *>("frame_Title");
    auto *main = window.findChild<QFrame *>("frame_Main");
    auto *bg = window.findChild<QFrame *>("frame_Bg");

    dm->setBgImageUsing(true);
    // Theme 2 with pictures on: the title and main frames get border images named with _Blue from
    // the images folder beside the binary, and frame_Bg keeps its old style sheet.
    dm->loadThemeConfig(2);
    const QString bgBefore = bg->styleSheet();
    window.applyTheme(2);
    const QString images = QCoreApplication::applicationDirPath() + "/images/";
    QCOMPARE(title->styleSheet(), QString("QFrame#frame_Title{border-image:url(%1bgImageTitle_Blue.png);}").arg(images));
    QCOMPARE(main->styleSheet(), QString("QFrame#frame_Main{border-image:url(%1bgImageMain_Blue.png);}").arg(images));
    QCOMPARE(bg->styleSheet(), bgBefore);
    // The title picture must be 1920 by 45 pixels.
    QVERIFY(QImage(images + "bgImageTitle_Blue.png").size() == QSize(1920, 45));
    QVERIFY(!QImage(images + "bgImageMain_Blue.png").isNull());

    dm->setBgImageUsing(false);
    // Theme 0 with pictures off replaces the border images with a gradient title and flat colours.
    dm->loadThemeConfig(0);
    window.applyTheme(0);
    QVERIFY(title->styleSheet().contains("stop:0 rgba(20,20,20, 255), stop:1 rgba(50,50,50, 255)"));
    QCOMPARE(bg->styleSheet(), QString("QFrame#frame_Bg{border: none; border:1px solid rgb(20,20,20);background-color: rgb(30,30,30);}"));
    QCOMPARE(main->styleSheet(), QString("QFrame#frame_Main{background-color:rgb(30,30,30);}"));
    QCOMPARE(window.findChild<QPushButton *>("pushButton_Home")->font().pointSize(), 14);
}

void TestMainWindow::closeButton_data()
{
    QTest::addColumn<bool>("closeToTray");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("close quits") << false << 0;
    QTest::newRow("close hides") << true << 3;
}

void TestMainWindow::closeButton()
{
    QFETCH(bool, closeToTray);
    QFETCH(int, exitCode);
    // The child gets its own data and config home, so its settings and log stay apart from the
    // parent's.
    QTemporaryDir data;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data.path());
    env.insert("XDG_CONFIG_HOME", data.path());
    // offscreen lets the child show its window without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    // Starts this same test binary, whose main sends --close-child to runCloseChild.
    child.start(QCoreApplication::applicationFilePath(), {"--close-child", closeToTray ? "1" : "0"});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    QFile log(data.path() + "/test_mainwindow/LogCollect/" + LogCollectClass::fileNameFor(QDate::currentDate()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    // The last line of today's log holds the stop-collecting marker only in the case where closing
    // quits the program.
    QCOMPARE(lines.last().contains("__********************--------------------*** Stop collect log:"), !closeToTray);
}

// The tray menu cannot be the window's child (it would close with it), so
// the window frees it itself; one window after another must not pile menus up.
void TestMainWindow::trayMenuGoesWithTheWindow()
{
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    // A QPointer goes null when the menu it watches is destroyed.
    QPointer<QMenu> menu;
    {
        DMainWidget window;
        // Without a system tray (as here) the icon is not shown, but its
        // menu is made all the same; it holds the window's tray actions.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *m = qobject_cast<QMenu *>(w);
            if (m && !m->actions().isEmpty() && m->actions().first()->parent() == &window)
                menu = m;
        }
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 5);
    }
    // Once the window's scope ends the menu must already be gone.
    QVERIFY(menu.isNull());
}

void TestMainWindow::damagedMacroFile_data()
{
    // The rows come from damagedFiles, one per kind of damage.
    damagedFiles::addKindRows();
}

void TestMainWindow::damagedMacroFile()
{
    QFETCH(QString, kind);
    const QString macroFile = DDataManager::getInstance()->getUserConfigDir() + "/zandroMacro.xml";
    // Clears old set-aside copies and the file itself, so make writes the damaged file from
    // scratch.
    for (const QString &old : damagedFiles::asideOf(macroFile))
        QFile::remove(QFileInfo(macroFile).dir().filePath(old));
    QFile::remove(macroFile);
    const QByteArray bytes = damagedFiles::make(macroFile, kind);

    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    // keptAside checks the set-aside copy against the bytes that make wrote for this kind.
    QVERIFY(damagedFiles::keptAside(macroFile, kind, bytes));
    // The damaged file is replaced by an empty parameter list with profileIndex 1.
    QCOMPARE(readWholeFile(macroFile),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" />\n"));
    // Told with the window, and kept until the user closes it.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString told = DSaveOutcome::setAsideText(macroFile, keptCopyOf(macroFile));
    QVERIFY(lastingNoticeShows(window, told));
}

void TestMainWindow::damagedProfileToldOnAnyPage()
{
    // The device loads while the home page is shown: the user is told there.
    HidEmuDevice *keyboard = m_backend.addDevice(HidEmuFirmware::Keyboard, "VR43RGB");
    QString profile;
    {
        DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
        DMainWidget window;
        profile = window.devicePage()->getProfileFilePath();
    }
    QVERIFY(QFile::exists(profile));
    const QByteArray bytes = damagedFiles::make(profile, "truncated");
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    // AfterFirstPaint makes the device load after the window is painted, so the notice must appear
    // while the home page is shown.
    DMainWidget window(nullptr, DMainWidget::DeviceStart::AfterFirstPaint);
    window.show();
    // The device page may not exist yet; if it does, it must be hidden.
    QVERIFY(!window.devicePage() || !window.devicePage()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!damagedFiles::asideOf(profile).isEmpty(), 10000);
    const QString told = DSaveOutcome::setAsideText(profile, keptCopyOf(profile));
    QTRY_VERIFY_WITH_TIMEOUT(lastingNoticeShows(window, told), 10000);
    QVERIFY(damagedFiles::keptAside(profile, "truncated", bytes));
    // Still there when a toast would long have faded; gone when clicked.
    QTest::qWait(2600);
    QVERIFY(lastingNoticeShows(window, told));
    auto *notice = window.findChild<CbLastingNotice *>();
    // A left click inside the notice hides it.
    QTest::mouseClick(notice, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(!notice->isVisible());
    keyboard->unplug();
}

int main(int argc, char **argv)
{
    // Requires two arguments, so argv[2] exists before it is compared.
    if (argc > 2 && std::strcmp(argv[1], "--close-child") == 0)
        return runCloseChild(std::strcmp(argv[2], "1") == 0);
    // Without --close-child the binary runs the whole suite as usual.
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
