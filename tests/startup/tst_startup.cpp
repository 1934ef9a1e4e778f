#include "app/DAppllication.h"
#include "app/DataFolderInUse.h"
#include "app/InstanceLocks.h"
#include "config/DDataManager.h"
#include "app/QtLinguist.h"
#include "autoStartEntryText.h"
#include "e2eProgram.h"
#include "platform/FakeSystemTray.h"
#include "startup/childrunner.h"
#include "config/LogCollectClass.h"
#include "config/iniSettingsFormat.h"
#include "fileSizeLimit.h"
#include "fileWriteCounter.h"
#include "fileWriteWatch.h"
#include "testFile.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/homePage/DLoginWidget.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// Child modes: one application object per process, so every start-up case
// runs in a child of this test.
namespace {

// Arguments after "--app-child": "--tray" or "--no-tray" put a stand-in
// desktop with or without a system tray in place; "--press=<button>" clicks
// a title-bar button after the start and tells what became of the window.
int runApplicationChild(int argc, char **argv)
{
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<FakeSystemTray> tray;
    if (args.contains("--tray") || args.contains("--no-tray")) {
        tray = std::make_unique<FakeSystemTray>(args.contains("--tray"));
        SystemTray::setInstance(tray.get());
    }
    std::unique_ptr<FileSizeLimit> limit;
    const QStringList limits = args.filter(QRegularExpression("^--file-size-limit="));
    if (!limits.isEmpty())
        limit = std::make_unique<FileSizeLimit>(limits.first().section('=', 1).toULongLong());
    // "--instance-locks": the locks taken as the program takes them, in
    // its data folder (named after the program, as the start names it),
    // and told once there is a window.
    QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).baseName());
    InstanceLocks locks(DDataManager::appDataLocation());
    if (args.contains("--instance-locks") && locks.take() != InstanceLocks::Start::Go)
        return 3;
    DAppllication app(QStringLiteral("BRAXOLT1.0.0.0-test"), argc, argv);
    DMainWidget *window = app.getMainWidget();
    if (args.contains("--instance-locks"))
        locks.tell(window);
    QSettings s(DDataManager::settingsFilePath(DDataManager::getInstance()->getUserConfigDir()), QSettings::IniFormat);
    std::printf("visible=%d language=%s font=%s/%d\n", window->isVisible() ? 1 : 0,
                qPrintable(s.value("Language/selectLanguageIndex").toString()),
                qPrintable(QApplication::font().family()), QApplication::font().pixelSize());
    if (args.contains("--told")) {
        for (const QString &text : window->findChild<CbLastingNotice *>()->texts())
            std::printf("told=%s\n", qPrintable(text));
    }
    const QStringList press = args.filter(QRegularExpression("^--press="));
    if (!press.isEmpty()) {
        std::fflush(stdout);
        window->findChild<QPushButton *>(press.first().mid(8))->click();
        std::printf("after: visible=%d minimized=%d\n", window->isVisible() ? 1 : 0, window->isMinimized() ? 1 : 0);
    }
    SystemTray::setInstance(nullptr);
    return 0;
}

std::atomic<bool> g_pauseAtSettingsRename{false};

// A settings save that stops at its rename, as one killed there would,
// but alive and holding its lock until the test kills it.
int runPausedSettingsSave(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QSettings settings(QString::fromLocal8Bit(argv[2]), iniSettingsFormat::format());
    settings.setValue("Theme/selectThemeIndex", 3);
    g_pauseAtSettingsRename = true;
    settings.sync();
    return 1;
}

} // namespace

