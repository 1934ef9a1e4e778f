#include "platform/AudioLoopbackSource.h"
#include "platform/FakeAudioLoopbackSource.h"
#include "platform/PulseLoopbackSource.h"
#include "lighting/music/DSoundCardAudioCapture.h"
#include "lighting/music/MusicAudioCollector.h"
#include "lighting/music/MusicBandMap.h"
#include "lighting/music/SpectrumAnalyser.h"

#include "pulseTestServer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {
// Collects what a capture emits, on the test's thread, freeing each copy.
// Packets are queued to the sink's own guard object, so none reaches a sink
// that is gone; those still queued when it goes are delivered (and freed)
// by its destructor. A capture feeding it must stop before it goes.
struct PacketSink
{
    QObject guard;
    QByteArray bytes;
    QList<int> sizes;
    ~PacketSink() { QCoreApplication::sendPostedEvents(&guard, QEvent::MetaCall); }
    void connectTo(DSoundCardAudioCapture *capture, QObject *)
    {
        QObject::connect(capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, &guard,
                         [this](unsigned char *data, int size) {
                             bytes.append(reinterpret_cast<const char *>(data), size);
                             sizes.append(size);
                             delete[] data;
                         });
    }
};

// A capture whose packets land in a sink, on a server of the test's own.
struct CaptureRig
{
    PulseTestServer server;
    PacketSink sink;
    DSoundCardAudioCapture capture; // stops before the sink goes
    explicit CaptureRig(QObject *context) { sink.connectTo(&capture, context); }
};

// The capture tests need a server of their own (package pulseaudio); one that
// does not start fails them with the reason.
#define START_SERVER(rig) \
    QVERIFY2((rig).server.start(), qPrintable("the test's PulseAudio server did not start: " + (rig).server.error()))

qint16 sampleAt(const QByteArray &bytes, int frame, int channel)
{
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(bytes.constData()) + frame * 4 + channel * 2);
}
}

class TestAudioCapture : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void packetsAreCopiedToTheReceiver();
    void failedStartLeavesNothingRunning();
    void noServerFailsPromptly();
    void capturesWhatThePlayerPlays();
    void stopReturnsWhileNoDataComes();
    void serverGoneEndsCaptureQuietly();
};

void TestAudioCapture::cleanup()
{
    AudioLoopbackSource::setFactory(nullptr);
}

void TestAudioCapture::packetsAreCopiedToTheReceiver()
{
    FakeAudioLoopbackSource *fake = nullptr;
    AudioLoopbackSource::setFactory([&] {
        auto source = std::make_unique<FakeAudioLoopbackSource>();
        fake = source.get();
        return source;
    });
    PacketSink sink;
    DSoundCardAudioCapture capture;
    sink.connectTo(&capture, this);
    QCOMPARE(capture.start(), 0);
    QVERIFY(capture.isRunning());
    QVERIFY(fake && fake->isStarted());
    QCOMPARE(capture.start(), 0);  // a second start keeps the running capture
    QCOMPARE(fake->startCount(), 1);

    const QByteArray odd("abc");
    const QByteArray big(882, '\x5a');
    fake->play({odd, QByteArray(), big});
    QTRY_VERIFY(fake->played());
    QTRY_COMPARE(sink.sizes, (QList<int>{3, 882}));
    QCOMPARE(sink.bytes, odd + big);

    QCOMPARE(capture.stop(), 0);
    QVERIFY(!capture.isRunning());
    QCOMPARE(capture.stop(), 0);
}

void TestAudioCapture::failedStartLeavesNothingRunning()
{
    AudioLoopbackSource::setFactory([] { return std::make_unique<FakeAudioLoopbackSource>(false); });
    DSoundCardAudioCapture capture;
    QCOMPARE(capture.start(), -1);
    QVERIFY(!capture.isRunning());
    QCOMPARE(capture.stop(), 0);
}

void TestAudioCapture::noServerFailsPromptly()
{
    QTemporaryDir empty;
    qputenv("XDG_RUNTIME_DIR", empty.path().toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", empty.path().toLocal8Bit());
    qputenv("PULSE_SERVER", QByteArray("unix:") + empty.path().toLocal8Bit() + "/native");
    DSoundCardAudioCapture capture;
    QElapsedTimer t;
    t.start();
    QCOMPARE(capture.start(), -1);
    QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!capture.isRunning());
    qunsetenv("PULSE_SERVER");
}

