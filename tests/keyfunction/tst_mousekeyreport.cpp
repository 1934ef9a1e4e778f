/*
 * Checks that mouseKeyReport encodes one button's assignment into 64-byte reports, comparing each
 * against hex worked out by hand. The helpers build customKeyInfo and macroItemInfo records from
 * text through fixedTextCopy. encode is then called with a button index, the item and a list of
 * macro events. It returns reports, a problem text and an isMacro flag. Macro output is rebuilt
 * from the offset and length bytes of each report and compared event by event, while encodeEvent,
 * combinationKeys, mouseFunctionCode and multimediaCode are also checked on their own.
 */
#include "config/fixedText.h"
#include "device/mouseKeyReport.h"

#include <QtTest>

namespace {

// keyCode is fixed at "2", and mode and repeat default to "1", so the single-report rows vary only
// kind and value.
customKeyInfo item(const char *type, const char *value, const char *mode = "1", const char *repeat = "1")
{
    customKeyInfo info;
    fixedTextCopy(info.keyCode, "2");
    fixedTextCopy(info.operateType, type);
    fixedTextCopy(info.Value, value);
    fixedTextCopy(info.mode, mode);
    fixedTextCopy(info.repeatNum, repeat);
    return info;
}

macroItemInfo macroEvent(const char *type, const char *code, const char *explain, const char *delay)
{
    macroItemInfo e;
    fixedTextCopy(e.type, type);
    fixedTextCopy(e.keyCode, code);
    fixedTextCopy(e.operateExplain, explain);
    fixedTextCopy(e.delay, delay);
    return e;
}

// Expected reports are written only up to their last meaningful byte, and the rest is filled with
// zeros to 64 bytes: 30 hex digits give 15 bytes plus 49 zeros.
QByteArray padded(const QByteArray &hex)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    bytes.append(QByteArray(64 - bytes.size(), '\0'));
    return bytes;
}

} // namespace

class TestMouseKeyReport : public QObject
{
    Q_OBJECT
private slots:
    void singleReport_data();
    void singleReport();
    void macroPackets_data();
    void macroPackets();
    void macroTooLong();
    void events_data();
    void events();
    void conversions_data();
    void conversions();
};

// Worked out by hand: slot by button index, kind and data by item.
void TestMouseKeyReport::singleReport_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("right click remap 4") << 4 << "0" << "4" << QByteArray("01470100003A030200000000000004");
    QTest::newRow("center wheel down") << 5 << "4" << "4" << QByteArray("01470000003A0301000000000000FF");
    QTest::newRow("center wheel up") << 5 << "4" << "3" << QByteArray("01470000003A030100000000000001");
    QTest::newRow("left click mouse right") << 0 << "4" << "2" << QByteArray("0147FF00003A010000000000000002");
    QTest::newRow("dpi loop forward") << 1 << "4" << "5" << QByteArray("01470400003A010000000000000008");
    QTest::newRow("sniper key") << 2 << "4" << "7" << QByteArray("01470200003A010000000000000000");
    QTest::newRow("disable") << 3 << "5" << "-1" << QByteArray("01470300003A00");
    QTest::newRow("multimedia browser") << 6 << "3" << "11" << QByteArray("01470200003A030300000000000023");
    QTest::newRow("multimedia 7") << 7 << "3" << "7" << QByteArray("01470300003A030300000000000017");
    QTest::newRow("multimedia 13") << 7 << "3" << "13" << QByteArray("01470300003A030300000000000000");
    QTest::newRow("combination ctrl+rshift+A") << 4 << "2" << "33,4" << QByteArray("01470100003A0403000000000000E0E504");
    QTest::newRow("combination shift+B") << 4 << "2" << "2,5" << QByteArray("01470100003A0402000000000000E105");
    QTest::newRow("index 9") << 9 << "5" << "-1" << QByteArray("0147FF00003A00");
}

void TestMouseKeyReport::singleReport()
{
    QFETCH(int, button);
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QByteArray, hex);
    const auto out = mouseKeyReport::encode(button, item(type.toUtf8().constData(), value.toUtf8().constData()), {});
    // A plain assignment must give exactly one report, no problem text and no macro flag.
    QVERIFY(out.problem.isEmpty());
    QCOMPARE(out.reports.size(), 1);
    QCOMPARE(out.reports.first().toHex(), padded(hex).toHex());
    QVERIFY(!out.isMacro);
}