// Every rename of this program comes here: the paused save's stops at the
// one that would put the settings file in place.
extern "C" int rename(const char *from, const char *to)
{
    const size_t length = std::strlen(to);
    const char settings[] = "/ZandroConfig.ini";
    if (g_pauseAtSettingsRename && length >= sizeof settings - 1
        && std::strcmp(to + length - (sizeof settings - 1), settings) == 0) {
        std::printf("at rename\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void languageForLocale_data();
    void languageForLocale();
    void languageFileMap();
    void languageWrittenBack_data();
    void languageWrittenBack();
    void firstStartWritesSettingsOnce_data();
    void firstStartWritesSettingsOnce();
    void handEditedSettingsKeptOrSetAside_data();
    void handEditedSettingsKeptOrSetAside();
    void autoStartSettingFollowsTheEntry_data();
    void autoStartSettingFollowsTheEntry();
    void fullDiskAtFirstStartIsToldWhere_data();
    void fullDiskAtFirstStartIsToldWhere();
    void cutSettingsSaveClearedOnceItsWriterIsGone();
    void unchangedStartWritesNothing_data();
    void unchangedStartWritesNothing();
    void autoUpHidesWindow_data();
    void autoUpHidesWindow();
    void titleBarButtons_data();
    void titleBarButtons();
    void highResolutionScale_data();
    void highResolutionScale();
    void scaleFactorFromEnvironment();
    void loginGate();
    void unguardedDataFolderToldOnce_data();
    void unguardedDataFolderToldOnce();

private:
    // asUser: held to the permission bits of files, as a user is (see
    // startAsUser).
    QString runChild(PrivateHome &home, const QStringList &args, const QString &locale = "C", bool asUser = false);
    // The same on a full disk: the child's data folder is a small file
    // system of its own, filled up, seen only by the child (and gone with
    // it), holding settings as the settings file where they are given.
    // A null text where no such file system can be mounted here.
    QString runChildOnFullDisk(PrivateHome &home, const QByteArray &settings, const QStringList &args);
    // The child's settings folder in home.
    static QString userConfigDir(const PrivateHome &home) { return home.data.path() + "/test_startup/UserConfig"; }
};

QString TestStartup::runChild(PrivateHome &home, const QStringList &args, const QString &locale, bool asUser)
{
    QProcess child;
    QProcessEnvironment env = home.environment();
    env.insert("LC_ALL", locale);
    child.setProcessEnvironment(env);
    if (asUser)
        startAsUser(child, QCoreApplication::applicationFilePath(), args);
    else
        child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForStarted())
        return QString();
    // The child ends by itself: an instrumented build's leak check runs.
    const QByteArray ended = E2eProgram::endedCleanly(child, child.processId(), 30000);
    if (!ended.isEmpty())
        return "the child did not end cleanly: " + QString::fromLocal8Bit(ended);
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
}

QString TestStartup::runChildOnFullDisk(PrivateHome &home, const QByteArray &settings, const QStringList &args)
{
    // A mount namespace of the child's own (a user namespace's where the
    // test is not root): the mount ends with the child, whatever happens.
    const QString source = home.runtime.path() + "/settings-source";
    if (!writeWholeFile(source, settings))
        return "the settings could not be put in place";
    const QString script = "mount -t tmpfs -o size=256k tmpfs \"$1\" || exit 97\n"
                           "mkdir -p \"$1/test_startup/UserConfig\"\n"
                           "[ -s \"$2\" ] && cp \"$2\" \"$1/test_startup/UserConfig/ZandroConfig.ini\"\n"
                           "cat /dev/zero > \"$1/filler\" 2>/dev/null\n"
                           "shift 2\n"
                           "exec \"$@\"\n";
    QProcess child;
    QProcessEnvironment env = home.environment();
    env.insert("LC_ALL", "en_US.UTF-8");
    child.setProcessEnvironment(env);
    child.start("unshare", QStringList{"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh",
                                       home.data.path(), source, QCoreApplication::applicationFilePath()}
                               + args);
    if (!child.waitForStarted())
        return QString();
    const QByteArray ended = E2eProgram::endedCleanly(child, child.processId(), 30000);
    // 97: the mount was refused; unshare's own complaint: no namespace.
    const bool refused = child.exitStatus() == QProcess::NormalExit && child.exitCode() != 0
                         && (child.exitCode() == 97 || child.readAllStandardError().startsWith("unshare: "));
    if (refused)
        return QString();
    if (!ended.isEmpty())
        return "the child did not end cleanly: " + QString::fromLocal8Bit(ended);
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
}

void TestStartup::languageForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese, China") << "zh_CN" << 1;
    QTest::newRow("Chinese, Taiwan") << "zh_TW" << 2;
    QTest::newRow("Chinese, Hong Kong") << "zh_HK" << 2;
    QTest::newRow("English") << "en_US" << 3;
    QTest::newRow("German falls back to English") << "de_DE" << 3;
    QTest::newRow("Japanese") << "ja_JP" << 4;
    QTest::newRow("Korean") << "ko_KR" << 5;
    QTest::newRow("Russian") << "ru_RU" << 6;
    QTest::newRow("Arabic") << "ar_EG" << 7;
    QTest::newRow("Spanish") << "es_ES" << 8;
    QTest::newRow("Portuguese, Brazil") << "pt_BR" << 9;
}

void TestStartup::languageForLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    QCOMPARE(QtLinguist::languageForLocale(QLocale(locale)), language);
}

void TestStartup::languageFileMap()
{
    QtLinguist linguist;
    const QStringList names = {"Zh_SM", "Zh_TR", "English", "Japanese", "Korean",
                               "Russian", "Arabic", "Spanish", "Portugal"};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(linguist.fileName(i + 1), names.at(i) + ".qm");
        // Each file is built and installed beside the program.
        QVERIFY2(QFile::exists(QtLinguist::translationDir() + names.at(i) + ".qm"), qPrintable(names.at(i)));
    }
    QVERIFY(linguist.fileName(0).isEmpty());
    QVERIFY(!linguist.loadLanguage(0));
    QVERIFY(!linguist.switchLanguage(10));
    QVERIFY(linguist.switchLanguage(4));
    QCOMPARE(linguist.currentLanguage(), 4);
    QCOMPARE(QCoreApplication::translate("DLinkagePage", "Linkage"), QString::fromUtf8("連動"));
    // A file that cannot be loaded leaves the language shown so far.
    QVERIFY(!linguist.loadFile(QtLinguist::translationDir() + "Missing.qm"));
    QCOMPARE(QCoreApplication::translate("DLinkagePage", "Linkage"), QString::fromUtf8("連動"));
    QVERIFY(linguist.loadLanguage(3));
    QCOMPARE(linguist.currentLanguage(), 4); // loadLanguage leaves the index alone
    QCOMPARE(QCoreApplication::translate("DLinkagePage", "Linkage"), QString("Linkage"));
}

void TestStartup::languageWrittenBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    QTest::newRow("first start, Japanese system") << "ja_JP.UTF-8" << "" << "4";
    QTest::newRow("first start, Taiwanese system") << "zh_TW.UTF-8" << "" << "2";
    QTest::newRow("first start, Russian system") << "ru_RU.UTF-8" << "" << "6";
    QTest::newRow("first start, French system") << "fr_FR.UTF-8" << "" << "3";
    QTest::newRow("stored index wins over locale") << "ja_JP.UTF-8" << "1" << "1";
    QTest::newRow("out-of-range index kept") << "en_US.UTF-8" << "12" << "12";
    QTest::newRow("text reads as 0") << "en_US.UTF-8" << "abc" << "0";
}

