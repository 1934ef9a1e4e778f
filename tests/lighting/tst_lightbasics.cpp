// Colour tables, level functions and the reading of a light record.
#include "lighting/colorCycleState.h"
#include "lighting/ledColorTable.h"
#include "lighting/ledDarkenCache.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/lightWorkingRecord.h"
#include "lighting/lightZoneLevels.h"

#include <QColor>
#include <QSet>
#include <QtTest>

// Registers ledRgb with the meta-type system so it can be a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(ledRgb)

namespace lt = ledColorTable;
using namespace ledLevelFunctions;

namespace QTest {
// Lets QCOMPARE print an ledRgb mismatch as (r, g, b); QTest frees the qstrdup copy after printing
// it.
template <>
char *toString(const ledRgb &c)
{
    return qstrdup(QByteArray("(" + QByteArray::number(c.r) + ", " + QByteArray::number(c.g) + ", "
                              + QByteArray::number(c.b) + ")")
                       .constData());
}
} // namespace QTest

// Each slot with a _data companion runs once per row that companion adds, reading the columns by
// name.
class tst_lightbasics : public QObject
{
    Q_OBJECT
private slots:
    void stepLevelEdges_data();
    void stepLevelEdges();
    void hueStepWalksHexagon_data();
    void hueStepWalksHexagon();
    void hueStepLeavesOffEdgeColours_data();
    void hueStepLeavesOffEdgeColours();
    void blendIsIntegerWeighted();
    void holdCounterEndsAtSeven();
    void darkeningFactorsPerLevel();
    void darkenedColoursEqualQt();
    void noLevelsNoDarkening();
    void outOfRangeBrightnessClamped();
    void intervals_data();
    void intervals();
    void workingCopy_data();
    void workingCopy();
    void hueRuleBoundaries_data();
    void hueRuleBoundaries();
    void palettesBounded();
    void twinkleOrderIsPermutation();
    void sideStrips();
    void layoutSelection_data();
    void layoutSelection();
    void snakePaths_data();
    void snakePaths();
    void mapSpotEntries_data();
    void mapSpotEntries();
    void levelSpotEntries_data();
    void levelSpotEntries();
};

// Each row gives a start level, a step and a mode, then the level and edge flag after one call and
// after a second call. Mode 1 rises and mode 2 falls, both clamped to 0..255. The flag is set only
// when the step would pass the bound; modes 0 and 3 leave the level and report no edge.
void tst_lightbasics::stepLevelEdges_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("firstEdge");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("secondEdge");
    // 250 + 5 lands exactly on 255 with no edge. The second call would reach 260, so it reports
    // the edge and the level stays 255.
    QTest::newRow("rise lands on 255") << 250 << 5 << 1 << 255 << false << 255 << true;
    QTest::newRow("rise passes 255") << 252 << 5 << 1 << 255 << true << 255 << true;
    QTest::newRow("rise in range") << 10 << 5 << 1 << 15 << false << 20 << false;
    QTest::newRow("fall lands on 0") << 5 << 5 << 2 << 0 << false << 0 << true;
    QTest::newRow("fall passes 0") << 3 << 5 << 2 << 0 << true << 0 << true;
    // 261 is used as its low byte, 5, so the level goes 10 → 15 → 20.
    QTest::newRow("step taken as a byte") << 10 << 256 + 5 << 1 << 15 << false << 20 << false;
    QTest::newRow("idle mode") << 100 << 5 << 0 << 100 << false << 100 << false;
    QTest::newRow("unknown mode") << 100 << 5 << 3 << 100 << false << 100 << false;
}

// The second call starts from the level the first call left, so the edge is checked right after
// reaching the bound.
void tst_lightbasics::stepLevelEdges()
{
    QFETCH(int, level);
    QFETCH(int, step);
    QFETCH(int, mode);
    QFETCH(int, first);
    QFETCH(bool, firstEdge);
    QFETCH(int, second);
    QFETCH(bool, secondEdge);
    QCOMPARE(stepLevel(level, step, mode), firstEdge);
    QCOMPARE(level, first);
    QCOMPARE(stepLevel(level, step, mode), secondEdge);
    QCOMPARE(level, second);
}

