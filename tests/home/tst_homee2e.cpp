#include "e2eProgram.h"

// The real program with an emulated keyboard and mouse: the home page shows
// a card for each, and a press on a card opens the device page with that
// device loaded; then the close button ends it cleanly.
class TestHomeEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void cardsOpenTheirDevice();
    void cardsWithoutRoomToWrite();

private:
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
    E2eProgram e2e("keyboard:VR43RGB,mouse:MQ70");
    QProcess &program = e2e.process;
    const QString reportLog = e2e.reportLog();
    QVERIFY(e2e.launch());
    const QString window = e2e.window();
    QVERIFY(!window.isEmpty());
    auto click = &E2eProgram::clickIn;
    QByteArray debug;
    QTRY_VERIFY_WITH_TIMEOUT((debug += program.readAllStandardError()).count("onInitLoadHid m_currentDeviceSnInfo") == 2,
                             20000);
    QTest::qWait(1000);
    E2eProgram::screenshot("home-e2e-cards.png");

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
    E2eProgram::screenshot("home-e2e-mouse.png");
    const QByteArray quit = e2e.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

// Started where nothing can be written (a file-size limit of 0 for the
// program, as on a full disk): both devices are still known, opened and
// shown.
void TestHomeEndToEnd::cardsWithoutRoomToWrite()
{
    const QString prlimit = QStandardPaths::findExecutable("prlimit");
    QVERIFY2(!prlimit.isEmpty(), "prlimit not found (util-linux, on every Debian system)");
    E2eProgram e2e("keyboard:VR43RGB,mouse:MQ70", prlimit);
    QVERIFY(e2e.launch({"--fsize=0", E2eProgram::bin("braxolt")}));
    QVERIFY(!e2e.window().isEmpty());
    QByteArray debug;
    QTRY_VERIFY_WITH_TIMEOUT((debug += e2e.process.readAllStandardError()).count("onInitLoadHid m_currentDeviceSnInfo") == 2,
                             20000);
    QTest::qWait(1000);
    E2eProgram::screenshot("home-e2e-no-room.png");
    QCOMPARE(e2e.process.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestHomeEndToEnd)
#include "tst_homee2e.moc"
