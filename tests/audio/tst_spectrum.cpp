/*
 * Tests the audio analysis chain under the music effect. It checks FFTRealWrapper against a direct
 * DFT, and SpectrumAnalyser turning a 16384-byte stereo 16-bit block into a 4096-bin
 * FrequencySpectrum read from the left channel. It also checks MusicBandMap spreading bands over
 * keyboard columns and turning levels into heights 0..5, and MusicAudioCollector thinning packets
 * into blocks. analyse() and the busy and cancel tests read results right after calculate returns,
 * so they rely on spectrumChanged being emitted within that call.
 */
#include "platform/FFTRealWrapper.h"
#include "lighting/music/MusicAudioCollector.h"
#include "lighting/music/MusicBandMap.h"
#include "lighting/music/SpectrumAnalyser.h"
#include "lighting/music/SpectrumAnalyserThread.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {
// This is the number of frames per analysed block; at 4 bytes per stereo frame a block is 16384
// bytes.
constexpr int N = 4096;

// 4096 stereo frames: the left channel a sine at the centre of `bin`, the
// right channel loud noise that the analyser must not read.
QByteArray stereoSine(int bin, double scale)
{
    // Each frame holds 2 little-endian bytes for the left sample and then 2 for the right.
    QByteArray out(N * 4, '\0');
    auto *p = reinterpret_cast<uchar *>(out.data());
    // The fixed seed makes the noise the same on every run.
    QRandomGenerator noise(7);
    for (int i = 0; i < N; ++i) {
        // Exactly `bin` cycles fit in N samples, so the tone falls on a single bin centre; scale
        // 1.0 peaks at 32767.
        const auto left = static_cast<qint16>(std::lround(scale * 32767.0 * std::sin(2.0 * M_PI * bin * i / N)));
        qToLittleEndian<qint16>(left, p + 4 * i);
        qToLittleEndian<qint16>(static_cast<qint16>(noise.bounded(-32768, 32767)), p + 4 * i + 2);
    }
    return out;
}

QList<int> filled(int count, int value)
{
    return QVector<int>(count, value).toList();
}

// Hann is left as the analyser's default; any other window is set on its worker thread object,
// found as a child.
FrequencySpectrum analyse(const QByteArray &buffer, WindowFunction window = HannWindow)
{
    SpectrumAnalyser analyser;
    if (window != HannWindow)
        analyser.findChild<SpectrumAnalyserThread *>()->setWindowFunction(window);
    FrequencySpectrum result;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged,
                     [&](const FrequencySpectrum &s) { result = s; });
    analyser.calculate(buffer, MusicAudioCollector::blockFormat());
    return result;
}
}

class TestSpectrum : public QObject
{
    Q_OBJECT
private slots:
    void fftMatchesReferenceDft();
    void silenceGivesZeroAmplitudes();
    void sineAtBinCentre_data();
    void sineAtBinCentre();
    void binFrequencies();
    void callWhileBusyIsIgnored();
    void cancelledCalculationEmitsNothing();
    void shortBufferEmitsNothing_data();
    void shortBufferEmitsNothing();

    void columnsPerBand_data();
    void columnsPerBand();
    void sevenBandModelLayout();
    void columnMap();
    void bandIndexAtEdges_data();
    void bandIndexAtEdges();
    void thresholds_data();
    void thresholds();
    void bandLevelsFromSpectrum();
    void bandLevelsReachColumns();
    void noBandsIsHarmless();
    void thinning_data();
    void thinning();
};