// hueStep(colour, direction, step) moves one channel by step along the hue-hexagon edge the colour
// lies on, clamping at 0 and 255. Each row starts on a corner or an edge and expects one step of
// 10.
void tst_lightbasics::hueStepWalksHexagon_data()
{
    QTest::addColumn<ledRgb>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<ledRgb>("to");
    // Direction 0: red -> magenta -> blue -> cyan -> green -> yellow -> red.
    QTest::newRow("red to magenta") << ledRgb(255, 0, 0) << 0 << ledRgb(255, 0, 10);
    QTest::newRow("magenta to blue") << ledRgb(255, 0, 255) << 0 << ledRgb(245, 0, 255);
    QTest::newRow("blue to cyan") << ledRgb(0, 0, 255) << 0 << ledRgb(0, 10, 255);
    QTest::newRow("cyan to green") << ledRgb(0, 255, 255) << 0 << ledRgb(0, 255, 245);
    QTest::newRow("green to yellow") << ledRgb(0, 255, 0) << 0 << ledRgb(10, 255, 0);
    QTest::newRow("yellow to red") << ledRgb(255, 255, 0) << 0 << ledRgb(255, 245, 0);
    // (250, 255, 0) lies on the green-to-yellow edge, so red rises by 10 to 260 and is clamped to
    // 255.
    QTest::newRow("saturates at 255") << ledRgb(250, 255, 0) << 0 << ledRgb(255, 255, 0);
    // (255, 4, 0) lies on the yellow-to-red edge, so green falls to 4 − 10 and is clamped to 0.
    QTest::newRow("saturates at 0") << ledRgb(255, 4, 0) << 0 << ledRgb(255, 0, 0);
    // Direction 1 walks the other way.
    QTest::newRow("red to yellow") << ledRgb(255, 0, 0) << 1 << ledRgb(255, 10, 0);
    QTest::newRow("yellow to green") << ledRgb(255, 255, 0) << 1 << ledRgb(245, 255, 0);
    QTest::newRow("green to cyan") << ledRgb(0, 255, 0) << 1 << ledRgb(0, 255, 10);
    QTest::newRow("cyan to blue") << ledRgb(0, 255, 255) << 1 << ledRgb(0, 245, 255);
    QTest::newRow("blue to magenta") << ledRgb(0, 0, 255) << 1 << ledRgb(10, 0, 255);
    QTest::newRow("magenta to red") << ledRgb(255, 0, 255) << 1 << ledRgb(255, 0, 245);
}

void tst_lightbasics::hueStepWalksHexagon()
{
    QFETCH(ledRgb, from);
    QFETCH(int, direction);
    QFETCH(ledRgb, to);
    QCOMPARE(hueStep(from, direction, 10), to);
}

// These colours and directions must come back unchanged: greys, white and black, an off-edge
// colour, and directions other than 0 and 1.
void tst_lightbasics::hueStepLeavesOffEdgeColours_data()
{
    QTest::addColumn<ledRgb>("colour");
    QTest::addColumn<int>("direction");
    QTest::newRow("grey") << ledRgb(128, 128, 128) << 0;
    QTest::newRow("white") << ledRgb(255, 255, 255) << 1;
    QTest::newRow("black") << ledRgb(0, 0, 0) << 0;
    // (200, 10, 0) has no channel at 255 and lies between the edges, so it is not moved.
    QTest::newRow("off the edge") << ledRgb(200, 10, 0) << 1;
    QTest::newRow("direction 2") << ledRgb(255, 0, 0) << 2;
    QTest::newRow("direction -1") << ledRgb(255, 0, 0) << -1;
}

void tst_lightbasics::hueStepLeavesOffEdgeColours()
{
    QFETCH(ledRgb, colour);
    QFETCH(int, direction);
    QCOMPARE(hueStep(colour, direction, 10), colour);
}

void tst_lightbasics::blendIsIntegerWeighted()
{
    // Level 128 weights the colour and 255 − 128 = 127 weights the background; the sum is divided
    // by 256, as the figures below work out.
    const keyLedData record = keyLedData::make(ledRgb(255, 100, 0), 128, 1, 0);
    // (255*128 + 10*127)/256 = 132, (100*128 + 20*127)/256 = 59, (0 + 30*127)/256 = 14
    QCOMPARE(blendColor(record, ledRgb(10, 20, 30)), ledRgb(132, 59, 14));
    // Without a background the colour is scaled by level / 256: full level is not full colour.
    QCOMPARE(blend(ledRgb(255, 255, 255), ledRgb(), 255), ledRgb(254, 254, 254));
}

