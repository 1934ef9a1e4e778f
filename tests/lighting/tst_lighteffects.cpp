// The key effects that move: Wave, Radar, the press reactions, the ripples,
// Snack, Twinkle and Striation, frame by frame through the engine's slots.
#include "lightEngineFixture.h"

#include "lighting/keyReactiveEffects.h"
#include "lighting/keyRippleEffects.h"
#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"

#include <QSet>
#include <QtTest>

// Registers ledRgb with Qt's meta-type system so it can be carried in QTest data tables and
// QVariant.
Q_DECLARE_METATYPE(ledRgb)


namespace lt = ledColorTable;
using KeyList = QList<QPair<int, int>>;
using KeySet = QSet<QPair<int, int>>;
using ledLevelFunctions::blend;

namespace {

// Used as foreground and background in the single-colour records below.
const ledRgb red(255, 0, 0);
const ledRgb blue(0, 0, 255);

// Collects the distinct levels across all 22 columns of one row, so a one-element set means every
// key in the row shares that level.
QSet<int> levelsOfRow(const lightEngineFixture &f, int row)
{
    QSet<int> s;
    for (int c = 0; c < 22; ++c)
        s.insert(f.key(row, c).level);
    return s;
}

// Positions whose level is not 0.
KeySet litKeys(const lightEngineFixture &f)
{
    // Scans the whole 6 × 22 grid and returns the positions as (row, column) pairs.
    KeySet s;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c)
            if (f.key(r, c).level != 0)
                s.insert({r, c});
    return s;
}

} // namespace

// QTest runs each private slot as a test case; each slot ending in _data fills the rows that the
// slot of the same name fetches with QFETCH.
class tst_lighteffects : public QObject
{
    Q_OBJECT
private slots:
    void waveUpSingleColourRowLevels();
    void waveUpFullColourRowHues_data();
    void waveUpFullColourRowHues();
    void waveFullColourGapsStayBlack_data();
    void waveFullColourGapsStayBlack();
    void waveSingleColourBounce();
    void radarFullColourStillForOtherDirections_data();
    void radarFullColourStillForOtherDirections();
    void radarSingleColourPulsesTogether();
    void reactivePressRestartsFade();
    void reactiveFullColourTrail();
    void crossLightsPressedKeyOnce();
    void speedRespondBar_data();
    void speedRespondBar();
    void auroraRunsAlongTheRow();
    void columnRippleColoursRepeatEveryNineKeys();
    void diamondRippleOddDirectionLeavesLastLayersLit();
    void autoRippleTablesFromSeedThree();
    void fireworksAtTheEdge_data();
    void fireworksAtTheEdge();
    void fireworksStagesFromAPress();
    void snackWalk_data();
    void snackWalk();
    void twinkleVisitsEveryKey();
    void striationFirstTick_data();
    void striationFirstTick();
};

void tst_lighteffects::waveUpSingleColourRowLevels()
{
    lightEngineFixture f;
    f.engine.setKeyCount(104);
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(2, red, blue, false, 2));
    // Every key in a row starts at the same level. Rows 1 to 5 are 48 apart (48, 96, 144, 192,
    // 240), and row 0 starts at 10 rather than 0.
    const int expected[6] = {10, 48, 96, 144, 192, 240};
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(levelsOfRow(f, r), QSet<int>{expected[r]});
        // Column 7 stands for the row: the shown colour is the foreground blended toward the
        // background at the row's level.
        QCOMPARE(f.key(r, 7).colour(), blend(red, blue, expected[r]));
    }
    // Down starts from the complement.
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(2, red, blue, false, 3));
    // Row 1 therefore holds 207 on every column.
    QCOMPARE(levelsOfRow(f, 1), QSet<int>{255 - 48});
}

void tst_lighteffects::waveUpFullColourRowHues_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QList<int>>("hues"); // rows 5 down to 0
    // With 104 keys the row steps are uneven, between 190 and 192. With 61 keys each step is
    // exactly 255.
    QTest::newRow("104") << 104 << QList<int>{0, 191, 383, 573, 765, 957};
    QTest::newRow("61") << 61 << QList<int>{0, 255, 510, 765, 1020, 1275};
}

