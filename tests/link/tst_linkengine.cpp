/*
 * Drives the device link end to end through LinkBench. Each test assigns actions to key or button
 * codes in a profile, opens the emulated keyboard or mouse, injects input reports and compares the
 * exact list of answers written back. The table tests share runTableRow, which waits for the
 * expected number of writes and then 30 ms more so that any extra write also fails. init installs
 * m_launcher as the ProgramLauncher instance before every test and cleanup removes it, so program
 * starts can be checked through it. Other tests cover link signals, the Win and Alt+Tab locks,
 * foreign reports, profile switches while a key is held and the modifier bit mapping.
 */
#include "LinkTestSupport.h"

#include "device/KeyOperateType.h"
#include "platform/RecordingProgramLauncher.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

namespace {

// One assignment of a table row; operateType -2 leaves the key unassigned.
struct rowAssignment
{
    int code = 0;
    int operateType = -2;
    QString value;
};

} // namespace

// Registers QList<QByteArray> so it can serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(QList<QByteArray>)

class tst_linkengine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyboardAssignments_data();
    void keyboardAssignments();
    void textGoesThroughTheClipboard();
    void profileSwitchSignals();
    void programStartsOnPressOnly();
    void keyLocks_data();
    void keyLocks();
    void mouseButtonAnswers_data();
    void mouseButtonAnswers();
    void mouseSignals();
    void foreignReportsCauseNoWrite_data();
    void foreignReportsCauseNoWrite();
    void profileSwitchLeavesNoKeyDown_data();
    void profileSwitchLeavesNoKeyDown();
    void mouseCounterNeverWraps();
    void seventhKeyIsDropped();
    void modifierBitToUsage_data();
    void modifierBitToUsage();

private:
    // One row of an assignment table: the input reports against a profile
    // with that one assignment, and exactly the answers written.
    void runTableRow(HidEmuFirmware::Kind kind);

    // Records every launch request made during a test; init clears it before each test.
    RecordingProgramLauncher m_launcher;
};

void tst_linkengine::init()
{
    m_launcher.clear();
    // Installed before each test, so every launch made by the link in that test lands in
    // m_launcher.
    ProgramLauncher::setInstance(&m_launcher);
}

void tst_linkengine::cleanup()
{
    // Removes the global instance after each test so it no longer points at this object's
    // launcher.
    ProgramLauncher::setInstance(nullptr);
}