void TestSpectrum::fftMatchesReferenceDft()
{
    // out is pre-filled with 12345 so that any slot the FFT fails to write fails the comparison.
    std::vector<float> in(N), out(N, 12345.0f);
    QRandomGenerator rng(42);
    for (float &v : in)
        v = static_cast<float>(rng.generateDouble() * 2.0 - 1.0);
    FFTRealWrapper fft;
    // The checks below read the output layout: real parts at 0..N/2 and the imaginary part of bin
    // k at N/2 + k.
    fft.calculateFFT(out.data(), in.data());
    // Bins are checked at a spread of indexes; a full double DFT over every bin
    // would cost 16 M sin/cos pairs.
    for (int k : {0, 1, 2, 3, 17, 100, 511, 1024, 2000, 2046, 2047, 2048}) {
        double re = 0.0, im = 0.0;
        for (int n = 0; n < N; ++n) {
            // Reducing k·n modulo N keeps the angle within one turn, which limits rounding in the
            // double-precision sin and cos.
            const double a = 2.0 * M_PI * double((qint64(k) * n) % N) / N;
            re += in[size_t(n)] * std::cos(a);
            im -= in[size_t(n)] * std::sin(a);
        }
        QVERIFY2(std::abs(out[size_t(k)] - re) < 2e-3, qPrintable(QString("real %1: %2 vs %3").arg(k).arg(out[size_t(k)]).arg(re)));
        // Bins 0 and N/2 of a real input have no imaginary slot.
        if (k > 0 && k < N / 2)
            QVERIFY2(std::abs(out[size_t(N / 2 + k)] - im) < 2e-3,
                     qPrintable(QString("imag %1: %2 vs %3").arg(k).arg(out[size_t(N / 2 + k)]).arg(im)));
    }
}

void TestSpectrum::silenceGivesZeroAmplitudes()
{
    // All-zero bytes must give exactly 0 in every bin and no clipped flag.
    const FrequencySpectrum s = analyse(QByteArray(N * 4, '\0'));
    QCOMPARE(s.count(), N);
    for (int i = 0; i < N; ++i) {
        QCOMPARE(s[i].amplitude, 0.0);
        QVERIFY(!s[i].clipped);
    }
}

void TestSpectrum::sineAtBinCentre_data()
{
    QTest::addColumn<int>("bin");
    QTest::addColumn<int>("window");
    QTest::addColumn<double>("neighbour");
    // Hann spreads a centred sine into the next bins at half height:
    // 0.15 ln(32767/32768 * 4096/8) = 0.9357; no window leaves them empty.
    QTest::newRow("bin 10, Hann") << 10 << int(HannWindow) << 0.9357;
    QTest::newRow("bin 64, Hann") << 64 << int(HannWindow) << 0.9357;
    QTest::newRow("bin 2000, Hann") << 2000 << int(HannWindow) << 0.9357;
    QTest::newRow("bin 64, no window") << 64 << int(NoWindow) << 0.0;
}

void TestSpectrum::sineAtBinCentre()
{
    QFETCH(int, bin);
    QFETCH(int, window);
    QFETCH(double, neighbour);
    const FrequencySpectrum s = analyse(stereoSine(bin, 1.0), WindowFunction(window));
    // A full-scale centred sine reads exactly 1.0 and is flagged clipped.
    QCOMPARE(s[bin].amplitude, 1.0);
    QVERIFY(s[bin].clipped);
    for (int i : {bin - 1, bin + 1}) {
        QVERIFY2(std::abs(s[i].amplitude - neighbour) < 0.01, qPrintable(QString::number(s[i].amplitude)));
        QVERIFY(!s[i].clipped);
    }
    // Far from the tone (and from the noise of the other channel) nothing shows.
    QVERIFY(s[bin + 200 < N / 2 ? bin + 200 : bin - 200].amplitude < 0.3);
}

void TestSpectrum::binFrequencies()
{
    const FrequencySpectrum s = analyse(stereoSine(64, 0.3));
    // Bins 0 and 1 report 0 Hz; from bin 2 on, bin k is k·44100/4096 Hz, up to 22050 Hz at N/2.
    // Bins above N/2 are zeroed.
    QCOMPARE(s[0].frequency, 0.0);
    QCOMPARE(s[1].frequency, 0.0);
    QCOMPARE(s[2].frequency, 2.0 * 44100 / 4096);
    QVERIFY(std::abs(s[2].frequency - 21.53) < 0.01);
    QCOMPARE(s[N / 2].frequency, 22050.0);
    QCOMPARE(s[N / 2 + 1].frequency, 0.0);
    QCOMPARE(s[N / 2 + 1].amplitude, 0.0);
}

