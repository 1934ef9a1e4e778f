/*
 * Checks what DDataManager does on a first and a later start, where it puts the user's data
 * folder, how it resets a stored Other theme, how it reports a version change, and its font,
 * text-eliding and style-sheet helpers. init gives every case a new XDG_DATA_HOME before any
 * DDataManager is built. saveStart stands in for the main window's save: the constructor by itself
 * writes no settings file, so each case that checks stored values calls it first and then reads
 * the file back with a plain INI QSettings.
 */
#include "config/DDataManager.h"
#include "config/LogCollectClass.h"
#include "config/iniSettingsFormat.h"
#include "config/startSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

// Each case gets a fresh XDG data home, so a DDataManager built here sees a
// first start unless the case prepares the settings file itself.
class TestDataManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstAndSecondStart();
    void dataFolderOfTheUser_data();
    void dataFolderOfTheUser();
    void storedOtherThemeResetWithoutUserConfig();
    void updateReportsChangedVersion();
    void fonts();
    void elidedText_data();
    void elidedText();
    void loadStyleSheet();

private:
    // The settings file inside the UserConfig folder that getUserConfigDir reports under the
    // current temporary data home.
    QString settingsPath() const;
    // The one save of what a start writes, as the main window makes it
    // with its first-run settings.
    void saveStart() const
    {
        // Written with the program's own INI format but read back with QSettings::IniFormat, so
        // the checks also hold the two formats in agreement.
        QSettings settings(settingsPath(), iniSettingsFormat::format());
        startSettings::moveInto(settings);
        // Flushes to disk before the case opens a second QSettings on the same path.
        settings.sync();
    }
    // Held by pointer so that init can swap in a new folder for each case.
    std::unique_ptr<QTemporaryDir> home;
};

void TestDataManager::init()
{
    // Assigning destroys the previous case's QTemporaryDir, which removes its folder.
    home = std::make_unique<QTemporaryDir>();
    // Must be set before the case builds a DDataManager, which takes its folder from this
    // variable.
    qputenv("XDG_DATA_HOME", home->path().toLocal8Bit());
}

QString TestDataManager::settingsPath() const
{
    return home->path() + "/" + QCoreApplication::applicationName() + "/UserConfig/ZandroConfig.ini";
}

void TestDataManager::firstAndSecondStart()
{
    const QString appData = home->path() + "/" + QCoreApplication::applicationName();
    {
        DDataManager dm;
        QCOMPARE(dm.getUserConfigDir(), appData + "/UserConfig");
        QVERIFY(QDir(appData + "/LogCollect").exists());
        // Without a stored version every start counts as a changed version.
        QVERIFY(dm.isVersionChanged());
        QVERIFY(!dm.isBgImageUsing());
        QVERIFY(!dm.isUserConfig());
    }
    // Kept for the main window's save: a first start writes the file once.
    QVERIFY(!QFile::exists(settingsPath()));
    saveStart();
    QSettings s(settingsPath(), QSettings::IniFormat);
    QCOMPARE(s.value("Theme/selectThemeIndex").toString(), QString("0"));
    QCOMPARE(s.value("ThemeBgImage/BgImageIsUsing").toString(), QString("false"));
    QCOMPARE(s.value("oldVersion/VersionInfo").toString(), QString("V_1.04.02"));

    // Reads the version saveStart stored, which matches the current one.
    DDataManager second;
    QVERIFY(!second.isVersionChanged());

    // The start line went into the day's log file.
    const QString logName = LogCollectClass::fileNameFor(QDate::currentDate());
    QFile log(appData + "/LogCollect/" + logName);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // Splitting text that ends in a newline leaves an empty last piece, so three pieces mean at
    // least two lines.
    QVERIFY(lines.size() >= 3);
    QVERIFY(lines.at(0).contains("__********************--------------------Start collect log:"));
}

void TestDataManager::dataFolderOfTheUser_data()
{
    // A null text unsets the variable.
    QTest::addColumn<QByteArray>("homeVariable");
    QTest::addColumn<QByteArray>("dataHomeVariable");
    QTest::newRow("HOME unset") << QByteArray() << QByteArray();
    QTest::newRow("HOME unset, relative XDG_DATA_HOME") << QByteArray() << QByteArray("share");
    QTest::newRow("HOME relative, relative XDG_DATA_HOME") << QByteArray("me") << QByteArray("./share");
}

