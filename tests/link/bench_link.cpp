// Latency from an injected key report to the written answer, through the
// transport thread, the device link and the profile lookups of every key.
#include "LinkTestSupport.h"

#include "device/KeyOperateType.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The first answer (not a keep-alive) written after `since`, or -1.
qint64 answerTime(const LinkBench &bench)
{
    for (const HidEmuRecord &r : bench.recorder()->records()) {
        if (r.direction == 'W' && r.interfaceNumber == 2 && static_cast<unsigned char>(r.bytes[1]) == 0x04)
            return r.ns;
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the QGuiApplication start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Every log message is dropped, so printing from inside the link does not add to the measured
    // time.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    // The first argument sets the report count. A non-number gives 0 from QByteArray::toInt, so no
    // report is sent, no sample is taken and the percentiles print 0.
    const int reports = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    LinkBench bench(HidEmuFirmware::Keyboard);
    // A profile of realistic size: every lookup reads it.
    for (int code = 30; code < 60; ++code)
        bench.assign(1, code, OperateRemapKey, QString::number(code + 1));
    if (!bench.open()) {
        std::fprintf(stderr, "device did not become ready\n");
        return 1;
    }

    std::vector<double> latencyUs;
    latencyUs.reserve(reports);
    int lost = 0;
    // Even reports press usage 4 and odd ones release every key, so each report changes the key
    // state and has its own answer.
    for (int i = 0; i < reports; ++i) {
        // Clearing the recorder before each report means answerTime can only find the answer to
        // this report.
        bench.clear();
        const QByteArray report = i % 2 == 0 ? sixKey(0, {4}) : sixKey(0);
        // The send time comes from the recorder's own clock, the one that stamps its records, so
        // written minus sent is in a single time base.
        const qint64 sent = bench.recorder()->elapsedNs();
        bench.inject(report);
        QElapsedTimer guard;
        guard.start();
        qint64 written = -1;
        // Events are pumped until the answer appears or one second passes. A report with no answer
        // in that second counts as lost and adds no sample.
        while ((written = answerTime(bench)) < 0 && guard.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (written < 0) {
            ++lost;
            continue;
        }
        latencyUs.push_back((written - sent) / 1000.0);
    }
    std::sort(latencyUs.begin(), latencyUs.end());
    // Nearest rank below: index floor(q * (n - 1)). For 10000 samples and q = 0.99, that is index
    // 9899 of the sorted list.
    auto at = [&](double q) { return latencyUs.empty() ? 0.0 : latencyUs[static_cast<size_t>(q * (latencyUs.size() - 1))]; };
    double sum = 0;
    for (double v : latencyUs)
        sum += v;
    std::printf("key report to answer, %zu reports (%d unanswered)\n", latencyUs.size(), lost);
    std::printf("  p50 %.1f us\n  p90 %.1f us\n  p99 %.1f us\n  max %.1f us\n  mean %.1f us\n", at(0.5), at(0.9),
                at(0.99), latencyUs.empty() ? 0.0 : latencyUs.back(), latencyUs.empty() ? 0.0 : sum / latencyUs.size());
    std::printf("  target p99 < 1000 us: %s\n", at(0.99) < 1000.0 ? "met" : "missed");
    // The exit code is 1 whenever any report went unanswered, whether or not the p99 target was
    // met.
    return lost == 0 ? 0 : 1;
}
