/*
 * Tests the music-rhythm lighting effect from spectrum to key state. MusicRig builds a
 * lightDealMain whose loopback capture comes from a fake source, sets up 11 bands over 30..930 Hz
 * and switches the effect on. Tests then drive it in one of three ways: hand-made band spectra
 * through onSpectrumChanged, tone packets played by the fake source, or column heights set
 * directly. They read back per-key level, extra and phase from engine.state().key[row][column],
 * where row 5 is the bottom and there are up to 22 columns. Each onDviceUpdateAllKeyColor call
 * advances one frame and fills keyColor.
 */
#include "platform/AudioLoopbackSource.h"
#include "audio/tonePackets.h"
#include "platform/FakeAudioLoopbackSource.h"
#include "lighting/ledColorTable.h"
#include "lighting/lightDealMain.h"
#include "lighting/music/lightMusicRhythm.h"

#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {
// Builds the keyboard colour record for the effect: a red foreground over the given background,
// with ledModeType 1 selecting the per-column palette and 0 a single colour.
colorInfoData musicRecord(bool fullColor, const QColor &background = QColor(0, 0, 0))
{
    colorInfoData info;
    info.ledType = 100;
    info.ledBrightness = 4;  // the brightest of five levels: no darkening
    info.ledSpeed = 2;
    info.ledModeR = 255;
    info.ledModeG = 0;
    info.ledModeB = 0;
    info.ledBgR = background.red();
    info.ledBgG = background.green();
    info.ledBgB = background.blue();
    info.ledModeType = fullColor ? 1 : 0;
    return info;
}

// Each bin sits at the centre of its band, where a band is 900/11 ≈ 81.8 Hz wide; for example, b =
// 4 gives 30 + 4.5 × 81.8 ≈ 398.2 Hz.
FrequencySpectrum bandSpectrum(const QList<double> &levels)
{
    // One bin in the middle of each of 11 bands over 30..930 Hz.
    FrequencySpectrum s(levels.size());
    for (int b = 0; b < levels.size(); ++b) {
        s[b].frequency = 30.0 + (b + 0.5) * 900.0 / 11;
        s[b].amplitude = levels.at(b);
    }
    return s;
}

// A rig of the engine with a capture that plays nothing unless told.
struct MusicRig
{
    lightDealMain engine;
    // Non-owning pointer to the capture the factory last made; the engine owns the object. It
    // stays null if the factory never runs.
    FakeAudioLoopbackSource *source = nullptr;

    explicit MusicRig(int keyCount, bool fullColor = false, const QColor &bg = QColor(0, 0, 0), bool canCapture = true)
    {
        // The factory captures this so it can record the fake source it creates. canCapture false
        // yields a capture that never starts, so isCapturing stays false.
        AudioLoopbackSource::setFactory([this, canCapture] {
            auto s = std::make_unique<FakeAudioLoopbackSource>(canCapture);
            source = s.get();
            return s;
        });
        engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
        engine.setKeyCount(keyCount);
        // These are the same 11 bands over 30..930 Hz that bandSpectrum fills, so bin b lands in
        // band b.
        engine.initMusicalRhythm(keyCount, 11, 30.0, 930.0);
        engine.setKeyboardColorInfo(musicRecord(fullColor, bg));
        engine.setMusicalRhythmStatus(true);
    }
    ~MusicRig()
    {
        engine.setMusicalRhythmStatus(false);
        // The factory lambda holds this, so it is cleared before the rig dies; a later capture
        // must not write through a dead rig.
        AudioLoopbackSource::setFactory(nullptr);
    }
    lightMusicRhythm &music() { return *engine.musicalRhythm(); }
    // Row 0 is the top of a column and row 5 the bottom.
    const keyLedData &key(int row, int column) { return engine.state().key[row][column]; }
};
}

class TestMusicEffect : public QObject
{
    Q_OBJECT
private slots:
    void levelsLightRows_data();
    void levelsLightRows();
    void bottomRowShowsBackground_data();
    void bottomRowShowsBackground();
    void columnsBeyondTheLayoutStayDark_data();
    void columnsBeyondTheLayoutStayDark();
    void fullColourColumnsTakeTheirPalette_data();
    void fullColourColumnsTakeTheirPalette();
    void topKeyFallsThenTheOneBelow();
    void spectrumIgnoredWhileOff();
    void packetsReachTheColumns();
    void failedCaptureLightsNothing();
};

void TestMusicEffect::levelsLightRows_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("height");
    // A height h lights positions 0..h counted up from the bottom, so h + 1 keys: height 5 lights
    // all six rows and height 0 still lights the bottom key.
    QTest::newRow("0.7 lights six rows") << 0.7 << 5;
    QTest::newRow("0.55") << 0.55 << 4;
    QTest::newRow("0.25") << 0.25 << 2;
    QTest::newRow("0.0999 only the bottom") << 0.0999 << 0;
}