void TestStartup::languageWrittenBack()
{
    QFETCH(QString, locale);
    QFETCH(QString, stored);
    QFETCH(QString, written);
    PrivateHome home;
    if (!stored.isEmpty()) {
        const QString dir = userConfigDir(home);
        QDir().mkpath(dir);
        QSettings s(dir + "/ZandroConfig.ini", QSettings::IniFormat);
        s.setValue("Language/selectLanguageIndex", stored);
    }
    const QString out = runChild(home, {"--app-child"}, locale);
    QVERIFY2(out.contains(QString("language=%1 ").arg(written)), qPrintable(out));
    QVERIFY2(out.endsWith("font=Microsoft YaHei/12"), qPrintable(out));
}

void TestStartup::firstStartWritesSettingsOnce_data()
{
    QTest::addColumn<QString>("found");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("a settings file of junk") << "junk";
    QTest::newRow("a file where the autostart folder goes") << "no autostart folder";
}

// A first start writes the settings file once, whatever it finds: the
// language, the data manager's values and the main window's first-run
// settings go out together, as the file system counts writes. A file of
// junk is set aside first (moved, not written), and an autostart entry
// that cannot be made leaves the setting off; either is told.
void TestStartup::firstStartWritesSettingsOnce()
{
    QFETCH(QString, found);
    PrivateHome home;
    const QString dir = userConfigDir(home);
    const QString path = dir + "/ZandroConfig.ini";
    QVERIFY(QDir().mkpath(dir));
    QByteArray junk(3000, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 151 + 7) % 256);
    if (found == "junk")
        QVERIFY(writeWholeFile(path, junk));
    const QString entry = home.config.path() + "/autostart/test_startup.desktop";
    if (found == "no autostart folder")
        QVERIFY(writeWholeFile(home.config.path() + "/autostart", "a file\n"));

    FileWriteCounter counter({home.data.path()});
    QVERIFY(counter.isValid());
    const QString out = runChild(home, {"--app-child", "--tray", "--told"}, "en_US.UTF-8");
    QVERIFY2(out.startsWith("visible=1 language=3 "), qPrintable(out));
    const std::optional<QMap<QString, int>> writes = counter.take();
    QVERIFY2(writes, "the kernel's event queue overflowed: the writes are not all counted");
    QStringList seen;
    for (auto it = writes->cbegin(); it != writes->cend(); ++it)
        seen << QString("%1 x%2").arg(it.key()).arg(it.value());
    // The counter counts the junk's move aside as a change of the file too.
    const int expected = found == "junk" ? 2 : 1;
    QVERIFY2(FileWriteCounter::of(*writes, path) == expected, qPrintable(seen.join(", ")));

    QSettings s(path, QSettings::IniFormat);
    QCOMPARE(s.value("Language/selectLanguageIndex").toString(), QString("3"));
    QCOMPARE(s.value("Theme/selectThemeIndex").toString(), QString("0"));
    QCOMPARE(s.value("ThemeBgImage/BgImageIsUsing").toString(), QString("false"));
    QVERIFY(s.contains("oldVersion/VersionInfo"));
    QCOMPARE(s.value("MinimizeToTray/isMinimizeToTray").toString(), QString("true"));
    QCOMPARE(s.value("CloseToTray/isCloseToTray").toString(), QString("true"));
    // A file that was set aside was no first start's: autostart is left
    // as the entry is (none here).
    const bool entryMade = found == "nothing";
    QCOMPARE(s.value("AutoStart/isAutoStart").toString(), QString(entryMade ? "true" : "false"));
    QCOMPARE(QFileInfo::exists(entry), entryMade);

    const QStringList told = out.split('\n').filter(QRegularExpression("^told="));
    if (found == "junk") {
        const QStringList aside = QDir(dir).entryList({"ZandroConfig.ini.bad-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(readWholeFile(dir + "/" + aside.first()) == junk);
        QCOMPARE(told, QStringList{"told=" + DSaveOutcome::setAsideText(path, dir + "/" + aside.first())});
    } else if (!entryMade) {
        QCOMPARE(told, QStringList{"told=Could not turn on starting with the system: " + entry + " could not be written: "
                                   + QString::fromLocal8Bit(std::strerror(ENOTDIR))});
    } else {
        QVERIFY2(told.isEmpty(), qPrintable(told.join('|')));
    }
}

void TestStartup::handEditedSettingsKeptOrSetAside_data()
{
    // A settings file as a person may leave it after editing it by hand:
    // text is read whatever lines it holds (those that are no setting are
    // skipped and logged); only what is not text is set aside.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("logged"); // a skipped line's log text
    QTest::addColumn<QString>("name");   // Mine/name as read back after the start
    QTest::addColumn<QString>("theme");  // the theme written back, where the text is read
    const QByteArray mine = "[AutoStart]\nisAutoStart=false\n\n[Theme]\nselectThemeIndex=1\n";
    QTest::newRow("a stray line") << mine + "selectThemeIndex 2\n" << true
                                  << "line 6 is no setting, skipped: selectThemeIndex 2" << QString() << "1";
    QTest::newRow("a key without =") << QByteArray("lonelykey\n") + mine << true
                                     << "line 1 is no setting, skipped: lonelykey" << QString() << "1";
    QTest::newRow("an unclosed [group") << QByteArray("[Theme\nselectThemeIndex=1\n[AutoStart]\nisAutoStart=false\n")
                                        << true << "line 1 opens a group it does not close: [Theme" << QString() << "1";
    QTest::newRow("unknown keys") << mine + "[Mine]\ncolour=blue\nname=kept\n" << true << QString() << "kept" << "1";
    QTest::newRow("UTF-8") << mine + "[Mine]\nname=Zo\xC3\xAB \xE4\xB8\xAD\xE6\x96\x87\n" << true << QString()
                           << QString::fromUtf8("Zoë 中文") << "1";
    QTest::newRow("Latin-1") << mine + "[Mine]\nname=Zo\xEB\n" << true << QString() << QString::fromUtf8("Zoë") << "1";
    QTest::newRow("CRLF") << QByteArray(mine).replace("\n", "\r\n") << true << QString() << QString() << "1";
    QTest::newRow("BOM") << "\xEF\xBB\xBF" + mine << true << QString() << QString() << "1";
    QTest::newRow("NUL bytes") << mine + QByteArray(16, '\0') << false << QString() << QString() << "1";
    QByteArray binary(2000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 151 + 7) % 256);
    QTest::newRow("a binary file") << binary << false << QString() << QString() << "1";
    QTest::newRow("over the size limit") << mine + QByteArray("[Pad]\n") + QByteArray("k=vvvvvvvvvvvv\n").repeated(80000)
                                         << false << QString() << QString() << "1";
    // Read as Qt reads them: the comment is no part of the value, CR ends a
    // line, a comment's backslash carries nothing on.
    QTest::newRow("a comment after the theme") << QByteArray(mine).replace("=1\n", "=1 ; light\n") << true
                                               << QString() << QString() << "1";
    QTest::newRow("old Mac line ends") << QByteArray(mine).replace("\n", "\r") << true << QString() << QString()
                                       << "1";
    QTest::newRow("a comment ending in a backslash")
        << QByteArray("[AutoStart]\nisAutoStart=false\n; backup in D:\\\n[Theme]\nselectThemeIndex=1\n") << true
        << QString() << QString() << "1";
    // Qt reads the group only: the theme is lost, and the log says so.
    QTest::newRow("a group and its key on one line")
        << QByteArray("[AutoStart]\nisAutoStart=false\n[Theme] selectThemeIndex=1\n") << true
        << "line 3 has more after the group's name, which is not read: [Theme] selectThemeIndex=1" << QString() << "0";
}