void tst_lighteffects::waveUpFullColourRowHues()
{
    QFETCH(int, keyCount);
    QFETCH(QList<int>, hues);
    lightEngineFixture f;
    f.engine.setKeyCount(keyCount);
    // In full-colour mode the red foreground is not what is shown: every key takes lt::hueColor of
    // its row's hue. Because the list runs from row 5 upward, row r reads hues[5 - r].
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(2, red, ledRgb(), true, 2));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c)
            QCOMPARE(f.key(r, c).colour(), lt::hueColor(hues[5 - r]));
}

void tst_lighteffects::waveFullColourGapsStayBlack_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Each row names a direction, a key count and a position expected to stay black while the rest
    // of the board animates.
    QTest::newRow("row map dash") << 0 << 87 << 0 << 19;
    QTest::newRow("centre map dot") << 4 << 104 << 0 << 1;
    QTest::newRow("centre map dot, gather") << 5 << 84 << 3 << 1;
}

void tst_lighteffects::waveFullColourGapsStayBlack()
{
    QFETCH(int, direction);
    QFETCH(int, keyCount);
    QFETCH(int, row);
    QFETCH(int, column);
    lightEngineFixture f;
    f.engine.setKeyCount(keyCount);
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(2, red, ledRgb(), true, direction));
    // The neighbour's starting colour is kept so the test can tell a true gap from a board that is
    // not moving at all.
    const ledRgb before = f.key(row, column + 1).colour();
    // The gap must be black after each of 300 single frames, not only at the end.
    for (int i = 0; i < 300; ++i) {
        f.steps(1);
        QCOMPARE(f.key(row, column).colour(), ledRgb());
    }
    // For 87 keys the neighbour is not required to change, so only the black gap is checked there.
    QVERIFY(f.key(row, column + 1).colour() != before || keyCount == 87);
}

void tst_lighteffects::waveSingleColourBounce()
{
    lightEngineFixture f;
    // Single colour, direction 0. Key (0, 0) starts at level 10 and falling (phase 2).
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(2, red, ledRgb(), false, 0));
    QCOMPARE(f.key(0, 0).level, 10);
    QCOMPARE(f.key(0, 0).phase, 2);
    // The first frame takes the level down by 4, from 10 to 6.
    f.steps(1);
    QCOMPARE(f.key(0, 0).level, 6);
    f.steps(1);
    QCOMPARE(f.key(0, 0).level, 10); // turned to rising below 10
    QCOMPARE(f.key(0, 0).phase, 1);
    // The key is shown with alpha equal to its level, 10, at brightness factor 100.
    QCOMPARE(f.keyColor(0, 0), lightEngineFixture::shown(blend(red, ledRgb(), 10), 10, 100));
}

void tst_lighteffects::radarFullColourStillForOtherDirections_data()
{
    QTest::addColumn<int>("direction");
    // One data row for each of directions 2, 3, 4 and 5, each named by its number.
    for (int d = 2; d <= 5; ++d)
        QTest::newRow(qPrintable(QString::number(d))) << d;
}

void tst_lighteffects::radarFullColourStillForOtherDirections()
{
    QFETCH(int, direction);
    lightEngineFixture f;
    // For these directions every key keeps its lt::radarMap colour, at alpha 180 and factor 100,
    // on each of five frames.
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(4, red, ledRgb(), true, direction));
    for (int frame = 0; frame < 5; ++frame) {
        f.steps(1);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 22; ++c)
                QCOMPARE(f.keyColor(r, c), lightEngineFixture::shown(lt::radarMap(104, r, c), 180, 100));
    }
    // Right turns the hues.
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(4, red, ledRgb(), true, 0));
    f.steps(1);
    // One frame under direction 0 is enough to move (5, 10) off its map colour.
    QCOMPARE(f.key(5, 10).colour(), ledRgb(255, 0, 12));
}

