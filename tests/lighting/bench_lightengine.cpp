// Prints the keyboard engine's figures: microseconds per effect step over the
// 132 keys, per on-screen refresh, per frame cut into its packets, and a 10 s
// light stream at 33 frames/s to an emulated keyboard paced at 1 ms per
// report.
#include "lighting/lightDealMain.h"
#include "ui/mainwidget/devicePage/keyCapLightView.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"

#include "device/MainHidInterFace.h"
#include "tests/device/DeviceTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <sys/resource.h>
#include <memory>
#include <vector>

namespace {

// Builds a keyboard record for effect type `type`. Brightness and speed are 2 of the maxima 4 set
// in each bench, and the foreground is (255, 80, 0). ledModeType is 1 for full colour and 0 for a
// single colour, and the background fields keep colorInfoData's defaults.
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

// Calls the step slot directly, steps times in a row, and returns the mean microseconds per call.
// No event loop runs, so only the colour computation is timed.
double usPerStep(lightDealMain &engine, int steps)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps; ++i)
        engine.onDviceUpdateAllKeyColor();
    return timer.nsecsElapsed() / 1000.0 / steps;
}

// Times each effect in the table below, for every listed direction and for both single and full
// colour, on a fresh engine per combination. Each of 100 rounds re-sends the record, and any
// presses, then takes 100 steps; the printed figure is the mean of the 100 round means.
void benchSteps()
{
    struct Effect
    {
        const char *name;
        int id;
        QList<int> directions;
        bool presses;
    };
    // id is the ledType passed to record(), and directions are the ledDirection values timed.
    // presses marks the effects timed with presses queued; both Ripple rows use id 8 and differ
    // only in chip name.
    const Effect effects[] = {
        {"Static", 0, {0}, false},         {"Custom", 10, {0}, false},      {"Breath", 1, {0}, false},
        {"Neon", 3, {0}, false},           {"Wave", 2, {0, 2, 4}, false},    {"Radar", 4, {0, 2}, false},
        {"Snack", 5, {0, 1}, false},       {"Reactive", 6, {0}, true},       {"Aurora", 7, {0, 1}, true},
        {"Ripple", 8, {0, 1}, true},       {"Ripple M252", 8, {0, 1}, true}, {"Twinkle", 9, {0}, false},
        {"Cross", 11, {0}, true},          {"Speed Respond", 12, {0}, true}, {"Auto Ripple", 14, {0, 1}, false},
        {"Striation", 15, {0}, false},     {"Fireworks", 16, {0}, true}};
    for (const Effect &e : effects)
        for (int direction : e.directions)
            for (bool full : {false, true}) {
                lightDealMain engine;
                engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
                // Only names containing M252 select that chip; every other effect runs as NUC121.
                engine.setChipName(QString::fromLatin1(e.name).contains("M252") ? "M252" : "NUC121");
                double total = 0;
                constexpr int rounds = 100;
                constexpr int steps = 100;
                for (int round = 0; round < rounds; ++round) {
                    engine.setKeyboardColorInfo(record(e.id, full, direction));
                    // The press effects run with every ripple slot busy.
                    if (e.presses)
                        for (int i = 0; i < 20; ++i)
                            engine.triggerKeyPressLight(i % 6, (i * 7) % 22);
                    total += usPerStep(engine, steps);
                }
                std::printf("step %-13s dir %d %-6s: %6.2f us\n", e.name, direction, full ? "full" : "single",
                            total / rounds);
            }
}