void tst_linkengine::keyboardAssignments_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("operateType");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<QByteArray>>("input");
    QTest::addColumn<QList<QByteArray>>("answers");

    // Key 4 pressed and then every key released: the common input for rows whose answers depend
    // only on the assignment.
    const QList<QByteArray> pressRelease{sixKey(0, {4}), sixKey(0)};
    // Rows with operateType -2 skip assign, so reports come back exactly as sent, modifier byte
    // and key order included.
    QTest::newRow("no assignment passes through") << 4 << -2 << QString()
        << QList<QByteArray>{sixKey(0x02, {4, 5}), sixKey(0x02, {5}), sixKey(0)}
        << QList<QByteArray>{sixKey(0x02, {4, 5}), sixKey(0x02, {5}), sixKey(0)};
    // Two identical reports both get answers: the link answers every report, not only changes.
    QTest::newRow("unchanged report is answered") << 4 << -2 << QString()
        << QList<QByteArray>{sixKey(0, {4}), sixKey(0, {4})}
        << QList<QByteArray>{sixKey(0, {4}), sixKey(0, {4})};
    QTest::newRow("modifier press comes first") << 4 << -2 << QString()
        << QList<QByteArray>{sixKey(0x10, {6, 7})}
        << QList<QByteArray>{sixKey(0x10, {6, 7})};
    // Remap puts 30 in key 4's own slot. Key 5 stays first and 30 takes the second place, where 4
    // was.
    QTest::newRow("remap") << 4 << int(OperateRemapKey) << QStringLiteral("30")
        << QList<QByteArray>{sixKey(0, {5, 4}), sixKey(0, {5}), sixKey(0)}
        << QList<QByteArray>{sixKey(0, {5, 30}), sixKey(0, {5}), sixKey(0)};
    // Usage 229 is 224 + 5, a modifier, so the remap sets bit 1 << 5 = 0x20 in the modifier byte
    // instead of filling a key slot.
    QTest::newRow("remap to a modifier") << 4 << int(OperateRemapKey) << QStringLiteral("229")
        << pressRelease << QList<QByteArray>{sixKey(0x20), sixKey(0)};
    // A target of 4100 is out of range, so key 4 is dropped and an empty report is answered.
    QTest::newRow("remap out of range") << 4 << int(OperateRemapKey) << QStringLiteral("4100")
        << pressRelease << QList<QByteArray>{sixKey(0), sixKey(0)};
    // The value reads as modifier byte, then key: "5,6" gives modifiers 0x05 with key 6, while "5"
    // alone adds nothing.
    QTest::newRow("combination") << 4 << int(OperateCombinationKey) << QStringLiteral("5,6")
        << pressRelease << QList<QByteArray>{sixKey(0x05, {6}), sixKey(0)};
    QTest::newRow("combination without a key") << 4 << int(OperateCombinationKey) << QStringLiteral("5")
        << pressRelease << QList<QByteArray>{sixKey(0), sixKey(0)};
    // The disabled key is removed and 5 moves down into the first slot.
    QTest::newRow("disable") << 4 << int(OperateDisable) << QString()
        << QList<QByteArray>{sixKey(0, {4, 5}), sixKey(0)}
        << QList<QByteArray>{sixKey(0, {5}), sixKey(0)};
    // A multimedia assignment answers each key report with a media report followed by the key
    // report without key 4, so two reports in give four writes. Index 2 sets 0x04 in the first
    // media byte, 9 sets 0x04 in the third and 12 sets 0x01 in the second.
    QTest::newRow("multimedia mute") << 4 << int(OperateMultimedia) << QStringLiteral("2")
        << pressRelease
        << QList<QByteArray>{mediaKeys(4), sixKey(0), mediaKeys(0), sixKey(0)};
    QTest::newRow("multimedia calculator") << 4 << int(OperateMultimedia) << QStringLiteral("9")
        << pressRelease
        << QList<QByteArray>{mediaKeys(0, 0, 4), sixKey(0), mediaKeys(0), sixKey(0)};
    QTest::newRow("multimedia email") << 4 << int(OperateMultimedia) << QStringLiteral("12")
        << pressRelease
        << QList<QByteArray>{mediaKeys(0, 1, 0), sixKey(0), mediaKeys(0), sixKey(0)};
    // Mouse function 5 sends a mouse state with button bit 16 on press and 0 on release. Function
    // 4 gives a wheel of -1, and function 7 on a keyboard key gives an empty mouse state. Each is
    // followed by the key report without 4.
    QTest::newRow("mouse function forward") << 4 << int(OperateMouse) << QStringLiteral("5")
        << pressRelease
        << QList<QByteArray>{mouseKeyState(16), sixKey(0), mouseKeyState(0), sixKey(0)};
    QTest::newRow("mouse function wheel down") << 4 << int(OperateMouse) << QStringLiteral("4")
        << pressRelease
        << QList<QByteArray>{mouseKeyState(0, -1), sixKey(0), mouseKeyState(0), sixKey(0)};
    QTest::newRow("mouse function sniper on a key") << 4 << int(OperateMouse) << QStringLiteral("7")
        << pressRelease
        << QList<QByteArray>{mouseKeyState(0), sixKey(0), mouseKeyState(0), sixKey(0)};
    // Each shortcut index maps to a fixed modifier and key: 2 gives 0x08 with 7, 0 gives 0x04 with
    // 61 and 11 gives 0x01 with 22. Index 12 is outside the mapping, so nothing is added.
    QTest::newRow("shortcut show desktop") << 4 << int(OperateShortcuts) << QStringLiteral("2")
        << pressRelease << QList<QByteArray>{sixKey(0x08, {7}), sixKey(0)};
    QTest::newRow("shortcut close window") << 4 << int(OperateShortcuts) << QStringLiteral("0")
        << pressRelease << QList<QByteArray>{sixKey(0x04, {61}), sixKey(0)};
    QTest::newRow("shortcut save") << 4 << int(OperateShortcuts) << QStringLiteral("11")
        << pressRelease << QList<QByteArray>{sixKey(0x01, {22}), sixKey(0)};
    QTest::newRow("shortcut unknown") << 4 << int(OperateShortcuts) << QStringLiteral("12")
        << pressRelease << QList<QByteArray>{sixKey(0), sixKey(0)};
    // The text action answers with modifier 0x01 and key 25; textGoesThroughTheClipboard checks
    // that the text itself is in the clipboard by then.
    QTest::newRow("text") << 4 << int(OperateText) << QStringLiteral("hello")
        << pressRelease << QList<QByteArray>{sixKey(0x01, {25}), sixKey(0)};
    // A profile switch adds no key to the answer; the switch shows only as a signal.
    QTest::newRow("profile switch") << 4 << int(OperateSwitchProfile) << QStringLiteral("2")
        << pressRelease << QList<QByteArray>{sixKey(0), sixKey(0)};
    // Operate type 42 matches no kind, and key 4 is still taken out.
    QTest::newRow("unknown kind") << 4 << 42 << QStringLiteral("5")
        << pressRelease << QList<QByteArray>{sixKey(0), sixKey(0)};
    // Media keys: the assigned bit leaves the multimedia answer, the rest stays.
    QTest::newRow("media key without assignment") << 128 << -2 << QString()
        << QList<QByteArray>{mediaKeys(0x01), mediaKeys(0)}
        << QList<QByteArray>{mediaKeys(0x01), mediaKeys(0)};
    // Code 128 is media bit 0x01. While that bit changes, a key report goes first and the media
    // report follows with the bit taken out. The last report, with 0x01 already released, gives
    // only the media answer, so three reports give five writes.
    QTest::newRow("media key remapped") << 128 << int(OperateRemapKey) << QStringLiteral("4")
        << QList<QByteArray>{mediaKeys(0x03), mediaKeys(0x02), mediaKeys(0)}
        << QList<QByteArray>{sixKey(0, {4}), mediaKeys(0x02), sixKey(0), mediaKeys(0x02), mediaKeys(0)};
    // Code 215 is bit 0x04 of the third media byte. Disabling it turns 0x05 into 0x01, and an
    // empty key report still precedes the media report on both press and release.
    QTest::newRow("calculator key disabled") << 215 << int(OperateDisable) << QString()
        << QList<QByteArray>{mediaKeys(0, 0, 0x05), mediaKeys(0)}
        << QList<QByteArray>{sixKey(0), mediaKeys(0, 0, 0x01), sixKey(0), mediaKeys(0)};
}

