// Figures of the HID transport against the emulated devices: CPU time of
// idle open devices, reports per second to a device that takes 1 ms per
// report, the time from queuing a report to its write, and the CPU of the
// transport thread per light frame streamed.
#include "DeviceTestSupport.h"

#include "device/MainHidInterFace.h"
#include "device/hidReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdio>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// CPU seconds of every thread but the calling one (the transports').
double otherThreadsCpuSeconds()
{
    const QString self = QString::number(static_cast<long>(syscall(SYS_gettid)));
    double total = 0;
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (tid == self)
            continue;
        QFile f(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
        if (f.open(QIODevice::ReadOnly))
            total += f.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return total;
}

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void idleCpu(int devices, int seconds)
{
    EmulatedDevices emu;
    std::vector<std::unique_ptr<MainHidInterFace>> transports;
    for (int i = 0; i < devices; ++i) {
        HidEmuDevice *kb = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
        transports.push_back(std::make_unique<MainHidInterFace>(i, QStringLiteral("VR43RGB")));
        transports.back()->hidOpenPath(0x0416, 0xB23C, HidEmuBackend::pathOf(kb));
        transports.back()->start(QThread::TimeCriticalPriority);
    }
    runEvents(200);
    const double cpu0 = processCpuSeconds();
    const double threads0 = otherThreadsCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runEvents(seconds * 1000);
    const double wallS = wall.elapsed() / 1000.0;
    const double cpu = processCpuSeconds() - cpu0;
    const double threads = otherThreadsCpuSeconds() - threads0;
    int beats = 0;
    for (int i = 0; i < devices; ++i)
        beats += emu.records(i, 'W', 0x01).size();
    std::printf("idle, %d open device(s), %.1f s: process %.3f %% of a core (%.4f %% per device), "
                "transport threads %.4f %%, keep-alive reports written %d\n",
                devices, wallS, 100 * cpu / wallS, 100 * cpu / wallS / devices, 100 * threads / wallS, beats);
    for (auto &t : transports)
        t->closeHid();
}

// A running transport to an emulated keyboard that takes 1 ms per report.
std::unique_ptr<MainHidInterFace> pacedKeyboard(EmulatedDevices &emu)
{
    HidEmuDevice *kb = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    kb->setWriteTimeMs(1);
    auto t = std::make_unique<MainHidInterFace>(0, QStringLiteral("VR43RGB"));
    t->hidOpenPath(0x0416, 0xB23C, HidEmuBackend::pathOf(kb));
    t->start(QThread::TimeCriticalPriority);
    return t;
}

void throughput(int reports)
{
    EmulatedDevices emu;
    const std::unique_ptr<MainHidInterFace> transport = pacedKeyboard(emu);
    MainHidInterFace &t = *transport;
    runEvents(100);
    hidReport r(0x07);
    for (int i = 0; i < reports; ++i) {
        r[2] = static_cast<unsigned char>(i);
        t.sendHidData(r.data());
    }
    QElapsedTimer wall;
    wall.start();
    while (emu.records(0, 'W', 0x07).size() < reports && wall.elapsed() < 60000)
        runEvents(250);
    const QList<HidEmuRecord> written = emu.records(0, 'W', 0x07);
    const double span = (written.last().ns - written.first().ns) / 1e9;
    // A report that comes later than the slot after its predecessor's has
    // left a slot of the device unused.
    int late = 0;
    for (int i = 1; i < written.size(); ++i)
        late += written.at(i).ns - written.at(i - 1).ns > 1500000 ? 1 : 0;
    std::printf("throughput to a device taking 1 ms per report: %d reports in %.3f s = %.1f reports/s "
                "(%.1f %% of 1000/s); %d reports missed the next slot\n",
                written.size(), span, (written.size() - 1) / span, (written.size() - 1) / span / 10.0, late);
    t.closeHid();
}

// The same slots kept by a bare thread that does nothing but sleep to the
// next one: what this machine's scheduler allows at all.
void slotBaseline(int count)
{
    using Clock = std::chrono::steady_clock;
    const auto slot = std::chrono::milliseconds(1);
    const Clock::time_point origin = Clock::now();
    Clock::time_point previous = origin;
    int late = 0;
    for (int i = 0; i < count; ++i) {
        std::this_thread::sleep_until(origin + ((Clock::now() - origin) / slot + 1) * slot);
        const Clock::time_point now = Clock::now();
        late += i > 0 && now - previous > std::chrono::microseconds(1500) ? 1 : 0;
        previous = now;
    }
    const double span = std::chrono::duration<double>(previous - origin).count();
    std::printf("baseline, a bare thread sleeping to each 1 ms slot: %.1f slots/s; %d slots missed\n",
                count / span, late);
}

void latency(int samples)
{
    EmulatedDevices emu;
    HidEmuDevice *kb = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    MainHidInterFace t(0, QStringLiteral("VR43RGB"));
    t.hidOpenPath(0x0416, 0xB23C, HidEmuBackend::pathOf(kb));
    t.start(QThread::TimeCriticalPriority);
    runEvents(100);
    std::vector<double> us;
    hidReport r(0x07);
    for (int i = 0; i < samples; ++i) {
        // Long enough apart that every report finds the transport idle.
        QThread::msleep(3);
        const int before = emu.records(0, 'W', 0x07).size();
        r[2] = static_cast<unsigned char>(i);
        const qint64 queuedAt = emu.backend().recorder()->elapsedNs();
        t.sendHidData(r.data());
        QList<HidEmuRecord> written;
        while ((written = emu.records(0, 'W', 0x07)).size() == before)
            QThread::usleep(50);
        us.push_back((written.last().ns - queuedAt) / 1000.0);
    }
    std::sort(us.begin(), us.end());
    std::printf("sendHidData to write, idle transport, %d samples: median %.1f us, 95th percentile %.1f us, "
                "max %.1f us\n",
                samples, us[us.size() / 2], us[us.size() * 95 / 100], us.back());
    t.closeHid();
}

// Light frames handed over as the engine does, a packet at a time, one
// frame every 30 ms to a keyboard that takes 1 ms per report: the CPU the
// transport thread spends per frame (the emulated device's work on that
// thread included), and whether every frame reached the device whole.
void lightFrames(int frames)
{
    EmulatedDevices emu;
    const std::unique_ptr<MainHidInterFace> transport = pacedKeyboard(emu);
    MainHidInterFace &t = *transport;
    t.setLightDataEnable(true);
    runEvents(100);
    const int packets = t.lightFrameExtraPackets() + 1;
    const int before = emu.records(0, 'W', 0x0F).size();
    const double threads0 = otherThreadsCpuSeconds();
    hidReport r(0x0F);
    for (int frame = 0; frame < frames; ++frame) {
        for (int packet = 0; packet < packets; ++packet) {
            r[4] = static_cast<unsigned char>(packet);
            r[6] = static_cast<unsigned char>(frame & 0xFF);
            r[7] = static_cast<unsigned char>(frame >> 8);
            t.sendLightData(r.data());
        }
        runEvents(30);
    }
    runEvents(100);
    const double threads = otherThreadsCpuSeconds() - threads0;
    // Packets written per frame; a frame the transport refused (the one
    // before still going out) has none.
    QMap<int, int> written;
    for (const HidEmuRecord &record : emu.records(0, 'W', 0x0F).mid(before))
        ++written[static_cast<unsigned char>(record.bytes.at(6)) | static_cast<unsigned char>(record.bytes.at(7)) << 8];
    int whole = 0;
    for (int count : qAsConst(written))
        whole += count == packets ? 1 : 0;
    std::printf("light frames of %d packets every 30 ms to a device taking 1 ms per report: %d of %d written, "
                "%d of them whole; transport thread %.1f us of CPU per frame\n",
                packets, written.size(), frames, whole, 1e6 * threads / frames);
    t.closeHid();
}

} // namespace

// bench_transport [seconds of the idle figures] [only this part: idle,
// throughput, baseline, latency or light]
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto runs = [&only](const char *part) { return only.isEmpty() || only == QLatin1String(part); };
    if (runs("idle")) {
        idleCpu(1, seconds);
        idleCpu(4, seconds);
    }
    if (runs("throughput"))
        throughput(2000);
    if (runs("baseline"))
        slotBaseline(2000);
    if (runs("latency"))
        latency(300);
    if (runs("light"))
        lightFrames(300);
    return 0;
}