void TestSpectrum::callWhileBusyIsIgnored()
{
    SpectrumAnalyser analyser;
    int emitted = 0;
    // A calculate call from inside the slot comes while the analyser is still busy; it is dropped,
    // so emitted stays at 1.
    connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&] {
        ++emitted;
        QVERIFY(!analyser.isIdle());
        analyser.calculate(stereoSine(10, 0.5), MusicAudioCollector::blockFormat());
    });
    analyser.calculate(stereoSine(64, 0.5), MusicAudioCollector::blockFormat());
    QCOMPARE(emitted, 1);
    QVERIFY(analyser.isIdle());
}

void TestSpectrum::cancelledCalculationEmitsNothing()
{
    SpectrumAnalyser analyser;
    auto *worker = analyser.findChild<SpectrumAnalyserThread *>();
    QVERIFY(worker);
    // Put a cancel between the end of the computation and its delivery.
    QVERIFY(disconnect(worker, SIGNAL(calculationComplete(FrequencySpectrum)),
                       &analyser, SLOT(calculationComplete(FrequencySpectrum))));
    bool cancelOnce = true;
    connect(worker, &SpectrumAnalyserThread::calculationComplete, [&] {
        if (cancelOnce)
            analyser.cancel();
        cancelOnce = false;
    });
    connect(worker, SIGNAL(calculationComplete(FrequencySpectrum)),
            &analyser, SLOT(calculationComplete(FrequencySpectrum)));
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);

    // The cancelled run emits nothing and leaves the analyser idle. The next run, no longer
    // cancelled, is delivered.
    analyser.calculate(stereoSine(64, 0.5), MusicAudioCollector::blockFormat());
    QCOMPARE(spy.count(), 0);
    QVERIFY(analyser.isIdle());
    analyser.calculate(stereoSine(64, 0.5), MusicAudioCollector::blockFormat());
    QCOMPARE(spy.count(), 1);
}

void TestSpectrum::shortBufferEmitsNothing_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("channels");
    // A block needs 4096 frames × 2 bytes × channels: 16384 bytes for stereo and 8192 for mono.
    // Each row is one byte short, or empty.
    QTest::newRow("one byte short") << N * 4 - 1 << 2;
    QTest::newRow("empty") << 0 << 2;
    QTest::newRow("mono needs 8192") << N * 2 - 1 << 1;
}

void TestSpectrum::shortBufferEmitsNothing()
{
    QFETCH(int, size);
    QFETCH(int, channels);
    SpectrumAnalyser analyser;
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    QAudioFormat format = MusicAudioCollector::blockFormat();
    format.setChannelCount(channels);
    analyser.calculate(stereoSine(64, 0.5).left(size), format);
    QCOMPARE(spy.count(), 0);
    QVERIFY(analyser.isIdle());
    // A rejected buffer leaves the analyser idle, so a full one right after it still emits.
    analyser.calculate(stereoSine(64, 0.5), format);
    QCOMPARE(spy.count(), 1);
}