void tst_linkengine::keyboardAssignments()
{
    runTableRow(HidEmuFirmware::Keyboard);
}

void tst_linkengine::textGoesThroughTheClipboard()
{
    LinkBench bench(HidEmuFirmware::Keyboard);
    // Non-ASCII characters check that the text reaches the clipboard unchanged.
    const QString text = QStringLiteral("Grüße, 世界");
    bench.assign(1, 9, OperateText, text);
    QVERIFY(bench.open());
    // The clipboard is set to other text first, so the later compare proves that the key press
    // replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    bench.clear();
    bench.inject(sixKey(0, {9}));
    QVERIFY(bench.waitWritten(1));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    // One report in gives one write: the paste-style report alone, with key 9 taken out.
    QCOMPARE(bench.written(), QList<QByteArray>{sixKey(0x01, {25})});
}

void tst_linkengine::profileSwitchSignals()
{
    LinkBench bench(HidEmuFirmware::Keyboard);
    // Key 30 in profile 1 switches to profile 2.
    bench.assign(1, 30, OperateSwitchProfile, QStringLiteral("2"));
    QVERIFY(bench.open());
    QSignalSpy spy(bench.link(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
    bench.inject(sixKey(0, {30}));
    bench.inject(sixKey(0));
    // Once both press and release are answered, the signal must have fired once, for the press
    // only, carrying profile number 2.
    QTRY_COMPARE(bench.written(0x04).size(), 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 2);
}

void tst_linkengine::programStartsOnPressOnly()
{
    LinkBench bench(HidEmuFirmware::Keyboard);
    // A path with spaces and shell characters must reach the launcher as one unchanged string.
    const QString path = QStringLiteral("/opt/tools/my app; rm -rf ~/x");
    bench.assign(1, 30, OperateOpenApp, path);
    QVERIFY(bench.open());
    bench.clear();
    bench.inject(sixKey(0, {30}));
    bench.inject(sixKey(0));
    QVERIFY(bench.waitWritten(2));
    QCOMPARE(m_launcher.launched(), QStringList{path});
    // The launch happens once across press and release, and the assigned key is taken out of both
    // answers.
    QCOMPARE(bench.written(), (QList<QByteArray>{sixKey(0), sixKey(0)}));
}

void tst_linkengine::keyLocks_data()
{
    QTest::addColumn<bool>("lockOn");
    QTest::addColumn<QByteArray>("features");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("answer");

    // The four feature flags govern, in order, Alt+Tab, Alt+F4, Shift+Tab and the Win key, as the
    // rows below show; blocking also needs the device lock on.
    QTest::newRow("left Win blocked") << true << QByteArray("0001") << sixKey(0x08) << sixKey(0);
    QTest::newRow("right Win blocked") << true << QByteArray("0001") << sixKey(0x80) << sixKey(0);
    // 0x0A is Win (0x08) plus Shift (0x02). With another modifier held, Win passes.
    QTest::newRow("Win with Shift passes") << true << QByteArray("0001") << sixKey(0x0A) << sixKey(0x0A);
    // Only the Win bit is cleared; key 4 stays.
    QTest::newRow("Win with a key keeps the key") << true << QByteArray("0001") << sixKey(0x08, {4}) << sixKey(0, {4});
    QTest::newRow("Win lock feature off") << true << QByteArray("1110") << sixKey(0x08) << sixKey(0x08);
    QTest::newRow("Win, device lock off") << false << QByteArray("1111") << sixKey(0x08) << sixKey(0x08);
    // Tab (43) is removed while Alt stays, and any other key, such as 5 in the next row, is kept.
    QTest::newRow("Alt+Tab blocked") << true << QByteArray("1000") << sixKey(0x04, {43}) << sixKey(0x04);
    QTest::newRow("right Alt+Tab blocked") << true << QByteArray("1000") << sixKey(0x40, {43, 5}) << sixKey(0x40, {5});
    QTest::newRow("Alt+Tab allowed") << true << QByteArray("0111") << sixKey(0x04, {43}) << sixKey(0x04, {43});
    QTest::newRow("Alt+Tab, device lock off") << false << QByteArray("1111") << sixKey(0x04, {43}) << sixKey(0x04, {43});
    QTest::newRow("Alt+F4 blocked") << true << QByteArray("0100") << sixKey(0x04, {61}) << sixKey(0x04);
    QTest::newRow("Shift+Tab blocked") << true << QByteArray("0010") << sixKey(0x20, {43}) << sixKey(0x20);
    // Left Shift (0x02) with Tab is not blocked by the Alt+Tab flag.
    QTest::newRow("Shift+Tab needs its own feature") << true << QByteArray("1000") << sixKey(0x02, {43}) << sixKey(0x02, {43});
    QTest::newRow("Tab alone passes") << true << QByteArray("1111") << sixKey(0, {43}) << sixKey(0, {43});
}

void tst_linkengine::keyLocks()
{
    QFETCH(bool, lockOn);
    QFETCH(QByteArray, features);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, answer);

    LinkBench bench(HidEmuFirmware::Keyboard);
    // Turns each character of the row's string into the "1" or "0" that setFeatures takes.
    auto flag = [&](int i) { return features[i] == '1' ? "1" : "0"; };
    bench.setFeatures(1, flag(0), flag(1), flag(2), flag(3));
    bench.device()->setWinLock(lockOn);
    QVERIFY(bench.open());
    // The lock state as the keep-alive answer reports it.
    bench.inject(keepAliveAnswer(lockOn ? 1 : 0));
    // The recorder is cleared after the keep-alive, so only the answer to the input report is
    // compared.
    bench.clear();
    bench.inject(input);
    QVERIFY(bench.waitWritten(1));
    // A further 20 ms lets any second write show up in the compare.
    QTest::qWait(20);
    QCOMPARE(bench.written(), QList<QByteArray>{answer});
}

void tst_linkengine::mouseButtonAnswers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("operateType");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<QByteArray>>("input");
    QTest::addColumn<QList<QByteArray>>("answers");

    QTest::newRow("no assignment") << 2 << -2 << QString()
        << QList<QByteArray>{mouseButtons(0x03), mouseButtons(0)}
        << QList<QByteArray>{mouseButtons(0x03), mouseButtons(0)};
    // Disabling button 2 leaves the wheel values untouched.
    QTest::newRow("wheel passes unchanged") << 2 << int(OperateDisable) << QString()
        << QList<QByteArray>{mouseButtons(0, 1), mouseButtons(0, -1)}
        << QList<QByteArray>{mouseButtons(0, 1), mouseButtons(0, -1)};
    // With button 2 (0x02) disabled, 0x03 becomes 0x01.
    QTest::newRow("disabled button taken out") << 2 << int(OperateDisable) << QString()
        << QList<QByteArray>{mouseButtons(0x03), mouseButtons(0x01), mouseButtons(0)}
        << QList<QByteArray>{mouseButtons(0x01), mouseButtons(0x01), mouseButtons(0)};
    // Function 0 turns the forward bit 0x10 into the left bit 0x01; function 5 turns back (0x08)
    // into 0x10 and keeps 0x01.
    QTest::newRow("forward button as left button") << 16 << int(OperateMouse) << QStringLiteral("0")
        << QList<QByteArray>{mouseButtons(0x10), mouseButtons(0x10), mouseButtons(0)}
        << QList<QByteArray>{mouseButtons(0x01), mouseButtons(0x01), mouseButtons(0)};
    QTest::newRow("back button as forward") << 8 << int(OperateMouse) << QStringLiteral("5")
        << QList<QByteArray>{mouseButtons(0x09), mouseButtons(0x01)}
        << QList<QByteArray>{mouseButtons(0x10), mouseButtons(0x01)};
    // Function 3 gives a wheel of +1 on press, then nothing on release.
    QTest::newRow("button as wheel up") << 8 << int(OperateMouse) << QStringLiteral("3")
        << QList<QByteArray>{mouseButtons(0x08), mouseButtons(0)}
        << QList<QByteArray>{mouseButtons(0, 1), mouseButtons(0)};
    // A remapped button answers with the key report first, then the mouse report without its bit,
    // for both press and release.
    QTest::newRow("button as key") << 4 << int(OperateRemapKey) << QStringLiteral("4")
        << QList<QByteArray>{mouseButtons(0x04), mouseButtons(0)}
        << QList<QByteArray>{sixKey(0, {4}), mouseButtons(0), sixKey(0), mouseButtons(0)};
    // "1,6" gives modifier 0x01 with key 6, and 0x05 loses bit 0x04 to leave 0x01: one report
    // gives two writes.
    QTest::newRow("button as combination") << 4 << int(OperateCombinationKey) << QStringLiteral("1,6")
        << QList<QByteArray>{mouseButtons(0x05)}
        << QList<QByteArray>{sixKey(0x01, {6}), mouseButtons(0x01)};
    // Media index 0 sets 0x01 in the first media byte, each media report followed by the mouse
    // report without the button.
    QTest::newRow("button as media key") << 4 << int(OperateMultimedia) << QStringLiteral("0")
        << QList<QByteArray>{mouseButtons(0x04), mouseButtons(0)}
        << QList<QByteArray>{mediaKeys(0x01), mouseButtons(0), mediaKeys(0), mouseButtons(0)};
    // Shortcut 5 gives modifier 0x01 with key 6, and the mouse report loses bit 0x04.
    QTest::newRow("button as shortcut") << 4 << int(OperateShortcuts) << QStringLiteral("5")
        << QList<QByteArray>{mouseButtons(0x04)}
        << QList<QByteArray>{sixKey(0x01, {6}), mouseButtons(0)};
    // What the mouse puts beside its buttons and wheel never goes back to it.
    auto withStrayBytes = [](unsigned char buttons, signed char wheel) {
        // Bytes 6 and 11 carry buttons and wheel after the header in bytes 0 and 1. Every other
        // byte, including the 0xFF at byte 5, is filler that must not appear in the answers.
        QByteArray report(64, static_cast<char>(0xA5));
        report[0] = 0x01;
        report[1] = 0x40;
        report[5] = static_cast<char>(0xFF);
        report[6] = static_cast<char>(buttons);
        report[11] = static_cast<char>(wheel);
        return report;
    };
    QTest::newRow("stray bytes are not sent back") << 2 << -2 << QString()
        << QList<QByteArray>{withStrayBytes(0x01, 0), withStrayBytes(0, -1), withStrayBytes(0, 0)}
        << QList<QByteArray>{mouseButtons(0x01), mouseButtons(0, -1), mouseButtons(0)};
}