void tst_lighteffects::radarSingleColourPulsesTogether()
{
    lightEngineFixture f;
    // Single colour, direction 3: for 150 frames all 132 keys must share one level, so the board
    // pulses as one.
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(4, red, ledRgb(), false, 3));
    for (int frame = 1; frame <= 150; ++frame) {
        f.steps(1);
        QSet<int> all;
        for (int r = 0; r < 6; ++r)
            all += levelsOfRow(f, r);
        // The union of all six rows' level sets must hold exactly one value.
        QCOMPARE(all.size(), 1);
    }
    // Right starts from the radar levels, falling where the mask says.
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(4, red, ledRgb(), false, 0));
    QCOMPARE(f.key(3, 10).level, 46);
    QCOMPARE(f.key(3, 10).phase, 2);
    // Neighbouring keys can start in opposite phases: (3, 10) falls while (3, 11) rises.
    QCOMPARE(f.key(3, 11).phase, 1);
}

void tst_lighteffects::reactivePressRestartsFade()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(6, red));
    // The init shows opaque black. After one frame, idle keys turn transparent.
    QCOMPARE(f.keyColor(1, 1), QColor(0, 0, 0, 255));
    f.steps(1);
    QCOMPARE(f.keyColor(1, 1).alpha(), 0); // idle keys are transparent
    f.engine.triggerKeyPressLight(1, 1);
    f.steps(10);
    // A press sets the key to 255, falling. Ten frames at 2 per frame give 255 − 20 = 235.
    QCOMPARE(f.key(1, 1).level, 235);
    f.engine.triggerKeyPressLight(1, 1);
    f.steps(1);
    // A second press restarts the fade from 255, so one frame later the key is at 253, not 233.
    QCOMPARE(f.key(1, 1).level, 253);
    QCOMPARE(f.keyColor(1, 1), lightEngineFixture::shown(blend(red, ledRgb(), 253), 200, 100));
    // From 253, 127 frames of 2 reach 0 (126 frames would leave 1), and the key goes idle.
    f.steps(127);
    QCOMPARE(f.key(1, 1).level, 0);
    QCOMPARE(f.key(1, 1).phase, 0);
}

void tst_lighteffects::reactiveFullColourTrail()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(6, red, ledRgb(), true));
    f.engine.triggerKeyPressLight(2, 2);
    // A full-colour press starts the key at counter 9, rising (see reactivePress in the engine
    // tests). The first frame already turns it to falling at counter 8.
    f.steps(1); // at the top at once: counter 8, falling
    QCOMPARE(f.key(2, 2).counter, 8);
    QCOMPARE(f.key(2, 2).phase, 2);
    QCOMPARE(f.keyColor(2, 2).alpha(), 180);
    // The fall to 0 takes 19 frames (255 / 14 rounded up) and brings entry 7.
    f.steps(19);
    QCOMPARE(f.key(2, 2).counter, 7);
    QCOMPARE(f.key(2, 2).colour(), lt::randomPalette.at(7));
    QCOMPARE(f.key(2, 2).phase, 1);
    // Shown blended toward entry 8 while the counter is 7.
    QCOMPARE(f.keyColor(2, 2), lightEngineFixture::shown(blend(lt::randomPalette.at(7), lt::randomPalette.at(8),
                                                                f.key(2, 2).level),
                                                          180, 100));
    // 2000 frames is far past the end of the trail. The key must end idle and transparent, not
    // stuck on a palette entry.
    f.steps(2000);
    QCOMPARE(f.key(2, 2).phase, 0);
    QCOMPARE(f.keyColor(2, 2).alpha(), 0); // rests transparent
}

