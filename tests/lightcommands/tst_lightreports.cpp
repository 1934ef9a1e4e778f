/*
 * Checks the static helpers of DDeviceLightReports that turn a stored light record into 64-byte
 * HID reports, and that map effect buttons to ledType values and back. `record` fills a
 * colorInfoData from a list of numbers. `head` keeps the first 18 bytes as hex and rejects any
 * report with a non-zero tail. Data rows pin the exact bytes for key and side effects, the on/off
 * switch report, and the keyboard, mouse and side button tables.
 */
#include "ui/mainwidget/devicePage/lightCommands/DDeviceLightReports.h"

#include <QtTest>

class TestLightReports : public QObject
{
    Q_OBJECT
private slots:
    void effectReport_data();
    void effectReport();
    void switchReport_data();
    void switchReport();
    void buttonTables_data();
    void buttonTables();
    void sideTables();
};

namespace {

// Values go onto the fields in the order listed; a shorter list leaves later fields at their
// defaults and values past the 14th are ignored.
colorInfoData record(const QList<int> &v)
{
    colorInfoData r;
    int *fields[] = {&r.ledKeyboardOrSide, &r.ledType, &r.ledBrightness, &r.ledSpeed, &r.ledModeR, &r.ledModeG,
                     &r.ledModeB, &r.ledBgR, &r.ledBgG, &r.ledBgB, &r.ledDirection, &r.ledModeType,
                     &r.ledOpenOrClose, &r.ledUpdate};
    for (int i = 0; i < v.size() && i < 14; ++i)
        *fields[i] = v.at(i);
    return r;
}

// The first 18 bytes as hex; the rest must be zero.
QByteArray head(const QByteArray &report)
{
    // "bad tail" never equals an expected hex string, so a wrong length or a stray byte fails the
    // comparison.
    if (report.size() != 64 || report.mid(18) != QByteArray(46, '\0'))
        return "bad tail";
    return report.left(18).toHex(' ');
}

} // namespace

void TestLightReports::effectReport_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QByteArray>("bytes");

    // Bytes 6–17 are type, brightness, speed, mode RGB, background RGB, direction, mode type and
    // on/off; ledUpdate (7 here) never appears. Mode type 1 on Wave replaces the colours with ff
    // 00 00 00 00 00.
    QTest::newRow("wave, full colour") << false << QList<int>{0, 2, 3, 2, 10, 20, 30, 40, 50, 60, 1, 1, 0, 7}
                                       << QByteArray("01 07 00 00 00 0e 02 03 02 ff 00 00 00 00 00 01 01 00");
    QTest::newRow("wave, own colours") << false << QList<int>{0, 2, 3, 2, 10, 20, 30, 40, 50, 60, 1, 0, 0, 0}
                                       << QByteArray("01 07 00 00 00 0e 02 03 02 0a 14 1e 28 32 3c 01 00 00");
    // Static has type 0 and keeps its own colours, but mode type 1 becomes 00 in byte 16.
    QTest::newRow("static forces mode 0") << false << QList<int>{0, 0, 4, 4, 1, 2, 3, 4, 5, 6, 0, 1, 0, 0}
                                          << QByteArray("01 07 00 00 00 0e 00 04 04 01 02 03 04 05 06 00 00 00");
    QTest::newRow("cross keeps colours") << false << QList<int>{0, 11, 1, 1, 1, 2, 3, 4, 5, 6, 0, 1, 0, 0}
                                         << QByteArray("01 07 00 00 00 0e 0b 01 01 01 02 03 04 05 06 00 01 00");
    QTest::newRow("snack keeps colours") << false << QList<int>{0, 5, 1, 1, 9, 8, 7, 0, 0, 0, 6, 1, 0, 0}
                                         << QByteArray("01 07 00 00 00 0e 05 01 01 09 08 07 00 00 00 06 01 00");
    QTest::newRow("speed respond keeps colours") << false << QList<int>{0, 12, 1, 1, 9, 8, 7, 0, 0, 0, 2, 1, 0, 0}
                                                 << QByteArray("01 07 00 00 00 0e 0c 01 01 09 08 07 00 00 00 02 01 00");
    // Type 100 is byte 0x64; mode type 1 turns the colours into full colour and on/off 1 ends the
    // report with 01.
    QTest::newRow("music, lights off") << false << QList<int>{0, 100, 2, 2, 0, 0, 255, 0, 0, 0, 2, 1, 1, 0}
                                       << QByteArray("01 07 00 00 00 0e 64 02 02 ff 00 00 00 00 00 02 01 01");
    // Side reports differ in the header: 08 in byte 1 and 0d in byte 5, where key reports have 07
    // and 0e.
    QTest::newRow("side collision keeps colours") << true << QList<int>{1, 3, 2, 2, 1, 2, 3, 4, 5, 6, 0, 1, 0, 0}
                                                  << QByteArray("01 08 00 00 00 0d 03 02 02 01 02 03 04 05 06 00 01 00");
    QTest::newRow("side breath, full colour") << true << QList<int>{1, 1, 2, 2, 1, 2, 3, 4, 5, 6, 0, 1, 0, 0}
                                              << QByteArray("01 08 00 00 00 0d 01 02 02 ff 00 00 00 00 00 00 01 00");
    QTest::newRow("side static") << true << QList<int>{1, 0, 2, 2, 1, 2, 3, 4, 5, 6, 0, 1, 0, 0}
                                 << QByteArray("01 08 00 00 00 0d 00 02 02 01 02 03 04 05 06 00 00 00");
    // Only the low byte is sent: brightness 260 gives 260 − 256 = 4 and red 300 gives 44, i.e.
    // 0x2c.
    QTest::newRow("low bytes of large values") << false << QList<int>{0, 2, 260, 3, 300, 20, 30, 40, 50, 60, 1, 0, 0, 0}
                                               << QByteArray("01 07 00 00 00 0e 02 04 03 2c 14 1e 28 32 3c 01 00 00");
}