// Times only the on-screen refresh, with Neon in full colour. The first loop steps outside the
// timer, so each refresh meets new colours. The second loop refreshes without stepping, so nothing
// differs from the last paint.
void benchRefresh()
{
    keyCapLightView lights;
    lightDealMain engine;
    engine.setView(&lights);
    engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    QWidget keyboard;
    std::vector<keyboardButCustom *> caps;
    QList<keyboardButCustom *> list;
    // The caps are parented to keyboard and go with it. Cap p sits at row p / 22, column p % 22,
    // so the 104 caps fill rows 0 to 3 and row 4 up to column 15.
    for (int p = 0; p < 104; ++p) {
        auto *cap = new keyboardButCustom(&keyboard);
        cap->setRowColumn(p / 22, p % 22);
        cap->setLightColorEnabled(true);
        list.append(cap);
    }
    lights.setKeyButtons(list);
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

// A frame cut into its 11 packets (132 keys, 49 side LEDs), without a
// transport to hand them to: what building a frame costs the GUI thread.
void benchFrameBuild(int frames)
{
    lightDealMain engine;
    engine.setModelName(QStringLiteral("VR43RGB"));
    // Each key gets hue p * 2 degrees (0 to 262) at row p / 22, column p % 22, over all six rows.
    // Each side LED gets its own colour; for example, i = 48 gives (240, 15, 128).
    for (int p = 0; p < 132; ++p)
        engine.state().keyColor[p / 22][p % 22] = QColor::fromHsv(p * 2, 255, 255);
    for (int i = 0; i < 49; ++i)
        engine.state().sideColor[i] = QColor(i * 5, 255 - i * 5, 128);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < frames; ++i)
        engine.sendKeyColorFrame();
    std::printf("frame cut into its 11 packets (VR43RGB, no transport): %6.2f us per frame\n",
                timer.nsecsElapsed() / 1000.0 / frames);
}

// Streams Neon frames in full colour every 30 ms for 10 s into an emulated VR43RGB whose every
// write takes 1 ms. It then rebuilds per-frame delivery times from the emulator's records. A
// non-zero result from hidOpenPath ends the bench with a message.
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

    // Recorder time after start-up: later records only are counted, so start-up reports are
    // neither packets nor frames here.
    const qint64 from = emu.backend().recorder()->elapsedNs();
    QList<qint64> starts;
    int deepest = 0;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    // Each tick notes the light-queue depth, then the recorder time, then hands over a frame.
    // Frame starts and packets are therefore measured on the emulator's one clock.
    QObject::connect(&frames, &QTimer::timeout, [&] {
        deepest = std::max(deepest, hid.lightQueueSize());
        starts.append(emu.backend().recorder()->elapsedNs());
        engine.sendKeyColorFrame();
    });
    // 30 ms between frames is about 33 frames/s, some 333 starts in 10 s.
    frames.start(30);
    QElapsedTimer run;
    run.start();
    // Events are processed in slices of at most 5 ms, so the frame timer and the transport both
    // run until 10 s of wall time have passed.
    while (run.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    frames.stop();
    // The wait lets packets still queued after the last frame reach the emulator before the
    // records are read.
    QTest::qWait(100);
    engine.stopAllThread();

    // A frame is matched to the last frame start before its first packet.
    QList<qint64> latencies;
    qint64 firstPacket = -1;
    int packets = 0;
    // Byte 2 == 1 marks a side packet and byte 4 carries the packet index. Key packet 0 opens a
    // frame and side packet 2 closes it. A closing packet with no opening packet since the last
    // close is not taken as a frame. Latency runs to the end of the closing packet's write slot.
    for (const HidEmuRecord &r : emu.records(0, 'W', 0x0F)) {
        if (r.ns < from)
            continue;
        ++packets;
        const bool side = r.bytes[2] == 1;
        const int index = static_cast<unsigned char>(r.bytes[4]);
        if (!side && index == 0)
            firstPacket = r.ns;
        if (side && index == 2 && firstPacket >= 0) {
            qint64 start = -1;
            for (qint64 s : starts)
                if (s <= firstPacket)
                    start = s;
            // If no start lies at or before the first packet, start stays -1 and the frame is left
            // out of the latencies; its packets still count.
            if (start >= 0)
                latencies.append(r.slotEndNs - start);
            firstPacket = -1;
        }
    }
    // Nanoseconds become milliseconds; with no whole frame the mean prints as 0.
    double worst = 0;
    double sum = 0;
    for (qint64 ns : latencies) {
        worst = std::max(worst, ns / 1e6);
        sum += ns / 1e6;
    }
    std::printf("stream 10 s, VR43RGB paced 1 ms/report: %d frames started, %d delivered whole (11 packets each)\n",
                int(starts.size()), int(latencies.size()));
    std::printf("stream: frame start to last packet delivered: mean %.2f ms, worst %.2f ms\n",
                latencies.isEmpty() ? 0.0 : sum / latencies.size(), worst);
    // Dividing the packet count by the 10 s run gives the rate.
    std::printf("stream: %.1f packets/s, largest light-queue depth at a frame start: %d\n", packets / 10.0, deepest);
    hid.closeHid();
}