void tst_lighteffects::crossLightsPressedKeyOnce()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(11, red, ledRgb(), true));
    f.engine.triggerKeyPressLight(4, 6);
    // The press sets only the pressed key's counter to 9 at once.
    QCOMPARE(f.key(4, 6).counter, 9);
    f.steps(1);
    // The pressed key moves on exactly like the rest of its row and column.
    QCOMPARE(f.key(4, 6).counter, 8);
    QCOMPARE(f.key(4, 6).level, f.key(4, 7).level);
    QCOMPARE(f.key(4, 6).level, f.key(0, 6).level);
    // The whole of row 4 (22 keys) plus column 6 (6 keys) is lit, with the shared key (4, 6)
    // counted once: 27.
    QCOMPARE(litKeys(f).size(), 22 + 6 - 1);
}

void tst_lighteffects::speedRespondBar_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("rows"); // bar rows from its base
    QTest::newRow("right: from the bottom") << 0 << QList<int>{5, 4, 3, 2, 1, 0};
    QTest::newRow("left: from the top") << 1 << QList<int>{0, 1, 2, 3, 4, 5};
}

void tst_lighteffects::speedRespondBar()
{
    QFETCH(int, direction);
    QFETCH(QList<int>, rows);
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(12, red, ledRgb(), false, direction));
    // The cast reaches the family's own accessors; it fails the test if effect 12 is not handled
    // by keyReactiveEffects.
    auto *family = dynamic_cast<keyReactiveEffects *>(f.engine.keyEffectFamily(12));
    QVERIFY(family);
    // No press: nothing changes.
    f.steps(5);
    QVERIFY(litKeys(f).isEmpty());
    // The first press makes a one-row bar at the base row, full level.
    f.engine.triggerKeyPressLight(0, 0);
    QCOMPARE(family->speedRespondRows(), 1);
    QCOMPARE(levelsOfRow(f, rows[0]), QSet<int>{255});
    f.steps(4); // 155: still above 120
    // Over 4 frames the lone row fell 25 per frame, from 255 to 155. It is still above 120, so
    // this press adds a second row: the base returns to 255 and the new row starts 20 lower, at
    // 235.
    f.engine.triggerKeyPressLight(3, 3);
    QCOMPARE(family->speedRespondRows(), 2);
    QCOMPARE(levelsOfRow(f, rows[0]), QSet<int>{255});
    QCOMPARE(levelsOfRow(f, rows[1]), QSet<int>{235});
    for (int i = 0; i < 6; ++i)
        f.engine.triggerKeyPressLight(1, 1);
    QCOMPARE(family->speedRespondRows(), 6);
    QCOMPARE(levelsOfRow(f, rows[5]), QSet<int>{155});
    // Only the top row fades; when it is out the bar loses it.
    f.steps(6);
    // Six frames at 25 take the top row from 155 to 5, while row 4 stays at 175.
    QCOMPARE(levelsOfRow(f, rows[5]), QSet<int>{5});
    QCOMPARE(levelsOfRow(f, rows[4]), QSet<int>{175});
    f.steps(1);
    // One more frame takes the top row past 0, so the bar drops it and has 5 rows.
    QCOMPARE(family->speedRespondRows(), 5);
    f.steps(1);
    // Row 4 is now the top row and starts fading: 175 − 25 = 150.
    QCOMPARE(levelsOfRow(f, rows[4]), QSet<int>{150});
}

void tst_lighteffects::auroraRunsAlongTheRow()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(7, red));
    // The press at column 0 of row 2 fills slot 19 of the ripple queue, the first slot a press
    // takes.
    f.engine.triggerKeyPressLight(2, 0);
    const rippleQueue &q = f.engine.state().ripples;
    QCOMPARE(int(q.column[19]), 0);
    QSet<int> reached;
    int frames = 0;
    // The loop runs until slot 19 empties, with a cap of 1000 frames in case it never does.
    while (!q.isEmpty(19) && frames < 1000) {
        f.steps(1);
        ++frames;
        for (int c = 0; c < 22; ++c)
            if (f.key(2, c).counter == 1)
                reached.insert(c);
        // Row 1 must stay dark on every frame: the ripple runs only along the pressed row.
        QCOMPARE(levelsOfRow(f, 1), QSet<int>{0});
    }
    QSet<int> all;
    for (int c = 0; c < 22; ++c)
        all.insert(c);
    QCOMPARE(reached, all);
    // 23 expansions (radius 0..22) of 40 ticks, six ticks a frame.
    QVERIFY2(frames >= 150 && frames <= 155, qPrintable(QString::number(frames)));
    QCOMPARE(q.freeSlots, 19);
}

