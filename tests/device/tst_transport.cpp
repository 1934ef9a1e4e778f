/*
 * Tests the device transport against emulated HID devices: the serial inquiry sent first,
 * keep-alive beats, gated light-frame streaming, commands ahead of light packets, the light queue
 * limit and clearing, input delivery and shutdown. Each test adds a device to an EmulatedDevices
 * set and opens a transport on that device's path with hidOpenPath before starting its thread. It
 * drives the transport through sendHidData and sendLightData, then checks what the device recorded
 * as written or what InputCollector received, ending with closeHid. Holding a device's writes
 * freezes one packet mid-write, so tests can race commands, queue changes and new frames against
 * it in a fixed order. Light packets carry an index in byte 2, so the written order can be
 * compared with expected index ranges.
 */
#include "DeviceTestSupport.h"

#include "config/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "device/hidReport.h"

#include <QScopeGuard>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>

namespace {

// A transport whose light queue can be filled past the frame gate.
class UngatedTransport : public MainHidInterFace
{
public:
    using MainHidInterFace::MainHidInterFace;
    using MainHidInterFace::queueLightPacketUngated;
};

// One input report as the collector saw it: 64 copied bytes, and the length the signal reported,
// which can be shorter.
struct Delivered
{
    // Always 64 bytes, so the bytes past a short report can be checked as well.
    QByteArray bytes;
    // The length passed with the signal, e.g. 3 for a three-byte read, or the injected report's
    // size.
    int length = 0;
};

// Collects the transport's input signals on the test thread and frees the
// heap copies as the receiver must.
class InputCollector : public QObject
{
public:
    // Both lambdas take `this` as their context object, so they run on the collector's thread and
    // stop firing when it is destroyed.
    explicit InputCollector(MainHidInterFace *t)
    {
        connect(t, &MainHidInterFace::sigHidDataArrived, this,
                [this](unsigned char *data, int length, int) {
                    // Copies a fixed 64 bytes whatever the length, then releases the buffer after
                    // the copy.
                    reports.append({QByteArray(reinterpret_cast<const char *>(data), 64), length});
                    delete[] data;
                });
        connect(t, &MainHidInterFace::sigHidSnGetOver, this,
                [this](void *handle, unsigned char *data, QString name) {
                    // The handle and name are kept in parallel lists, so entry i of each belongs
                    // to the same reply.
                    serialReplies.append(QByteArray(reinterpret_cast<const char *>(data), 64));
                    serialHandles.append(handle);
                    serialNames.append(name);
                    delete[] data;
                });
    }
    // Filters by byte 1, the command byte; e.g. withCommand(0x15) gives the inquiry's answer and
    // any later report with that command.
    QList<Delivered> withCommand(unsigned char command) const
    {
        // Indexing byte 1 needs no bounds check, since every stored report holds 64 bytes.
        QList<Delivered> out;
        for (const Delivered &d : reports)
            if (static_cast<unsigned char>(d.bytes[1]) == command)
                out.append(d);
        return out;
    }
    QList<Delivered> reports;
    QList<QByteArray> serialReplies;
    QList<void *> serialHandles;
    QStringList serialNames;
};

// Builds a 64-byte light report for the command with the index in byte 2, where packetIndexes
// reads it back; indexes are cut to one byte, so they must stay below 256.
QByteArray lightPacket(unsigned char command, int index)
{
    hidReport r(command);
    r[2] = static_cast<unsigned char>(index);
    r[5] = 0x3A;
    return QByteArray(reinterpret_cast<const char *>(r.bytes), 64);
}

// The returned status is 0 even when the gate drops the packet, as lightGate shows, so it says
// nothing about whether the packet was queued.
int sendLight(MainHidInterFace &t, unsigned char command, int index)
{
    QByteArray p = lightPacket(command, index);
    return t.sendLightData(reinterpret_cast<unsigned char *>(p.data()));
}

// Reads byte 2 of each report, e.g. three written packets built with indexes 100, 101 and 102 give
// {100, 101, 102}.
QList<int> packetIndexes(const QList<QByteArray> &reports)
{
    QList<int> out;
    for (const QByteArray &r : reports)
        out.append(static_cast<unsigned char>(r[2]));
    return out;
}

// Consecutive values from `from`, e.g. range(100, 3) gives {100, 101, 102}; a count of 0 gives an
// empty list.
QList<int> range(int from, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out.append(from + i);
    return out;
}

// Opens a transport on a new emulated device of the model; the caller
// starts the thread.
template <typename Transport = MainHidInterFace>
std::unique_ptr<Transport> openTransport(EmulatedDevices &emu, HidEmuFirmware::Kind kind, const QString &model,
                                         bool lightOn = false, int threadIndex = 0)
{
    // Registers the emulated device first, so that pathOf can name it for the open.
    HidEmuDevice *d = emu.add(kind, model);
    auto t = std::make_unique<Transport>(threadIndex, model);
    // Streaming is set before the open, so packets sent before start already meet the chosen
    // setting.
    t->setLightDataEnable(lightOn);
    // Returns null on a failed open, which is why every caller checks the pointer with QVERIFY
    // before use.
    if (t->hidOpenPath(0x0416, d->productId(), HidEmuBackend::pathOf(d)) != 0)
        return nullptr;
    return t;
}

} // namespace