void TestSpectrum::columnsPerBand_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QList<int>>("widths");
    const QList<int> pad11 = filled(11, 0);
    // Each row lists 22 widths, one per possible column slot; zeros fill the slots past the band
    // count.
    QTest::newRow("104 keys") << "X" << 104 << filled(11, 2) + pad11;
    QTest::newRow("108 keys") << "X" << 108 << filled(11, 2) + pad11;
    QTest::newRow("61 keys") << "X" << 61 << QList<int>{1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1} + pad11;
    QTest::newRow("63 keys") << "X" << 63 << QList<int>{1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1} + pad11;
    QTest::newRow("84 keys") << "X" << 84 << QList<int>{1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1} + pad11;
    QTest::newRow("87 keys") << "X" << 87 << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1} + pad11;
    QTest::newRow("98 keys") << "X" << 98 << QList<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1} + pad11;
    QTest::newRow("34 keys") << "X" << 34 << QList<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0} + pad11;
    // Seven bands over the 16 columns of this model's 84 keys.
    QTest::newRow("QL7730VRGB") << "QL7730VRGB" << 84 << QList<int>{2, 2, 3, 3, 2, 2, 2} + filled(15, 0);
    QTest::newRow("QL7730VRGB, 104 keys") << "QL7730VRGB" << 104 << QList<int>{3, 3, 3, 4, 3, 3, 3} + filled(15, 0);
}

void TestSpectrum::columnsPerBand()
{
    QFETCH(QString, model);
    QFETCH(int, keyCount);
    QFETCH(QList<int>, widths);
    MusicBandMap map;
    map.init(model, keyCount, 11, 30.0, 930.0);
    QCOMPARE(map.columnsPerBand(), widths);
    // The named model gets 7 bands even though 11 are requested.
    QCOMPARE(map.bandCount(), model == "QL7730VRGB" ? 7 : 11);
    int sum = 0;
    for (int w : widths)
        sum += w;
    // The widths always cover exactly the layout's columns; for example, 61 keys give
    // 1+1+1+2+2+2+2+1+1+1+1 = 15.
    QCOMPARE(sum, MusicBandMap::keyColumns(keyCount));
}

void TestSpectrum::sevenBandModelLayout()
{
    // The seven-band rows above assume the device list gives this model 84 keys.
    QFile list(":/images/configDir/hidList.xml");
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(list.readAll());
    // keyNum="84" must appear in the same tag as the model's hidName.
    QVERIFY(QRegularExpression("hidName=\"QL7730VRGB\"[^>]*keyNum=\"84\"").match(text).hasMatch());
}

void TestSpectrum::columnMap()
{
    MusicBandMap map;
    map.init("X", 61, 11, 30.0, 930.0);
    // Each entry is the band of its column, expanded from the widths 1,1,1,2,2,2,2,1,1,1,1.
    // Columns 15..21 are unused and read 0.
    QCOMPARE(map.columnMap(), (QList<int>{0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0, 0}));
    map.init("X", 34, 11, 30.0, 930.0);
    // With 34 keys bands 0, 1, 9 and 10 have no width, so column 0 starts at band 2.
    QCOMPARE(map.columnMap(), (QList<int>{2, 3, 4, 5, 6, 7, 8}) + filled(15, 0));
    // Columns outside 0..21 fall back to band 0.
    QCOMPARE(map.bandOfColumn(-1), 0);
    QCOMPARE(map.bandOfColumn(22), 0);
}

void TestSpectrum::bandIndexAtEdges_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("band");
    const double width = 900.0 / 11;
    QTest::newRow("low limit") << 30.0 << 0;
    QTest::newRow("below the range") << 10.0 << 0;
    QTest::newRow("just under band 1") << 30.0 + width - 1e-9 << 0;
    QTest::newRow("band 1 starts") << 30.0 + width + 1e-9 << 1;
    // (480 - 30) / 81.8 ≈ 5.5, which floors to band 5.
    QTest::newRow("480 Hz") << 480.0 << 5;
    QTest::newRow("last bin in range") << 925.9 << 10;
    // bandIndex clamps: anything below 30 Hz is band 0, and 930 Hz and above is band 10.
    QTest::newRow("high limit stays in range") << 930.0 << 10;
    QTest::newRow("far above") << 20000.0 << 10;
}

void TestSpectrum::bandIndexAtEdges()
{
    QFETCH(double, frequency);
    QFETCH(int, band);
    MusicBandMap map;
    map.init("X", 104, 11, 30.0, 930.0);
    QCOMPARE(map.bandIndex(frequency), band);
}