// While not holding, the counter stays 0. Once holding, six steps count 1 to 6, and the seventh
// resets the counter to 0 and ends the hold.
void tst_lightbasics::holdCounterEndsAtSeven()
{
    colorCycleState s;
    s.stepHoldCounter();
    QCOMPARE(s.holdCounter, 0); // not holding: nothing counts
    s.setHolding(true);
    for (int i = 1; i < 7; ++i) {
        s.stepHoldCounter();
        QCOMPARE(s.holdCounter, i);
        QVERIFY(s.holding());
    }
    s.stepHoldCounter();
    QCOMPARE(s.holdCounter, 0);
    QVERIFY(!s.holding());
}

// With maxima (4, 4) the step is 32 and the expected factors follow 100 + 32 × (5 − L): level 1 →
// 228, level 5 → 100. With maxima (9, 9) the step is 16 and level 1 gets 100 + 16 × 9 = 244.
void tst_lightbasics::darkeningFactorsPerLevel()
{
    lightZoneLevels levels;
    levels.setMaxima(4, 4);
    levels.updateBrightnessStep();
    QCOMPARE(levels.brightnessStep(), 32);
    const int expected[] = {228, 196, 164, 132, 100};
    for (int level = 0; level <= 4; ++level)
        QCOMPARE(levels.darkenFactor(level + 1), expected[level]);
    levels.setMaxima(9, 9);
    levels.updateBrightnessStep();
    QCOMPARE(levels.brightnessStep(), 16);
    QCOMPARE(levels.darkenFactor(1), 244);
    // brightnessLevelMap reverses the 10 levels of maximum 9, 1 → 10 and 10 → 1, and gives 0 past
    // them.
    QCOMPARE(levels.brightnessLevelMap(1), 10);
    QCOMPARE(levels.brightnessLevelMap(10), 1);
    QCOMPARE(levels.brightnessLevelMap(11), 0);
}

// Six colours, including black and white, are checked at each of the five levels. The cache must
// equal QColor::darker exactly: finish with alpha 180 against a colour with that alpha, and darker
// against an opaque one.
void tst_lightbasics::darkenedColoursEqualQt()
{
    lightZoneLevels levels;
    levels.setMaxima(4, 4);
    levels.updateBrightnessStep();
    ledDarkenCache cache;
    const ledRgb colours[] = {{255, 0, 0}, {255, 127, 0}, {13, 200, 77}, {1, 1, 1}, {255, 255, 255}, {0, 0, 0}};
    // Twice round, so the second pass reads the cache.
    for (int pass = 0; pass < 2; ++pass)
        for (const ledRgb &c : colours)
            for (int level = 1; level <= 5; ++level) {
                const int factor = levels.darkenFactor(level);
                QColor alpha(c.r, c.g, c.b);
                alpha.setAlpha(180);
                QCOMPARE(cache.finish(c, 180, factor), alpha.darker(factor));
                QCOMPARE(cache.darker(c, factor), QColor(c.r, c.g, c.b).darker(factor));
            }
}

// Before setMaxima the step still reads 32, but every level gets factor 100. Since darker(100)
// returns the colour as it is, colours pass through unchanged.
void tst_lightbasics::noLevelsNoDarkening()
{
    lightZoneLevels levels; // no reply from the device yet
    levels.updateBrightnessStep();
    QCOMPARE(levels.brightnessStep(), 32);
    QCOMPARE(levels.darkenFactor(1), 100);
    QCOMPARE(levels.darkenFactor(5), 100);
    ledDarkenCache cache;
    for (const ledRgb &c : {ledRgb(255, 0, 0), ledRgb(255, 127, 0), ledRgb(13, 200, 77), ledRgb(1, 2, 3)})
        QCOMPARE(cache.darker(c, levels.darkenFactor(3)).rgba(), QColor(c.r, c.g, c.b).rgba());
}

// A second maximum of 2 gives three levels and step 53, so level 1 is 100 + 2 × 53 = 206 and level
// 3 is 100. Levels above 3 take level 3's factor, and levels 0 and below take level 1's 206.
void tst_lightbasics::outOfRangeBrightnessClamped()
{
    lightZoneLevels levels;
    levels.setMaxima(4, 2); // levels 1..3
    levels.updateBrightnessStep();
    QCOMPARE(levels.brightnessStep(), 53);
    QCOMPARE(levels.darkenFactor(4), levels.darkenFactor(3)); // profile default above the maximum
    QCOMPARE(levels.darkenFactor(100), 100);
    QCOMPARE(levels.darkenFactor(0), 2 * 53 + 100);
    QCOMPARE(levels.darkenFactor(-7), 2 * 53 + 100);
}