void tst_lighteffects::columnRippleColoursRepeatEveryNineKeys()
{
    lightEngineFixture f;
    // Full colour, direction 0, pressed at (3, 0).
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(8, red, ledRgb(), true, 0));
    f.engine.triggerKeyPressLight(3, 0);
    QVector<int> counters(22, -1);
    for (int frame = 0; frame < 200; ++frame) {
        f.steps(1);
        for (int c = 0; c < 22; ++c)
            if (counters[c] < 0 && f.key(0, c).phase == 1)
                counters[c] = f.key(0, c).counter;
    }
    for (int c = 0; c < 22; ++c)
        QCOMPARE(counters[c], 9 - c % 9);
    QCOMPARE(counters[9], counters[0]);
    QVERIFY(f.engine.state().ripples.isEmpty(19));
}

void tst_lighteffects::diamondRippleOddDirectionLeavesLastLayersLit()
{
    lightEngineFixture f;
    // This case runs with the chip name set to M252.
    f.engine.setChipName("M252");
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(8, red, ledRgb(), false, 1));
    f.engine.triggerKeyPressLight(2, 10);
    // Direction 1 gives the radius max(column, 21 − column). For column 10 that is max(10, 11) =
    // 11.
    QCOMPARE(int(f.engine.state().ripples.radius[19]), 11);
    for (int frame = 0; frame < 200; ++frame)
        f.steps(1);
    QVERIFY(f.engine.state().ripples.isEmpty(19));
    // The ring closed in on the key: its innermost layers stay at full level, idle.
    QCOMPARE(f.key(2, 10).level, 255);
    QCOMPARE(f.key(2, 10).phase, 0);
    QCOMPARE(f.key(2, 11).level, 255);
    QCOMPARE(f.key(3, 10).level, 255);
    QCOMPARE(f.keyColor(2, 10), lightEngineFixture::shown(blend(red, ledRgb(), 255), 200, 100));
}

void tst_lighteffects::autoRippleTablesFromSeedThree()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(14, red, ledRgb(), true, 0));
    auto *family = dynamic_cast<keyRippleEffects *>(f.engine.keyEffectFamily(14));
    QVERIFY(family);
    // Both tables are read as 100 raw bytes, so they can be compared whole before and after.
    const QByteArray colours(reinterpret_cast<const char *>(family->autoRippleColours()), 100);
    const QByteArray positions(reinterpret_cast<const char *>(family->autoRipplePositions()), 100);
    // Every colour entry is an index from 0 to 7. Position entry 15 appears in the table, but no
    // ripple is ever started from it (checked below).
    QVERIFY(std::all_of(colours.begin(), colours.end(), [](char c) { return c >= 0 && c <= 7; }));
    QVERIFY(positions.contains(char(15)));
    // A press entry's random colour in between does not change the tables.
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(8, red));
    f.engine.triggerKeyPressLight(1, 1);
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(14, red, ledRgb(), true, 0));
    // A press under effect 8 makes a random draw between the two inits, yet both tables come back
    // byte for byte.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(family->autoRippleColours()), 100), colours);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(family->autoRipplePositions()), 100), positions);

    // Each start takes the next entries; the cursors run on across inits.
    const rippleQueue &q = f.engine.state().ripples;
    QSet<int> starts;
    int lastPosition = family->positionCursor();
    for (int frame = 0; frame < 4000; ++frame) {
        // Slot 19 going from empty to filled within one frame marks the start of a new automatic
        // ripple.
        const bool wasEmpty = q.isEmpty(19);
        f.steps(1);
        if (wasEmpty && !q.isEmpty(19)) {
            QVERIFY(family->positionCursor() != lastPosition);
            lastPosition = family->positionCursor();
            // Each start must move the position cursor to an entry of at most 14 and must take its
            // colour from the colour table at the colour cursor.
            QVERIFY(positions[lastPosition] <= 14);
            QCOMPARE(int(q.colourIndex[19]), int(colours[family->colourCursor()]));
            // Start positions are packed as row * 32 + column, so each of the 22 columns keeps its
            // own value.
            starts.insert(q.row[19] * 32 + q.column[19]);
        }
    }
    QVERIFY(starts.size() > 3);
    QVERIFY(!starts.contains(53)); // (1, 21), entry 15, is never used
    const int cursor = family->positionCursor();
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(14, red, ledRgb(), true, 0));
    // Re-initialising effect 14 keeps the position cursor where the running effect left it.
    QCOMPARE(family->positionCursor(), cursor);
}