// One start over a hand-edited settings file: where it is text, the user's
// choices (autostart off, the Light theme) come through it and no login
// entry is made; where it is not, it is set aside and the start is not
// taken for a first one: autostart is not turned on.
void TestStartup::handEditedSettingsKeptOrSetAside()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, kept);
    QFETCH(QString, logged);
    QFETCH(QString, name);
    QFETCH(QString, theme);
    PrivateHome home;
    const QString dir = userConfigDir(home);
    const QString path = dir + "/ZandroConfig.ini";
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(writeWholeFile(path, text));
    const QString entry = home.config.path() + "/autostart/test_startup.desktop";

    const QString out = runChild(home, {"--app-child", "--tray", "--told"}, "en_US.UTF-8");
    QVERIFY2(out.startsWith("visible=1 "), qPrintable(out));
    QVERIFY2(!QFileInfo::exists(entry), "a login entry was made");
    const QSettings s(path, QSettings::IniFormat);
    QCOMPARE(s.value("AutoStart/isAutoStart").toString(), QString("false"));
    const QStringList aside = QDir(dir).entryList({"ZandroConfig.ini.bad-*"}, QDir::Files);
    const QStringList told = out.split('\n').filter(QRegularExpression("^told="));
    if (!kept) {
        QCOMPARE(aside.size(), 1);
        QVERIFY(readWholeFile(dir + "/" + aside.first()) == text);
        QCOMPARE(told, QStringList{"told=" + DSaveOutcome::setAsideText(path, dir + "/" + aside.first())});
        return;
    }
    QVERIFY2(aside.isEmpty(), qPrintable(aside.join(',')));
    QVERIFY2(told.isEmpty(), qPrintable(told.join('|')));
    QCOMPARE(s.value("Theme/selectThemeIndex").toString(), theme);
    if (!name.isEmpty())
        QCOMPARE(QSettings(path, iniSettingsFormat::format()).value("Mine/name").toString(), name);
    if (!logged.isEmpty()) {
        const QString log = home.data.path() + "/test_startup/LogCollect/" + LogCollectClass::fileNameFor(QDate::currentDate());
        QVERIFY2(readWholeFile(log).contains(logged.toUtf8()), qPrintable(log));
    }
}

void TestStartup::autoStartSettingFollowsTheEntry_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("entry");
    // A line put into the entry, as a desktop's startup tool or the user
    // changes it: the desktop then does not start the program by it.
    QTest::addColumn<QByteArray>("entryLine");
    QTest::newRow("on, entry there") << true << true << QByteArray();
    QTest::newRow("on, entry gone") << true << false << QByteArray();
    QTest::newRow("off, entry there") << false << true << QByteArray();
    QTest::newRow("off, no entry") << false << false << QByteArray();
    QTest::newRow("on, entry hidden") << true << true << QByteArray("Hidden=true");
    QTest::newRow("on, entry disabled") << true << true << QByteArray("X-GNOME-Autostart-enabled=false");
    QTest::newRow("on, entry starts another program") << true << true << QByteArray("Exec=/opt/another/program --AutoUp");
    QTest::newRow("on, entry tries another program") << true << true << QByteArray("TryExec=/opt/another/program");
    QTest::newRow("off, entry hidden") << false << true << QByteArray("Hidden=true");
}