// QtTest runs the private slots in declaration order, feeding each test the rows of its _data
// slot.
class tst_transport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstReportIsSerialInquiry();
    void keepAlive_data();
    void keepAlive();
    void keepAliveFollowsModeSwitch();
    void lightGate_data();
    void lightGate();
    void lightFrameStartsAtItsFirstPacket_data();
    void lightFrameStartsAtItsFirstPacket();
    void lightDroppedWhileStreamingOff();
    void commandGoesBeforeLight();
    void commandOvertakesWaitingFrame();
    void lightQueueLimit_data();
    void lightQueueLimit();
    void clearDropsOnlyWhatWaits();
    void closedTransportRefuses();
    void openFailureLeavesTransportClosed();
    void serialReplyRaisesBothSignals();
    void shortReadLeavesNoOldBytes();
    void foreignSerialReportIsNoSerial_data();
    void foreignSerialReportIsNoSerial();
    void countByteIsBoundedToReport_data();
    void countByteIsBoundedToReport();
    void closeHidStopsThreadFirst();
    void unplugWhileWritingStopsThread();
};

// Test folders are set before the DDataManager singleton is first created by getInstance.
void tst_transport::initTestCase()
{
    useTestFolders();
    DDataManager::getInstance();
}

// The first write after start must be the serial inquiry, before any beat or queued data.
void tst_transport::firstReportIsSerialInquiry()
{
    EmulatedDevices emu;
    HidEmuDevice *kb = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    MainHidInterFace t(3, QStringLiteral("VR43RGB"));
    QSignalSpy opened(&t, &MainHidInterFace::sigOpenHidSuccessful);
    QCOMPARE(t.hidOpenPath(0x0416, 0xB23C, HidEmuBackend::pathOf(kb)), 0);
    QCOMPARE(opened.count(), 1);
    QVERIFY(t.isOpen());
    t.start(QThread::TimeCriticalPriority);
    QTRY_VERIFY(!emu.written(0).isEmpty());
    QCOMPARE(emu.written(0).first(), reportHex("0115"));
    t.closeHid();
}

// The rows differ only in the last byte of the beat: 00 in app mode, 01 in on-board mode.
void tst_transport::keepAlive_data()
{
    QTest::addColumn<bool>("appMode");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("App mode") << true << reportHex("010100000001 00");
    QTest::newRow("on-board mode") << false << reportHex("010100000001 01");
}