void TestAudioCapture::capturesWhatThePlayerPlays()
{
    CaptureRig rig(this);
    START_SERVER(rig);
    auto &[server, sink, capture] = rig;

    QCOMPARE(capture.start(), 0);

    // 480 Hz is the middle of band 5 of 11 over 30..930 Hz; a third of full
    // scale keeps every bin below the clip.
    const QString tone = server.writeToneFile(480.0, 1.0 / 3, 3.0);
    QVERIFY(!tone.isEmpty());
    QProcess player;
    player.start("paplay", {"--device=testsink", tone});
    QVERIFY(player.waitForStarted(5000));

    // Wait for the tone to arrive, then for 0.1 s past its onset plus a block.
    const int block = 16384;
    int onset = -1;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (onset < 0) {
            for (int f = 0; f < sink.bytes.size() / 4; ++f) {
                if (std::abs(sampleAt(sink.bytes, f, 0)) > 1000) {
                    onset = f * 4;
                    break;
                }
            }
        }
        if (onset >= 0 && sink.bytes.size() >= onset + 4410 * 4 + block)
            break;
    }
    QElapsedTimer stopTime;
    stopTime.start();
    QCOMPARE(capture.stop(), 0);
    QVERIFY2(stopTime.elapsed() < 200, qPrintable(QString::number(stopTime.elapsed())));
    player.kill();
    player.waitForFinished(5000);
    QVERIFY2(onset >= 0, "the tone never reached the capture");
    QVERIFY(sink.bytes.size() >= onset + 4410 * 4 + block);

    // Stereo s16le: every packet is whole frames, the tone is on the left at
    // about a third of full scale, the right channel stays silent.
    for (int size : sink.sizes)
        QCOMPARE(size % 4, 0);
    const QByteArray audio = sink.bytes.mid(onset + 4410 * 4, block);
    int peakLeft = 0, peakRight = 0;
    for (int f = 0; f < block / 4; ++f) {
        peakLeft = qMax(peakLeft, std::abs(int(sampleAt(audio, f, 0))));
        peakRight = qMax(peakRight, std::abs(int(sampleAt(audio, f, 1))));
    }
    QVERIFY2(peakLeft > 9500 && peakLeft < 12500, qPrintable(QString::number(peakLeft)));
    QVERIFY2(peakRight < 300, qPrintable(QString::number(peakRight)));

    SpectrumAnalyser analyser;
    FrequencySpectrum spectrum;
    connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](const FrequencySpectrum &s) { spectrum = s; });
    analyser.calculate(audio, MusicAudioCollector::blockFormat());
    QCOMPARE(spectrum.count(), 4096);
    int loudest = -1;
    for (int i = 0; i < spectrum.count(); ++i) {
        if (spectrum[i].frequency < 30.0 || spectrum[i].frequency >= 930.0)
            continue;
        QVERIFY(!spectrum[i].clipped);
        if (loudest < 0 || spectrum[i].amplitude > spectrum[loudest].amplitude)
            loudest = i;
    }
    QCOMPARE(loudest, 45);  // 484.5 Hz, the bin nearest 480 Hz
    MusicBandMap bands;
    bands.init("X", 104, 11, 30.0, 930.0);
    bands.setSpectrum(spectrum);
    const double toneBand = bands.bandLevels().at(5).level;
    QVERIFY(toneBand > 0.5);
    for (const MusicBandMap::BandLevel &b : bands.bandLevels())
        QVERIFY(b.level <= toneBand);
}

void TestAudioCapture::stopReturnsWhileNoDataComes()
{
    CaptureRig rig(this);
    START_SERVER(rig);
    auto &[server, sink, capture] = rig;
    // A suspended sink delivers nothing to its monitor.
    QVERIFY(server.pactl({"suspend-sink", "testsink", "1"}));
    QCOMPARE(capture.start(), 0);
    QTest::qWait(300);
    QElapsedTimer t;
    t.start();
    QCOMPARE(capture.stop(), 0);
    QVERIFY2(t.elapsed() < 200, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!capture.isRunning());
}

void TestAudioCapture::serverGoneEndsCaptureQuietly()
{
    CaptureRig rig(this);
    START_SERVER(rig);
    auto &[server, sink, capture] = rig;
    QCOMPARE(capture.start(), 0);
    QTRY_VERIFY(!sink.sizes.isEmpty());  // the idle null sink still sends silence
    server.stop();
    QTest::qWait(300);
    const int packets = sink.sizes.size();
    QTest::qWait(200);
    QCOMPARE(sink.sizes.size(), packets);
    QElapsedTimer t;
    t.start();
    QCOMPARE(capture.stop(), 0);
    QVERIFY(t.elapsed() < 200);
    // And a new start finds no server.
    QCOMPARE(capture.start(), -1);
}

QTEST_GUILESS_MAIN(TestAudioCapture)
#include "tst_audiocapture.moc"
