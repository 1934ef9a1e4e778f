/*
 * Checks the bytes that DDeviceHidCmdSend writes to an emulated keyboard. Before each test, init
 * builds a new emulator and a running transport, attaches the command sender, and waits until the
 * single 0x15 report has been written. After that, every report the test looks for comes from the
 * test itself. builderBytes calls one builder per table row, then compares the newest report of
 * the command named in byte 1 of the expected bytes. The serial tests cover generated, overlong
 * and unsent serials. cleanup detaches the sender and then destroys the transport before the
 * emulator.
 */
#include "DeviceTestSupport.h"

#include "config/DDataManager.h"
#include "device/DDeviceHidCmdSend.h"
#include "device/MainHidInterFace.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>

// Which builder a row of the table calls.
enum Builder { WriteSn, SixKey, FullKey, Multimedia, MouseKey, LightMode, SideLightMode, MouseLightModes };
// Builder has to be a registered metatype to serve as a QTest column.
Q_DECLARE_METATYPE(Builder)

class tst_cmdsend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void builderBytes_data();
    void builderBytes();
    void newSerialIsThirtyTwoHexDigits();
    void longSerialIsCutToThirtyTwoBytes();
    void closedTransportStillReturnsSerial();

private:
    // Waits for the next report of the command on the emulated device.
    QByteArray nextWritten(int command);

    std::unique_ptr<EmulatedDevices> m_emu;
    std::unique_ptr<MainHidInterFace> m_transport;
    // The sender outlives every test; only its transport changes between tests.
    DDeviceHidCmdSend m_cmd;
};

void tst_cmdsend::initTestCase()
{
    useTestFolders();
    // The data manager's first use comes after useTestFolders, so it settles on the test folders.
    DDataManager::getInstance();
}

void tst_cmdsend::init()
{
    m_emu = std::make_unique<EmulatedDevices>();
    HidEmuDevice *kb = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    m_transport = std::make_unique<MainHidInterFace>(0, QStringLiteral("VR43RGB"));
    QCOMPARE(m_transport->hidOpenPath(0x0416, 0xB23C, HidEmuBackend::pathOf(kb)), 0);
    m_transport->start();
    m_cmd.setHidInterface(m_transport.get());
    // The report count of exactly 1 also catches a transport that sends this report twice.
    QTRY_COMPARE(m_emu->written(0, 0x15).size(), 1);
}

void tst_cmdsend::cleanup()
{
    // The sender is detached first so it never holds a pointer to a destroyed transport.
    m_cmd.setHidInterface(nullptr);
    // The transport goes before the emulator whose backend it writes through.
    m_transport.reset();
    m_emu.reset();
}

QByteArray tst_cmdsend::nextWritten(int command)
{
    QList<QByteArray> reports;
    QElapsedTimer waited;
    waited.start();
    // Polls every 5 ms for up to 2 s. On timeout it returns an empty array, so the comparison
    // fails instead of hanging.
    while ((reports = m_emu->written(0, command)).isEmpty() && waited.elapsed() < 2000)
        QTest::qWait(5);
    return reports.isEmpty() ? QByteArray() : reports.last();
}

void tst_cmdsend::builderBytes_data()
{
    QTest::addColumn<Builder>("builder");
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("expected");

    // A device-style report with 77 in byte 2, 01 to 0d in bytes 6 to 18, and ee ff after them.
    // Only bytes 6 to 18 may reach the written report.
    QByteArray received = reportHex("0105 77 0000 15 0102030405060708090a0b0c0d ee ff");
    // Byte 5 is 0x20, 32, followed by the serial's 32 characters as ASCII.
    QTest::newRow("0x16 serial") << WriteSn << QByteArray("0123456789ABCDEFabcdef0123456789")
                                 << reportHex("0116000000 20 30313233343536373839414243444546"
                                              "61626364656630313233343536373839");
    QTest::newRow("0x04 six keys") << SixKey << QByteArray::fromHex("0200040500000000")
                                   << reportHex("0104000000 09 0200040500000000");
    QTest::newRow("0x04 six keys full") << SixKey << QByteArray::fromHex("ff00e1e2e3e4e5e6")
                                        << reportHex("0104000000 09 ff00e1e2e3e4e5e6");
    QTest::newRow("0x05 full key, bytes 6-18 only") << FullKey << received
                                                    << reportHex("0105000000 15 0102030405060708090a0b0c0d");
    QTest::newRow("0x06 multimedia") << Multimedia << QByteArray::fromHex("010204")
                                     << reportHex("0106000000 03 010204");
    // The two argument bytes are buttons and wheel; the report puts buttons in byte 6 and the
    // wheel in byte 11, with four zero bytes between.
    QTest::newRow("0x13 buttons, wheel down") << MouseKey << QByteArray::fromHex("05ff")
                                              << reportHex("0113000000 06 05 00000000 ff");
    QTest::newRow("0x13 wheel up") << MouseKey << QByteArray::fromHex("0001")
                                   << reportHex("0113000000 06 00 00000000 01");
    // The inquiry builders take no argument and write only bytes 0 and 1; the rest are zeros.
    QTest::newRow("0x0A light modes") << LightMode << QByteArray() << reportHex("010a");
    QTest::newRow("0x02 side light modes") << SideLightMode << QByteArray() << reportHex("0102");
    QTest::newRow("0x43 mouse light modes") << MouseLightModes << QByteArray() << reportHex("0143");
}

