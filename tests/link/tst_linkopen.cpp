/*
 * Tests how a device link opens against emulated keyboard and mouse firmware, driven through
 * LinkBench. One group of tests checks the order of commands the link writes; byte 1 of each
 * 64-byte report holds the command. Another group checks when the device's serial is kept,
 * replaced by random lowercase hex, or written back from a value set before the open. The rest
 * parse light-type lists out of replies built by replyWith, confirm that on-board mode and
 * unsolicited serial reports cause no writes, and check what a full key report is answered with.
 */
#include "LinkTestSupport.h"

#include "device/MainHidInterFace.h"
#include "device/lightTypeListReader.h"
#include "tests/emulator/HidEmuFirmware.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

// Registers the enum with Qt's meta-type system so it can be carried in a QVariant, such as a
// QTest data column.
Q_DECLARE_METATYPE(HidEmuFirmware::SerialMode)

namespace {

// Both ends are included: range(0, 16) holds the 17 values 0 to 16, and first > last gives an
// empty list.
QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out.append(i);
    return out;
}

// n copies of value; n of zero or less gives an empty list.
QList<int> filled(int n, int value)
{
    QList<int> out;
    for (int i = 0; i < n; ++i)
        out.append(value);
    return out;
}

// A zero-filled 64-byte reply with 0x01 in byte 0 and the command in byte 1. The payload starts at
// byte 6, so at most 58 values fit and any beyond byte 63 are dropped. Each value keeps only its
// low 8 bits.
QByteArray replyWith(unsigned char command, const QList<int> &bytesFrom6)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = static_cast<char>(command);
    for (int i = 0; i < bytesFrom6.size() && 6 + i < 64; ++i)
        r[6 + i] = static_cast<char>(bytesFrom6[i]);
    return r;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class tst_linkopen : public QObject
{
    Q_OBJECT

private slots:
    void keyboardOpensInOrder();
    void mouseOpensInOrder();
    void badSerialIsReplaced_data();
    void badSerialIsReplaced();
    void unsolicitedSerialIsIgnored_data();
    void unsolicitedSerialIsIgnored();
    void restoredSerialIsWrittenBack_data();
    void restoredSerialIsWrittenBack();
    void serialTest_data();
    void serialTest();
    void typeListReading_data();
    void typeListReading();
    void mouseZonesFollowEachOther();
    void hostileRepliesStayInsideTheReport();
    void onboardModeAnswersNothing();
    void fullKeyReportIsEchoed();
};

void tst_linkopen::keyboardOpensInOrder()
{
    LinkBench bench(HidEmuFirmware::Keyboard);
    // The link reports ready only after open() has finished its inquiries.
    QVERIFY(!bench.link()->isDeviceReady());
    QVERIFY(bench.open());
    QVERIFY(bench.link()->isDeviceReady());

    QList<int> commands;
    // Collects the command byte of every report written during the open, in order.
    for (const QByteArray &r : bench.written())
        commands.append(static_cast<unsigned char>(r[1]));
    // Serial inquiry, key-zone inquiry, side-light inquiry; a valid serial is kept.
    QCOMPARE(commands, (QList<int>{0x15, 0x0A, 0x02}));
    QCOMPARE(bench.link()->getDeviceSN(), QString::fromLatin1(HidEmuFirmware::validSerial()));
    // The serial is held both by the link and by its HID interface, and the two must agree.
    QCOMPARE(bench.link()->getHidInterface()->getDeviceSN(), bench.link()->getDeviceSN());

    const lightTypeInfo keys = bench.link()->getKeyboardLightTypeInfo();
    QCOMPARE(keys.lightTypeList, range(0, 16));
    QCOMPARE(keys.speedMax, 4);
    QCOMPARE(keys.brightnessMax, 4);
    QCOMPARE(bench.link()->getSideLightTypeInfo().lightTypeList, range(0, 4));
    // A keyboard firmware leaves the mouse lists empty.
    QVERIFY(bench.link()->getMouseAroundLightTypeInfo().lightTypeList.isEmpty());
}

