// Prints microseconds per effect step: the side-light effects over 49 LEDs
// and the mouse zone effects over the 18 LEDs (the scroll and logo zones
// over their one LED each), in single and in full colour.
#include "sideRig.h"

#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouseDotLightView.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {
// Each timing runs the step this many times, so one timer read covers the whole loop and its cost
// is spread over every call.
constexpr int steps = 20000;

// Times the whole loop with one QElapsedTimer and then divides: nanoseconds over 1000 give
// microseconds, and over steps give the mean, so 40,000,000 ns for 20000 calls gives 2.00 us.
double microsecondsPerStep(const std::function<void()> &step)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < steps; ++i)
        step();
    return t.nsecsElapsed() / 1000.0 / steps;
}

// Every benchmarked record uses the same two colours, direction 0 and brightness 2; only the
// effect type and full colour vary between runs.
colorInfoData record(int type, bool full)
{
    return lightEngineFixture::record(type, ledRgb(255, 80, 0), ledRgb(0, 0, 120), full, 0, 2);
}

void benchSide()
{
    const char *names[] = {"Static", "Breath", "Wave", "Collision", "Neon"};
    for (int effect = 0; effect < 5; ++effect) {
        // Index 0 holds the single-colour time and index 1 the full-colour time, because the bool
        // loop variable converts to 0 and 1.
        double us[2];
        for (bool full : {false, true}) {
            // A fresh rig per run keeps the full-colour run from starting in the state the
            // single-colour run left behind.
            sideRig rig(49);
            rig.start("VR43RGB", record(effect, full));
            us[full] = microsecondsPerStep([&rig] { rig.engine.onDviceUpdateAllSideLightColor(); });
        }
        std::printf("side %-10s over 49 LEDs: single %.2f us, full %.2f us\n", names[effect], us[0], us[1]);
    }
}

void benchMouse()
{
    // One page is loaded once, and its dot list is handed to the fresh view of every case.
    DMouseLightPage page("MQ70");
    page.loadMouseInfo("MQ70");
    struct Case
    {
        int zone;
        int effect;
        const char *name;
    };
    // Zone 0 is the ring, 1 the scroll and 2 the logo. Effect ids are per zone, so id 1 is Breath
    // on the ring but Neon on scroll and logo.
    const Case cases[] = {{0, 0, "around Static"},   {0, 1, "around Breath"},   {0, 2, "around Wave"},
                          {0, 3, "around Neon"},     {0, 4, "around Snack"},    {0, 6, "around Twinkle"},
                          {0, 7, "around DPI"},      {0, 8, "around Speed Respond"}, {1, 1, "scroll Neon"},
                          {1, 2, "scroll Breath"},   {1, 3, "scroll DPI"},      {2, 1, "logo Neon"},
                          {2, 2, "logo Breath"}};
    for (const Case &c : cases) {
        double us[2];
        for (bool full : {false, true}) {
            mouseDotLightView lights;
            mouseLightDealMain engine;
            engine.setView(&lights);
            lights.setLedButtonList(page.getLedButtonList());
            engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
            engine.setDpiColorList({Qt::red, Qt::green, Qt::blue}, 2);
            // The ring always gets a record, and it runs Static when another zone is being
            // measured.
            engine.setAroundColorInfo(record(c.zone == 0 ? c.effect : 0, full));
            if (c.zone == 1)
                engine.setScrollColorInfo(record(c.effect, full));
            if (c.zone == 2)
                engine.setLogoColorInfo(record(c.effect, full));
            int n = 0;
            us[full] = microsecondsPerStep([&] {
                switch (c.zone) {
                case 0:
                    // A click every tenth frame keeps Speed Respond lit.
                    if (c.effect == 8 && ++n % 10 == 0)
                        engine.triggerClickLight();
                    engine.onDviceUpdateMouseAroundColor();
                    break;
                case 1: engine.onDviceUpdateMouseScrollColor(); break;
                default: engine.onDviceUpdateMouseLogoColor(); break;
                }
            });
            // The engine's threads are stopped before the engine and view leave scope at the end
            // of each run.
            engine.stopAllThread();
        }
        std::printf("mouse %-21s: single %.2f us, full %.2f us\n", c.name, us[0], us[1]);
    }
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchSide();
    benchMouse();
    return 0;
}