void TestMouseKeyReport::macroPackets_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<QList<QByteArray>>("heads");
    // 13 events, mode 2, repeat 7, Forward_L: header and 48 event bytes,
    // then 4 bytes, then the end report.
    QTest::newRow("13 events") << 13
                               << QList<QByteArray>{"0147020000380501003400070000", "014702003804", "014702FFFF3A05"};
    // With 12 events, 8 + 48 = 56 bytes fit in one slice, so only the start and end reports
    // follow; with no events only the 8 leading bytes are sent.
    QTest::newRow("12 events") << 12 << QList<QByteArray>{"0147020000380501003000070000", "014702FFFF3A05"};
    QTest::newRow("no events") << 0 << QList<QByteArray>{"0147020000080501000000070000", "014702FFFF3A05"};
    // Fifty events make 8 + 200 = 208 bytes, split into four slices at offsets 0, 56, 104 and 152.
    QTest::newRow("50 events") << 50
                               << QList<QByteArray>{"014702000038050100C800070000", "014702003830", "014702006830",
                                                    "014702009838", "014702FFFF3A05"};
}

void TestMouseKeyReport::macroPackets()
{
    QFETCH(int, events);
    QFETCH(QList<QByteArray>, heads);
    std::list<macroItemInfo> list;
    for (int n = 0; n < events; ++n)
        list.push_back(macroEvent("key", QByteArray::number(4 + n).constData(), n % 2 ? "up" : "down", "300"));
    // The item has kind "1", value "3", mode "2" and repeat "7".
    const auto out = mouseKeyReport::encode(2, item("1", "3", "2", "7"), list);
    QVERIFY(out.isMacro);
    QCOMPARE(out.reports.size(), heads.size());
    QByteArray image;
    for (int n = 0; n < heads.size(); ++n) {
        const QByteArray &report = out.reports.at(n);
        QCOMPARE(report.size(), 64);
        QVERIFY2(report.toHex().toUpper().startsWith(heads.at(n).toUpper()), report.toHex().constData());
        if (n + 1 < heads.size()) {
            // Byte 4 holds where this slice starts in the rebuilt image and byte 5 holds its
            // length. Checking byte 4 against the image so far proves that the slices come in
            // order with no gap or overlap.
            const int length = quint8(report.at(5));
            QCOMPARE(int(quint8(report.at(4))), image.size());
            image += report.mid(6, length);
            // After the 6 header bytes and the slice, the rest of the 64 bytes must be zero.
            QCOMPARE(report.mid(6 + length), QByteArray(58 - length, '\0'));
        } else {
            // The closing report is matched only on its head; everything from byte 7 on is zero.
            QCOMPARE(report.mid(7), QByteArray(57, '\0'));
        }
    }
    // The image is 8 leading bytes plus 4 per event; for 13 events that is 60 = 56 + 4 bytes, sent
    // as two slices.
    QCOMPARE(image.size(), 8 + 4 * events);
    for (int n = 0; n < events; ++n) {
        // Each event is its code, then 0x10 for down or 0x00 for up, then the delay in two bytes,
        // high byte first: 300 = 0x012C.
        const QByteArray expected = QByteArray(1, char(4 + n)) + char(n % 2 ? 0x00 : 0x10) + char(0x01) + char(0x2C);
        QCOMPARE(image.mid(8 + 4 * n, 4).toHex(), expected.toHex());
    }
}

// A button holds 50 events; more are never written past the report's end.
void TestMouseKeyReport::macroTooLong()
{
    // This is 51 copies of one event, one more than a button holds.
    std::list<macroItemInfo> list(51, macroEvent("key", "4", "down", "1"));
    const auto out = mouseKeyReport::encode(2, item("1", "3", "1", "1"), list);
    QVERIFY(out.reports.isEmpty());
    QVERIFY(!out.problem.isEmpty());
    // Fields that are no numbers send nothing either.
    for (const auto &bad : {item("x", "3"), item("1", "3", "x"), item("0", "x"), item("2", "34"), item("2", "256,4")})
        QVERIFY(mouseKeyReport::encode(2, bad, {}).reports.isEmpty());
    // Kinds the mouse does not hold, and no item, send nothing.
    for (const char *type : {"6", "7", "8", "9", "-1"})
        QVERIFY(mouseKeyReport::encode(2, item(type, "1"), {}).reports.isEmpty());
}

