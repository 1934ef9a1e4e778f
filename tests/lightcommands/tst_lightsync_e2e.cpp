#include "e2eProgram.h"

// The real program with an emulated keyboard and mouse: the keyboard's
// lighting view, then Light Synchronize ticked with the pointer. The
// keyboard must be told to take frames (0x17, on) before any frame (0x0F)
// reaches it, and whole frames must keep coming. Then the window's close
// button ends the program while frames stream: it must exit cleanly, and an
// instrumented build must report no fault and no leak on the way out.
class TestLightSyncEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void synchronizeStreamsFrames();

private:
    // Places in the main window at its form size, the window at 0, 0.
    static constexpr QPoint kDeviceButton{422, 20};
    static constexpr QPoint kKeyboardEntry{353, 73};
    static constexpr QPoint kLightingButton{34, 179};
    static constexpr QPoint kSynchronizeBox{1091, 158};
};

void TestLightSyncEndToEnd::synchronizeStreamsFrames()
{
    E2eProgram program("keyboard:VR43RGB,mouse:MQ70");
    // Close quits instead of going to the tray.
    program.setUserSetting("CloseToTray/isCloseToTray", false);
    QVERIFY(program.start());
    QTest::qWait(1500);
    auto click = &E2eProgram::click;
    auto screenshot = &E2eProgram::screenshot;

    QVERIFY(click(kDeviceButton));
    QTest::qWait(1000);
    QVERIFY(click(kKeyboardEntry));
    QTest::qWait(1500);
    QVERIFY(click(kLightingButton));
    QTest::qWait(1500);
    QVERIFY(screenshot("lightsync-e2e-lighting.png"));
    QVERIFY(click(kSynchronizeBox));
    QTest::qWait(3000);
    QVERIFY(screenshot("lightsync-e2e-synchronized.png"));

    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    const QByteArray debug = program.process.readAllStandardError();
    // Through the program's own quit, which says so in its log, and which
    // stopped and waited for every transport (the enumerator's and the two
    // devices') before the process ended.
    QVERIFY(program.log().contains("*** Stop collect log:"));
    QCOMPARE(debug.count("MainHidInterFace::~MainHidInterFace()"), 3);

    // Keyboard writes after the view was opened: the first 0x17 that turns
    // synchronize on, and every 0x0F.
    QFile reports(program.reportLog());
    QVERIFY(reports.open(QIODevice::ReadOnly));
    const QByteArray on = QByteArray("0117000000010") + "1";
    int firstOn = -1;
    int firstFrame = -1;
    QList<QByteArray> packets; // zone and index of each 0x0F, as hex
    const QList<QByteArray> lines = reports.readAll().split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines.at(i).split(' ');
        if (f.size() != 4 || f.at(1) != "0" || f.at(2) != "W")
            continue;
        if (firstOn < 0 && f.at(3).startsWith(on))
            firstOn = i;
        if (f.at(3).startsWith("010f")) {
            if (firstFrame < 0)
                firstFrame = i;
            packets << f.at(3).mid(4, 2) + f.at(3).mid(8, 2);
        }
    }
    QVERIFY2(firstOn >= 0, "synchronize was never turned on");
    QVERIFY2(firstFrame > firstOn, "a frame came before synchronize was turned on");
    // Frames of 8 key packets (zone 0) and 3 side packets (zone 1), in order;
    // the stream may have been cut by the quit in the last one.
    const QList<QByteArray> frame = {"0000", "0001", "0002", "0003", "0004", "0005",
                                     "0006", "0007", "0100", "0101", "0102"};
    const int whole = packets.size() / frame.size();
    QVERIFY2(whole >= 20, qPrintable(QString("%1 packets").arg(packets.size())));
    for (int i = 0; i < whole * frame.size(); ++i)
        QCOMPARE(packets.at(i), frame.at(i % frame.size()));

    QDir userConfig(program.userConfig() + "VR43RGB");
    const QStringList serials = userConfig.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(serials.size(), 1);
    QFile profile(userConfig.filePath(serials.first() + "/zandroProFile.xml"));
    QVERIFY(profile.open(QIODevice::ReadOnly));
    QVERIFY(profile.readAll().contains("SynchronizeStatus=\"1\""));
}

QTEST_GUILESS_MAIN(TestLightSyncEndToEnd)
#include "tst_lightsync_e2e.moc"
