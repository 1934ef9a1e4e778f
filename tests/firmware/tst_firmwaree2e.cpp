#include <QtTest>

// The real program on its first run with an older emulated H661RGB: the
// upgrade dialog comes by itself, a click on "Upgrade" flashes the built-in
// image, and the keyboard returns with its version; a keyboard pulled out
// in the middle ends in a failure.
class TestFirmwareEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void upgrade_data();
    void upgrade();

private:
    static QString bin(const QString &name) { return QCoreApplication::applicationDirPath() + "/" + name; }
    static bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr)
    {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            return false;
        if (out)
            *out = p.readAllStandardOutput();
        return true;
    }
    // Where "Upgrade" of the first row sits in the 730 x 460 dialog.
    static constexpr QPoint kFirstUpgradeButton{662, 81};
};

void TestFirmwareEndToEnd::upgrade_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("upgrade") << "keyboard:H661RGB" << true;
    QTest::newRow("pulled out") << "keyboard:H661RGB/bootunplug=300" << false;
}

void TestFirmwareEndToEnd::upgrade()
{
    QFETCH(QString, devices);
    QFETCH(bool, succeeds);
    QTemporaryDir home;
    const QString reportLog = home.path() + "/reports.log";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("HIDEMU_DEVICES", devices);
    env.insert("HIDEMU_LOG", reportLog);
    env.remove("QT_QPA_PLATFORM");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(bin("braxolt"), QStringList());
    QVERIFY(program.waitForStarted());

    QByteArray window;
    QVERIFY(run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "DUpdateFirmwareDia"}, &window));
    window = window.trimmed().split('\n').first();
    QTest::qWait(800);
    run(bin("screenshot"), {QDir::currentPath() + "/firmware-e2e-dialog.png"});
    QVERIFY(run("xdotool", {"mousemove", "--window", QString::fromLatin1(window),
                            QString::number(kFirstUpgradeButton.x()), QString::number(kFirstUpgradeButton.y()),
                            "click", "1"}));

    QByteArray debug;
    const QByteArray ending = succeeds ? "WriteFile Stop succerssful" : "Upgrade failed ! ErrorCode[";
    QTRY_VERIFY_WITH_TIMEOUT((debug += program.readAllStandardError()).contains(ending), 30000);
    QByteArray reports;
    // The keyboard, back from its bootloader, answers the enumeration with the image's version.
    const QByteArray newVersion = QByteArray("V1.00.03").toHex();
    if (succeeds) {
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile f(reportLog);
                reports = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                const int end = reports.indexOf(" 0 W 010c00ffff");
                return end >= 0 && reports.indexOf(" 0 R 010d", end) >= 0
                    && reports.mid(reports.indexOf(" 0 R 010d", end), 160).contains(newVersion);
            }(),
            15000);
    }
    QTest::qWait(1500);
    run(bin("screenshot"), {QDir::currentPath() + (succeeds ? "/firmware-e2e-done.png" : "/firmware-e2e-failed.png")});
    program.kill();
    program.waitForFinished(5000);
    debug += program.readAllStandardError();
    QFile f(reportLog);
    QVERIFY(f.open(QIODevice::ReadOnly));
    reports = f.readAll();
    QCOMPARE(reports.count(" 0 W 010b00"), 1);
    QCOMPARE(debug.contains("WriteFile Stop succerssful"), succeeds);
    if (!succeeds) {
        // One attempt, cut at block 300; the restart finds no bootloader.
        QCOMPARE(reports.count(" 0 W 010c000000"), 1);
        QVERIFY(!reports.contains(" 0 W 010c00012d"));
        QVERIFY(debug.contains("Not find the upgrade device !"));
    }
    // Still one profile folder: the keyboard came back under its serial.
    const QStringList serials = QDir(home.path() + "/data/braxolt/UserConfig/H661RGB")
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(serials.size(), 1);
}

QTEST_GUILESS_MAIN(TestFirmwareEndToEnd)
#include "tst_firmwaree2e.moc"