void TestMouseKeyReport::events_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("explain");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("key down 300") << "key" << "4" << "down" << "300" << QByteArray("0410012c");
    QTest::newRow("key up 255") << "key" << "229" << "up" << "255" << QByteArray("e50000ff");
    // For mouse events the code is mapped to a button byte, and down gives 0x11 instead of the
    // 0x10 used for keys; a code with no mapping gives 0.
    QTest::newRow("right release") << "mouse" << "517" << "up" << "0" << QByteArray("02010000");
    QTest::newRow("left press") << "mouse" << "513" << "down" << "10" << QByteArray("0111000a");
    QTest::newRow("middle press") << "mouse" << "519" << "down" << "0" << QByteArray("04110000");
    QTest::newRow("unknown mouse message") << "mouse" << "522" << "down" << "0" << QByteArray("00110000");
    // Delays past 16 bits clamp to 0xFFFF, and a delay that is not a number gives 0; neither case
    // fails.
    QTest::newRow("delay above 65535") << "key" << "4" << "down" << "70000" << QByteArray("0410ffff");
    QTest::newRow("delay no number") << "key" << "4" << "down" << "abc" << QByteArray("04100000");
}

void TestMouseKeyReport::events()
{
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(QString, explain);
    QFETCH(QString, delay);
    QFETCH(QByteArray, hex);
    const macroItemInfo e = macroEvent(type.toUtf8().constData(), code.toUtf8().constData(), explain.toUtf8().constData(),
                                  delay.toUtf8().constData());
    QCOMPARE(mouseKeyReport::encodeEvent(e).toHex(), hex);
}

void TestMouseKeyReport::conversions_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("keys");
    // The number before the comma fills two modifier slots, left first: 3 gives 224 and 225, 8
    // gives 227 and 0. The number after the comma passes through as the key.
    QTest::newRow("ctrl+shift") << "3,4" << true << QList<int>{224, 225, 4};
    QTest::newRow("one modifier") << "8,7" << true << QList<int>{227, 0, 7};
    QTest::newRow("three modifiers") << "7,4" << true << QList<int>{224, 226, 4};
    QTest::newRow("none") << "0,4" << true << QList<int>{0, 0, 4};
    QTest::newRow("no comma") << "34" << false << QList<int>{};
    QTest::newRow("above 255") << "256,4" << false << QList<int>{};
    QTest::newRow("text") << "a,b" << false << QList<int>{};
}

void TestMouseKeyReport::conversions()
{
    QFETCH(QString, value);
    QFETCH(bool, ok);
    QFETCH(QList<int>, keys);
    // Slots start at -1, so any slot that combinationKeys leaves unwritten shows up in the
    // comparison.
    int out[3] = {-1, -1, -1};
    QCOMPARE(combinationKeys(value, out), ok);
    if (ok)
        QCOMPARE(QList<int>({out[0], out[1], out[2]}), keys);
    // Values are compared by position from 0 up, and values 7 and 8 both map to 0.
    const QList<int> mouseCodes{0x01, 0x04, 0x02, 0x01, 0xFF, 0x08, 0x10, 0x00, 0x00};
    for (int v = 0; v < mouseCodes.size(); ++v)
        QCOMPARE(mouseFunctionCode(v), mouseCodes.at(v));
    const QList<int> mediaCodes{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20, 0x00};
    for (int v = 0; v < mediaCodes.size(); ++v)
        QCOMPARE(multimediaCode(v), mediaCodes.at(v));
    // -1 maps to 0, the same as value 13.
    QCOMPARE(multimediaCode(-1), 0);
}

QTEST_MAIN(TestMouseKeyReport)
#include "tst_mousekeyreport.moc"