void tst_lighteffects::fireworksAtTheEdge_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("stage");
    QTest::addColumn<KeyList>("lit");
    // At a corner, only the stage keys that fall on the grid light up. For (0, 0) stage 1 those
    // are just (1, 0) and (0, 1).
    QTest::newRow("corner stage 1") << 0 << 0 << 1 << KeyList{{1, 0}, {0, 1}};
    QTest::newRow("corner stage 2") << 0 << 0 << 2 << KeyList{{1, 1}, {2, 0}, {0, 2}};
    QTest::newRow("row 3 column 0 stage 1")
        << 3 << 0 << 1 << KeyList{{2, 0}, {2, 1}, {4, 0}, {3, 1}};
    QTest::newRow("bottom right stage 2")
        << 5 << 21 << 2 << KeyList{{4, 20}, {3, 21}, {5, 19}};
}

void tst_lighteffects::fireworksAtTheEdge()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, stage);
    QFETCH(KeyList, lit);
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(16, red));
    auto *family = dynamic_cast<keyRippleEffects *>(f.engine.keyEffectFamily(16));
    QVERIFY(family);
    // lightFireworkStage returns true when it lights a stage and marks its keys rising (phase 1).
    QVERIFY(family->lightFireworkStage(row, column, stage));
    KeySet phaseOne;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c)
            if (f.key(r, c).phase == 1)
                phaseOne.insert({r, c});
    QCOMPARE(phaseOne, KeySet(lit.begin(), lit.end()));
    // There is no stage 3, so the call returns false.
    QVERIFY(!family->lightFireworkStage(row, column, 3));
}

void tst_lighteffects::fireworksStagesFromAPress()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(16, red));
    // Zeroing the tick counter makes the stage timing count from a known start.
    f.engine.state().effectTicks = 0;
    f.engine.triggerKeyPressLight(2, 5);
    auto moving = [&f] {
        KeySet s;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 22; ++c)
                if (f.key(r, c).phase != 0)
                    s.insert({r, c});
        return s;
    };
    f.steps(5);
    QVERIFY(moving().isEmpty());
    f.steps(1); // the sixth frame's tick: stage 0 at the key
    QCOMPARE(moving(), (KeySet{{2, 5}}));
    // Stage 0 marks the pressed key as moving while its level is still 0.
    QCOMPARE(f.key(2, 5).level, 0);
    f.steps(6);
    QVERIFY(moving().contains({1, 5}));
    QVERIFY(moving().contains({3, 6}));
    // Six frames later stage 1 has spread to the neighbours, and (2, 4) starts its rise at 80
    // instead of 0.
    QCOMPARE(f.key(2, 4).level, 80); // stage 1 rises from 80
    f.steps(12);
    QVERIFY(f.engine.state().ripples.isEmpty(19));
}