// A start after the first: the entry on disk is what starts the program at
// login, and the setting is brought in line with it (one write, only when
// they disagree); the entry is neither made nor removed.
void TestStartup::autoStartSettingFollowsTheEntry()
{
    QFETCH(bool, setting);
    QFETCH(bool, entry);
    QFETCH(QByteArray, entryLine);
    const bool starts = entry && entryLine.isEmpty();
    PrivateHome home;
    const QString dir = userConfigDir(home);
    const QString path = dir + "/ZandroConfig.ini";
    const QString entryPath = home.config.path() + "/autostart/test_startup.desktop";
    QVERIFY(runChild(home, {"--app-child", "--tray"}, "en_US.UTF-8").startsWith("visible="));
    QVERIFY(QFileInfo::exists(entryPath));
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue("AutoStart/isAutoStart", setting);
    }
    if (!entry)
        QVERIFY(QFile::remove(entryPath));
    if (!entryLine.isEmpty())
        QVERIFY(writeWholeFile(entryPath, withEntryLine(readWholeFile(entryPath), entryLine)));
    const QByteArray entryBytes = readWholeFile(entryPath);

    FileWriteCounter counter({home.data.path(), home.config.path()});
    QVERIFY(counter.isValid());
    QVERIFY(runChild(home, {"--app-child", "--tray"}, "en_US.UTF-8").startsWith("visible="));
    const std::optional<QMap<QString, int>> writes = counter.take();
    QVERIFY2(writes, "the kernel's event queue overflowed: the writes are not all counted");
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("AutoStart/isAutoStart").toString(),
             QString(starts ? "true" : "false"));
    QCOMPARE(FileWriteCounter::of(*writes, path), setting == starts ? 0 : 1);
    QCOMPARE(FileWriteCounter::of(*writes, entryPath), 0);
    QCOMPARE(QFileInfo::exists(entryPath), entry);
    QCOMPARE(readWholeFile(entryPath), entryBytes);
}

void TestStartup::fullDiskAtFirstStartIsToldWhere_data()
{
    // "size limit", "full", "folder" (one in the settings file's place),
    // "read-only" (the folder the program's data folder goes in) or "left
    // 0500" (the program's data folder, as a start under umask 0277 left
    // it before its owner's bits were put back).
    QTest::addColumn<QString>("disk");
    QTest::addColumn<bool>("damaged"); // a settings file that is no settings text is there
    QTest::addColumn<int>("error");    // the system's reason
    // The size limit in bytes: 40 stops every file, the settings' lock file
    // too; 150 lets the lock and the macro file through and stops the
    // settings file partway.
    QTest::addColumn<int>("limit");
    // The autostart entry's folder is read-only too: the entry that starts
    // the program cannot be made either.
    QTest::addColumn<bool>("entryBlocked");
    QTest::newRow("file-size limit") << "size limit" << false << EFBIG << 40 << false;
    QTest::newRow("file-size limit, a damaged settings file") << "size limit" << true << EFBIG << 40 << false;
    QTest::newRow("file-size limit above the lock file's") << "size limit" << false << EFBIG << 150 << false;
    QTest::newRow("full disk") << "full" << false << ENOSPC << 0 << false;
    QTest::newRow("full disk, a damaged settings file") << "full" << true << ENOSPC << 0 << false;
    QTest::newRow("a folder in place of the settings file") << "folder" << false << EISDIR << 0 << false;
    QTest::newRow("a data folder that cannot be made") << "read-only" << false << EACCES << 0 << false;
    QTest::newRow("a data folder that cannot be made, nor the autostart entry") << "read-only" << false << EACCES << 0
                                                                                << true;
    QTest::newRow("a data folder an older start left unwritable") << "left 0500" << false << EACCES << 0 << false;
}

// A first start where its files cannot be written tells the user in the
// notice that stays which files could not be saved, where (in the folder
// that refused, where the file's own could not be made) and for the
// system's reason (not in a toast that is gone in a second), each once;
// a damaged settings file's notice says its defaults could not be
// written, and why, and never that they were restored.
void TestStartup::fullDiskAtFirstStartIsToldWhere()
{
    QFETCH(QString, disk);
    QFETCH(bool, damaged);
    QFETCH(int, error);
    QFETCH(int, limit);
    QFETCH(bool, entryBlocked);
    PrivateHome home;
    const QString dir = userConfigDir(home);
    const QString path = dir + "/ZandroConfig.ini";
    const QString autostart = home.config.path() + "/autostart";
    if (entryBlocked) {
        QVERIFY(QDir().mkpath(autostart));
        QCOMPARE(::chmod(QFile::encodeName(autostart).constData(), 0555), 0);
    }
    const QByteArray junk = QByteArray("\x01\x02[junk]\n") + QByteArray(600, '\0');
    const QStringList args = {"--app-child", "--tray", "--told"};
    QString out;
    // The folder whose permissions refuse, named in the notice where the
    // file's own is not there.
    QString blocking;
    if (disk == "full") {
        out = runChildOnFullDisk(home, damaged ? junk : QByteArray(), args);
        if (out.isNull())
            QSKIP("no file system of the test's own can be mounted here");
    } else if (disk == "read-only" || disk == "left 0500") {
        blocking = disk == "read-only" ? home.data.path() : home.data.path() + "/test_startup";
        QVERIFY(QDir().mkpath(blocking));
        QCOMPARE(::chmod(QFile::encodeName(blocking).constData(), disk == "read-only" ? 0555 : 0500), 0);
        out = runChild(home, args, "en_US.UTF-8", true);
        ::chmod(QFile::encodeName(blocking).constData(), 0700);
        // Nor has the log a folder; it says so on the output first.
        out.remove(QRegularExpression("^The file can not be opened.\n"));
    } else {
        QVERIFY(QDir().mkpath(dir));
        if (damaged)
            QVERIFY(writeWholeFile(path, junk));
        if (disk == "folder")
            QVERIFY(QDir().mkpath(path));
        out = runChild(home, disk == "size limit" ? args + QStringList{QString("--file-size-limit=%1").arg(limit)} : args,
                       "en_US.UTF-8");
    }
    QVERIFY2(out.startsWith("visible=1 "), qPrintable(out));
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    const QStringList told = out.split('\n').filter(QRegularExpression("^told="));
    const QString macroTold = "told=" + DSaveOutcome::notSavedText(dir + "/zandroMacro.xml", reason, blocking);
    if (!blocking.isEmpty())
        QCOMPARE(macroTold, "told=" + QDir(blocking).relativeFilePath(dir) + "/zandroMacro.xml could not be saved in "
                                + blocking + ": " + reason);
    const bool macroFits = disk == "folder" || limit > 100;
    QCOMPARE(told.filter("zandroMacro.xml"), macroFits ? QStringList() : QStringList{macroTold});
    QString settingsTold = "told=" + DSaveOutcome::notSavedText(path, reason, blocking);
    if (damaged) {
        const QString aside = QRegularExpression("ZandroConfig\\.ini\\.bad-\\d{8}-\\d{6}").match(out).captured();
        QVERIFY2(!aside.isEmpty(), qPrintable(out));
        settingsTold = "told=" + DSaveOutcome::setAsideText(path, dir + "/" + aside, false, {}, reason);
        if (disk != "full")
            QVERIFY(readWholeFile(dir + "/" + aside) == junk);
    }
    QCOMPARE(told.filter("ZandroConfig.ini"), QStringList{settingsTold});
    // Each failure with its own file and reason.
    if (entryBlocked)
        QCOMPARE(told.filter("starting with the system"),
                 QStringList{"told=Could not turn on starting with the system: test_startup.desktop could not be written in "
                             + autostart + ": " + reason});
}

