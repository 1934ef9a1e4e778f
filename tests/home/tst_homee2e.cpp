#include <QtTest>

// The real program with an emulated keyboard and mouse: the home page shows
// a card for each, and a press on a card opens the device page with that
// device loaded.
class TestHomeEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void cardsOpenTheirDevice();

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
    static bool click(const QByteArray &window, const QPoint &at)
    {
        return run("xdotool", {"mousemove", "--window", QString::fromLatin1(window), QString::number(at.x()),
                               QString::number(at.y()), "click", "1"});
    }
    static int mouseReports(const QString &log)
    {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? f.readAll().count(" 1 W 0141") : -1;
    }
    // Places in the 1280 x 715 main window: the two cards side by side, the Home button.
    static constexpr QPoint kKeyboardCard{400, 330};
    static constexpr QPoint kMouseCard{880, 330};
    static constexpr QPoint kHomeButton{312, 20};
};

void TestHomeEndToEnd::cardsOpenTheirDevice()
{
    QTemporaryDir home;
    const QString reportLog = home.path() + "/reports.log";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("HIDEMU_DEVICES", "keyboard:VR43RGB,mouse:MQ70");
    env.insert("HIDEMU_LOG", reportLog);
    env.remove("QT_QPA_PLATFORM");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(bin("braxolt"), QStringList());
    QVERIFY(program.waitForStarted());
    QByteArray window;
    QVERIFY(run("xdotool", {"search", "--sync", "--onlyvisible", "--pid", QString::number(program.processId())}, &window));
    window = window.trimmed().split('\n').first();
    QByteArray debug;
    QTRY_VERIFY_WITH_TIMEOUT((debug += program.readAllStandardError()).count("onInitLoadHid m_currentDeviceSnInfo") == 2,
                             20000);
    QTest::qWait(1000);
    run(bin("screenshot"), {QDir::currentPath() + "/home-e2e-cards.png"});

    QVERIFY(click(window, kKeyboardCard));
    QTRY_VERIFY_WITH_TIMEOUT((debug += program.readAllStandardError()).count("onInitLoadHid m_currentDeviceSnInfo") == 3,
                             10000);
    QVERIFY(click(window, kHomeButton));
    QTest::qWait(500);
    const int before = mouseReports(reportLog);
    QVERIFY(click(window, kMouseCard));
    QTRY_VERIFY_WITH_TIMEOUT((debug += program.readAllStandardError()).count("onInitLoadHid m_currentDeviceSnInfo") == 4,
                             10000);
    // The mouse was loaded: its DPI levels went out again.
    QTRY_VERIFY_WITH_TIMEOUT(mouseReports(reportLog) > before, 5000);
    QTest::qWait(800);
    run(bin("screenshot"), {QDir::currentPath() + "/home-e2e-mouse.png"});
    program.kill();
    program.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestHomeEndToEnd)
#include "tst_homee2e.moc"