void tst_linkengine::mouseButtonAnswers()
{
    runTableRow(HidEmuFirmware::Mouse);
}

void tst_linkengine::runTableRow(HidEmuFirmware::Kind kind)
{
    QFETCH(int, code);
    QFETCH(int, operateType);
    QFETCH(QString, value);
    QFETCH(QList<QByteArray>, input);
    QFETCH(QList<QByteArray>, answers);

    LinkBench bench(kind);
    // -2 marks an unassigned row, so the profile stays empty.
    if (operateType != -2)
        bench.assign(1, code, operateType, value);
    QVERIFY(bench.open());
    // Clearing after open keeps the opening traffic out of written().
    bench.clear();
    for (const QByteArray &report : input)
        bench.inject(report);
    // On a timeout the failure message lists what was written.
    QVERIFY2(bench.waitWritten(answers.size()), qPrintable(describe(bench.written())));
    // Nothing more may follow.
    QTest::qWait(30);
    QVERIFY2(bench.written() == answers, qPrintable(describe(bench.written()) + QLatin1String("\nexpected ") + describe(answers)));
}

void tst_linkengine::mouseSignals()
{
    LinkBench bench(HidEmuFirmware::Mouse);
    // The forward button (0x10) is assigned mouse function 7.
    bench.assign(1, 16, OperateMouse, QStringLiteral("7"));
    QVERIFY(bench.open());
    QSignalSpy dpi(bench.link(), &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
    QSignalSpy sniper(bench.link(), &DDeviceKeyboardLink::sigMouseActivatesSniperKey);
    bench.clear();
    // DPI bit 0x20 is held throughout while 0x10 is pressed and released. The DPI signal therefore
    // fires once, and the sniper signal twice, true then false.
    bench.inject(mouseButtons(0x20));
    bench.inject(mouseButtons(0x30));
    bench.inject(mouseButtons(0x20));
    bench.inject(mouseButtons(0));
    QVERIFY(bench.waitWritten(4));
    QCOMPARE(dpi.count(), 1);
    QCOMPARE(sniper.count(), 2);
    QCOMPARE(sniper.at(0).first().toBool(), true);
    QCOMPARE(sniper.at(1).first().toBool(), false);
    // While the sniper button is held its bit is out and the synthesized state is sent.
    QCOMPARE(bench.written(), (QList<QByteArray>{mouseButtons(0x20), mouseButtons(0), mouseButtons(0x20), mouseButtons(0)}));
}

void tst_linkengine::foreignReportsCauseNoWrite_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("report");
    // Overwrites byte 0, the report id, leaving the rest of the report as built.
    auto withId = [](QByteArray report, char id) {
        report[0] = id;
        return report;
    };
    const int keyboard = HidEmuFirmware::Keyboard;
    const int mouse = HidEmuFirmware::Mouse;
    QTest::newRow("key report, id 0x02") << keyboard << withId(sixKey(0x02, {4}), 0x02);
    QTest::newRow("key report, id 0x00") << keyboard << withId(sixKey(0, {4}), 0x00);
    // One byte short of 64.
    QTest::newRow("key report, 63 bytes") << keyboard << sixKey(0, {4}).left(63);
    // A full-key report of 13 'k' bytes, sent under id 0x03.
    QTest::newRow("full-key report, id 0x03") << keyboard << withId(HidEmuDevice::fullKeyReport(QByteArray(13, 'k')), 0x03);
    QTest::newRow("media report, 9 bytes") << keyboard << mediaKeys(0x01).left(9);
    QTest::newRow("DPI button, id 0x02") << mouse << withId(mouseButtons(0x20), 0x02);
    QTest::newRow("wheel, id 0x00") << mouse << withId(mouseButtons(0, 1), 0x00);
    QTest::newRow("buttons, 12 bytes") << mouse << mouseButtons(0x21).left(12);
    // Byte 1 matches the mouse header used by withStrayBytes, but byte 0 stays 0xFF.
    QByteArray allSet(64, static_cast<char>(0xFF));
    allSet[1] = 0x40;
    QTest::newRow("every byte 0xFF") << mouse << allSet;
}

