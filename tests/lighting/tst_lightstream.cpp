// Light frames and light synchronize reports as the emulated keyboard
// receives them.
#include "lighting/lightDealMain.h"

#include "tests/device/DeviceTestSupport.h"
#include "device/MainHidInterFace.h"

#include <QtTest>
#include <memory>

namespace {

// A transport streaming light to a new emulated keyboard of the model.
struct streamingKeyboard
{
    // Declared before hid, so the emulated devices are destroyed after the transport; the
    // destructor body has already closed the transport by then.
    EmulatedDevices emu;
    std::unique_ptr<MainHidInterFace> hid;

    // Light data is enabled before the path is opened. A non-zero result from hidOpenPath leaves
    // hid empty, and each test checks that with QVERIFY before using it.
    explicit streamingKeyboard(const QString &model)
    {
        HidEmuDevice *d = emu.add(HidEmuFirmware::Keyboard, model);
        hid = std::make_unique<MainHidInterFace>(0, model);
        hid->setLightDataEnable(true);
        if (hid->hidOpenPath(0x0416, d->productId(), HidEmuBackend::pathOf(d)) != 0)
            hid.reset();
        else
            hid->start();
    }
    ~streamingKeyboard()
    {
        if (hid)
            hid->closeHid();
    }
};

// Key colour for flat index p (0..131): green falls as red rises, so p=40 gives (40, 215, 24)
// because 280 & 0xFF is 24. The expected packets carry only red, green and blue, so the alpha of
// 90 never reaches them.
QColor keyPattern(int p)
{
    return QColor(p, 255 - p, (p * 7) & 0xFF, 90);
}

// Side colour for LED i (0..48). Red stays within 200..248 and blue within 0..144, so no channel
// passes 255.
QColor sidePattern(int i)
{
    return QColor(200 + i, i, 3 * i);
}

} // namespace

class tst_lightstream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestFolders(); }
    void framePackets_data();
    void framePackets();
    void synchronizeReports();
    void noTransportNothingWritten();
};

void tst_lightstream::framePackets_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("sideLengths");
    // Side lengths are the byte counts of the side packets at 3 bytes per LED: 54+45 is 99 bytes
    // (33 LEDs), 54+54+39 is 147 (49 LEDs), and 54+54+27 is 135 (45 LEDs).
    QTest::newRow("104-key model") << "H318RGB" << QList<int>{54, 45};
    QTest::newRow("49 side LEDs") << "VR43RGB" << QList<int>{54, 54, 39};
    QTest::newRow("45 side LEDs") << "PX52JDRGB" << QList<int>{54, 54, 27};
}

void tst_lightstream::framePackets()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, sideLengths);
    streamingKeyboard kb(model);
    QVERIFY(kb.hid);
    lightDealMain engine;
    engine.setHidInterface(kb.hid.get());
    engine.setModelName(model);
    // p / 22 and p % 22 spread the 132 keys over six rows of 22, so p=20 lands on row 0, column
    // 20, the cell cleared below.
    for (int p = 0; p < 132; ++p)
        engine.state().keyColor[p / 22][p % 22] = keyPattern(p);
    for (int i = 0; i < 49; ++i)
        engine.state().sideColor[i] = sidePattern(i);
    engine.state().keyColor[0][20] = QColor(); // never set: sent as black

    engine.sendKeyColorFrame();
    // 132 keys at 3 bytes each are 396 bytes: seven full packets of 54 and an eighth of 18,
    // followed by one packet per side length.
    const int packets = 8 + sideLengths.size();
    QTRY_COMPARE(kb.emu.written(0, 0x0F).size(), packets);
    // Once the count is reached, a short wait and a second read make sure no further packets trail
    // in.
    QTest::qWait(30);
    const QList<QByteArray> written = kb.emu.written(0, 0x0F);
    QCOMPARE(written.size(), packets);

    QByteArray keyBytes;
    for (int p = 0; p < 132; ++p) {
        const QColor c = p == 20 ? QColor(0, 0, 0) : keyPattern(p);
        keyBytes += char(c.red());
        keyBytes += char(c.green());
        keyBytes += char(c.blue());
    }
    QByteArray sideBytes;
    for (int i = 0; i < 49; ++i)
        sideBytes += QByteArray() + char(sidePattern(i).red()) + char(sidePattern(i).green())
                     + char(sidePattern(i).blue());
    // Each packet is 64 bytes: 0x01, the 0x0F command, 0 for keys or 1 for side, a zero byte, the
    // packet index, the payload length, then up to 54 colour bytes and zero padding. For example,
    // packet n=9 is side packet 1 and carries sideBytes 54..107.
    for (int n = 0; n < packets; ++n) {
        const bool side = n >= 8;
        const int index = side ? n - 8 : n;
        const int length = side ? sideLengths[index] : (index < 7 ? 54 : 18);
        QByteArray expected(64, '\0');
        expected[0] = 0x01;
        expected[1] = 0x0F;
        expected[2] = char(side ? 1 : 0);
        expected[4] = char(index);
        expected[5] = char(length);
        expected.replace(6, length, (side ? sideBytes : keyBytes).mid(index * 54, length));
        QCOMPARE(written[n].toHex(), expected.toHex());
    }
}

void tst_lightstream::synchronizeReports()
{
    streamingKeyboard kb(QStringLiteral("H318RGB"));
    QVERIFY(kb.hid);
    lightDealMain engine;
    engine.setHidInterface(kb.hid.get());
    const QByteArray on = reportHex("0117000000 0101");
    const QByteArray off = reportHex("0117000000 0100");

    // Off while already off still tells the device.
    engine.setLightSynchronize(false);
    QTRY_COMPARE(kb.emu.written(0, 0x17), QList<QByteArray>{off});

    engine.setLightSynchronize(true);
    // The repeating timer runs only while synchronize is on.
    QVERIFY(engine.isSynchronizeTimerActive());
    QTRY_COMPARE(kb.emu.written(0, 0x17), (QList<QByteArray>{off, on}));
    // Repeated while on, every 3 s.
    QTest::qWait(2500);
    // At 2.5 s the first repeat is not due yet; the next check allows up to 3 s more for it to
    // arrive.
    QCOMPARE(kb.emu.written(0, 0x17).size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(kb.emu.written(0, 0x17), (QList<QByteArray>{off, on, on}), 3000);

    engine.setLightSynchronize(false);
    QVERIFY(!engine.isSynchronizeTimerActive());
    QTRY_COMPARE(kb.emu.written(0, 0x17), (QList<QByteArray>{off, on, on, off}));
}

void tst_lightstream::noTransportNothingWritten()
{
    streamingKeyboard kb(QStringLiteral("VR43RGB"));
    QVERIFY(kb.hid);
    lightDealMain engine;
    // No setHidInterface here. Every sending call runs without a transport, while the keyboard
    // stays open and would record anything that reached it.
    engine.setLightSynchronize(true);
    engine.sendKeyColorFrame();
    engine.onSendLightSynchronize0x17Cmd();
    engine.setLightSynchronize(false);
    // Gives any pending write time to arrive before the counts are read.
    QTest::qWait(100);
    QCOMPARE(kb.emu.written(0, 0x17).size(), 0);
    QCOMPARE(kb.emu.written(0, 0x0F).size(), 0);
}

// No widgets are involved, so a core application is enough.
QTEST_GUILESS_MAIN(tst_lightstream)
#include "tst_lightstream.moc"