// keyIntervalMs and sideIntervalMs turn a speed level under a speed maximum into a step interval
// in ms. Speeds past the table give the 8 ms floor, and negative speeds give the 28 ms ceiling.
void tst_lightbasics::intervals_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ms");
    QTest::newRow("keys 5 levels") << false << 4 << 2 << 19;
    QTest::newRow("keys 10 levels") << false << 9 << 2 << 24;
    QTest::newRow("keys 5 levels fastest") << false << 4 << 4 << 8;
    QTest::newRow("keys 5 levels beyond table") << false << 4 << 7 << 8;
    QTest::newRow("keys 10 levels beyond table") << false << 12 << 15 << 8;
    QTest::newRow("keys negative speed") << false << 4 << -3 << 28;
    QTest::newRow("side speedMax 4") << true << 4 << 2 << 19;
    // A side maximum of 3 is read with the 10-level table, giving 24 ms at speed 2, the same as
    // the keys' 10-level row.
    QTest::newRow("side speedMax 3 takes 10 levels") << true << 3 << 2 << 24;
    QTest::newRow("side speedMax 9") << true << 9 << 5 << 17;
}

void tst_lightbasics::intervals()
{
    QFETCH(bool, side);
    QFETCH(int, speedMax);
    QFETCH(int, speed);
    QFETCH(int, ms);
    // clampIntervalMs bounds an interval to 8..28 (3 → 8, 40 → 28). It is checked on every row,
    // although no column feeds it.
    QCOMPARE(side ? lightZoneLevels::sideIntervalMs(speedMax, speed) : lightZoneLevels::keyIntervalMs(speedMax, speed),
             ms);
    QCOMPARE(lightZoneLevels::clampIntervalMs(3), 8);
    QCOMPARE(lightZoneLevels::clampIntervalMs(40), 28);
}

// Directions 6 and 7 become 0 and 1 in the working record and other directions are kept, while raw
// holds the direction as given.
void tst_lightbasics::workingCopy_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("working");
    QTest::newRow("right") << 0 << 0;
    QTest::newRow("gather") << 5 << 5;
    QTest::newRow("clockwise as right") << 6 << 0;
    QTest::newRow("anticlockwise as left") << 7 << 1;
}

void tst_lightbasics::workingCopy()
{
    QFETCH(int, direction);
    QFETCH(int, working);
    // The working copy is read against this positional record field by field. Its brightness
    // becomes 3 from the raw 2, while type, speed, both colours, the open flag and the update
    // value pass through as given.
    const colorInfoData info{0, 3, 2, 4, 10, 20, 30, 40, 50, 60, direction, 1, 1, 9};
    const lightWorkingRecord w = lightWorkingRecord::fromColorInfo(info);
    QCOMPARE(w.ledDirection, working);
    QCOMPARE(w.raw.ledDirection, direction);
    QCOMPARE(w.ledBrightness, 3);
    QCOMPARE(w.raw.ledBrightness, 2);
    QCOMPARE(w.ledType, 3);
    QCOMPARE(w.ledSpeed, 4);
    QCOMPARE(w.foreground(), ledRgb(10, 20, 30));
    QCOMPARE(w.background(), ledRgb(40, 50, 60));
    QVERIFY(w.backgroundSet());
    QVERIFY(w.fullColor);
    QCOMPARE(w.ledOpenOrClose, 1);
    QCOMPARE(w.ledUpdate, 9);
    // A default record is neither full colour nor has a background set.
    QVERIFY(!lightWorkingRecord::fromColorInfo(colorInfoData{}).fullColor);
    QVERIFY(!lightWorkingRecord::fromColorInfo(colorInfoData{}).backgroundSet());
}