void TestMusicEffect::levelsLightRows()
{
    QFETCH(double, level);
    QFETCH(int, height);
    MusicRig rig(104);
    QList<double> levels = QVector<double>(11, 0.0).toList();
    levels[4] = level;  // band 4: columns 8 and 9
    rig.music().onSpectrumChanged(bandSpectrum(levels));
    // With 104 keys each band spans two columns, 2b and 2b + 1.
    for (int c : {8, 9}) {
        for (int p = 0; p < 6; ++p) {
            const keyLedData &d = rig.key(5 - p, c);
            // p counts up from the bottom row. Keys above the height are all zero. Lit keys hold
            // level 255 and extra equal to the height, and only the top lit key has phase 2, the
            // start of its fall.
            if (p > height) {
                QCOMPARE(d.level, 0);
                QCOMPARE(d.extra, 0);
                QCOMPARE(d.phase, 0);
            } else {
                QCOMPARE(d.level, 255);
                QCOMPARE(d.extra, height);
                QCOMPARE(d.phase, p == height ? 2 : 0);
            }
        }
    }
    // The band's neighbours stay at their own (zero) level.
    QCOMPARE(rig.key(4, 7).level, 0);
    // Rows above the bottom in columns 7 and 10 stay dark, so the band does not spill into its
    // neighbours.
    QCOMPARE(rig.key(4, 10).level, 0);
    QCOMPARE(rig.key(5, 7).extra, 0);
}

void TestMusicEffect::bottomRowShowsBackground_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("no background: transparent") << QColor(0, 0, 0) << QColor(0, 0, 0, 0);
    // These are the rendered colours for a key showing the background: transparent when the
    // background is black.
    QTest::newRow("blue background") << QColor(0, 0, 255) << QColor(0, 0, 254, 180);
}

void TestMusicEffect::bottomRowShowsBackground()
{
    QFETCH(QColor, background);
    QFETCH(QColor, shown);
    MusicRig rig(104, false, background);
    QList<double> levels = QVector<double>(11, 0.0).toList();
    // Band 0 (columns 0 and 1) gets height 0, and band 1 (columns 2 and 3) gets full height 5.
    levels[0] = 0.0999;
    levels[1] = 0.7;
    rig.music().onSpectrumChanged(bandSpectrum(levels));
    // One frame renders keyColor and moves the falling top key of column 2 one step, from 255 to
    // 230.
    rig.engine.onDviceUpdateAllKeyColor();
    // A height-0 column shows the background even at its bottom key, as does the unlit key above
    // it.
    QCOMPARE(rig.engine.state().keyColor[5][0], shown);
    QCOMPARE(rig.engine.state().keyColor[4][0], shown);
    // A lit key shows the foreground; the top one has begun to fall.
    QCOMPARE(rig.engine.state().keyColor[5][2], QColor(254, 0, 0, 180 - (background == QColor(0, 0, 0) ? -20 : 0)));
    QCOMPARE(rig.key(0, 2).level, 230);
}

void TestMusicEffect::columnsBeyondTheLayoutStayDark_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("columns");
    // Number of columns each layout uses; the rest of the 22-column grid is unused.
    QTest::newRow("61 keys") << 61 << 15;
    QTest::newRow("84 keys") << 84 << 16;
    QTest::newRow("98 keys") << 98 << 19;
    QTest::newRow("34 keys") << 34 << 7;
}

void TestMusicEffect::columnsBeyondTheLayoutStayDark()
{
    QFETCH(int, keyCount);
    QFETCH(int, columns);
    MusicRig rig(keyCount);
    // Every band at 1.0 gives height 5, so every used column is lit in all six rows with extra 5,
    // while columns past the layout stay zero.
    rig.music().onSpectrumChanged(bandSpectrum(QVector<double>(11, 1.0).toList()));
    for (int c = 0; c < 22; ++c)
        for (int r = 0; r < 6; ++r) {
            const keyLedData &d = rig.key(r, c);
            QCOMPARE(d.level, c < columns ? 255 : 0);
            QCOMPARE(d.extra, c < columns ? 5 : 0);
        }
}

void TestMusicEffect::fullColourColumnsTakeTheirPalette_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QList<int>>("bands");
    // Band of each column: with 34 keys, columns 0..6 take bands 2..8; with 104 keys, columns pair
    // up as 0,0,1,1,...
    QTest::newRow("34 keys") << 34 << QList<int>{2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("104 keys") << 104 << QList<int>{0, 0, 1, 1, 2, 2, 3};
}

