// Figures of the on-board download without macro keys against a keyboard
// that acknowledges at once: the whole run (the pause before the cleared
// slots included) and the longest stretch the GUI thread goes without
// handling events meanwhile.
#include "profiles/keyboardPageBench.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardDownload.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

class DevicePageBench
{
public:
    // Returns 1 if loading fails or any of the five downloads does not report success. Otherwise
    // it prints the figures and returns 0.
    static int run()
    {
        KeyboardPageBench loaded;
        if (!loaded.load("B1e2N3c4H5o6N7b8O9a0R1d2D3o4W5n6"))
            return 1;
        DDevicePage &page = loaded.page;
        page.onCurIndexChangedSelMode(1);

        std::vector<double> totals;
        std::vector<double> stalls;
        std::vector<double> clicks;
        for (int run = 0; run < 5; ++run) {
            QEventLoop loop;
            bool succeeded = false;
            // The loop is the connection's context, so the lambda cannot run once that run's loop
            // is gone.
            QObject::connect(page.m_onboardDownload, &DOnboardDownload::sigFinished, &loop, [&](bool ok) {
                succeeded = ok;
                loop.quit();
            });
            // A 1 ms ticker: the widest gap between its ticks is the
            // longest the event loop was kept from running.
            QElapsedTimer sinceTick;
            double widest = 0;
            QTimer ticker;
            ticker.setTimerType(Qt::PreciseTimer);
            ticker.setInterval(1);
            // No context object is given, so this connection lasts as long as the ticker, which is
            // destroyed at the end of each run.
            QObject::connect(&ticker, &QTimer::timeout, [&]() {
                widest = std::max(widest, double(sinceTick.nsecsElapsed()) / 1e6);
                sinceTick.restart();
            });
            // A cap of 10 s: if sigFinished never arrives, the loop still quits, succeeded stays
            // false and the benchmark fails.
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            ticker.start();
            // Started just before the click, so the first gap also covers the click's synchronous
            // work.
            sinceTick.start();
            QElapsedTimer total;
            total.start();
            page.on_toolButton_OnboardDownload_clicked();
            // Taken before loop.exec, this figure covers only the work done inside the click
            // handler itself.
            clicks.push_back(double(total.nsecsElapsed()) / 1e6);
            loop.exec();
            const double took = double(total.nsecsElapsed()) / 1e6;
            ticker.stop();
            QObject::disconnect(page.m_onboardDownload, nullptr, &loop, nullptr);
            if (!succeeded) {
                std::fprintf(stderr, "download %d did not succeed\n", run + 1);
                return 1;
            }
            totals.push_back(took);
            stalls.push_back(widest);
        }
        // Sorting lets the middle element serve as the median (index 2 of 5) and the last as the
        // maximum.
        std::sort(totals.begin(), totals.end());
        std::sort(stalls.begin(), stalls.end());
        std::sort(clicks.begin(), clicks.end());
        std::printf("on-board download, no macro keys, immediate acknowledgements: total median %.0f ms, max %.0f ms "
                    "(target under 1000 ms)\n",
                    totals[totals.size() / 2], totals.back());
        std::printf("on-board download: longest GUI thread stretch without events median %.1f ms, max %.1f ms "
                    "(target under 30 ms, %zu runs)\n",
                    stalls[stalls.size() / 2], stalls.back(), stalls.size());
        std::printf("on-board download: the click (both layers read, reports planned) median %.1f ms, max %.1f ms\n",
                    clicks[clicks.size() / 2], clicks.back());
        return 0;
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quietBenchmarkOutput();
    return DevicePageBench::run();
}
