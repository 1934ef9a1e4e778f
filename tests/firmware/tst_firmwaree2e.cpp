#include "e2eProgram.h"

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
    // Where "Upgrade" of the first row and the close button sit in the
    // 730 x 460 dialog.
    static constexpr QPoint kFirstUpgradeButton{662, 81};
    static constexpr QPoint kCloseButton{708, 22};
};

void TestFirmwareEndToEnd::upgrade_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<bool>("succeeds");
    // The block after which the script pulls the bootloader out; -1 none.
    QTest::addColumn<int>("unplugAfter");
    QTest::newRow("upgrade") << "keyboard:H661RGB" << true << -1;
    QTest::newRow("pulled out") << "keyboard:H661RGB/bootunplug=300" << false << -1;
    QTest::newRow("pulled out by the script") << "keyboard:H661RGB" << false << 200;
}

void TestFirmwareEndToEnd::upgrade()
{
    QFETCH(QString, devices);
    QFETCH(bool, succeeds);
    QFETCH(int, unplugAfter);
    E2eProgram e2e(devices);
    QProcess &program = e2e.process;
    if (unplugAfter >= 0) {
        e2e.useScript();
        // Each block takes its time, so the transfer lasts long enough to be cut.
        e2e.setEnvironment("HIDEMU_WRITE_MS", "3");
    }
    QVERIFY(e2e.launch());

    const QString window = E2eProgram::window({"--name", "DUpdateFirmwareDia"});
    QVERIFY(!window.isEmpty());
    QTest::qWait(800);
    E2eProgram::screenshot("firmware-e2e-dialog.png");
    QVERIFY(E2eProgram::clickIn(window, kFirstUpgradeButton));
    if (unplugAfter >= 0) {
        const QByteArray block = " 0 W 010c00" + QByteArray::number(unplugAfter, 16).rightJustified(4, '0');
        QTRY_VERIFY_WITH_TIMEOUT(e2e.reports().contains(block), 30000);
        QVERIFY(e2e.script("0 0 unplug\n"));
    }

    QByteArray debug;
    const QByteArray ending = succeeds ? "WriteFile Stop succerssful" : "Upgrade failed ! ErrorCode[";
    QTRY_VERIFY_WITH_TIMEOUT((debug += program.readAllStandardError()).contains(ending), 30000);
    QByteArray reports;
    // The keyboard, back from its bootloader, answers the enumeration with the image's version.
    const QByteArray newVersion = QByteArray("V1.00.03").toHex();
    if (succeeds) {
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                reports = e2e.reports();
                const int end = reports.indexOf(" 0 W 010c00ffff");
                return end >= 0 && reports.indexOf(" 0 R 010d", end) >= 0
                    && reports.mid(reports.indexOf(" 0 R 010d", end), 160).contains(newVersion);
            }(),
            15000);
    }
    QTest::qWait(1500);
    E2eProgram::screenshot(succeeds ? "firmware-e2e-done.png" : "firmware-e2e-failed.png");
    // The dialog holds the main window until it is closed; then the main
    // window's close button ends the program, which must end cleanly.
    QVERIFY(E2eProgram::clickIn(window, kCloseButton));
    QTRY_VERIFY_WITH_TIMEOUT(!E2eProgram::run("xdotool", {"search", "--onlyvisible", "--name", "^DUpdateFirmwareDia$"}),
                             10000);
    const QByteArray quit = e2e.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    debug += program.readAllStandardError();
    reports = e2e.reports();
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.count(" 0 W 010b00"), 1);
    QCOMPARE(debug.contains("WriteFile Stop succerssful"), succeeds);
    if (!succeeds) {
        // One attempt, cut at the block; the restart finds no bootloader.
        QCOMPARE(reports.count(" 0 W 010c000000"), 1);
        if (unplugAfter < 0)
            QVERIFY(!reports.contains(" 0 W 010c00012d"));
        QVERIFY(!reports.contains(" 0 W 010c00ffff"));
        QVERIFY(debug.contains("Not find the upgrade device !"));
    }
    // Still one profile folder: the keyboard came back under its serial.
    const QStringList serials = QDir(e2e.userConfig() + "H661RGB")
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(serials.size(), 1);
}

QTEST_GUILESS_MAIN(TestFirmwareEndToEnd)
#include "tst_firmwaree2e.moc"