// Reports under another report id, or of another length than the
// transport's 64 bytes, are not the device's vendor reports: neither link
// acts on them, so none of them is answered, echoed or counted as a press.
void tst_linkengine::foreignReportsCauseNoWrite()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, report);
    LinkBench bench(static_cast<HidEmuFirmware::Kind>(kind));
    QVERIFY(bench.open());
    QSignalSpy dpi(bench.link(), &DDeviceKeyboardLink::sigMouseTriggeredDPIkey);
    bench.clear();
    // Thirty copies, so a link acting on any of them would show extra writes or DPI signals.
    for (int n = 0; n < 30; ++n)
        bench.inject(report);
    // Reports are handled in order: once the proper report that follows is
    // answered, all the others have been seen.
    const bool isMouse = kind == HidEmuFirmware::Mouse;
    bench.inject(isMouse ? mouseButtons(0x02) : sixKey(0, {5}));
    QVERIFY(bench.waitWritten(1));
    QTest::qWait(30);
    QCOMPARE(bench.written(), QList<QByteArray>{isMouse ? mouseButtons(0x02) : sixKey(0, {5})});
    QCOMPARE(dpi.count(), 0);
}

void tst_linkengine::profileSwitchLeavesNoKeyDown_data()
{
    QTest::addColumn<int>("heldInProfile1");
    QTest::addColumn<int>("heldInProfile2");
    QTest::addColumn<QList<QByteArray>>("answers");
    // The held key is 4; key 30 switches to profile 2 while 4 is down.
    QTest::newRow("plain key, remapped after the switch") << -1 << 20
        << QList<QByteArray>{sixKey(0, {4}), sixKey(0, {4}), sixKey(0, {4}), sixKey(0)};
    QTest::newRow("remapped key, plain after the switch") << 20 << -1
        << QList<QByteArray>{sixKey(0, {20}), sixKey(0, {20}), sixKey(0, {20}), sixKey(0)};
    QTest::newRow("remapped differently on both") << 20 << 21
        << QList<QByteArray>{sixKey(0, {20}), sixKey(0, {20}), sixKey(0, {20}), sixKey(0)};
}

