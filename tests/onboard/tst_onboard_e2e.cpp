#include "e2eProgram.h"

#include <QImage>

// The real program with an emulated VR43RGB, driven by clicks as a person
// would: into on-board mode and back, and the download into the keyboard.
// What the keyboard was sent is read from the report log. Each test ends the
// program by its close button, which must end it cleanly.
class TestOnboardEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void modeSwitch();
    void download_data();
    void download();
    void factoryRestoreOnPad();
    void unplugDuringDownload();

private:
    using Run = E2eProgram;
    // Started, and on the device page.
    static bool start(Run &run);
    // The on-board files beside the keyboard's profile file, sorted.
    static QStringList onboardFiles(const Run &run, const QString &model = "VR43RGB");
    // One on-board file of the keyboard's only serial folder.
    static QByteArray onboardFile(const Run &run, const QString &model, const QString &name);
    // The report log's host writes to the keyboard's vendor interface with
    // this command byte, as hex, oldest first.
    static QList<QByteArray> writes(const Run &run, const char *commandHex);
    // Reddish pixels of a screenshot where the device page's toast sits.
    static int toastPixels(const QString &screenshotName);
    static bool click(const QPoint &at) { return E2eProgram::click(at); }
    static bool screenshot(const QString &name) { return E2eProgram::screenshot(name); }

    // Places in the main window at its form size, the window at 0, 0.
    static constexpr QPoint kDeviceButton{422, 20};
    static constexpr QPoint kAppMode{1033, 161};
    static constexpr QPoint kOnboardMode{1160, 161};
    static constexpr QPoint kDownload{1194, 487};
    // On the four-key QL7730VRGB: the layer's "•••", its "Clean layer",
    // "Restore factory settings", and the question box's two buttons.
    static constexpr QPoint kLayoutsMenu{740, 189};
    static constexpr QPoint kCleanLayer{740, 262};
    static constexpr QPoint kRestoreFactory{1042, 487};
    static constexpr QPoint kQuestionYes{176, 60};
    static constexpr QPoint kQuestionNo{265, 60};
    static constexpr QRect kToastBand{600, 130, 560, 90};
    const QStringList kOnboardFiles{"OnboardDefaultProFile.xml", "OnboardFN1ProFile.xml", "zandroOnboardProFile.xml"};
};

bool TestOnboardEndToEnd::start(Run &run)
{
    if (!run.start())
        return false;
    QTest::qWait(1500); // let the window paint
    return click(kDeviceButton);
}

QStringList TestOnboardEndToEnd::onboardFiles(const Run &run, const QString &model)
{
    QStringList files;
    QDirIterator it(run.userConfig() + model, {"*Onboard*ProFile.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QFileInfo(it.next()).fileName();
    files.sort();
    return files;
}

QByteArray TestOnboardEndToEnd::onboardFile(const Run &run, const QString &model, const QString &name)
{
    const QString folder = run.userConfig() + model;
    const QStringList serials = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return readWholeFile(folder + "/" + serials.value(0) + "/" + name);
}

int TestOnboardEndToEnd::toastPixels(const QString &screenshotName)
{
    const QImage shot(QDir::currentPath() + "/" + screenshotName);
    int red = 0;
    for (int y = kToastBand.top(); y <= kToastBand.bottom() && y < shot.height(); ++y) {
        for (int x = kToastBand.left(); x <= kToastBand.right() && x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 120 && c.blue() < 120 ? 1 : 0;
        }
    }
    return red;
}

QList<QByteArray> TestOnboardEndToEnd::writes(const Run &run, const char *commandHex)
{
    QFile log(run.reportLog());
    QList<QByteArray> out;
    if (!log.open(QIODevice::ReadOnly))
        return out;
    const QByteArray head = QByteArray("01") + commandHex;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 4 && f.at(1) == "0" && f.at(2) == "W" && f.at(3).startsWith(head))
            out << f.at(3);
    }
    return out;
}