// The engine as it runs in the program: its own threads pacing Fireworks in
// full colour at the fastest speed, presses every 100 ms, the caps repainted
// and frames streamed to an emulated keyboard; CPU of the whole process.
void benchEngineCpu()
{
    // This uses the same emulated transport as the stream bench, with model H318RGB; if it does
    // not open, nothing is printed.
    EmulatedDevices emu;
    HidEmuDevice *device = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"));
    device->setWriteTimeMs(1);
    MainHidInterFace hid(0, QStringLiteral("H318RGB"));
    hid.setLightDataEnable(true);
    if (hid.hidOpenPath(0x0416, device->productId(), HidEmuBackend::pathOf(device)) != 0)
        return;
    hid.start();
    QWidget keyboard;
    QList<keyboardButCustom *> caps;
    for (int p = 0; p < 104; ++p) {
        auto *cap = new keyboardButCustom(&keyboard);
        cap->setRowColumn(p / 22, p % 22);
        cap->setLightColorEnabled(true);
        caps.append(cap);
    }
    // The keyboard is shown on the offscreen platform that main() selects by default, so the caps'
    // repaints are part of the measured load.
    keyboard.show();
    keyCapLightView lights;
    lightDealMain engine;
    engine.setView(&lights);
    engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    lights.setKeyButtons(caps);
    engine.setHidInterface(&hid);
    colorInfoData info = record(16, true);
    // Speed 4 is the fastest level under maxima 4, which keyIntervalMs(4, 4) turns into an 8 ms
    // step interval.
    info.ledSpeed = 4;
    engine.setKeyboardColorInfo(info);
    engine.setLightSynchronize(true);
    engine.startSendLightThread(true);
    QTimer presses;
    int n = 0;
    QObject::connect(&presses, &QTimer::timeout, [&] {
        ++n;
        // A press comes every 100 ms; the n-th lands at row n % 6 and column (n * 7) % 22.
        engine.triggerKeyPressLight(n % 6, (n * 7) % 22);
    });
    presses.start(100);
    // The first 500 ms run unmeasured, keeping start-up work out of the figure.
    QTest::qWait(500);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(10000);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // Sums user and system CPU time of the whole process in microseconds. Divided by wall
    // microseconds and multiplied by 100, this is percent of one core. It can exceed 100 when
    // several threads are busy.
    const auto us = [](const rusage &r) {
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e6 + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
    };
    std::printf("engine running Fireworks (full colour, 8 ms) with refresh and streaming: %.2f %% of one core\n",
                100.0 * (us(after) - us(before)) / (wall.nsecsElapsed() / 1000.0));
    // Threads stop and synchronisation is switched off before the transport closes.
    engine.stopAllThread();
    engine.setLightSynchronize(false);
    hid.closeHid();
}

} // namespace

int main(int argc, char **argv)
{
    // If no platform was chosen, offscreen is set so widgets work without a display; this must
    // happen before QApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTestFolders();
    // The benches run one after another, each building its own engine.
    benchSteps();
    benchRefresh();
    benchFrameBuild(20000);
    benchStream();
    benchEngineCpu();
    return 0;
}