void tst_cmdsend::builderBytes()
{
    QFETCH(Builder, builder);
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, expected);
    // The pointer reads the row's array, which lives through the call; inquiry rows leave it empty
    // and unused.
    const auto *arg = reinterpret_cast<const unsigned char *>(argument.constData());
    switch (builder) {
    case WriteSn:
        // The builder returns the serial it was given.
        QCOMPARE(m_cmd.sendWriteSnData(QString::fromLatin1(argument)), QString::fromLatin1(argument));
        break;
    case SixKey:
        m_cmd.sendSixKeyData(arg);
        break;
    case FullKey:
        m_cmd.sendFullKeyData(arg);
        break;
    case Multimedia:
        m_cmd.sendMultimediaWebToolData(arg);
        break;
    case MouseKey:
        m_cmd.sendMouseKeyData(arg);
        break;
    case LightMode:
        m_cmd.sendInquireLightMode();
        break;
    case SideLightMode:
        m_cmd.sendInquireSideLightMode();
        break;
    case MouseLightModes:
        m_cmd.sendCheckMouseLightModeList();
        break;
    }
    // The comparison is in spaced hex, so a failure shows the bytes that differ.
    QCOMPARE(nextWritten(static_cast<unsigned char>(expected[1])).toHex(' '), expected.toHex(' '));
}

void tst_cmdsend::newSerialIsThirtyTwoHexDigits()
{
    // An empty serial makes the sender generate one.
    const QString serial = m_cmd.sendWriteSnData(QString());
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(serial).hasMatch(), qPrintable(serial));
    const QByteArray written = nextWritten(0x16);
    // The layout is a 6-byte header, 32 serial bytes in bytes 6 to 37, and 26 zero bytes up to 64.
    QCOMPARE(written.left(6), QByteArray::fromHex("011600000020"));
    QCOMPARE(written.mid(6, 32), serial.toLatin1());
    QCOMPARE(written.mid(38), QByteArray(26, '\0'));
    // Two new serials differ.
    QVERIFY(m_cmd.sendWriteSnData(QString()) != serial);
}

void tst_cmdsend::longSerialIsCutToThirtyTwoBytes()
{
    // The serial has 36 characters, 4 more than the report holds.
    const QString serial = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // The whole string is returned even though only 32 bytes go out.
    QCOMPARE(m_cmd.sendWriteSnData(serial), serial);
    const QByteArray written = nextWritten(0x16);
    QCOMPARE(written.mid(6, 32), serial.left(32).toLatin1());
    QCOMPARE(written.mid(38), QByteArray(26, '\0'));
    // The device keeps the 32 bytes, and reports them at the next inquiry.
    QTRY_COMPARE(m_emu->backend().device(0)->serial(), serial.left(32).toLatin1());
}

void tst_cmdsend::closedTransportStillReturnsSerial()
{
    m_transport->closeHid();
    // Command 0 counts the reports of every command written so far.
    const int before = m_emu->written(0).size();
    // Even with the transport closed, the serial comes back as given.
    QCOMPARE(m_cmd.sendWriteSnData(QStringLiteral("X")), QStringLiteral("X"));
    unsigned char keys[8] = {};
    m_cmd.sendSixKeyData(keys);
    m_cmd.sendInquireLightMode();
    // The wait gives any late write 30 ms to show up before the count is compared.
    QTest::qWait(30);
    QCOMPARE(m_emu->written(0).size(), before);
}

QTEST_MAIN(tst_cmdsend)
#include "tst_cmdsend.moc"