// Checks the first three beats for content and for timing, measured against the recorder's clock.
void tst_transport::keepAlive()
{
    QFETCH(bool, appMode);
    QFETCH(QByteArray, expected);
    EmulatedDevices emu;
    HidEmuDevice *kb = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"));
    MainHidInterFace t(0, QStringLiteral("H318RGB"));
    t.setAppMode(appMode);
    // Taken before the open on the same clock as the records, so each beat's offset from the open
    // is exact.
    const qint64 openedAt = emu.backend().recorder()->elapsedMs();
    QCOMPARE(t.hidOpenPath(0x0416, 0xB23E, HidEmuBackend::pathOf(kb)), 0);
    t.start(QThread::TimeCriticalPriority);
    // Three beats at 700 ms spacing need about 2100 ms, so the default timeout would not be
    // enough.
    QTRY_VERIFY_WITH_TIMEOUT(emu.records(0, 'W', 0x01).size() >= 3, 4000);
    const QList<HidEmuRecord> beats = emu.records(0, 'W', 0x01).mid(0, 3);
    // The device answers each beat, and the answer reaches the host.
    QTRY_VERIFY(emu.records(0, 'R', 0x01).size() >= 3);
    t.closeHid();

    // Beat k is due 700 k ms after the open; a busy machine may make one late.
    for (int k = 1; k <= beats.size(); ++k) {
        const HidEmuRecord &beat = beats.at(k - 1);
        QCOMPARE(beat.bytes, expected);
        // E.g. beat 2 must land between 1380 and 1900 ms after the open: 20 ms early to 500 ms
        // late.
        const qint64 at = beat.ms - openedAt;
        QVERIFY2(at >= 700 * k - 20 && at <= 700 * k + 500, qPrintable(QStringLiteral("beat %1 at %2 ms").arg(k).arg(at)));
    }
}

// The mode byte of each beat follows the latest setAppMode; a new transport beats in app mode (00)
// without any call.
void tst_transport::keepAliveFollowsModeSwitch()
{
    EmulatedDevices emu;
    const auto opened = openTransport(emu, HidEmuFirmware::Keyboard, QStringLiteral("QL7730VRGB"));
    QVERIFY(opened);
    auto &t = *opened;
    t.start();
    // Each wait lets one more beat arrive after the mode change, within a 1500 ms limit that
    // covers one 700 ms period.
    QTRY_COMPARE_WITH_TIMEOUT(emu.written(0, 0x01).size(), 1, 1500);
    t.setAppMode(false);
    QTRY_COMPARE_WITH_TIMEOUT(emu.written(0, 0x01).size(), 2, 1500);
    t.setAppMode(true);
    QTRY_COMPARE_WITH_TIMEOUT(emu.written(0, 0x01).size(), 3, 1500);
    const QList<QByteArray> beats = emu.written(0, 0x01);
    QCOMPARE(beats.at(0), reportHex("010100000001 00"));
    QCOMPARE(beats.at(1), reportHex("010100000001 01"));
    QCOMPARE(beats.at(2), reportHex("010100000001 00"));
    t.closeHid();
}

// framePackets is how many packets make one frame: 11 for VR43RGB and PX52JDRGB, 10 for other
// keyboards, 2 for the mouse with command 0x48; device type 5 is expected to act as a keyboard.
void tst_transport::lightGate_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("framePackets");
    QTest::newRow("ordinary keyboard") << int(HidEmuFirmware::Keyboard) << "H318RGB" << 0 << 0x0F << 10;
    QTest::newRow("VR43RGB") << int(HidEmuFirmware::Keyboard) << "VR43RGB" << 0 << 0x0F << 11;
    QTest::newRow("PX52JDRGB") << int(HidEmuFirmware::Keyboard) << "PX52JDRGB" << 0 << 0x0F << 11;
    QTest::newRow("unknown kind as keyboard") << int(HidEmuFirmware::Keyboard) << "QL7730VRGB" << 5 << 0x0F << 10;
    QTest::newRow("mouse") << int(HidEmuFirmware::Mouse) << "MQ70" << 1 << 0x48 << 2;
}