// A settings save killed at its rename leaves the new file under Qt's
// temporary name, "ZandroConfig.ini.XXXXXX": a start removes it once its
// writer is gone, not while the writer lives, and nothing else: not a copy
// of the user's of that shape made before or long after, nor that shape of
// another file's, nor one in another folder.
void TestStartup::cutSettingsSaveClearedOnceItsWriterIsGone()
{
    PrivateHome home;
    const QString dir = userConfigDir(home);
    const QString path = dir + "/ZandroConfig.ini";
    QVERIFY(runChild(home, {"--app-child"}, "en_US.UTF-8").startsWith("visible="));
    const QByteArray settings = readWholeFile(path);
    QVERIFY(settings.contains("selectThemeIndex=0"));
    const QString backup = dir + "/ZandroConfig.ini.backup";
    QVERIFY(writeWholeFile(backup, settings));
    {
        QFile made(backup);
        QVERIFY(made.open(QIODevice::ReadWrite));
        QVERIFY(made.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    QProcess saver;
    saver.setProcessEnvironment(home.environment());
    saver.start(QCoreApplication::applicationFilePath(), {"--paused-settings-save", path});
    QVERIFY(saver.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(saver.canReadLine() || saver.waitForReadyRead(100), 10000);
    QCOMPARE(saver.readLine(), QByteArray("at rename\n"));
    const QRegularExpression cutShape("^ZandroConfig\\.ini\\.[A-Za-z]{6}$");
    const auto cutSaves = [&] {
        QStringList found;
        for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
            if (cutShape.match(name).hasMatch() && name != "ZandroConfig.ini.backup" && name != "ZandroConfig.ini.Backup")
                found << name;
        }
        return found;
    };
    const QStringList cut = cutSaves();
    QCOMPARE(cut.size(), 1);
    QVERIFY(readWholeFile(dir + "/" + cut.first()).contains("selectThemeIndex=3"));
    // Beside it, of that shape too, written after the cut save began.
    const QString device = dir + "/VR43RGB/A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";
    QVERIFY(QDir().mkpath(device));
    const QStringList others = {dir + "/zandroMacro.xml.QwErTy", device + "/ZandroConfig.ini.AbCdEf",
                                dir + "/ZandroConfig.ini.tmp123"};
    for (const QString &other : others)
        QVERIFY(writeWholeFile(other, settings));

    // The writer still holds its lock: what it wrote stays.
    QVERIFY(runChild(home, {"--app-child"}, "en_US.UTF-8").startsWith("visible="));
    QCOMPARE(cutSaves(), cut);

    saver.kill();
    QVERIFY(saver.waitForFinished(10000));
    QVERIFY(QFileInfo::exists(path + ".lock"));
    // A copy the user makes, an hour after the cut, before the next start.
    const QString later = dir + "/ZandroConfig.ini.Backup";
    QVERIFY(writeWholeFile(later, settings));
    {
        QFile made(later);
        QVERIFY(made.open(QIODevice::ReadWrite));
        QVERIFY(made.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    }
    QVERIFY(runChild(home, {"--app-child"}, "en_US.UTF-8").startsWith("visible="));
    QCOMPARE(cutSaves(), QStringList());
    QVERIFY(!QFileInfo::exists(path + ".lock"));
    QCOMPARE(readWholeFile(path), settings);
    QCOMPARE(readWholeFile(backup), settings);
    QCOMPARE(readWholeFile(later), settings);
    for (const QString &other : others)
        QVERIFY2(QFileInfo::exists(other), qPrintable(other));
}

void TestStartup::unchangedStartWritesNothing_data()
{
    QTest::addColumn<QString>("firstLocale");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("the same start again") << "ja_JP.UTF-8" << "ja_JP.UTF-8" << QStringList{"--no-tray"};
    QTest::newRow("another locale: the stored language wins") << "ja_JP.UTF-8" << "en_US.UTF-8"
                                                                << QStringList{"--no-tray"};
    QTest::newRow("started by the desktop") << "en_US.UTF-8" << "en_US.UTF-8" << QStringList{"--tray", "--AutoUp"};
}

// The first start writes the settings it finds missing; a start after it
// that finds them all, and changes none, leaves the file as it was. Told by
// the file system: the settings are saved by a rename over the file, which
// gives it another inode, and the folder sees the file written.
void TestStartup::unchangedStartWritesNothing()
{
    QFETCH(QString, firstLocale);
    QFETCH(QString, locale);
    QFETCH(QStringList, args);
    PrivateHome home;
    const QString dir = userConfigDir(home);
    const QString path = dir + "/ZandroConfig.ini";
    QVERIFY(runChild(home, QStringList{"--app-child"} + args, firstLocale).startsWith("visible="));
    const QByteArray before = fileStamp(path);
    const QByteArray bytes = readWholeFile(path);
    QVERIFY2(bytes.contains("selectLanguageIndex="), bytes.constData());
    QTest::qSleep(20); // a write now would get another modification time

    FolderWriteWatch watch(dir);
    QVERIFY(watch.isValid());
    QVERIFY(runChild(home, QStringList{"--app-child"} + args, locale).startsWith("visible="));
    const QStringList seen = watch.written();
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(", ")));
    QCOMPARE(fileStamp(path), before);
    QCOMPARE(readWholeFile(path), bytes);
}

void TestStartup::autoUpHidesWindow_data()
{
    QTest::addColumn<QString>("autoStart");
    QTest::addColumn<bool>("autoUp");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("visible");
    QTest::newRow("auto-start on, --AutoUp") << "true" << true << true << false;
    QTest::newRow("auto-start off, --AutoUp") << "false" << true << true << true;
    QTest::newRow("auto-start on, plain start") << "true" << false << true << true;
    QTest::newRow("first start (written true), --AutoUp") << "" << true << true << false;
    // Hidden, it could never be brought back.
    QTest::newRow("no tray, auto-start on, --AutoUp") << "true" << true << false << true;
    QTest::newRow("no tray, first start, --AutoUp") << "" << true << false << true;
}

void TestStartup::autoUpHidesWindow()
{
    QFETCH(QString, autoStart);
    QFETCH(bool, autoUp);
    QFETCH(bool, tray);
    QFETCH(bool, visible);
    PrivateHome home;
    if (!autoStart.isEmpty()) {
        const QString dir = userConfigDir(home);
        QDir().mkpath(dir);
        QSettings s(dir + "/ZandroConfig.ini", QSettings::IniFormat);
        s.setValue("AutoStart/isAutoStart", autoStart == "true");
        // On is the entry the desktop starts the program by.
        const QByteArray entry = "[Desktop Entry]\nExec="
                                 + AutoStartEntry::execLine(QCoreApplication::applicationFilePath(), {"--AutoUp"}).toUtf8()
                                 + "\n";
        if (autoStart == "true")
            QVERIFY(QDir().mkpath(home.config.path() + "/autostart")
                    && writeWholeFile(home.config.path() + "/autostart/test_startup.desktop", entry));
    }
    QStringList args = {"--app-child", tray ? "--tray" : "--no-tray"};
    if (autoUp)
        args << "--AutoUp";
    const QString out = runChild(home, args);
    QVERIFY2(out.startsWith(QString("visible=%1").arg(visible ? 1 : 0)), qPrintable(out));
}

void TestStartup::titleBarButtons_data()
{
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("toTray"); // both tray settings
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after"); // empty: the program ended
    QTest::newRow("tray, close to tray") << true << true << "pushButton_Close" << "visible=0 minimized=0";
    QTest::newRow("tray, minimize to tray") << true << true << "pushButton_Min" << "visible=0 minimized=0";
    QTest::newRow("tray, close quits") << true << false << "pushButton_Close" << "";
    QTest::newRow("tray, minimize minimizes") << true << false << "pushButton_Min" << "visible=1 minimized=1";
    QTest::newRow("no tray, close quits") << false << true << "pushButton_Close" << "";
    QTest::newRow("no tray, minimize minimizes") << false << true << "pushButton_Min" << "visible=1 minimized=1";
}

// The title bar's close and minimize follow the tray settings only where a
// tray icon can bring the window back.
void TestStartup::titleBarButtons()
{
    QFETCH(bool, tray);
    QFETCH(bool, toTray);
    QFETCH(QString, button);
    QFETCH(QString, after);
    PrivateHome home;
    const QString dir = userConfigDir(home);
    QDir().mkpath(dir);
    {
        QSettings s(dir + "/ZandroConfig.ini", QSettings::IniFormat);
        s.setValue("MinimizeToTray/isMinimizeToTray", toTray);
        s.setValue("CloseToTray/isCloseToTray", toTray);
    }
    QProcess child;
    child.setProcessEnvironment(home.environment());
    child.start(QCoreApplication::applicationFilePath(),
                {"--app-child", tray ? "--tray" : "--no-tray", "--press=" + button});
    QVERIFY(child.waitForStarted());
    const QByteArray ended = E2eProgram::endedCleanly(child, child.processId(), 30000);
    QVERIFY2(ended.isEmpty(), ended.constData());
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.value(0).startsWith("visible=1 "), qPrintable(lines.join('|')));
    QCOMPARE(lines.value(1), after.isEmpty() ? QString() : "after: " + after);
    QCOMPARE(lines.size(), after.isEmpty() ? 1 : 2);
}

