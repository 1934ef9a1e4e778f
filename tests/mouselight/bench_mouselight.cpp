// Prints the mouse engine's figures: microseconds per zone step over the 18
// LEDs, and a light stream at 33 frames/s to an emulated mouse paced at 1 ms
// per report (frames delivered, and the time from a frame to its report).
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouseDotLightView.h"

#include "device/MainHidInterFace.h"
#include "tests/device/DeviceTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
colorInfoData record(int type, bool full)
{
    colorInfoData info;
    info.ledType = type;
    info.ledBrightness = 2;
    info.ledSpeed = 2;
    info.ledModeR = 255;
    info.ledModeG = 80;
    info.ledModeType = full ? 1 : 0;
    return info;
}

void benchSteps()
{
    // The page is built once and reused by both passes only to supply the MQ70 LED button list to
    // each new view.
    DMouseLightPage page("MQ70");
    page.loadMouseInfo("MQ70");
    for (bool full : {false, true}) {
        // A fresh view and engine per pass keeps the single-colour pass from leaving state that
        // the full pass would inherit.
        mouseDotLightView lights;
        mouseLightDealMain engine;
        engine.setView(&lights);
        lights.setLedButtonList(page.getLedButtonList());
        engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
        engine.setScrollColorInfo(record(0, full));
        engine.setLogoColorInfo(record(0, full));
        engine.setAroundColorInfo(record(0, full));
        const int steps = 20000;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < steps; ++i)
            engine.onDviceUpdateMouseAroundColor();
        // Nanoseconds become microseconds per step; for example, 40,000,000 ns over 20000 steps
        // gives 2.00 us.
        const double around = t.nsecsElapsed() / 1000.0 / steps;
        t.restart();
        for (int i = 0; i < steps; ++i) {
            engine.onDviceUpdateMouseScrollColor();
            engine.onDviceUpdateMouseLogoColor();
        }
        // Each iteration runs two steps, scroll then logo, so the extra halving gives the average
        // cost of one of them.
        const double single = t.nsecsElapsed() / 1000.0 / steps / 2;
        // Engine threads are stopped while the engine and view are still alive.
        engine.stopAllThread();
        std::printf("mouse Static %-6s: around step %.2f us, scroll or logo step %.2f us\n",
                    full ? "full" : "single", around, single);
    }
}

void benchStream()
{
    EmulatedDevices emu;
    HidEmuDevice *d = emu.add(HidEmuFirmware::Mouse, QStringLiteral("MQ70"));
    // Each emulated report write takes 1 ms, which paces delivery like the device.
    d->setWriteTimeMs(1);
    MainHidInterFace hid(1, QStringLiteral("MQ70"));
    hid.setDeviceType(1);
    hid.setLightDataEnable(true);
    // A non-zero return means the open failed, so the stream figures are skipped.
    if (hid.hidOpenPath(d->vendorId(), d->productId(), HidEmuBackend::pathOf(d)) != 0) {
        std::printf("stream: the emulated mouse did not open\n");
        return;
    }
    hid.start();
    mouseLightDealMain engine;
    engine.setHidInterface(&hid);
    engine.setAroundColorInfo(record(0, false));
    const int seconds = 10;
    int frames = 0;
    qint64 worstMs = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    QEventLoop loop;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // The report count before this frame is the baseline that its pair must raise by two.
        const int before = emu.written(0, 0x48).size();
        const qint64 start = clock.elapsed();
        engine.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
        ++frames;
        QElapsedTimer wait;
        wait.start();
        // A mouse frame leaves in pairs; every second one completes a pair.
        if (frames % 2 == 0) {
            // The wait is capped at 30 ms, so a report that never arrives limits the measured
            // latency instead of stalling the timer.
            while (emu.written(0, 0x48).size() < before + 2 && wait.elapsed() < 30)
                QThread::usleep(200);
            // Latency runs from before the send call, so it includes the engine's own work as well
            // as delivery.
            worstMs = qMax(worstMs, clock.elapsed() - start);
        }
        if (clock.elapsed() > seconds * 1000)
            loop.quit();
    });
    // A 30 ms interval gives about 33 frames/s, or roughly 333 frames over 10 s.
    tick.start(30);
    loop.exec();
    // The 50 ms grace lets writes still in flight be counted.
    QThread::msleep(50);
    std::printf("stream %d s at 33 frames/s: %d frames, %d reports delivered, worst frame-to-report %lld ms\n",
                seconds, frames, int(emu.written(0, 0x48).size()), worstMs);
    // The engine stops sending before the HID interface it uses is closed.
    engine.stopAllThread();
    hid.closeHid();
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchSteps();
    benchStream();
    return 0;
}