void TestSpectrum::thresholds_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("height");
    QTest::newRow("negative") << -0.5 << 0;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("0.0999") << 0.0999 << 0;
    QTest::newRow("0.1") << 0.1 << 1;
    QTest::newRow("0.2499") << 0.2499 << 1;
    QTest::newRow("0.25") << 0.25 << 2;
    QTest::newRow("0.3999") << 0.3999 << 2;
    QTest::newRow("0.4") << 0.4 << 3;
    QTest::newRow("0.55") << 0.55 << 4;
    QTest::newRow("0.6999") << 0.6999 << 4;
    // The cut points are 0.1, 0.25, 0.4, 0.55 and 0.7 for heights 1 to 5. Anything below 0.1,
    // negative values and NaN all give 0.
    QTest::newRow("0.7") << 0.7 << 5;
    QTest::newRow("1.0") << 1.0 << 5;
    QTest::newRow("NaN") << std::nan("") << 0;
}

void TestSpectrum::thresholds()
{
    QFETCH(double, level);
    QFETCH(int, height);
    QCOMPARE(MusicBandMap::thresholdLevel(level), height);
}

void TestSpectrum::bandLevelsFromSpectrum()
{
    MusicBandMap map;
    map.init("X", 104, 11, 30.0, 930.0);
    FrequencySpectrum s(8);
    auto set = [&](int i, double f, double a, bool c) {
        s[i].frequency = f;
        s[i].amplitude = a;
        s[i].clipped = c;
    };
    set(0, 29.9, 0.9, true);   // below the range: ignored
    set(1, 30.0, 0.2, false);  // band 0
    set(2, 100.0, 0.3, false); // band 0 (under 111.8)
    set(3, 480.0, 0.6, false); // band 5
    set(4, 490.0, 1.0, true);  // band 5
    set(5, 500.0, 0.4, false); // band 5, not the loudest
    set(6, 930.0, 0.9, true);  // the high limit is outside
    set(7, 925.0, 0.05, false);
    // Each band takes the loudest amplitude among its bins, along with that bin's clipped flag.
    map.setSpectrum(s);
    QCOMPARE(map.bandLevels().size(), 11);
    QCOMPARE(map.bandLevels().at(0).level, 0.3);
    QVERIFY(!map.bandLevels().at(0).clipped);
    QCOMPARE(map.bandLevels().at(5).level, 1.0);
    QVERIFY(map.bandLevels().at(5).clipped);
    // The 930 Hz bin is not counted here even though bandIndex(930) is 10, so only bins in [30,
    // 930) feed the bands.
    QCOMPARE(map.bandLevels().at(10).level, 0.05);
    QVERIFY(!map.bandLevels().at(10).clipped);
    // A band with no bins reads 0.
    QCOMPARE(map.bandLevels().at(4).level, 0.0);

    // A new spectrum starts from nothing.
    map.setSpectrum(FrequencySpectrum(4));
    QCOMPARE(map.bandLevels().at(5).level, 0.0);
    QVERIFY(!map.bandLevels().at(5).clipped);
}

