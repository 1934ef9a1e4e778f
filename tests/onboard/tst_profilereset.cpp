/*
 * Checks the profile reset report: its exact bytes; that sending it through a transport opened on
 * an emulated keyboard or mouse writes exactly one report with id 0x14 and does not resend it
 * within 150 ms; and that a null or never-opened transport makes sendProfileReset return false.
 */
#include "device/DeviceTestSupport.h"

#include "config/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "device/profileResetReport.h"

#include <QtTest>
#include <memory>

class TestProfileReset : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void reportBytes();
    void sentOnceToEachKind_data();
    void sentOnceToEachKind();
    void closedTransportIsReported();
};

// Runs once before every other slot, so the data manager is first created after useTestFolders.
void TestProfileReset::initTestCase()
{
    useTestFolders();
    DDataManager::getInstance();
}

void TestProfileReset::reportBytes()
{
    const hidReport report = profileResetReport();
    // Views the report's first hidReport::size bytes as raw bytes, so they compare directly with
    // the hex form.
    const QByteArray bytes(reinterpret_cast<const char *>(report.data()), hidReport::size);
    QCOMPARE(bytes, reportHex("0114 00000000 01"));
}

void TestProfileReset::sentOnceToEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("model");
    QTest::newRow("keyboard") << int(HidEmuFirmware::Keyboard) << "VR43RGB";
    QTest::newRow("mouse") << int(HidEmuFirmware::Mouse) << "MQ70";
}

void TestProfileReset::sentOnceToEachKind()
{
    QFETCH(int, kind);
    QFETCH(QString, model);
    EmulatedDevices emu;
    HidEmuDevice *device = emu.add(HidEmuFirmware::Kind(kind), model);
    MainHidInterFace transport(0, model);
    QCOMPARE(transport.hidOpenPath(device->vendorId(), device->productId(), HidEmuBackend::pathOf(device)), 0);
    transport.start();

    QVERIFY(sendProfileReset(&transport));
    // Polls for up to 3000 ms, since the write reaches the emulator only after the started
    // transport sends it.
    QTRY_COMPARE_WITH_TIMEOUT(emu.written(0, 0x14).size(), 1, 3000);
    QCOMPARE(emu.written(0, 0x14).first(), reportHex("0114 00000000 01"));
    // Nothing is resent while no reply comes.
    QTest::qWait(150);
    QCOMPARE(emu.written(0, 0x14).size(), 1);
}

void TestProfileReset::closedTransportIsReported()
{
    QVERIFY(!sendProfileReset(nullptr));
    // Constructed but never opened with hidOpenPath, so it has no path to write to.
    MainHidInterFace never(0, QStringLiteral("VR43RGB"));
    QVERIFY(!sendProfileReset(&never));
}

QTEST_GUILESS_MAIN(TestProfileReset)
#include "tst_profilereset.moc"