void tst_linkopen::mouseOpensInOrder()
{
    LinkBench bench(HidEmuFirmware::Mouse);
    QVERIFY(bench.open());
    QList<int> commands;
    for (const QByteArray &r : bench.written())
        commands.append(static_cast<unsigned char>(r[1]));
    // A mouse is asked its serial and then sends a single 0x43 inquiry; the reply to that one
    // inquiry fills all three mouse zones.
    QCOMPARE(commands, (QList<int>{0x15, 0x43}));
    QCOMPARE(bench.link()->getMouseAroundLightTypeInfo().lightTypeList, range(0, 8));
    QCOMPARE(bench.link()->getMouseScrollLightTypeInfo().lightTypeList, range(0, 3));
    QCOMPARE(bench.link()->getMouseLogoLightTypeInfo().lightTypeList, range(0, 3));
    QCOMPARE(bench.link()->getMouseLogoLightTypeInfo().brightnessMax, 4);
    QVERIFY(bench.link()->getKeyboardLightTypeInfo().lightTypeList.isEmpty());
}

// kind 0 is a keyboard and 1 a mouse. Every serial here is invalid: one character short,
// containing dots and slashes, empty, non-ASCII, or 32 characters but with dashes.
void tst_linkopen::badSerialIsReplaced_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("serial");
    const QByteArray thirtyOne = HidEmuFirmware::validSerial().left(31);
    const QByteArray climb = "../x/../../etc/passwd/..\\..\\q/z.";
    const QByteArray accented = QByteArray("\xe9\xe8\xe0\xf9", 4).repeated(8);
    const QByteArray dashed = "5F3A9C0E-1B7D-4E2A-8C6B-0D9F1E3A";
    QTest::newRow("31 characters, keyboard") << 0 << thirtyOne;
    QTest::newRow("path climb, keyboard") << 0 << climb;
    QTest::newRow("empty, keyboard") << 0 << QByteArray();
    QTest::newRow("non-ASCII, keyboard") << 0 << accented;
    QTest::newRow("32 with dashes, keyboard") << 0 << dashed;
    QTest::newRow("31 characters, mouse") << 1 << thirtyOne;
    QTest::newRow("path climb, mouse") << 1 << climb;
}

void tst_linkopen::badSerialIsReplaced()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, serial);
    LinkBench bench(kind == 1 ? HidEmuFirmware::Mouse : HidEmuFirmware::Keyboard);
    bench.device()->setSerial(serial);
    QVERIFY(bench.open());

    // Exactly one serial write (0x16) must follow. Its byte 5 holds the length 0x20 (32), bytes 6
    // to 37 hold the new serial, and the 26 bytes from 38 to 63 must be zero.
    const QList<QByteArray> writes = bench.written(0x16);
    QCOMPARE(writes.size(), 1);
    const QByteArray write = writes.first();
    QCOMPARE(static_cast<unsigned char>(write[5]), static_cast<unsigned char>(0x20));
    const QByteArray written = write.mid(6, 32);
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(QString::fromLatin1(written)).hasMatch(),
             written.constData());
    QVERIFY(write.mid(38).count('\0') == 26);
    QCOMPARE(bench.link()->getDeviceSN(), QString::fromLatin1(written));
    // The emulated device stores the written serial, so the link and the device end up agreeing.
    QCOMPARE(bench.device()->serial(), written);

    // The inquiry order goes on after the write.
    QList<int> commands;
    for (const QByteArray &r : bench.written())
        commands.append(static_cast<unsigned char>(r[1]));
    // The write comes right after the 0x15 inquiry and before the zone inquiries.
    QCOMPARE(commands, kind == 1 ? (QList<int>{0x15, 0x16, 0x43}) : (QList<int>{0x15, 0x16, 0x0A, 0x02}));

    // The serial names exactly one folder, directly below the model's.
    const QString modelDir = QDir(bench.configDir()).filePath(bench.device()->model());
    const QString folder = QDir::cleanPath(modelDir + QLatin1Char('/') + bench.link()->getDeviceSN());
    QCOMPARE(QFileInfo(folder).dir().absolutePath(), QDir(modelDir).absolutePath());
    QCOMPARE(QFileInfo(folder).fileName(), QString::fromLatin1(written));
}