void TestLightReports::effectReport()
{
    QFETCH(bool, side);
    QFETCH(QList<int>, fields);
    QFETCH(QByteArray, bytes);
    const colorInfoData r = record(fields);
    QCOMPARE(head(side ? DDeviceLightReports::sideEffectReport(r) : DDeviceLightReports::keyEffectReport(r)), bytes);
}

void TestLightReports::switchReport_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    // The value lands in byte 17; the mouse (device 1) puts 0x42 in byte 1 instead of 07.
    QTest::newRow("keyboard off") << 0 << 1 << QByteArray("01 07 00 00 00 0e 02 03 03 0a 14 1e 28 32 3c 01 01 01");
    QTest::newRow("keyboard on") << 0 << 0 << QByteArray("01 07 00 00 00 0e 02 03 03 0a 14 1e 28 32 3c 01 01 00");
    QTest::newRow("mouse off") << 1 << 1 << QByteArray("01 42 00 00 00 0e 02 03 03 0a 14 1e 28 32 3c 01 01 01");
}

void TestLightReports::switchReport()
{
    QFETCH(int, device);
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    // Full-colour Wave: the switch report still carries the stored colours.
    const colorInfoData r = record({0, 2, 3, 3, 10, 20, 30, 40, 50, 60, 1, 1, 0, 0});
    QCOMPARE(head(DDeviceLightReports::switchReport(r, device, value)), bytes);
}

void TestLightReports::buttonTables_data()
{
    QTest::addColumn<int>("device");
    // Position is the button id; -1 marks an id with no effect, which is skipped in the reverse
    // lookup.
    QTest::addColumn<QList<int>>("types"); // by button id 0..17, -1 none
    QTest::newRow("keyboard") << 0 << QList<int>{0, 3, 1, 2, 9, 5, 4, 7, 8, 12, 6, 10, 11, -1, 100, 14, 15, 16};
    QTest::newRow("mouse") << 1 << QList<int>{0, 3, 1, 2, 6, 4, -1, -1, -1, 8, 5, -1, -1, 7, -1, -1, -1, -1};
}

void TestLightReports::buttonTables()
{
    QFETCH(int, device);
    QFETCH(QList<int>, types);
    // Every mapped id must round-trip: id to type and back to the same id.
    for (int id = 0; id < types.size(); ++id) {
        QCOMPARE(DDeviceLightReports::ledTypeOfButton(device, id), types.at(id));
        if (types.at(id) >= 0)
            QCOMPARE(DDeviceLightReports::buttonOfLedType(device, types.at(id)), id);
    }
    // Ids outside 0..17 map to no type.
    for (int id : {-1, 18, 1000})
        QCOMPARE(DDeviceLightReports::ledTypeOfButton(device, id), -1);
    // Types that no button uses, including 13 and values next to 100, map to no button.
    for (int type : {-1, 13, 17, 99, 101})
        QCOMPARE(DDeviceLightReports::buttonOfLedType(device, type), -1);
}

void TestLightReports::sideTables()
{
    // Side buttons 0–4 map to types 0, 4, 1, 2, 3, and each type must map back to its button.
    const QList<int> types{0, 4, 1, 2, 3};
    for (int id = 0; id < 5; ++id) {
        QCOMPARE(DDeviceLightReports::sideLedTypeOfButton(id), types.at(id));
        QCOMPARE(DDeviceLightReports::sideButtonOfLedType(types.at(id)), id);
    }
    // Id 5 and type 5 are just past the side table and find nothing.
    QCOMPARE(DDeviceLightReports::sideLedTypeOfButton(5), -1);
    QCOMPARE(DDeviceLightReports::sideButtonOfLedType(5), -1);
    QCOMPARE(DDeviceLightReports::sideButtonOfLedType(-1), -1);
}

QTEST_MAIN(TestLightReports)
#include "tst_lightreports.moc"