// Checks that the gate accepts a whole frame only while the queue is empty and drops any frame
// that arrives while one waits.
void tst_transport::lightGate()
{
    QFETCH(int, kind);
    QFETCH(QString, model);
    QFETCH(int, deviceType);
    QFETCH(int, command);
    QFETCH(int, framePackets);
    EmulatedDevices emu;
    HidEmuDevice *d = emu.add(HidEmuFirmware::Kind(kind), model);
    MainHidInterFace t(0, model);
    t.setDeviceType(deviceType);
    t.setLightDataEnable(true);
    QCOMPARE(t.hidOpenPath(0x0416, d->productId(), HidEmuBackend::pathOf(d)), 0);

    // Two frames before the thread runs: the first is taken, the second dropped.
    for (int i = 0; i < 2 * framePackets; ++i)
        QCOMPARE(sendLight(t, static_cast<unsigned char>(command), i), 0);
    t.start(QThread::TimeCriticalPriority);
    QTRY_COMPARE(emu.written(0, command).size(), framePackets);
    // The short wait shows no packet of the dropped frame comes out late.
    QTest::qWait(50);
    QCOMPARE(packetIndexes(emu.written(0, command)), range(0, framePackets));

    // Written empty, the queue takes the next frame. The device holds the
    // first packet of it, so the queue cannot drain during the burst.
    d->holdWrites(true);
    for (int i = 100; i < 100 + 2 * framePackets; ++i)
        QCOMPARE(sendLight(t, static_cast<unsigned char>(command), i), 0);
    d->holdWrites(false);
    // E.g. for 10-packet frames, packets 0–9 and 100–109 are written, and 110–119 are dropped.
    QTRY_COMPARE(emu.written(0, command).size(), 2 * framePackets);
    QTest::qWait(50);
    QCOMPARE(packetIndexes(emu.written(0, command)), range(0, framePackets) + range(100, framePackets));
    t.closeHid();
}

// Runs on the same model and device-type rows as lightGate.
void tst_transport::lightFrameStartsAtItsFirstPacket_data()
{
    lightGate_data();
}

// A frame is taken from its first packet or not at all: not from the middle
// of one refused while another waited (the queue emptied part way through
// it), nor from the middle of one streaming was switched on in.
void tst_transport::lightFrameStartsAtItsFirstPacket()
{
    QFETCH(int, kind);
    QFETCH(QString, model);
    QFETCH(int, deviceType);
    QFETCH(int, command);
    QFETCH(int, framePackets);
    const auto cmd = static_cast<unsigned char>(command);
    EmulatedDevices emu;
    HidEmuDevice *d = emu.add(HidEmuFirmware::Kind(kind), model);
    MainHidInterFace t(0, model);
    t.setDeviceType(deviceType);
    QCOMPARE(t.hidOpenPath(0x0416, d->productId(), HidEmuBackend::pathOf(d)), 0);
    t.start(QThread::TimeCriticalPriority);
    // Half a frame, rounded down, e.g. 5 for a 10-packet frame and 1 for the mouse's 2.
    const int head = framePackets / 2;

    // Off for the head of a frame, on for its tail: the tail is not a frame.
    for (int i = 0; i < head; ++i)
        sendLight(t, cmd, i);
    t.setLightDataEnable(true);
    for (int i = head; i < framePackets; ++i)
        sendLight(t, cmd, i);
    // E.g. with 10-packet frames, 0–4 are dropped while off, the tail 5–9 is refused, and 20–29
    // are written as the first frame.
    for (int i = 20; i < 20 + framePackets; ++i)
        sendLight(t, cmd, i);
    QTRY_COMPARE(emu.written(0, cmd).size(), framePackets);

    // A frame that comes while another waits, the queue draining part way.
    d->holdWrites(true);
    // E.g. with 10-packet frames, 40–49 are taken, and 50–54, the head of the next frame, are
    // refused because 40–49 still wait.
    for (int i = 40; i < 40 + framePackets + head; ++i)
        sendLight(t, cmd, i);
    d->holdWrites(false);
    QTRY_COMPARE(emu.written(0, cmd).size(), 2 * framePackets);
    // The queue must be empty before the rest of the refused frame is sent, so only the
    // frame-start rule can refuse it.
    QTRY_COMPARE(t.lightQueueSize(), 0);
    // E.g. 55–59 complete the refused frame and must stay out; 60–69 start a new frame and go out
    // whole.
    for (int i = 40 + framePackets + head; i < 40 + 3 * framePackets; ++i)
        sendLight(t, cmd, i);
    QTRY_COMPARE(emu.written(0, cmd).size(), 3 * framePackets);
    QTest::qWait(50);
    QCOMPARE(packetIndexes(emu.written(0, cmd)),
             range(20, framePackets) + range(40, framePackets) + range(40 + 2 * framePackets, framePackets));
    t.closeHid();
}

