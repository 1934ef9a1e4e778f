// Prints the keyboard engine's figures: microseconds per effect step over the
// 132 keys, per on-screen refresh, and a 10 s light stream at 33 frames/s to
// an emulated keyboard paced at 1 ms per report.
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include "device/MainHidInterFace.h"
#include "tests/device/DeviceTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

colorInfoData record(int type, bool full, int direction = 0)
{
    colorInfoData info;
    info.ledType = type;
    info.ledBrightness = 2;
    info.ledSpeed = 2;
    info.ledModeR = 255;
    info.ledModeG = 80;
    info.ledModeB = 0;
    info.ledDirection = direction;
    info.ledModeType = full ? 1 : 0;
    return info;
}

double usPerStep(lightDealMain &engine, int steps)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps; ++i)
        engine.onDviceUpdateAllKeyColor();
    return timer.nsecsElapsed() / 1000.0 / steps;
}

void benchSteps()
{
    struct Effect
    {
        const char *name;
        int id;
    };
    const Effect effects[] = {{"Static", 0}, {"Custom", 10}, {"Breath", 1}, {"Neon", 3}};
    for (const Effect &e : effects)
        for (bool full : {false, true}) {
            lightDealMain engine;
            engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
            engine.setKeyboardColorInfo(record(e.id, full));
            usPerStep(engine, 2000); // warm the darkening cache
            std::printf("step %-7s %-6s: %6.2f us\n", e.name, full ? "full" : "single", usPerStep(engine, 20000));
        }
}

void benchRefresh()
{
    lightDealMain engine;
    engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    QWidget keyboard;
    std::vector<keyboardButCustom *> caps;
    QList<keyboardButCustom *> list;
    for (int p = 0; p < 104; ++p) {
        auto *cap = new keyboardButCustom(&keyboard);
        cap->setRowColumn(p / 22, p % 22);
        cap->setLightColorEnabled(true);
        list.append(cap);
    }
    engine.setKeyButtons(list);
    engine.setKeyboardColorInfo(record(3, true));
    constexpr int ticks = 2000;
    QElapsedTimer timer;
    qint64 changed = 0;
    for (int i = 0; i < ticks; ++i) {
        engine.onDviceUpdateAllKeyColor();
        timer.start();
        engine.onDviceUpdateAllKeyColorUI();
        changed += timer.nsecsElapsed();
    }
    qint64 unchanged = 0;
    for (int i = 0; i < ticks; ++i) {
        timer.start();
        engine.onDviceUpdateAllKeyColorUI();
        unchanged += timer.nsecsElapsed();
    }
    engine.stopAllThread();
    std::printf("refresh, 104 caps, every colour changed: %6.2f us per tick\n", changed / 1000.0 / ticks);
    std::printf("refresh, 104 caps, no colour changed:    %6.2f us per tick\n", unchanged / 1000.0 / ticks);
}

void benchStream()
{
    EmulatedDevices emu;
    HidEmuDevice *device = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    device->setWriteTimeMs(1);
    MainHidInterFace hid(0, QStringLiteral("VR43RGB"));
    hid.setLightDataEnable(true);
    if (hid.hidOpenPath(0x0416, device->productId(), HidEmuBackend::pathOf(device)) != 0) {
        std::printf("stream: the emulated keyboard did not open\n");
        return;
    }
    hid.start();
    lightDealMain engine;
    engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setHidInterface(&hid);
    engine.setModelName(QStringLiteral("VR43RGB"));
    engine.setKeyboardColorInfo(record(3, true));
    QTest::qWait(300); // the transport's own start-up reports

    const qint64 from = emu.backend().recorder()->elapsedNs();
    QList<qint64> starts;
    int deepest = 0;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        deepest = std::max(deepest, hid.lightQueueSize());
        starts.append(emu.backend().recorder()->elapsedNs());
        engine.sendKeyColorFrame();
    });
    frames.start(30);
    QElapsedTimer run;
    run.start();
    while (run.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    frames.stop();
    QTest::qWait(100);
    engine.stopAllThread();

    QList<qint64> lastPacket;
    int packets = 0;
    for (const HidEmuRecord &r : emu.records(0, 'W', 0x0F)) {
        if (r.ns < from)
            continue;
        ++packets;
        const bool side = r.bytes[2] == 1;
        if (side && static_cast<unsigned char>(r.bytes[4]) == 2)
            lastPacket.append(r.slotEndNs);
    }
    double worst = 0;
    double sum = 0;
    const int n = std::min(starts.size(), lastPacket.size());
    for (int i = 0; i < n; ++i) {
        const double ms = (lastPacket[i] - starts[i]) / 1e6;
        worst = std::max(worst, ms);
        sum += ms;
    }
    std::printf("stream 10 s, VR43RGB paced 1 ms/report: %d frames started, %d delivered whole (11 packets each)\n",
                int(starts.size()), int(lastPacket.size()));
    std::printf("stream: frame start to last packet delivered: mean %.2f ms, worst %.2f ms\n", n ? sum / n : 0.0,
                worst);
    std::printf("stream: %.1f packets/s, largest light-queue depth at a frame start: %d\n", packets / 10.0, deepest);
    hid.closeHid();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTestFolders();
    benchSteps();
    benchRefresh();
    benchStream();
    return 0;
}
