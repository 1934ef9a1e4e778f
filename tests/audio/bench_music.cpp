// Prints how long one spectrum with its band mapping takes, and how much CPU
// the capture costs while the output is silent.
#include "lighting/lightDealMain.h"
#include "lighting/music/DSoundCardAudioCapture.h"
#include "lighting/music/lightMusicRhythm.h"
#include "lighting/music/MusicAudioCollector.h"
#include "lighting/music/MusicBandMap.h"
#include "lighting/music/SpectrumAnalyser.h"

#include "pulseTestServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QRandomGenerator>

#include <sys/resource.h>

#include <cstdio>

namespace {
double cpuSeconds(int who)
{
    rusage u {};
    getrusage(who, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void benchSpectrum()
{
    const QAudioFormat format = MusicAudioCollector::blockFormat();
    QByteArray block(16384, '\0');
    QRandomGenerator rng(1);
    for (char &c : block)
        c = char(rng.bounded(256));

    SpectrumAnalyser analyser;
    MusicBandMap bands;
    bands.init("X", 104, 11, 30.0, 930.0);
    int lit[22] = {};
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](const FrequencySpectrum &s) {
        bands.setSpectrum(s);
        bands.applyBandLevels([&](int level, int first, int width) {
            for (int c = first; c < first + width && c < 22; ++c)
                lit[c] = level;
        });
    });
    const int rounds = 2000;
    for (int i = 0; i < 50; ++i)
        analyser.calculate(block, format);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i)
        analyser.calculate(block, format);
    const double us = t.nsecsElapsed() / 1000.0 / rounds;
    std::printf("spectrum of 4096 frames with band mapping: %.1f us (goal < 100 us; column 0 lit %d)\n", us, lit[0]);
}

void benchMusicStep()
{
    lightDealMain engine;
    engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    colorInfoData info;
    info.ledType = 100;
    info.ledBrightness = 2;
    info.ledModeR = 255;
    info.ledModeType = 1;
    engine.setKeyboardColorInfo(info);
    const int steps = 20000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < steps; ++i) {
        // Columns lit again every 30 frames, as a spectrum would.
        if (i % 30 == 0)
            engine.musicalRhythm()->setColumnLevel(i / 30 % 6, 0, 22);
        engine.onDviceUpdateAllKeyColor();
    }
    std::printf("Musical Rhythm step over 132 keys: %.2f us (goal < 10 us)\n", t.nsecsElapsed() / 1000.0 / steps);
}

void benchSilentCapture()
{
    PulseTestServer server;
    if (!server.start()) {
        std::printf("capture CPU: not measured, %s\n", qPrintable(server.error()));
        return;
    }
    DSoundCardAudioCapture capture;
    qint64 bytes = 0;
    QObject::connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, &capture,
                     [&](unsigned char *data, int size) {
                         bytes += size;
                         delete[] data;
                     });
    if (capture.start() != 0) {
        std::printf("capture CPU: the capture did not start\n");
        return;
    }
    const double all0 = cpuSeconds(RUSAGE_SELF), main0 = cpuSeconds(RUSAGE_THREAD);
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = t.elapsed() / 1000.0;
    const double all = cpuSeconds(RUSAGE_SELF) - all0, main = cpuSeconds(RUSAGE_THREAD) - main0;
    capture.stop();
    std::printf("capture of a silent output for %.1f s: %.0f bytes/s; capture thread %.2f %% of a core, "
                "receiving thread %.2f %%\n",
                wall, bytes / wall, 100.0 * (all - main) / wall, 100.0 * main / wall);
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchSpectrum();
    benchMusicStep();
    benchSilentCapture();
    return 0;
}