void tst_linkengine::profileSwitchLeavesNoKeyDown()
{
    QFETCH(int, heldInProfile1);
    QFETCH(int, heldInProfile2);
    QFETCH(QList<QByteArray>, answers);

    LinkBench bench(HidEmuFirmware::Keyboard);
    if (heldInProfile1 > 0)
        bench.assign(1, 4, OperateRemapKey, QString::number(heldInProfile1));
    if (heldInProfile2 > 0)
        bench.assign(2, 4, OperateRemapKey, QString::number(heldInProfile2));
    bench.assign(1, 30, OperateSwitchProfile, QStringLiteral("2"));
    bench.assign(2, 30, OperateSwitchProfile, QStringLiteral("1"));
    QVERIFY(bench.open());
    DDeviceKeyboardLink *link = bench.link();
    // Wiring the switch signal to setProfileIndex makes the link change profile in the middle of
    // the key sequence.
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, link, &DDeviceKeyboardLink::setProfileIndex);
    bench.clear();
    bench.inject(sixKey(0, {4}));
    // Key 30 itself adds no key; only the held key is in the answer.
    bench.inject(sixKey(0, {4, 30}));
    bench.inject(sixKey(0, {4}));
    bench.inject(sixKey(0));
    QVERIFY(bench.waitWritten(answers.size()));
    QTest::qWait(30);
    QVERIFY2(bench.written() == answers, qPrintable(describe(bench.written())));

    // Later presses follow the new profile.
    bench.clear();
    bench.inject(sixKey(0, {4}));
    bench.inject(sixKey(0));
    QVERIFY(bench.waitWritten(2));
    // After the switch, key 4 follows profile 2: 20 in the first row, plain 4 in the second and 21
    // in the third.
    const unsigned char now = heldInProfile2 > 0 ? static_cast<unsigned char>(heldInProfile2) : 4;
    QCOMPARE(bench.written(), (QList<QByteArray>{sixKey(0, {now}), sixKey(0)}));
}

