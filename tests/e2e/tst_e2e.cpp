#include "e2eProgram.h"

// Starts the program as a user would, with an emulated keyboard and mouse,
// and checks what it did from the report log and its own log file; each
// test ends it by its close button, which must end it cleanly. A
// screenshot of the window is left in the build folder for people to look at.
class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void keyboardAndMouse();
    void realKeysOnKeyPages();
    void withoutTray();
    void hubComesAndGoes();

private:
    static QByteArray profileOf(const QString &modelFolder);

    // Places in the main window (1280 x 715 at the form's sizes).
    static constexpr QPoint kDeviceButton{422, 20};
    static constexpr QPoint kFirstListEntry{353, 73};
    static constexpr QPoint kSecondListEntry{550, 73};
    // The key page's menu, cap A of the VR43RGB and the pages' OK.
    static constexpr QPoint kCapA{392, 353};
    static constexpr QPoint kRemapKeyEntry{145, 191};
    static constexpr QPoint kCombinationEntry{165, 367};
    static constexpr QPoint kPageOk{312, 229};
    // The title bar's minimize button.
    static constexpr QPoint kMinimize{1174, 21};
};

// The profile file of the one device of a model: its only serial folder.
QByteArray TestEndToEnd::profileOf(const QString &modelFolder)
{
    const QStringList serials = QDir(modelFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (serials.size() != 1 || !QRegularExpression("^[0-9A-Za-z]{32}$").match(serials.first()).hasMatch())
        return "serial folders: " + serials.join(' ').toUtf8();
    QFile file(modelFolder + "/" + serials.first() + "/zandroProFile.xml");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no profile file");
}

void TestEndToEnd::keyboardAndMouse()
{
    // The debug stream tells which device each load was for.
    E2eProgram program("keyboard:VR43RGB,mouse:MQ70");
    QVERIFY(program.start());
    const QByteArray log = program.log();
    QTest::qWait(1500); // let the window paint
    auto screenshot = &E2eProgram::screenshot;

    QVERIFY(screenshot("e2e-main-window.png"));

    // Both devices were loaded into profile files of their own, with the
    // first profile's defaults.
    const QString userConfig = program.userConfig();
    const QByteArray keyboardProfile = profileOf(userConfig + "VR43RGB");
    QVERIFY2(keyboardProfile.contains("<config index=\"1\" name=\"Profile1\""), keyboardProfile.constData());
    QVERIFY(keyboardProfile.contains("<customLed index=\"0\" name=\"Alphabets\" isUsing=\"Using\""));
    const QByteArray mouseProfile = profileOf(userConfig + "MQ70");
    QVERIFY2(mouseProfile.contains("<config index=\"1\" name=\"Profile1\""), mouseProfile.constData());
    QVERIFY(mouseProfile.contains("<dpi usingIndex=\"3\">"));
    QVERIFY(mouseProfile.contains("feature1=\"2\""));

    // The device page, then a click on each list entry.
    const QString window = program.window();
    QVERIFY(!window.isEmpty());
    auto click = [&window](const QPoint &at) { return E2eProgram::clickIn(window, at); };
    QVERIFY(click(kDeviceButton));
    QTest::qWait(1500);
    QVERIFY(screenshot("e2e-device-page.png"));
    QVERIFY(click(kFirstListEntry));
    QTest::qWait(2000);
    QVERIFY(screenshot("e2e-device-keyboard.png"));
    QVERIFY(click(kSecondListEntry));
    QTest::qWait(2000);
    QVERIFY(screenshot("e2e-device-mouse.png"));

    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    const QByteArray debug = program.process.readAllStandardError();
    // Loads in order: the keyboard at the list build, the mouse as the first
    // device of the other kind, then the two entries as clicked.
    QStringList loads;
    for (const QByteArray &line : debug.split('\n')) {
        const int at = line.indexOf("001 connectFrom:");
        if (at >= 0)
            loads << QString::fromLatin1(line.mid(at + 16).trimmed());
    }
    QVERIFY2(loads == QStringList({"0", "1", "2", "2"}), debug.right(4000).constData());
    QCOMPARE(debug.count("onInitLoadHid m_currentDeviceSnInfo:"), 4);

    QVERIFY2(!log.contains("Unable to open Hid"), log.constData());
    const QList<QByteArray> lines = program.reports().split('\n');
    const QRegularExpression format("^\\d+ [01] [WR] [0-9a-f]{128}$");
    bool infoAsked[2] = {false, false};
    bool infoAnswered[2] = {false, false};
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        QVERIFY2(format.match(QString::fromLatin1(line)).hasMatch(), line.constData());
        const QList<QByteArray> f = line.split(' ');
        const int device = f.at(1).toInt();
        if (f.at(2) == "W" && f.at(3).startsWith("010d"))
            infoAsked[device] = true;
        if (f.at(2) == "R" && f.at(3).startsWith("010d"))
            infoAnswered[device] = true;
    }
    for (int d = 0; d < 2; ++d) {
        QVERIFY2(infoAsked[d], qPrintable(QString("device %1 was not enumerated").arg(d)));
        QVERIFY2(infoAnswered[d], qPrintable(QString("device %1 did not answer").arg(d)));
    }
}