void TestStartup::highResolutionScale_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<float>("dpi");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("factor");
    QTest::newRow("1920x1080 at 96") << QSize(1920, 1080) << 96.0f << true << "1";
    QTest::newRow("2560x1440 at 96") << QSize(2560, 1440) << 96.0f << true << "1.7";
    QTest::newRow("3840x2160 at 96") << QSize(3840, 2160) << 96.0f << true << "4";
    QTest::newRow("2560x1080 at 72") << QSize(2560, 1080) << 72.0f << true << "1.3";
    QTest::newRow("3840x2160 at 144") << QSize(3840, 2160) << 144.0f << false << "";
    QTest::newRow("1919 wide") << QSize(1919, 1200) << 96.0f << false << "";
    QTest::newRow("1079 high") << QSize(2560, 1079) << 96.0f << false << "";
}

void TestStartup::highResolutionScale()
{
    QFETCH(QSize, screen);
    QFETCH(float, dpi);
    QFETCH(bool, applied);
    QFETCH(QString, factor);
    qputenv("QT_SCALE_FACTOR", "untouched");
    QCOMPARE(DAppllication::applyHighResolutionScale(screen, dpi), applied);
    QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR"), applied ? factor : QString("untouched"));
    qunsetenv("QT_SCALE_FACTOR");
}