void tst_linkopen::unsolicitedSerialIsIgnored_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("serial");
    // One invalid serial, one valid serial that differs from the one already read, and an empty
    // one; in every case the link must change nothing.
    const QByteArray invalid = QByteArray("..//x", 5);
    const QByteArray otherValid("ZYXWVUTSRQPONMLKJIHGFEDCBA987654");
    QTest::newRow("invalid, keyboard") << 0 << invalid;
    QTest::newRow("other valid, keyboard") << 0 << otherValid;
    QTest::newRow("empty, keyboard") << 0 << QByteArray();
    QTest::newRow("invalid, mouse") << 1 << invalid;
    QTest::newRow("other valid, mouse") << 1 << otherValid;
}

// A device may send a 0x15 report on its own after the open: only the reply
// to our inquiry may give the link its serial or make it write one.
void tst_linkopen::unsolicitedSerialIsIgnored()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, serial);
    LinkBench bench(kind == 1 ? HidEmuFirmware::Mouse : HidEmuFirmware::Keyboard);
    QVERIFY(bench.open());
    const QString before = bench.link()->getDeviceSN();
    QCOMPARE(before, QString::fromLatin1(HidEmuFirmware::validSerial()));
    bench.clear();

    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x15;
    // Byte 5 carries the serial's length and bytes 6 onward the serial itself, the same layout as
    // a reply to 0x15.
    report[5] = static_cast<char>(serial.size());
    report.replace(6, serial.size(), serial);
    bench.inject(report);
    bench.inject(report);
    // Reports are dispatched in order: once the key or button report that
    // follows is answered, both serial reports have been handled.
    const QByteArray marker = replyWith(kind == 1 ? 0x40 : 0x04, {});
    bench.inject(marker);
    // Waits for the answer to the marker report, which proves both serial reports were handled
    // first.
    QVERIFY(bench.waitWritten(1));

    QVERIFY(bench.written(0x16).isEmpty());
    QCOMPARE(bench.link()->getDeviceSN(), before);
    QCOMPARE(bench.link()->getHidInterface()->getDeviceSN(), before);
    // The emulated device still holds its original serial, which it would not if a 0x16 write had
    // reached it.
    QCOMPARE(bench.device()->serial(), HidEmuFirmware::validSerial());
}

void tst_linkopen::restoredSerialIsWrittenBack_data()
{
    QTest::addColumn<QString>("restore");
    QTest::addColumn<bool>("kept");
    // Only the first row is kept: it is 32 letters and digits. The second is 32 characters long
    // but contains dots and slashes, and the third has 33 characters.
    QTest::newRow("valid") << QStringLiteral("0123456789abcdefABCDEF0123456789") << true;
    QTest::newRow("climbing") << QStringLiteral("../../../../../../../../../../xx") << false;
    QTest::newRow("too long") << QStringLiteral("0123456789abcdefABCDEF01234567890") << false;
}

void tst_linkopen::restoredSerialIsWrittenBack()
{
    QFETCH(QString, restore);
    QFETCH(bool, kept);
    LinkBench bench(HidEmuFirmware::Keyboard);
    // The device reports an empty serial, so the link must write one. The value set before open()
    // is used only if it is valid; otherwise random lowercase hex is written.
    bench.device()->setSerialMode(HidEmuFirmware::SerialEmpty);
    bench.link()->setDeviceSN(restore);
    QVERIFY(bench.open());
    const QList<QByteArray> writes = bench.written(0x16);
    QCOMPARE(writes.size(), 1);
    const QString written = QString::fromLatin1(writes.first().mid(6, 32));
    QCOMPARE(bench.link()->getDeviceSN(), written);
    if (kept)
        QCOMPARE(written, restore);
    else
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(written).hasMatch());
}