// hueColor covers hues 0 to 1529 in six ramps of 255 between the hexagon corners; any hue outside
// that range gives black.
void tst_lightbasics::hueRuleBoundaries_data()
{
    QTest::addColumn<int>("hue");
    QTest::addColumn<ledRgb>("colour");
    QTest::newRow("0") << 0 << ledRgb(255, 0, 0);
    QTest::newRow("255") << 255 << ledRgb(255, 255, 0);
    // 256 is one past yellow at 255, so red has fallen by 1 to 254.
    QTest::newRow("256") << 256 << ledRgb(254, 255, 0);
    QTest::newRow("510") << 510 << ledRgb(0, 255, 0);
    QTest::newRow("511") << 511 << ledRgb(0, 255, 1);
    QTest::newRow("765") << 765 << ledRgb(0, 255, 255);
    QTest::newRow("766") << 766 << ledRgb(0, 254, 255);
    QTest::newRow("1020") << 1020 << ledRgb(0, 0, 255);
    QTest::newRow("1021") << 1021 << ledRgb(1, 0, 255);
    QTest::newRow("1275") << 1275 << ledRgb(255, 0, 255);
    QTest::newRow("1276") << 1276 << ledRgb(255, 0, 254);
    // 1529 is the last hue: blue has fallen to 1 on the way back to red.
    QTest::newRow("1529") << 1529 << ledRgb(255, 0, 1);
    QTest::newRow("1530 outside") << 1530 << ledRgb(0, 0, 0);
    QTest::newRow("-1 outside") << -1 << ledRgb(0, 0, 0);
}

void tst_lightbasics::hueRuleBoundaries()
{
    QFETCH(int, hue);
    QFETCH(ledRgb, colour);
    QCOMPARE(lt::hueColor(hue), colour);
}

// Reading past a palette's listed entries, or at a negative index, gives a default ledRgb(). The
// 34-key music palette is already black at index 7, while the 104-key one still has a colour
// there.
void tst_lightbasics::palettesBounded()
{
    QCOMPARE(lt::randomPalette.at(9), ledRgb(255, 127, 0));
    QCOMPARE(lt::randomPalette.at(10), ledRgb());
    QCOMPARE(lt::randomPalette.at(-1), ledRgb());
    QCOMPARE(lt::twinklePalette.size, 9);
    QCOMPARE(lt::breathPalette.at(6), ledRgb(255, 255, 255));
    QCOMPARE(lt::speedRespondPalette.at(5), ledRgb(255, 0, 0));
    QCOMPARE(lt::collisionPalette.at(7), ledRgb(255, 63, 0));
    QCOMPARE(lt::mouseRingPalette.at(6), ledRgb(128, 0, 255));
    QCOMPARE(lt::mouseReactivePalette.at(0), ledRgb(255, 128, 0));
    QCOMPARE(lt::musicColumnPaletteFor(34).at(6), ledRgb(128, 0, 255));
    QCOMPARE(lt::musicColumnPaletteFor(34).at(7), ledRgb());
    QCOMPARE(lt::musicColumnPaletteFor(104).at(7), ledRgb(0, 128, 255));
    QCOMPARE(lt::musicColumnPaletteFor(104).at(11), ledRgb());
}

// twinkleOrder must map the 132 positions onto 0..131 with no repeats, and one past the end (132)
// gives 0. The twinklePhase spot values pin the per-position phases.
void tst_lightbasics::twinkleOrderIsPermutation()
{
    QSet<int> seen;
    for (int i = 0; i < lt::keyPositions; ++i)
        seen.insert(lt::twinkleOrder(i));
    QCOMPARE(seen.size(), lt::keyPositions);
    QCOMPARE(*std::min_element(seen.begin(), seen.end()), 0);
    QCOMPARE(*std::max_element(seen.begin(), seen.end()), 131);
    QCOMPARE(lt::twinkleOrder(0), 42);
    QCOMPARE(lt::twinkleOrder(1), 109);
    QCOMPARE(lt::twinkleOrder(131), 93);
    QCOMPARE(lt::twinklePhase(0), 3);
    QCOMPARE(lt::twinklePhase(19), 7);
    QCOMPARE(lt::twinklePhase(131), 4);
    QCOMPARE(lt::twinkleOrder(132), 0);
}