void TestSpectrum::bandLevelsReachColumns()
{
    MusicBandMap map;
    map.init("X", 61, 11, 30.0, 930.0);
    FrequencySpectrum s(3);
    s[0].frequency = 35.0;   // band 0
    s[0].amplitude = 0.0999;
    s[1].frequency = 300.0;  // band 3
    s[1].amplitude = 0.7;
    s[2].frequency = 920.0;  // band 10
    s[2].amplitude = 0.3;
    map.setSpectrum(s);
    QList<QList<int>> calls;
    // The callback receives, per band, the height (from the threshold), the first column and the
    // width: 0.7 gives 5 at columns 3..4, and 0.3 gives 2 at column 14.
    map.applyBandLevels([&](int level, int first, int width) { calls.append({level, first, width}); });
    const QList<QList<int>> expected{{0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {5, 3, 2}, {0, 5, 2}, {0, 7, 2},
                                     {0, 9, 2}, {0, 11, 1}, {0, 12, 1}, {0, 13, 1}, {2, 14, 1}};
    QCOMPARE(calls, expected);

    // Bands of no width are left alone.
    map.init("X", 34, 11, 30.0, 930.0);
    calls.clear();
    map.applyBandLevels([&](int level, int first, int width) { calls.append({level, first, width}); });
    // Only the 7 bands with width are reported, starting at column 0 and ending at column 6.
    QCOMPARE(calls.size(), 7);
    QCOMPARE(calls.first(), (QList<int>{0, 0, 1}));
    QCOMPARE(calls.last(), (QList<int>{0, 6, 1}));
}

void TestSpectrum::noBandsIsHarmless()
{
    MusicBandMap map;
    // With zero bands every width, map entry and band index is 0, and no callback runs even with a
    // loud bin.
    map.init("X", 104, 0, 30.0, 930.0);
    QCOMPARE(map.columnsPerBand(), filled(22, 0));
    QCOMPARE(map.columnMap(), filled(22, 0));
    QCOMPARE(map.bandIndex(500.0), 0);
    FrequencySpectrum s(1);
    s[0].frequency = 500.0;
    s[0].amplitude = 1.0;
    map.setSpectrum(s);
    int calls = 0;
    map.applyBandLevels([&](int, int, int) { ++calls; });
    QCOMPARE(calls, 0);
}

void TestSpectrum::thinning_data()
{
    QTest::addColumn<int>("packetSize");
    QTest::addColumn<QList<int>>("analysedAt");   // packet numbers, from 1
    QTest::addColumn<QList<int>>("blockStartsWith"); // packet whose bytes open each block
    // 4000-byte packets: the 5th passes 16384; after it the buffer refills by
    // the 10th, which and the eight after it are only appended; the 19th
    // analyses the oldest bytes, those of packet 6.
    QTest::newRow("4000 bytes") << 4000 << QList<int>{5, 19, 33} << QList<int>{1, 6, 20};
    // Odd sizes still make whole blocks of the bytes in their order.
    QTest::newRow("1001 bytes") << 1001 << QList<int>{17, 43, 69} << QList<int>{1, 18, 44};
    // A packet larger than a block analyses at once, then every tenth.
    QTest::newRow("20000 bytes") << 20000 << QList<int>{1, 11, 21} << QList<int>{1, 2, 12};
}

void TestSpectrum::thinning()
{
    QFETCH(int, packetSize);
    QFETCH(QList<int>, analysedAt);
    QFETCH(QList<int>, blockStartsWith);
    MusicAudioCollector collector;
    QList<int> at, starts;
    int maxBuffered = 0;
    for (int n = 1; n <= analysedAt.last(); ++n) {
        QByteArray packet(packetSize, char(n));
        // append returns a block of BlockBytes when an analysis is due, and an empty array
        // otherwise.
        const QByteArray block = collector.append(reinterpret_cast<const uchar *>(packet.constData()), packet.size());
        if (!block.isEmpty()) {
            QCOMPARE(block.size(), MusicAudioCollector::BlockBytes);
            at << n;
            // Each packet is filled with its own number, so a block's first byte names the packet
            // whose bytes open it.
            starts << int(uchar(block.at(0)));
        }
        maxBuffered = qMax(maxBuffered, collector.bufferedBytes());
    }
    QCOMPARE(at, analysedAt);
    QCOMPARE(starts, blockStartsWith);
    // The buffer is bounded by one block plus ThinningRound packets.
    QVERIFY(maxBuffered <= MusicAudioCollector::BlockBytes + MusicAudioCollector::ThinningRound * packetSize);
}

QTEST_GUILESS_MAIN(TestSpectrum)
#include "tst_spectrum.moc"