// Into on-board mode and back by the two mode buttons: the first switch
// creates the three on-board files beside the profile file, and the
// keep-alive's byte 6 says which mode the keyboard is in.
void TestOnboardEndToEnd::modeSwitch()
{
    Run run("keyboard:VR43RGB");
    QVERIFY(run.isValid());
    QVERIFY(start(run));
    QTest::qWait(1500);
    QVERIFY(screenshot("onboard-e2e-app-mode.png"));
    QVERIFY(click(kOnboardMode));

    QTRY_COMPARE_WITH_TIMEOUT(onboardFiles(run), kOnboardFiles, 10000);
    auto byte6 = [&run]() {
        QStringList modes;
        for (const QByteArray &report : writes(run, "01")) {
            const QString mode = QString::fromLatin1(report.mid(12, 2));
            if (modes.isEmpty() || modes.last() != mode)
                modes << mode;
        }
        return modes;
    };
    QTRY_COMPARE_WITH_TIMEOUT(byte6(), QStringList({"00", "01"}), 10000);
    QTest::qWait(500);
    QVERIFY(screenshot("onboard-e2e-onboard-mode.png"));

    QVERIFY(click(kAppMode));
    QTRY_COMPARE_WITH_TIMEOUT(byte6(), QStringList({"00", "01", "00"}), 10000);
    const QByteArray quit = run.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

void TestOnboardEndToEnd::download_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<int>("macroReports");
    QTest::addColumn<QByteArray>("ending");
    // No macro keys: ten cleared slots of five reports each.
    QTest::newRow("acknowledged") << "keyboard:VR43RGB" << 50 << QByteArray("*** End Onboard Download ***");
    // The first slot report and its three resends, then nothing.
    QTest::newRow("never acknowledged") << "keyboard:VR43RGB/ack19=none" << 4
                                        << QByteArray("*** Onboard Download [Failed] ***");
}

// On-board mode, then Download: the two layers go as twenty 0x18 reports,
// then the slot reports 0x19, each after the last one's acknowledgement.
void TestOnboardEndToEnd::download()
{
    QFETCH(QString, devices);
    QFETCH(int, macroReports);
    QFETCH(QByteArray, ending);
    Run run(devices);
    QVERIFY(run.isValid());
    QVERIFY(start(run));
    QTest::qWait(1500);
    QVERIFY(click(kOnboardMode));
    QTRY_COMPARE_WITH_TIMEOUT(onboardFiles(run), kOnboardFiles, 10000);
    QTest::qWait(1500); // the on-board view shown
    QVERIFY(click(kDownload));

    QByteArray debug;
    QTRY_VERIFY_WITH_TIMEOUT((debug += run.process.readAllStandardError()).contains(ending), 20000);
    QTest::qWait(1000); // anything sent after the end would be logged by now
    QVERIFY(screenshot(QString("onboard-e2e-download-%1.png").arg(macroReports)));
    const QByteArray quit = run.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());

    QFile log(run.reportLog());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QStringList order;
    QList<QByteArray> slotReports;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 4 || f.at(1) != "0" || f.at(2) != "W")
            continue;
        if (f.at(3).startsWith("0118"))
            order << QString("18:%1.%2").arg(QString(f.at(3).mid(4, 2)), QString(f.at(3).mid(8, 2)));
        if (f.at(3).startsWith("0119")) {
            order << "19";
            slotReports << f.at(3);
        }
    }
    QStringList expected;
    for (int layer = 0; layer < 2; ++layer)
        for (int report = 0; report < 10; ++report)
            expected << QString("18:%1.%2").arg(layer, 2, 10, QChar('0')).arg(report, 2, 10, QChar('0'));
    for (int n = 0; n < macroReports; ++n)
        expected << "19";
    QCOMPARE(order, expected);
    // The slot reports: slot 0 chunk 0 first; acknowledged ones end with
    // slot 9's last chunk, unacknowledged ones repeat the first.
    QVERIFY(slotReports.first().startsWith("01190000003a"));
    QVERIFY(slotReports.last().startsWith(macroReports == 50 ? "011909000418" : "01190000003a"));
}