// Strip33, Strip49 and Strip45 hold 33, 49 and 45 entries. The 33 strip starts and ends on red.
// The 45 strip agrees with the 49 strip at index 44 and is empty at 45.
void tst_lightbasics::sideStrips()
{
    const lt::Palette s33 = lt::sideWaveStrip(lt::Strip33);
    QCOMPARE(s33.size, 33);
    QCOMPARE(s33.at(0), ledRgb(255, 0, 0));
    QCOMPARE(s33.at(32), ledRgb(255, 0, 0));
    QCOMPARE(s33.at(5), ledRgb(252, 255, 0)); // hue 258
    QCOMPARE(s33.at(14), ledRgb(0, 255, 252)); // hue 762
    const lt::Palette s49 = lt::sideWaveStrip(lt::Strip49);
    QCOMPARE(s49.size, 49);
    QCOMPARE(s49.at(8), ledRgb(255, 248, 0));
    QCOMPARE(s49.at(9), ledRgb(233, 255, 0));
    QCOMPARE(s49.at(17), ledRgb(0, 255, 15));
    QCOMPARE(s49.at(25), ledRgb(0, 249, 255));
    QCOMPARE(s49.at(33), ledRgb(0, 1, 255));
    QCOMPARE(s49.at(34), ledRgb(30, 0, 255));
    QCOMPARE(s49.at(42), ledRgb(255, 0, 234));
    QCOMPARE(s49.at(48), ledRgb(255, 0, 48));
    const lt::Palette s45 = lt::sideWaveStrip(lt::Strip45);
    QCOMPARE(s45.size, 45);
    QCOMPARE(s45.at(44), s49.at(44));
    QCOMPARE(s45.at(45), ledRgb());
    QCOMPARE(lt::sideWaveStrip(lt::Strip14b).at(6), ledRgb(255, 0, 0));
    QCOMPARE(lt::sideWaveStrip(lt::Strip14b).at(13), ledRgb(128, 0, 255));
    QCOMPARE(lt::sideWaveStrip(lt::Strip16).at(8), ledRgb(255, 0, 0));
    QCOMPARE(lt::sideWaveStrip(lt::Strip14a).at(5), ledRgb(0, 255, 33));
}

// Key counts without their own wave and snake tables must read the 104-key tables, while 108 reads
// its own; asCount names the layout expected.
void tst_lightbasics::layoutSelection_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("asCount"); // the layout whose wave and snake members it reads
    QTest::newRow("70 keys") << 70 << 104;
    QTest::newRow("34 keys") << 34 << 104;
    QTest::newRow("108 keys") << 108 << 108;
    // 0 keys also falls back to the 104-key tables.
    QTest::newRow("0 keys") << 0 << 104;
}

void tst_lightbasics::layoutSelection()
{
    QFETCH(int, keyCount);
    QFETCH(int, asCount);
    for (int r = 0; r < lt::rows; ++r)
        for (int c = 0; c < lt::columns; ++c) {
            QCOMPARE(lt::waveCenterMap(keyCount, r, c), lt::waveCenterMap(asCount, r, c));
            QCOMPARE(lt::waveRowMap(keyCount, r, c), lt::waveRowMap(asCount, r, c));
            QCOMPARE(lt::waveCenterProfile(keyCount, r, c), lt::waveCenterProfile(asCount, r, c));
        }
    for (int c = 0; c < lt::columns; ++c) {
        QCOMPARE(lt::waveRowProfile(keyCount, c), lt::waveRowProfile(asCount, c));
        QCOMPARE(lt::waveCenterMask(keyCount, c), lt::waveCenterMask(asCount, c));
    }
    QCOMPARE(lt::snakePath(keyCount), lt::snakePath(asCount));
    // The 70-key layout reads the 104-key radar map and profile too.
    if (keyCount == 70) {
        QCOMPARE(lt::radarMap(70, 3, 10), lt::radarMap(104, 3, 10));
        QCOMPARE(lt::radarProfile(70, 2, 21), lt::radarProfile(104, 2, 21));
        QCOMPARE(lt::radarMask(70, 10), 0x38);
    }
    if (keyCount == 34) {
        // Radar is the one family with 34-key members: rotated left by 7.
        QCOMPARE(lt::radarMap(34, 5, 3), lt::hueColor(0));
        QCOMPARE(lt::radarMap(34, 0, 0), lt::hueColor(586));
        QCOMPARE(lt::radarMap(34, 0, 15), lt::hueColor(457));
        QCOMPARE(lt::radarProfile(34, 0, 21), 186);
        QCOMPARE(lt::radarMask(34, 3), 0x38);
        QCOMPARE(lt::radarMask(34, 15), 0x3F);
    }
}