void TestStartup::scaleFactorFromEnvironment()
{
    qputenv("QT_SCALE_FACTOR", "1.7");
    QCOMPARE(DAppllication::scaleFactorFromEnvironment(), 1.7);
    qputenv("QT_SCALE_FACTOR", "-2");
    QCOMPARE(DAppllication::scaleFactorFromEnvironment(), 1.0);
    qputenv("QT_SCALE_FACTOR", "x");
    QCOMPARE(DAppllication::scaleFactorFromEnvironment(), 1.0);
    qunsetenv("QT_SCALE_FACTOR");
    QCOMPARE(DAppllication::scaleFactorFromEnvironment(), 1.0);
}

void TestStartup::loginGate()
{
    DLoginWidget gate;
    QCOMPARE(gate.size(), QSize(300, 400));
    QCOMPARE(gate.windowOpacity(), 0.0);
    QSignalSpy spy(&gate, &DLoginWidget::sigLoginFinished);
    gate.login();
    QCOMPARE(spy.count(), 1); // synchronous, before login() returns
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    gate.findChild<QPushButton *>("pushButton_Login")->click();
    QCOMPARE(spy.count(), 2);

    gate.show();
    gate.fadeOutHide();
    QVERIFY(gate.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!gate.isVisible(), 2000);
}

void TestStartup::unguardedDataFolderToldOnce_data()
{
    QTest::addColumn<QString>("flockFails"); // as NFS fails it (FLOCK_FAIL, see flockFail.c)
    QTest::addColumn<bool>("sessionLockUnreadable");
    QTest::addColumn<int>("notTaken"); // the locks logged as not taken
    QTest::addColumn<bool>("told");
    QTest::newRow("every lock taken") << "" << false << 0 << false;
    QTest::newRow("no lock manager") << "nolock-lockfiles" << false << 3 << true;
    // The data folder's locks hold: a second instance is seen there, and
    // a notice that it could not be would be untrue.
    QTest::newRow("the session's lock file unreadable") << "" << true << 1 << false;
}

// Where no lock of the data folder can be taken, the user is told once, in
// the notice that stays, with each lock file and the system's reason; the
// log has every lock not taken.
void TestStartup::unguardedDataFolderToldOnce()
{
    QFETCH(QString, flockFails);
    QFETCH(bool, sessionLockUnreadable);
    QFETCH(int, notTaken);
    QFETCH(bool, told);
    PrivateHome home;
    if (sessionLockUnreadable) {
        const QString lock = QString("%1/BRAXOLT1.0-%2.lock").arg(home.runtime.path()).arg(::getuid());
        QVERIFY(writeWholeFile(lock, QByteArray()));
        QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0), 0);
    }
    // The child's environment is this process's.
    auto restore = qScopeGuard([] {
        qunsetenv("LD_PRELOAD");
        qunsetenv("FLOCK_FAIL");
    });
    if (!flockFails.isEmpty()) {
        qputenv("LD_PRELOAD", FLOCKFAIL_LIBRARY);
        qputenv("FLOCK_FAIL", flockFails.toLatin1());
    }
    const QString out = runChild(home, {"--app-child", "--tray", "--told", "--instance-locks"}, "en_US.UTF-8", true);
    QVERIFY2(out.startsWith("visible=1 "), qPrintable(out));
    const QString data = home.data.path() + "/test_startup";
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOLCK));
    const QStringList locks = DataFolderInUse::lockPaths(data);
    const QString text = DataFolderInUse::unguardedText(data, {{locks.at(0), reason}, {locks.at(1), reason}});
    QVERIFY(text.contains(reason));
    QCOMPARE(out.split('\n').filter(QRegularExpression("^told=.*cannot detect")),
             told ? QStringList{"told=" + text} : QStringList());
    const QByteArray log =
        readWholeFile(data + "/LogCollect/" + LogCollectClass::fileNameFor(QDate::currentDate()));
    QCOMPARE(log.count("__Instance lock not taken: cannot "), notTaken);
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--app-child") == 0)
        return runApplicationChild(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--paused-settings-save") == 0)
        return runPausedSettingsSave(argc, argv);
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