// Keys typed on the real keyboard, taken by the desktop's capture, name the
// remap target and the key combination: from the first start, the macro page
// never opened.
void TestEndToEnd::realKeysOnKeyPages()
{
    E2eProgram program("keyboard:VR43RGB");
    QVERIFY(program.start());
    QTest::qWait(1500);
    const QString window = program.window();
    QVERIFY(!window.isEmpty());
    auto click = [&window](const QPoint &at) { return E2eProgram::clickIn(window, at); };
    auto key = [](const QString &keys) { return E2eProgram::run("xdotool", {"key", keys}); };
    auto itemOfA = [&program]() {
        const QString model = program.userConfig() + "VR43RGB";
        const QStringList serials = QDir(model).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        const QByteArray text = readWholeFile(model + "/" + serials.value(0) + "/zandroProFile.xml");
        const QRegularExpressionMatch m = QRegularExpression("<item keyCode=\"4\" keyChar=[^>]*>").match(QString(text));
        return m.captured();
    };
    QVERIFY(click(kDeviceButton));
    QTest::qWait(1500);
    QVERIFY(click(kCapA));
    QTest::qWait(1000);

    QVERIFY(click(kRemapKeyEntry));
    QTest::qWait(1000);
    QVERIFY(key("b"));
    QTest::qWait(500);
    QVERIFY(E2eProgram::screenshot("e2e-remap-key.png"));
    QVERIFY(click(kPageOk));
    QTRY_COMPARE_WITH_TIMEOUT(
        itemOfA(), QString("<item keyCode=\"4\" keyChar=\"A\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"5\" />"),
        5000);

    QVERIFY(click(kCombinationEntry));
    QTest::qWait(1000);
    QVERIFY(key("ctrl+b"));
    QTest::qWait(500);
    QVERIFY(E2eProgram::screenshot("e2e-key-combination.png"));
    QVERIFY(click(kPageOk));
    QTRY_COMPARE_WITH_TIMEOUT(
        itemOfA(), QString("<item keyCode=\"4\" keyChar=\"A\" operateType=\"2\" repeatNum=\"1\" mode=\"1\" Value=\"1,5\" />"),
        5000);

    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    // The macro page reads its key table when it is made.
    QVERIFY(!program.process.readAllStandardError().contains("*** Load Over ***"));
}