// Snake entries encode row × 32 + column, so 5 * 32 + 0 is row 5, column 0. turn is the entry
// right after the first row.
void tst_lightbasics::snakePaths_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("turn"); // the step after the first row
    // The 104-key path has 132 entries, 22 per row, from row 0 column 0 to row 5 column 0. The
    // entry after row 0 is row 1 column 21, so the second row starts from the far end.
    QTest::newRow("104") << 104 << 131 << 0 << 5 * 32 + 0 << 1 * 32 + 21;
    QTest::newRow("108") << 108 << 131 << 0 << 5 * 32 + 0 << 1 * 32 + 21;
    QTest::newRow("98") << 98 << 113 << 0 << 5 * 32 + 0 << 1 * 32 + 18;
    QTest::newRow("87") << 87 << 107 << 0 << 5 * 32 + 0 << 1 * 32 + 17;
    QTest::newRow("84") << 84 << 95 << 0 << 5 * 32 + 0 << 1 * 32 + 15;
    // The 61- and 63-key paths start at row 1 and end at row 5, column 14.
    QTest::newRow("61") << 61 << 74 << 1 * 32 + 0 << 5 * 32 + 14 << 2 * 32 + 14;
    QTest::newRow("63") << 63 << 74 << 1 * 32 + 0 << 5 * 32 + 14 << 2 * 32 + 14;
}

void tst_lightbasics::snakePaths()
{
    QFETCH(int, keyCount);
    QFETCH(int, lastIndex);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, turn);
    const QVector<unsigned char> &path = lt::snakePath(keyCount);
    QCOMPARE(path.size() - 1, lastIndex);
    QCOMPARE(int(path.first()), first);
    QCOMPARE(int(path.last()), last);
    // 61 and 63 keys are taken as 15 per row, and the others as entries / 6. For example, 98 keys
    // give 114 / 6 = 19, so path[19] must be row 1, column 18.
    const int perRow = keyCount == 61 || keyCount == 63 ? 15 : (path.size() / 6);
    QCOMPARE(int(path[perRow]), turn);
    // The set built from the path keeps its size only if no cell is visited twice.
    QCOMPARE(QSet<unsigned char>(path.begin(), path.end()).size(), path.size());
}

// Spot checks of the three colour maps per layout. Gaps, cells beyond a layout's cut and row 6,
// outside the matrix, all read black.
void tst_lightbasics::mapSpotEntries_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<ledRgb>("colour");
    const ledRgb black;
    QTest::newRow("centre 104 red key") << "center" << 104 << 1 << 10 << ledRgb(255, 0, 0);
    QTest::newRow("centre 104 gap") << "center" << 104 << 0 << 1 << black;
    QTest::newRow("centre 104 corner") << "center" << 104 << 5 << 21 << ledRgb(255, 0, 63);
    QTest::newRow("centre 108 gap row 2") << "center" << 108 << 2 << 13 << black;
    QTest::newRow("centre 104 no gap row 2") << "center" << 104 << 2 << 13 << ledRgb(90, 255, 0);
    QTest::newRow("centre 61 gap row 4") << "center" << 61 << 4 << 12 << black;
    QTest::newRow("centre 63 no gap row 4") << "center" << 63 << 4 << 12 << ledRgb(0, 255, 190);
    QTest::newRow("centre 84 gap") << "center" << 84 << 3 << 1 << black;
    QTest::newRow("centre 87 row 0") << "center" << 87 << 0 << 19 << ledRgb(255, 0, 63);
    QTest::newRow("centre 98 row 4") << "center" << 98 << 4 << 14 << ledRgb(0, 255, 190);
    QTest::newRow("row A 0,7") << "row" << 104 << 0 << 7 << lt::hueColor(417);
    QTest::newRow("row A 5,18") << "row" << 104 << 5 << 18 << lt::hueColor(1177);
    QTest::newRow("row A 3,0") << "row" << 98 << 3 << 0 << ledRgb(255, 30, 0);
    QTest::newRow("row B 2,0") << "row" << 61 << 2 << 0 << lt::hueColor(1490);
    QTest::newRow("row B dash") << "row" << 87 << 0 << 18 << black;
    QTest::newRow("row B 3,13") << "row" << 84 << 3 << 13 << lt::hueColor(1145);
    QTest::newRow("radar master red") << "radar" << 104 << 5 << 10 << ledRgb(255, 0, 0);
    QTest::newRow("radar master 3,11") << "radar" << 108 << 3 << 11 << lt::hueColor(1319);
    QTest::newRow("radar 61 row 1 from 0") << "radar" << 61 << 1 << 0 << lt::hueColor(490);
    QTest::newRow("radar 61 row 5 from 4") << "radar" << 63 << 5 << 7 << lt::hueColor(1497);
    QTest::newRow("radar 61 beyond cut") << "radar" << 61 << 0 << 19 << black;
    QTest::newRow("radar 84 last") << "radar" << 84 << 5 << 18 << lt::hueColor(1221);
    QTest::newRow("radar 87 first") << "radar" << 87 << 0 << 0 << lt::hueColor(477);
    QTest::newRow("radar 98 beyond cut") << "radar" << 98 << 2 << 20 << black;
    QTest::newRow("outside the matrix") << "radar" << 104 << 6 << 0 << black;
}