void tst_linkopen::serialTest_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("valid");
    // Going by these rows, a valid serial is exactly 32 ASCII letters or digits of either case.
    // Lengths 31 and 33, an empty serial, and any dot, slash, space or full-width digit are
    // rejected.
    QTest::newRow("hex upper") << QStringLiteral("5F3A9C0E1B7D4E2A8C6B0D9F1E3A5C7B") << true;
    QTest::newRow("letters") << QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEF") << true;
    QTest::newRow("31") << QStringLiteral("5F3A9C0E1B7D4E2A8C6B0D9F1E3A5C7") << false;
    QTest::newRow("33") << QStringLiteral("5F3A9C0E1B7D4E2A8C6B0D9F1E3A5C7BB") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << QStringLiteral("5F3A9C0E1B7D4E2A8C6B0D9F1E3A5C.B") << false;
    QTest::newRow("slash") << QStringLiteral("5F3A9C0E1B7D4E2A8C6B0D9F1E3A5C/B") << false;
    QTest::newRow("space") << QStringLiteral("5F3A9C0E1B7D4E2A8C6B0D9F1E3A5C B") << false;
    QTest::newRow("full-width digit") << QStringLiteral("5F3A9C0E1B7D4E2A8C6B0D9F1E3A5C\uFF11B") << false;
}

void tst_linkopen::serialTest()
{
    QFETCH(QString, serial);
    QFETCH(bool, valid);
    // The check is static, so no bench or device is needed.
    QCOMPARE(DDeviceKeyboardLink::isValidSerial(serial), valid);
}

void tst_linkopen::typeListReading_data()
{
    QTest::addColumn<QList<int>>("bytes");
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("brightness");
    // The list runs from byte 6 up to the first 0xA5 or 0x5A marker. The two bytes after the last
    // of a run of markers give speedMax and brightnessMax; a value that would lie past byte 63
    // reads as 0.
    QTest::newRow("marker A5") << QList<int>{1, 2, 3, 0xA5, 4, 9} << QList<int>{1, 2, 3} << 4 << 9;
    QTest::newRow("marker 5A") << QList<int>{7, 0x5A, 2, 3} << QList<int>{7} << 2 << 3;
    QTest::newRow("markers repeated") << QList<int>{1, 0xA5, 0x5A, 0xA5, 6, 8} << QList<int>{1} << 6 << 8;
    QTest::newRow("marker first") << QList<int>{0xA5, 5, 5} << QList<int>{} << 5 << 5;
    const QList<int> late = filled(56, 1);
    // 56 ones fill bytes 6 to 61, the marker sits at 62 and 7 at 63, so speed is 7 and brightness,
    // which would be at byte 64, is 0.
    QTest::newRow("marker at 62") << (late + QList<int>{0xA5, 7}) << late << 7 << 0;
    const QList<int> later = filled(57, 1);
    QTest::newRow("marker at 63") << (later + QList<int>{0xA5}) << later << 0 << 0;
    // Without a marker, all 58 bytes from 6 to 63 form the list, and both maxima are 0.
    QTest::newRow("no marker") << filled(58, 0xFF) << filled(58, 0xFF) << 0 << 0;
}

void tst_linkopen::typeListReading()
{
    QFETCH(QList<int>, bytes);
    QFETCH(QList<int>, list);
    QFETCH(int, speed);
    QFETCH(int, brightness);
    const QByteArray reply = replyWith(0x0A, bytes);
    // Reading starts at byte 6, just past the header.
    const lightTypeInfo info = lightTypeListReader::read(reinterpret_cast<const unsigned char *>(reply.constData()), 6);
    QCOMPARE(info.lightTypeList, list);
    QCOMPARE(info.speedMax, speed);
    QCOMPARE(info.brightnessMax, brightness);
}

void tst_linkopen::mouseZonesFollowEachOther()
{
    const QByteArray reply = replyWith(0x43, {0, 1, 0xA5, 3, 4, 5, 0x5A, 6, 7, 8, 9, 0xA5, 1, 2});
    const auto *bytes = reinterpret_cast<const unsigned char *>(reply.constData());
    int next = 6;
    // The third argument receives the offset just past the brightness byte. Around covers 0 and 1
    // at bytes 6 to 7, 0xA5 at 8, speed 3 at 9 and brightness 4 at 10, so next becomes 11. Scroll
    // then takes bytes 11 to 14, giving 15, and logo takes 15 to 19, giving 20.
    const lightTypeInfo around = lightTypeListReader::read(bytes, next, &next);
    QCOMPARE(next, 11);
    const lightTypeInfo scroll = lightTypeListReader::read(bytes, next, &next);
    const lightTypeInfo logo = lightTypeListReader::read(bytes, next, &next);
    QCOMPARE(around.lightTypeList, (QList<int>{0, 1}));
    QCOMPARE(around.speedMax, 3);
    QCOMPARE(around.brightnessMax, 4);
    QCOMPARE(scroll.lightTypeList, (QList<int>{5}));
    QCOMPARE(scroll.speedMax, 6);
    QCOMPARE(scroll.brightnessMax, 7);
    QCOMPARE(logo.lightTypeList, (QList<int>{8, 9}));
    QCOMPARE(logo.speedMax, 1);
    QCOMPARE(logo.brightnessMax, 2);
    QCOMPARE(next, 20);
    // A list that starts past the report is empty.
    const lightTypeInfo beyond = lightTypeListReader::read(bytes, 64, &next);
    QVERIFY(beyond.lightTypeList.isEmpty());
    QCOMPARE(next, 64);
}