// A bare X server has no system tray: the start from the autostart entry
// shows the window, minimize never hides it (no window manager here
// iconifies it either), and close ends the program, although both tray
// settings are on.
void TestEndToEnd::withoutTray()
{
    E2eProgram program("keyboard:VR43RGB");
    QVERIFY(program.start({"--AutoUp"}));
    QTest::qWait(1500);
    const QByteArray settings = readWholeFile(program.userConfig() + "ZandroConfig.ini");
    QVERIFY2(settings.contains("isAutoStart=true") && settings.contains("isCloseToTray=true")
                 && settings.contains("isMinimizeToTray=true"),
             settings.constData());
    const QString window = program.window();
    QVERIFY(!window.isEmpty());
    QVERIFY(E2eProgram::screenshot("e2e-autoup-without-tray.png"));

    QVERIFY(E2eProgram::clickIn(window, kMinimize));
    QTest::qWait(1000);
    QCOMPARE(program.window(), window);

    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

// A keyboard and a mouse behind one hub: both pulled out in the same
// millisecond and plugged in again, twice, while the device page is open.
// Each time both leave the list, and both come back asked for their models,
// linked and loaded; the screenshots show the list after each step.
void TestEndToEnd::hubComesAndGoes()
{
    E2eProgram program("keyboard:VR43RGB,mouse:MQ70");
    program.useScript();
    QVERIFY(program.start());
    QByteArray debug;
    auto debugText = [&] { return debug += program.process.readAllStandardError(); };
    const QByteArray loaded = "onInitLoadHid m_currentDeviceSnInfo:";
    QTRY_VERIFY_WITH_TIMEOUT(debugText().count(loaded) == 2, 20000);
    QTest::qWait(1500); // let the window paint
    const QString window = program.window();
    QVERIFY(!window.isEmpty());
    QVERIFY(E2eProgram::clickIn(window, kDeviceButton));
    QTest::qWait(1500);
    QVERIFY(E2eProgram::screenshot("e2e-hub-plugged.png"));

    const QByteArray keyboardPath = "hidemu:0:2#vid_0416&pid_B23C&mi_02";
    const QByteArray mousePath = "hidemu:1:2#vid_0416&pid_B250&mi_02";
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(program.script("0 0,1 unplug\n"));
        QTRY_VERIFY_WITH_TIMEOUT(debugText().count("OutPutHidPath FindHidPath:") == 2 * round, 10000);
        QTest::qWait(1000); // a late run would take off or put back something more by now
        debugText();
        QCOMPARE(debug.count("OutPutHidPath FindHidPath:" + keyboardPath), round);
        QCOMPARE(debug.count("OutPutHidPath FindHidPath:" + mousePath), round);
        QCOMPARE(debug.count(loaded), 2 * round);
        QVERIFY(E2eProgram::screenshot(QString("e2e-hub-unplugged-%1.png").arg(round)));

        const int reportsBefore = program.reports().size();
        QVERIFY(program.script("0 0,1 plug\n"));
        QTRY_VERIFY_WITH_TIMEOUT(debugText().count(loaded) == 2 * round + 2, 15000);
        QTest::qWait(1500);
        QCOMPARE(debugText().count(loaded), 2 * round + 2);
        QVERIFY(E2eProgram::screenshot(QString("e2e-hub-plugged-%1.png").arg(round)));

        // Both were asked for their models, opened and made ready again:
        // the information, serial and light-mode reports of each.
        const QByteArray since = program.reports().mid(reportsBefore);
        for (const QByteArray &report : {QByteArray(" 0 W 010d"), QByteArray(" 0 R 010d"), QByteArray(" 0 W 0115"),
                                         QByteArray(" 0 W 010a"), QByteArray(" 0 W 0102"), QByteArray(" 1 W 010d"),
                                         QByteArray(" 1 R 010d"), QByteArray(" 1 W 0115"), QByteArray(" 1 W 0143")})
            QVERIFY2(since.contains(report), report.constData());
        // One information query each: no device was asked twice or left out.
        QCOMPARE(since.count(" 0 W 010d"), 1);
        QCOMPARE(since.count(" 1 W 010d"), 1);
    }
    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    debugText();
    QVERIFY(!debug.contains("Hid Name"));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