void tst_lightbasics::mapSpotEntries()
{
    // Any map name other than center and row reads the radar map.
    QFETCH(QString, map);
    QFETCH(int, keyCount);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(ledRgb, colour);
    if (map == "center")
        QCOMPARE(lt::waveCenterMap(keyCount, row, column), colour);
    else if (map == "row")
        QCOMPARE(lt::waveRowMap(keyCount, row, column), colour);
    else
        QCOMPARE(lt::radarMap(keyCount, row, column), colour);
}

// Spot checks of the level grids and masks. The row profile and both masks take only a column, so
// their row value is ignored.
void tst_lightbasics::levelSpotEntries_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("level");
    QTest::newRow("row profile A") << "row" << 104 << 0 << 10 << 240;
    QTest::newRow("row profile B") << "row" << 87 << 0 << 8 << 242;
    QTest::newRow("row profile B end") << "row" << 61 << 0 << 18 << 0;
    QTest::newRow("centre 104 1,13") << "center" << 104 << 1 << 13 << 153;
    QTest::newRow("centre 104 3,19") << "center" << 104 << 3 << 19 << 82;
    QTest::newRow("centre 98 0,18") << "center" << 98 << 0 << 18 << 32;
    QTest::newRow("centre 87 2,1") << "center" << 87 << 2 << 1 << 0;
    QTest::newRow("centre 84 4,16") << "center" << 84 << 4 << 16 << 84;
    QTest::newRow("centre 63 2,1") << "center" << 63 << 2 << 1 << 164;
    QTest::newRow("centre mask 104 col 3") << "centermask" << 104 << 0 << 3 << 0x3B;
    QTest::newRow("centre mask 84 col 12") << "centermask" << 84 << 0 << 12 << 0x20;
    QTest::newRow("centre mask 87 col 21") << "centermask" << 87 << 0 << 21 << 0;
    QTest::newRow("radar master 3,10") << "radar" << 104 << 3 << 10 << 46;
    QTest::newRow("radar 61 row 0 from 0") << "radar" << 61 << 1 << 0 << 164;
    QTest::newRow("radar 61 beyond cut") << "radar" << 61 << 1 << 17 << 0;
    QTest::newRow("radar 87 last") << "radar" << 87 << 0 << 17 << 136;
    QTest::newRow("radar 98 last") << "radar" << 98 << 0 << 18 << 130;
    QTest::newRow("radar 98 beyond") << "radar" << 98 << 0 << 19 << 0;
    QTest::newRow("radar mask 61") << "radarmask" << 61 << 0 << 7 << 0x3F;
    QTest::newRow("radar mask 61 end") << "radarmask" << 61 << 0 << 8 << 0;
    QTest::newRow("radar mask 98") << "radarmask" << 98 << 0 << 8 << 0x3F;
    QTest::newRow("radar mask 104") << "radarmask" << 104 << 0 << 10 << 0x38;
}

void tst_lightbasics::levelSpotEntries()
{
    QFETCH(QString, grid);
    QFETCH(int, keyCount);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, level);
    // Any grid name other than row, center, centermask and radar reads the radar mask.
    if (grid == "row")
        QCOMPARE(lt::waveRowProfile(keyCount, column), level);
    else if (grid == "center")
        QCOMPARE(lt::waveCenterProfile(keyCount, row, column), level);
    else if (grid == "centermask")
        QCOMPARE(lt::waveCenterMask(keyCount, column), level);
    else if (grid == "radar")
        QCOMPARE(lt::radarProfile(keyCount, row, column), level);
    else
        QCOMPARE(lt::radarMask(keyCount, column), level);
}

// Builds a QCoreApplication and runs each private slot; these tests need no widgets.
QTEST_GUILESS_MAIN(tst_lightbasics)
#include "tst_lightbasics.moc"