// The model whose factory reset lives in the on-board download bar, by
// clicks: into on-board mode, the Default layer cleaned through the layouts
// menu, then "Restore factory settings" and "Yes": the Default layer holds
// the QWERTY layout again, the FN1 layer a clean one, and the keyboard is
// told to reset.
void TestOnboardEndToEnd::factoryRestoreOnPad()
{
    Run run("keyboard:QL7730VRGB");
    QVERIFY(run.isValid());
    QVERIFY(start(run));
    QTest::qWait(1500);
    QVERIFY(click(kOnboardMode));
    QTRY_COMPARE_WITH_TIMEOUT(onboardFiles(run, "QL7730VRGB"), kOnboardFiles, 10000);
    QTest::qWait(1500);
    QFile qwertyFile(":/images/configDir/onboardDeviceConfig/QL7730VRGB_DefQWERTY.xml");
    QVERIFY(qwertyFile.open(QIODevice::ReadOnly));
    const int qwertyItems = qwertyFile.readAll().count("<item ");
    auto items = [&run](const char *layer) { return onboardFile(run, "QL7730VRGB", layer).count("<item "); };
    QCOMPARE(items("OnboardDefaultProFile.xml"), qwertyItems);
    const QByteArray cleanFn1 = onboardFile(run, "QL7730VRGB", "OnboardFN1ProFile.xml");

    QVERIFY(click(kLayoutsMenu));
    QTest::qWait(800);
    QVERIFY(click(kCleanLayer));
    QString question = E2eProgram::window({"--name", "^Tip$"});
    QVERIFY(!question.isEmpty());
    QVERIFY(E2eProgram::clickIn(question, kQuestionNo));
    QTRY_VERIFY_WITH_TIMEOUT(items("OnboardDefaultProFile.xml") < qwertyItems, 5000);
    QVERIFY(writes(run, "14").isEmpty());

    QTest::qWait(500);
    QVERIFY(click(kRestoreFactory));
    question = E2eProgram::window({"--name", "^Tip$"});
    QVERIFY(!question.isEmpty());
    QVERIFY(screenshot("onboard-e2e-restore-question.png"));
    QVERIFY(E2eProgram::clickIn(question, kQuestionYes));

    QTRY_COMPARE_WITH_TIMEOUT(writes(run, "14"), QList<QByteArray>({"01140000000001" + QByteArray(114, '0')}), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(items("OnboardDefaultProFile.xml"), qwertyItems, 5000);
    QCOMPARE(onboardFile(run, "QL7730VRGB", "OnboardFN1ProFile.xml"), cleanFn1);
    QTest::qWait(500);
    QVERIFY(screenshot("onboard-e2e-restored.png"));
    const QByteArray quit = run.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

// The keyboard pulled out while the slot reports go: the download ends as
// failed at once, nothing more is sent, and the keyboard leaves the list.
void TestOnboardEndToEnd::unplugDuringDownload()
{
    // Slow acknowledgements stretch the slot reports over seconds.
    Run run("keyboard:VR43RGB/ack19=60");
    QVERIFY(run.isValid());
    run.useScript();
    QVERIFY(start(run));
    QTest::qWait(1500);
    QVERIFY(click(kOnboardMode));
    QTRY_COMPARE_WITH_TIMEOUT(onboardFiles(run), kOnboardFiles, 10000);
    QTest::qWait(1500);
    QVERIFY(click(kDownload));
    QTRY_VERIFY_WITH_TIMEOUT(writes(run, "19").size() >= 5, 10000);
    QVERIFY(run.script("0 0 unplug\n"));

    QByteArray debug;
    QTRY_VERIFY_WITH_TIMEOUT((debug += run.process.readAllStandardError()).contains("*** Onboard Download [Failed] ***"),
                             5000);
    const int sent = writes(run, "19").size();
    QVERIFY2(sent < 50, qPrintable(QString::number(sent)));
    QTest::qWait(200);
    QVERIFY(screenshot("onboard-e2e-unplugged.png"));
    QTRY_VERIFY_WITH_TIMEOUT((debug += run.process.readAllStandardError()).contains("OutPutHidPath FindHidPath:"), 5000);
    // The toast has faded by then.
    QTest::qWait(3000);
    QVERIFY(screenshot("onboard-e2e-unplugged-later.png"));
    debug += run.process.readAllStandardError();
    // The failure toast: red text 125 px below the top of the device area,
    // there at the failure and gone when it has faded.
    QCOMPARE(toastPixels("onboard-e2e-unplugged-later.png"), 0);
    QVERIFY2(toastPixels("onboard-e2e-unplugged.png") > 100,
             qPrintable(QString::number(toastPixels("onboard-e2e-unplugged.png"))));
    const QByteArray quit = run.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    QCOMPARE(writes(run, "19").size(), sent);
    QCOMPARE(debug.count("*** Onboard Download [Failed] ***"), 1);
}

QTEST_MAIN(TestOnboardEndToEnd)
#include "tst_onboard_e2e.moc"