void tst_linkopen::hostileRepliesStayInsideTheReport()
{
    // Lists without markers and 0xFF counts: every scan ends at byte 63.
    LinkBench keyboard(HidEmuFirmware::Keyboard);
    // The hostile emulator presumably sends the marker-free 0xFF lists described above, matching
    // what the assertions below expect.
    keyboard.device()->setHostile(true);
    QVERIFY(keyboard.open());
    QCOMPARE(keyboard.link()->getKeyboardLightTypeInfo().lightTypeList, filled(58, 0xFF));
    QCOMPARE(keyboard.link()->getKeyboardLightTypeInfo().speedMax, 0);

    LinkBench mouse(HidEmuFirmware::Mouse);
    mouse.device()->setHostile(true);
    QVERIFY(mouse.open());
    // The around list consumes bytes 6 to 63, so scroll and logo start past the report and come
    // out empty.
    QCOMPARE(mouse.link()->getMouseAroundLightTypeInfo().lightTypeList.size(), 58);
    QVERIFY(mouse.link()->getMouseScrollLightTypeInfo().lightTypeList.isEmpty());
    QVERIFY(mouse.link()->getMouseLogoLightTypeInfo().lightTypeList.isEmpty());
}

void tst_linkopen::onboardModeAnswersNothing()
{
    LinkBench bench(HidEmuFirmware::Keyboard);
    QVERIFY(bench.open());
    // Status 1 is on-board mode. The spies count the signals for the macro (0x19) and data (0x18)
    // reports.
    bench.link()->setOnboardStatus(1);
    QSignalSpy macroAck(bench.link(), &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd);
    QSignalSpy dataAck(bench.link(), &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd);
    bench.clear();
    bench.inject(sixKey(0, {4}));
    bench.inject(HidEmuFirmware::report(0x19, QByteArray(1, '\0'), 1));
    QTRY_COMPARE(macroAck.count(), 1);
    bench.inject(HidEmuFirmware::report(0x18, QByteArray(1, '\0'), 1));
    QTRY_COMPARE(dataAck.count(), 1);
    // Leaves time for any late write to show up before checking that nothing was written.
    QTest::qWait(50);
    QCOMPARE(bench.written(), QList<QByteArray>());

    // Back in App mode, a key pressed in on-board mode did not enter the
    // host's key state; only the new key is answered.
    bench.link()->setOnboardStatus(0);
    bench.inject(sixKey(0, {4, 5}));
    QVERIFY(bench.waitWritten(1));
    QCOMPARE(bench.written(), QList<QByteArray>{sixKey(0, {5})});
}

void tst_linkopen::fullKeyReportIsEchoed()
{
    LinkBench bench(HidEmuFirmware::Keyboard);
    QVERIFY(bench.open());
    bench.clear();
    // Thirteen bytes, 01 to 0d. Two extra bytes are appended to the injected report, but the
    // answer carries only the thirteen.
    const QByteArray thirteen = QByteArray::fromHex("0102030405060708090a0b0c0d");
    bench.inject(HidEmuDevice::fullKeyReport(thirteen + QByteArray::fromHex("eeff")));
    QVERIFY(bench.waitWritten(1));
    QCOMPARE(bench.written(), QList<QByteArray>{HidEmuDevice::fullKeyReport(thirteen)});
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_linkopen)
#include "tst_linkopen.moc"