void tst_linkengine::mouseCounterNeverWraps()
{
    // The button is pressed unassigned and released after an assignment
    // appeared: its release must not take a bit it never put in.
    LinkBench bench(HidEmuFirmware::Mouse);
    QVERIFY(bench.open());
    bench.clear();
    // Button 0x02 is pressed with no assignment and passes.
    bench.inject(mouseButtons(0x02));
    QVERIFY(bench.waitWritten(1));
    // The disable assignment arrives while button 0x02 is still held.
    bench.assign(1, 2, OperateDisable, QString());
    // 0x01 releases button 0x02 and presses button 0x01; 0x05 then passes whole.
    bench.inject(mouseButtons(0x01));
    bench.inject(mouseButtons(0x05));
    QVERIFY(bench.waitWritten(3));
    QCOMPARE(bench.written(), (QList<QByteArray>{mouseButtons(0x02), mouseButtons(0x01), mouseButtons(0x05)}));
}

void tst_linkengine::seventhKeyIsDropped()
{
    LinkBench bench(HidEmuFirmware::Keyboard);
    // "0,9" gives no modifiers and key 9.
    bench.assign(1, 4, OperateCombinationKey, QStringLiteral("0,9"));
    QVERIFY(bench.open());
    bench.clear();
    // Key 4 adds 9 to five other keys: six keys fit, the seventh does not.
    bench.inject(sixKey(0, {5, 6, 7, 8, 10}));
    bench.inject(sixKey(0, {5, 6, 7, 8, 10, 4}));
    // Releasing all but key 5 takes 4 and its 9 out as well.
    bench.inject(sixKey(0, {5}));
    QVERIFY(bench.waitWritten(3));
    QCOMPARE(bench.written(), (QList<QByteArray>{sixKey(0, {5, 6, 7, 8, 10}), sixKey(0, {5, 6, 7, 8, 10, 9}), sixKey(0, {5})}));
}

void tst_linkengine::modifierBitToUsage_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("usage");
    // Single bits 1 to 128 map to usages 224 to 231, so 8, the fourth bit, gives 227. The two-bit
    // value 3, zero, 256 and negatives give -1.
    QTest::newRow("1") << 1 << 224;
    QTest::newRow("8") << 8 << 227;
    QTest::newRow("128") << 128 << 231;
    QTest::newRow("3") << 3 << -1;
    QTest::newRow("0") << 0 << -1;
    QTest::newRow("256") << 256 << -1;
    QTest::newRow("-128") << -128 << -1;
}

void tst_linkengine::modifierBitToUsage()
{
    QFETCH(int, bit);
    QFETCH(int, usage);
    QCOMPARE(DDeviceKeyboardLink::modifierBitToUsage(bit), usage);
}

QTEST_MAIN(tst_linkengine)
#include "tst_linkengine.moc"