void TestMusicEffect::fullColourColumnsTakeTheirPalette()
{
    QFETCH(int, keyCount);
    QFETCH(QList<int>, bands);
    MusicRig rig(keyCount, true);
    const ledColorTable::Palette &palette =
        keyCount == 34 ? ledColorTable::musicColumnPalette34 : ledColorTable::musicColumnPalette;
    for (int c = 0; c < bands.size(); ++c)
        for (int r = 0; r < 6; ++r)
            QCOMPARE(rig.key(r, c).colour(), palette.at(bands.at(c)));
    if (keyCount == 34) {
        // Bands 7 and 8 have black entries: the last two columns stay dark.
        QVERIFY(rig.key(5, 5).colour().isBlack());
        QVERIFY(rig.key(5, 6).colour().isBlack());
        QVERIFY(!rig.key(5, 4).colour().isBlack());
    }
}

void TestMusicEffect::topKeyFallsThenTheOneBelow()
{
    MusicRig rig(104);
    // Column 0 goes to full height, so its top key (row 0) starts falling.
    rig.music().setColumnLevel(5, 0, 1);
    for (int frame = 1; frame <= 10; ++frame)
        rig.engine.onDviceUpdateAllKeyColor();
    // The falling key loses 25 per frame: 255 - 10 × 25 = 5. The key below keeps 255 and phase 0
    // until the fall is handed down.
    QCOMPARE(rig.key(0, 0).level, 5);
    QCOMPARE(rig.key(1, 0).level, 255);
    QCOMPARE(rig.key(1, 0).phase, 0);
    rig.engine.onDviceUpdateAllKeyColor();
    // The eleventh frame ends the top key's fall and starts the next one's.
    QCOMPARE(rig.key(0, 0).level, 0);
    QCOMPARE(rig.key(0, 0).phase, 0);
    QCOMPARE(rig.key(1, 0).phase, 2);
    // The handover and the first step of the next key happen in the same frame: 255 - 25 = 230.
    QCOMPARE(rig.key(1, 0).level, 230);
    // A falling bottom key hands its fall to nobody.
    rig.music().setColumnLevel(0, 1, 1);
    // A full fall from 255 takes 11 frames at 25 per frame, so 12 frames let the bottom key
    // finish.
    for (int frame = 0; frame < 12; ++frame)
        rig.engine.onDviceUpdateAllKeyColor();
    QCOMPARE(rig.key(5, 1).level, 0);
    QCOMPARE(rig.key(5, 1).phase, 0);
}

void TestMusicEffect::spectrumIgnoredWhileOff()
{
    MusicRig rig(104);
    // Switching off stops the capture, and spectra that arrive afterwards must not lift any key.
    rig.engine.setMusicalRhythmStatus(false);
    QVERIFY(!rig.music().isCapturing());
    rig.music().onSpectrumChanged(bandSpectrum(QVector<double>(11, 1.0).toList()));
    QCOMPARE(rig.key(0, 0).level, 0);
    // These are opposite corners of the 22 × 6 grid, top-left and bottom-right.
    QCOMPARE(rig.key(5, 21).level, 0);
}

void TestMusicEffect::packetsReachTheColumns()
{
    MusicRig rig(104);
    QVERIFY(rig.music().isCapturing());
    QVERIFY(rig.source);
    // A third of full scale at 480 Hz (band 5: columns 10 and 11), stereo.
    // The fourth packet passes 16384 bytes.
    const QList<QByteArray> packets = tonePackets(480.0, 10923, 4, 4100);
    QCOMPARE(packets.size(), 4);
    // The wait below runs the event loop: no frame may let the columns fall.
    rig.engine.stopAllThread();
    rig.source->play(packets);
    QTRY_VERIFY(rig.source->played());
    // 4096 bins show that one full block of 16384 bytes (4096 stereo 16-bit frames) was analysed.
    QTRY_COMPARE(rig.music().spectrum().count(), 4096);
    // Once the block is taken, the collector keeps none of the 16400 bytes played.
    QCOMPARE(rig.music().bufferedBytes(), 0);
    for (int c : {10, 11})
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(rig.key(r, c).level, 255);
            QCOMPARE(rig.key(r, c).extra, 5);
        }
    // Far from the tone the columns stay low.
    QVERIFY(rig.key(1, 0).level == 0);
    QVERIFY(rig.key(1, 21).level == 0);
}

void TestMusicEffect::failedCaptureLightsNothing()
{
    // The last argument makes the fake capture fail.
    MusicRig rig(104, false, QColor(0, 0, 0), false);
    QVERIFY(!rig.music().isCapturing());
    for (int i = 0; i < 3; ++i)
        rig.engine.onDviceUpdateAllKeyColor();
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c)
            QCOMPARE(rig.engine.state().keyColor[r][c].alpha(), 0);
}

QTEST_MAIN(TestMusicEffect)
#include "tst_musiceffect.moc"