void tst_lighteffects::snackWalk_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("heads"); // the first heads, row * 32 + column
    // Heads are packed as row * 32 + column. 32, 33 and 34 are (1, 0), (1, 1) and (1, 2); 160, 161
    // and 162 are (5, 0), (5, 1) and (5, 2).
    QTest::newRow("61 right") << 61 << 0 << QList<int>{32, 33, 34};
    QTest::newRow("104 left: backwards from (5, 0)") << 104 << 1 << QList<int>{160, 161, 162};
}

void tst_lighteffects::snackWalk()
{
    QFETCH(int, keyCount);
    QFETCH(int, direction);
    QFETCH(QList<int>, heads);
    lightEngineFixture f;
    f.engine.setKeyCount(keyCount);
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(5, red, ledRgb(), false, direction));
    // The head is the first key in row-major order with counter 1. The lambda returns -1 when no
    // key has it.
    auto head = [&f] {
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 22; ++c)
                if (f.key(r, c).counter == 1)
                    return r * 32 + c;
        return -1;
    };
    QList<int> seen{head()};
    int wrapFrom = -1;
    for (int frame = 0; frame < 2000 && seen.size() < 200; ++frame) {
        f.steps(1);
        const int h = head();
        // Only changes of head are recorded. When the head comes back to the first one seen, the
        // head it came from is kept as the wrap point.
        if (h != seen.last()) {
            if (h == seen.first())
                wrapFrom = seen.last();
            seen.append(h);
        }
    }
    QCOMPARE(seen.mid(0, 3), heads);
    // After snakeLength + 1 moves the head is back where it began. With 61 keys the snake length
    // is 74, so seen[75] must equal seen[0].
    const int steps = f.engine.snakeLength() + 1;
    QCOMPARE(seen[steps], seen[0]);
    if (keyCount == 61)
        QCOMPARE(wrapFrom, 5 * 32 + 14);
    else
        QCOMPARE(wrapFrom, 0);
}

void tst_lighteffects::twinkleVisitsEveryKey()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(9, red));
    QSet<int> started;
    for (int frame = 1; frame <= 264; ++frame) {
        f.steps(1);
        // The 132 keys are numbered column by column: p % 6 is the row and p / 6 the column.
        for (int p = 0; p < 132; ++p) {
            const keyLedData &d = f.key(p % 6, p / 6);
            if (d.phase != 0 && !started.contains(p)) {
                started.insert(p);
                if (started.size() == 1) {
                    // The first key to start does so on frame 2. It is key 109, which is row 1,
                    // column 18.
                    QCOMPARE(frame, 2);
                    QCOMPARE(p, 109);
                }
            }
        }
    }
    // Within 264 frames, twice the key count, every one of the 132 keys has started at least once.
    QCOMPARE(started.size(), 132);
}

void tst_lighteffects::striationFirstTick_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("column");
    QTest::newRow("single, even") << false << 0 << 1;
    QTest::newRow("single, odd") << false << 1 << 20;
    QTest::newRow("full, even") << true << 2 << 1;
}

void tst_lighteffects::striationFirstTick()
{
    QFETCH(bool, full);
    QFETCH(int, direction);
    QFETCH(int, column);
    lightEngineFixture f;
    // For five frames nothing is lit. The sixth frame starts one top-row key: column 1 for even
    // directions and column 20 for the odd one.
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(15, red, ledRgb(), full, direction));
    f.steps(5);
    QCOMPARE(litKeys(f).size(), 0);
    for (int c = 0; c < 22; ++c)
        QCOMPARE(f.key(0, c).phase, 0);
    f.steps(1);
    // A single-colour start falls (phase 2) with counter 0. A full-colour start rises (phase 1)
    // with counter 9.
    QCOMPARE(f.key(0, column).phase, full ? 1 : 2);
    QCOMPARE(f.key(0, column).counter, full ? 9 : 0);
    for (int r = 1; r < 6; ++r)
        QCOMPARE(levelsOfRow(f, r), QSet<int>{0});
}

// QTEST_MAIN supplies main() and runs every slot. The moc include is needed because a Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(tst_lighteffects)
#include "tst_lighteffects.moc"