void TestDataManager::dataFolderOfTheUser()
{
    QFETCH(QByteArray, homeVariable);
    QFETCH(QByteArray, dataHomeVariable);
    // The account's home from the password database, which does not depend on HOME.
    const passwd *user = ::getpwuid(::getuid());
    QVERIFY(user && user->pw_dir);
    // cleanPath drops the trailing slash, so the expected path has a single separator before the
    // application name.
    const QString real = QDir::cleanPath(QFile::decodeName(user->pw_dir) + "/.local/share/")
                         + "/" + QCoreApplication::applicationName();
    const QByteArray oldHome = qgetenv("HOME");
    // A null value unsets HOME; any other value replaces it.
    homeVariable.isNull() ? qunsetenv("HOME") : qputenv("HOME", homeVariable);
    // Replaces the temporary folder that init put here.
    qputenv("XDG_DATA_HOME", dataHomeVariable);
    // Asked from another working folder, the answer stays the same.
    const QString cwd = QDir::currentPath();
    const QString first = DDataManager::appDataLocation();
    // A relative HOME or XDG_DATA_HOME would resolve differently here if the lookup used it, so an
    // equal result shows both are ignored.
    QDir::setCurrent(home->path());
    const QString second = DDataManager::appDataLocation();
    QDir::setCurrent(cwd);
    // Restored before the comparisons, so a failure does not leave HOME changed for later cases.
    qputenv("HOME", oldHome);
    QCOMPARE(first, real);
    QCOMPARE(second, real);
}

void TestDataManager::storedOtherThemeResetWithoutUserConfig()
{
    QDir().mkpath(QFileInfo(settingsPath()).path());
    {
        // The scope ends this QSettings, which writes the values before DDataManager reads them.
        QSettings s(settingsPath(), QSettings::IniFormat);
        s.setValue("Theme/selectThemeIndex", 4);
        s.setValue("ThemeBgImage/BgImageIsUsing", true);
    }
    DDataManager dm;
    QVERIFY(dm.isBgImageUsing());
    // Black's colour with the alpha part kept, since the stored background image is on.
    QCOMPARE(dm.getThemeColor().MainWidgetBgColor, QString("30,30,30,128")); // Black, alpha kept
    saveStart();
    QSettings s(settingsPath(), QSettings::IniFormat);
    // Without user configuration, the Other theme index 4 is saved back as 0.
    QCOMPARE(s.value("Theme/selectThemeIndex").toInt(), 0);
}

void TestDataManager::updateReportsChangedVersion()
{
    QDir().mkpath(QFileInfo(settingsPath()).path());
    {
        QSettings s(settingsPath(), QSettings::IniFormat);
        // Any stored version other than the current one makes isVersionChanged true.
        s.setValue("oldVersion/VersionInfo", "V_1.00.00");
    }
    DDataManager dm;
    QVERIFY(dm.isVersionChanged());
    saveStart();
    QSettings s(settingsPath(), QSettings::IniFormat);
    QCOMPARE(s.value("oldVersion/VersionInfo").toString(), QString("V_1.04.02"));
}

void TestDataManager::fonts()
{
    DDataManager dm;
    QCOMPARE(dm.getFont(0).family(), QString("Microsoft YaHei"));
    QCOMPARE(dm.getFont(0).weight(), dm.getFont(1).weight()); // both the default font
    dm.setUseLocalFont(true);
    QCOMPARE(dm.getFont(0).pointSize(), 10);
    QCOMPARE(dm.getFont(0).weight(), 75);
    QCOMPARE(dm.getFont(1).weight(), 50);
    QCOMPARE(dm.getFont(1).family(), QString("Microsoft YaHei"));
    // Indices 7 and -1 give the same point size.
    QCOMPARE(dm.getFont(7).pointSize(), dm.getFont(-1).pointSize());
    // Index 7 is not the bold 10-point font that index 0 gives.
    QVERIFY(dm.getFont(7).pointSize() != 10 || dm.getFont(7).weight() != 75);
}

void TestDataManager::elidedText_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("elided");
    QTest::newRow("exactly as wide") << 0 << true;
    QTest::newRow("one pixel wider box") << 1 << false;
    QTest::newRow("one pixel narrower box") << -1 << true;
}

void TestDataManager::elidedText()
{
    QFETCH(int, delta);
    QFETCH(bool, elided);
    const QFont font;
    const QString text = QStringLiteral("Keyboard VR43 RGB");
    // Measured with the same font that getElidedText receives, so delta is the exact spare or
    // missing width in pixels.
    const int width = QFontMetrics(font).horizontalAdvance(text);
    const QString result = DDataManager::getElidedText(font, text, width + delta);
    // At delta 0 the text is still elided: only a box wider than the text keeps it whole.
    if (elided) {
        QVERIFY(result != text);
        // U+2026 is the horizontal ellipsis.
        QVERIFY(result.endsWith(QChar(0x2026)));
    } else {
        QCOMPARE(result, text);
    }
}

void TestDataManager::loadStyleSheet()
{
    QTemporaryDir dir;
    QFile f(dir.path() + "/a.qss");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("QWidget{color:rgb(1,2,3);}");
    // Closing flushes the bytes before loadStyleSheet reads the file.
    f.close();
    QWidget w;
    QVERIFY(DDataManager::loadStyleSheet(f.fileName(), &w));
    QCOMPARE(w.styleSheet(), QString("QWidget{color:rgb(1,2,3);}"));
    QVERIFY(!DDataManager::loadStyleSheet(dir.path() + "/missing.qss", &w));
}

QTEST_MAIN(TestDataManager)
#include "tst_datamanager.moc"