// openTransport leaves streaming off here, so sendLightData still returns 0 for all twelve packets
// while none reaches the device.
void tst_transport::lightDroppedWhileStreamingOff()
{
    EmulatedDevices emu;
    const auto opened = openTransport(emu, HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"));
    QVERIFY(opened);
    auto &t = *opened;
    t.start();
    for (int i = 0; i < 12; ++i)
        QCOMPARE(sendLight(t, 0x0F, i), 0);
    QTest::qWait(100);
    QCOMPARE(emu.written(0, 0x0F).size(), 0);
    t.closeHid();
}

// Light packets and a command are queued before the thread starts; the inquiry comes first, then
// the command, then the light packets, though the light was queued first.
void tst_transport::commandGoesBeforeLight()
{
    EmulatedDevices emu;
    const auto opened = openTransport(emu, HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"), true);
    QVERIFY(opened);
    auto &t = *opened;
    for (int i = 0; i < 10; ++i)
        sendLight(t, 0x0F, i);
    QByteArray effect = reportHex("0107 000000 0e 01020304");
    QCOMPARE(t.sendHidData(reinterpret_cast<unsigned char *>(effect.data())), 0);
    t.start(QThread::TimeCriticalPriority);
    QTRY_COMPARE(emu.written(0, 0x0F).size(), 10);
    const QList<QByteArray> all = emu.written(0);
    QCOMPARE(all.at(0), reportHex("0115"));
    QCOMPARE(all.at(1), effect);
    QCOMPARE(static_cast<unsigned char>(all.at(2)[1]), 0x0F);
    t.closeHid();
}

// Waits for the inquiry to be written, then holds the device so that light packet 0 stops
// mid-write.
void tst_transport::commandOvertakesWaitingFrame()
{
    EmulatedDevices emu;
    const auto opened = openTransport(emu, HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"), true);
    QVERIFY(opened);
    auto &t = *opened;
    HidEmuDevice *kb = emu.backend().device(0);
    t.start(QThread::TimeCriticalPriority);
    QTRY_COMPARE(emu.written(0).size(), 1);
    // The first packet of the frame is on its way when the command comes.
    kb->holdWrites(true);
    for (int i = 0; i < 10; ++i)
        sendLight(t, 0x0F, i);
    // Packet 0 is now in flight and 1–9 wait; the command sent next goes ahead of those waiting
    // packets but not of packet 0.
    QTRY_COMPARE(kb->heldWrites(), 1);
    QByteArray effect = reportHex("0108 000000 01 05");
    t.sendHidData(reinterpret_cast<unsigned char *>(effect.data()));
    kb->holdWrites(false);
    QTRY_COMPARE(emu.written(0, 0x0F).size(), 10);
    const QList<QByteArray> all = emu.written(0);
    // One inquiry, ten light packets and one command.
    QCOMPARE(all.size(), 12);
    QCOMPARE(all.at(1), lightPacket(0x0F, 0));
    QCOMPARE(all.at(2), effect);
    QCOMPARE(packetIndexes(all.mid(3)), range(1, 9));
    t.closeHid();
}

// A write takes the first packet, so 31 queued leaves 30, which are kept, and 32 leaves 31, which
// are dropped, leaving only the first packet written.
void tst_transport::lightQueueLimit_data()
{
    QTest::addColumn<int>("queued");
    QTest::addColumn<int>("expectedWritten");
    QTest::newRow("30 left after a write are kept") << 31 << 31;
    QTest::newRow("31 left after a write are dropped") << 32 << 1;
}

void tst_transport::lightQueueLimit()
{
    QFETCH(int, queued);
    QFETCH(int, expectedWritten);
    EmulatedDevices emu;
    // The ungated subclass fills the queue past the one-frame limit the gate would otherwise
    // enforce.
    const auto opened = openTransport<UngatedTransport>(emu, HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"), true);
    QVERIFY(opened);
    auto &t = *opened;
    for (int i = 0; i < queued; ++i) {
        const QByteArray p = lightPacket(0x0F, i);
        t.queueLightPacketUngated(reinterpret_cast<const unsigned char *>(p.constData()));
    }
    t.start(QThread::TimeCriticalPriority);
    QTRY_COMPARE(emu.written(0, 0x0F).size(), expectedWritten);
    QTest::qWait(50);
    // Waiting again shows the dropped packets are not written later.
    QCOMPARE(emu.written(0, 0x0F).size(), expectedWritten);
    t.closeHid();
}

// An effect switch clears the queue before the new effect's first frame:
// the packet on its way still goes, the rest of the old frame does not, and
// the frame queued after the clear goes out whole.
void tst_transport::clearDropsOnlyWhatWaits()
{
    EmulatedDevices emu;
    const auto opened = openTransport(emu, HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"), true);
    QVERIFY(opened);
    auto &t = *opened;
    HidEmuDevice *kb = emu.backend().device(0);
    t.start(QThread::TimeCriticalPriority);
    QTRY_COMPARE(emu.written(0).size(), 1);
    kb->holdWrites(true);
    // A failed check must not leave the transport stuck in its write.
    const auto release = qScopeGuard([kb] { kb->holdWrites(false); });
    for (int i = 0; i < 10; ++i)
        sendLight(t, 0x0F, i);
    // Packet 0 is in the device write and 1–9 wait when the clear is made.
    QTRY_COMPARE(kb->heldWrites(), 1);
    t.clearLightData();
    QCOMPARE(t.lightQueueSize(), 0);
    for (int i = 0; i < 10; ++i)
        sendLight(t, 0x0F, 50 + i);
    // The queue is empty after the clear, so the gate takes the whole new frame at once.
    QCOMPARE(t.lightQueueSize(), 10);
    kb->holdWrites(false);
    QTRY_COMPARE(emu.written(0, 0x0F).size(), 11);
    QTest::qWait(50);
    // Packet 0 was already written, so it survives the clear; 1–9 are gone, and 50–59 follow.
    QCOMPARE(packetIndexes(emu.written(0, 0x0F)), QList<int>{0} + range(50, 10));
    t.closeHid();
}

// A transport that was never opened refuses commands and light packets with -1, even with
// streaming on, and closing it still returns 0.
void tst_transport::closedTransportRefuses()
{
    EmulatedDevices emu;
    MainHidInterFace t(0, QStringLiteral("H318RGB"));
    QByteArray r = reportHex("0107");
    QCOMPARE(t.sendHidData(reinterpret_cast<unsigned char *>(r.data())), -1);
    t.setLightDataEnable(true);
    QCOMPARE(t.sendLightData(reinterpret_cast<unsigned char *>(r.data())), -1);
    QCOMPARE(t.closeHid(), 0);
}

// A refused open returns -1, raises no success signal and leaves the transport closed.
void tst_transport::openFailureLeavesTransportClosed()
{
    EmulatedDevices emu;
    HidEmuDevice *kb = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"));
    kb->setRefuseOpen(true);
    MainHidInterFace t(0, QStringLiteral("H318RGB"));
    QSignalSpy opened(&t, &MainHidInterFace::sigOpenHidSuccessful);
    QCOMPARE(t.hidOpenPath(0x0416, 0xB23E, HidEmuBackend::pathOf(kb)), -1);
    QCOMPARE(opened.count(), 0);
    QVERIFY(!t.isOpen());
    // 800 ms is longer than the 700 ms beat period, so an empty write record shows no thread is
    // sending beats.
    QTest::qWait(800);
    QVERIFY(emu.written(0).isEmpty());
}

// Transport index 7 must come back as the third argument of sigHidDataArrived.
void tst_transport::serialReplyRaisesBothSignals()
{
    EmulatedDevices emu;
    HidEmuDevice *kb = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    MainHidInterFace t(7, QStringLiteral("VR43RGB"));
    InputCollector input(&t);
    QSignalSpy arrived(&t, &MainHidInterFace::sigHidDataArrived);
    QCOMPARE(t.hidOpenPath(0x0416, 0xB23C, HidEmuBackend::pathOf(kb)), 0);
    t.start(QThread::TimeCriticalPriority);
    // The inquiry's answer raises sigHidSnGetOver, carrying the transport as its handle and the
    // model as its name, and also goes out as ordinary input with length 64.
    QTRY_COMPARE(input.serialReplies.size(), 1);
    QTRY_COMPARE(input.withCommand(0x15).size(), 1);
    const QByteArray expected = HidEmuFirmware::report(0x15, HidEmuFirmware::validSerial());
    QCOMPARE(input.serialReplies.first(), expected);
    QCOMPARE(input.withCommand(0x15).first().bytes, expected);
    QCOMPARE(input.withCommand(0x15).first().length, 64);
    QCOMPARE(input.serialHandles.first(), static_cast<void *>(&t));
    QCOMPARE(input.serialNames.first(), QStringLiteral("VR43RGB"));
    QCOMPARE(arrived.first().at(2).toInt(), 7);
    t.closeHid();
}

// A three-byte report read after a full 64-byte one must not keep the earlier report's 0xAA bytes
// in its buffer.
void tst_transport::shortReadLeavesNoOldBytes()
{
    EmulatedDevices emu;
    const auto opened = openTransport(emu, HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"));
    QVERIFY(opened);
    auto &t = *opened;
    HidEmuDevice *kb = emu.backend().device(0);
    InputCollector input(&t);
    t.start(QThread::TimeCriticalPriority);
    // Waiting for the inquiry's answer first keeps it apart from the injected reports.
    QTRY_COMPARE(input.withCommand(0x15).size(), 1);
    QByteArray full(64, static_cast<char>(0xAA));
    full[0] = 0x01;
    full[1] = 0x05;
    full[5] = 0x15;
    kb->inject(full);
    kb->inject(QByteArray::fromHex("010600"));
    QTRY_COMPARE(input.withCommand(0x06).size(), 1);
    const Delivered shortOne = input.withCommand(0x06).first();
    QCOMPARE(shortOne.length, 3);
    QCOMPARE(shortOne.bytes, reportHex("010600"));
    // The earlier full report still arrives whole, with all 64 bytes.
    QCOMPARE(input.withCommand(0x05).first().bytes, full);
    t.closeHid();
}

// Serial-shaped reports that differ from a whole report under our id: id byte changed to 0x02 or
// 0x00, or cut to 40 or 63 bytes.
void tst_transport::foreignSerialReportIsNoSerial_data()
{
    QTest::addColumn<QByteArray>("report");
    QByteArray serial = HidEmuFirmware::report(0x15, QByteArray(10, 'x'));
    QByteArray otherId = serial;
    otherId[0] = 0x02;
    QTest::newRow("report id 0x02") << otherId;
    otherId[0] = 0x00;
    QTest::newRow("report id 0x00") << otherId;
    QTest::newRow("40 bytes") << serial.left(40);
    QTest::newRow("63 bytes") << serial.left(63);
}

// Only a whole report under our id can carry a serial: anything else read
// from the interface still goes out as input, with its length, but never
// as a serial reply.
void tst_transport::foreignSerialReportIsNoSerial()
{
    QFETCH(QByteArray, report);
    EmulatedDevices emu;
    const auto opened = openTransport(emu, HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"));
    QVERIFY(opened);
    auto &t = *opened;
    InputCollector input(&t);
    t.start(QThread::TimeCriticalPriority);
    // The inquiry's own answer is the one serial reply expected for the whole test.
    QTRY_COMPARE(input.serialReplies.size(), 1);
    emu.backend().device(0)->inject(report);
    QTRY_COMPARE(input.withCommand(0x15).size(), 2);
    // The injected report keeps its true length, e.g. 40 for the 40-byte row.
    QCOMPARE(input.withCommand(0x15).last().length, report.size());
    QTest::qWait(20);
    QCOMPARE(input.serialReplies.size(), 1);
    t.closeHid();
}

// The count in byte 5 is capped at 58 when delivered: 59 and 0xFF both come out as 58, while 58
// and 0 pass unchanged.
void tst_transport::countByteIsBoundedToReport_data()
{
    QTest::addColumn<int>("countByte");
    QTest::addColumn<int>("delivered");
    QTest::newRow("within the report") << 58 << 58;
    QTest::newRow("one past the report") << 59 << 58;
    QTest::newRow("0xFF") << 0xFF << 58;
    QTest::newRow("zero") << 0 << 0;
}

void tst_transport::countByteIsBoundedToReport()
{
    QFETCH(int, countByte);
    QFETCH(int, delivered);
    EmulatedDevices emu;
    const auto opened = openTransport(emu, HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"));
    QVERIFY(opened);
    auto &t = *opened;
    HidEmuDevice *kb = emu.backend().device(0);
    InputCollector input(&t);
    t.start(QThread::TimeCriticalPriority);
    // A short report with command 0x0A whose byte 5 takes the count under test.
    QByteArray hostile = reportHex("010A000000");
    hostile[5] = static_cast<char>(countByte);
    kb->inject(hostile);
    QTRY_COMPARE(input.withCommand(0x0A).size(), 1);
    QCOMPARE(static_cast<int>(static_cast<unsigned char>(input.withCommand(0x0A).first().bytes[5])), delivered);
    t.closeHid();
}

// Each of the 15 rounds varies the queue depth and timing before closeHid.
void tst_transport::closeHidStopsThreadFirst()
{
    EmulatedDevices emu;
    HidEmuDevice *kb = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"));
    kb->setWriteTimeMs(1);
    // Closed while writing, while idle, and right after the start: the
    // thread is always gone before the handle (the address sanitizer build
    // catches any use of the closed handle).
    for (int round = 0; round < 15; ++round) {
        MainHidInterFace t(0, QStringLiteral("H318RGB"));
        QCOMPARE(t.hidOpenPath(0x0416, 0xB23E, HidEmuBackend::pathOf(kb)), 0);
        t.start(QThread::TimeCriticalPriority);
        QByteArray r = reportHex("0107");
        // round % 3 queues 0, 20 or 40 commands, e.g. round 4 queues 20 and also waits 5 ms, while
        // round 0 closes right after the start.
        for (int i = 0; i < (round % 3) * 20; ++i)
            t.sendHidData(reinterpret_cast<unsigned char *>(r.data()));
        if (round % 5 == 4)
            QTest::qWait(5);
        QCOMPARE(t.closeHid(), 0);
        // After closeHid returns, the thread has finished, the device holds no handle and further
        // sends are refused.
        QVERIFY(t.isFinished());
        QVERIFY(!t.isOpen());
        QCOMPARE(kb->openHandles(), 0);
        QCOMPARE(t.sendHidData(reinterpret_cast<unsigned char *>(r.data())), -1);
    }
}

// Unplugging while a second thread keeps sending must end the transport's thread without closeHid.
void tst_transport::unplugWhileWritingStopsThread()
{
    EmulatedDevices emu;
    HidEmuDevice *kb = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    // With each write taking 2 ms and the producer sending every 0.3 ms, the transport is
    // mid-write most of the time when the device is unplugged.
    kb->setWriteTimeMs(2);
    MainHidInterFace t(0, QStringLiteral("VR43RGB"));
    t.setLightDataEnable(true);
    QCOMPARE(t.hidOpenPath(0x0416, 0xB23C, HidEmuBackend::pathOf(kb)), 0);
    t.start(QThread::TimeCriticalPriority);

    std::atomic<bool> stop{false};
    // The producer captures the transport by reference, so it is stopped and joined before the
    // transport goes out of scope.
    std::thread producer([&] {
        QByteArray r = reportHex("0107");
        while (!stop) {
            t.sendHidData(reinterpret_cast<unsigned char *>(r.data()));
            QByteArray p = lightPacket(0x0F, 1);
            t.sendLightData(reinterpret_cast<unsigned char *>(p.data()));
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    QTRY_VERIFY(emu.written(0).size() > 20);
    kb->unplug();
    QTRY_VERIFY_WITH_TIMEOUT(t.isFinished(), 2000);
    QVERIFY(!t.isOpen());
    // The handle of the vanished device is given back without a close.
    QTRY_COMPARE(kb->openHandles(), 0);
    stop = true;
    producer.join();
    QByteArray r = reportHex("0107");
    QCOMPARE(t.sendHidData(reinterpret_cast<unsigned char *>(r.data())), -1);
    // Closing after the unplug has already shut the transport down still returns 0.
    QCOMPARE(t.closeHid(), 0);

    // Plugged in again, a new transport works as before.
    kb->plug();
    MainHidInterFace again(0, QStringLiteral("VR43RGB"));
    QCOMPARE(again.hidOpenPath(0x0416, 0xB23C, HidEmuBackend::pathOf(kb)), 0);
    again.start();
    // Counted before the start, since inquiries from the earlier transport are already recorded.
    const int before = emu.written(0, 0x15).size();
    QTRY_COMPARE(emu.written(0, 0x15).size(), before + 1);
    again.closeHid();
}

// The moc include after it is needed because the Q_OBJECT test class is declared in this source
// file.
QTEST_MAIN(tst_transport)
#include "tst_transport.moc"
