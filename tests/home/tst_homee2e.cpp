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
// shown. Opened: each answered the program's first question (its
// information, 0x0D). Shown: a press on each card loads that device, whose
// profile the page then fails to save and logs so. Then the close button
// ends the program cleanly, leak check included.
void TestHomeEndToEnd::cardsWithoutRoomToWrite()
{
    const QString prlimit = QStandardPaths::findExecutable("prlimit");
    QVERIFY2(!prlimit.isEmpty(), "prlimit not found (util-linux, on every Debian system)");
    E2eProgram e2e("keyboard:VR43RGB,mouse:MQ70", prlimit);
    // The limit stops every file from growing, the emulated devices' report
    // log and a sanitizer's report too: they go into the debug stream, a
    // pipe, instead, and a leak is named in the failure.
    e2e.setEnvironment("HIDEMU_LOG", "/dev/stderr");
    e2e.reportSanitizersToOutput();
    QVERIFY(e2e.launch({"--fsize=0", E2eProgram::bin("braxolt")}));
    const QString window = e2e.window();
    QVERIFY(!window.isEmpty());
    QByteArray debug;
    const auto loads = [&] {
        return (debug += e2e.process.readAllStandardError()).count("onInitLoadHid m_currentDeviceSnInfo");
    };
    // What the latest load failed to save, by model.
    const auto unsavedModel = [&] {
        loads();
        static const QRegularExpression failed("save failed \\[[^]\n]*/UserConfig/([^/\n]+)/");
        return failed.match(QString::fromUtf8(debug.mid(debug.lastIndexOf("onInitLoadHid")))).captured(1);
    };
    QTRY_COMPARE_WITH_TIMEOUT(loads(), 2, 20000);
    for (const char *answer : {" 0 R 010d", " 1 R 010d"})
        QVERIFY2(debug.contains(answer), answer);
    QTest::qWait(1000);
    E2eProgram::screenshot("home-e2e-no-room.png");

    QVERIFY(E2eProgram::clickIn(window, kKeyboardCard));
    QTRY_COMPARE_WITH_TIMEOUT(loads(), 3, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(unsavedModel(), QStringLiteral("VR43RGB"), 5000);
    QVERIFY(E2eProgram::clickIn(window, kHomeButton));
    QTest::qWait(500);
    QVERIFY(E2eProgram::clickIn(window, kMouseCard));
    QTRY_COMPARE_WITH_TIMEOUT(loads(), 4, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(unsavedModel(), QStringLiteral("MQ70"), 5000);
    const QByteArray quit = e2e.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

QTEST_GUILESS_MAIN(TestHomeEndToEnd)
#include "tst_homee2e.moc"
