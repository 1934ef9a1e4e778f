/*
 * Tests the side-light effects of the light engine. Each test builds a sideRig, calls start with a
 * model name and one colour record, steps frames with sideSteps, and then reads two things: the
 * per-segment records (level, phase, counter, colour) through side(), and the shown QColor through
 * sideColor(). The data-driven cases cover wave in single and full colour, collision, breath,
 * neon, static and unknown effect numbers across several model profiles. A model without a profile
 * table (QL7730VRGB) shows what the engine does with nothing to follow. The collision and
 * colour-cycle state shared with the keyboard is read through rig.engine.state().
 */
#include "sideRig.h"

#include "lighting/ledColorTable.h"

#include <QtTest>

namespace {
const ledRgb red(255, 0, 0);
const ledRgb green(0, 255, 0);
const ledRgb blue(0, 0, 255);
const ledRgb yellow(255, 255, 0);
const ledRgb black;
// Side brightness 2 of the five levels the rig reports: 2 x 32 + 100.
constexpr int brightness = 2;
// Passed as the factor of lightEngineFixture::shown in every comparison of a shown colour.
constexpr int factor = 164;

// Effect type numbers, as the firstFrame rows name them: 0 Static, 1 Breath, 2 Wave, 3 Collision,
// 4 Neon. Every record here carries the same brightness level; the background defaults to black,
// with single colour and direction 0.
colorInfoData sideRecord(int type, const ledRgb &fg, const ledRgb &bg = ledRgb(), bool full = false,
                         int direction = 0)
{
    return lightEngineFixture::record(type, fg, bg, full, direction, brightness);
}

ledRgb rgbOf(const keyLedData &d)
{
    return d.colour();
}
} // namespace

// Lets ledRgb be a QTest column type and a QFETCH target in the data-driven tests below.
Q_DECLARE_METATYPE(ledRgb)

class tst_sideeffects : public QObject
{
    Q_OBJECT
private slots:
    void waveSingleColourStart_data();
    void waveSingleColourStart();
    void waveSkipsInvalidSegments();
    void waveFullColourStart_data();
    void waveFullColourStart();
    void waveSteps();
    void collisionMovePace_data();
    void collisionMovePace();
    void collisionRunsThereAndBack();
    void collisionOnAShortList();
    void firstFrame_data();
    void firstFrame();
    void breathSecondColour_data();
    void breathSecondColour();
    void keyAndSideBreathShareOneList();
    void unknownEffectKeepsColours();
};

// Direction codes as the row names give them: 0 right, 1 left, 2 up, 6 treated as right, 7 treated
// as left. Phase 2 marks a falling segment and phase 1 a rising one. A segment past the model's
// profile, or any segment of a model without a table, starts at level 0 with phase 1.
void tst_sideeffects::waveSingleColourStart_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("phase");
    QTest::newRow("H318RGB right, first") << "H318RGB" << 0 << 0 << 245 << 2;
    QTest::newRow("H318RGB right, last falling") << "H318RGB" << 0 << 5 << 145 << 2;
    QTest::newRow("H318RGB right, segment 6") << "H318RGB" << 0 << 6 << 120 << 1;
    QTest::newRow("H318RGB left, first") << "H318RGB" << 1 << 0 << 10 << 2;
    QTest::newRow("H318RGB left, segment 6") << "H318RGB" << 1 << 6 << 135 << 1;
    QTest::newRow("H318RGB clockwise as right") << "H318RGB" << 6 << 0 << 245 << 2;
    QTest::newRow("H318RGB anticlockwise as left") << "H318RGB" << 7 << 6 << 135 << 1;
    QTest::newRow("H318RGB up keeps level 0") << "H318RGB" << 2 << 0 << 0 << 2;
    QTest::newRow("H318RGB right, past the profile") << "H318RGB" << 0 << 20 << 0 << 1;
    QTest::newRow("H318RGB left, past the profile") << "H318RGB" << 1 << 20 << 0 << 1;
    QTest::newRow("H377RGB right, segment 6") << "H377RGB" << 0 << 6 << 245 << 1;
    QTest::newRow("H524UKRGB left, segment 3") << "H524UKRGB" << 1 << 3 << 135 << 2;
    QTest::newRow("RT406UKRGB right, last") << "RT406UKRGB" << 0 << 15 << 10 << 1;
    QTest::newRow("VR43RGB right, top of the rise") << "VR43RGB" << 0 << 24 << 250 << 2;
    QTest::newRow("VR43RGB right, last falling") << "VR43RGB" << 0 << 25 << 252 << 2;
    QTest::newRow("VR43RGB right, first rising") << "VR43RGB" << 0 << 26 << 242 << 1;
    QTest::newRow("VR43RGB right, last") << "VR43RGB" << 0 << 48 << 22 << 1;
    QTest::newRow("VR43RGB left, first") << "VR43RGB" << 1 << 0 << 245 << 2;
    QTest::newRow("PX52JDRGB left, last") << "PX52JDRGB" << 1 << 44 << 193 << 1;
    QTest::newRow("PX52JDRGB right, past the profile") << "PX52JDRGB" << 0 << 45 << 0 << 1;
    QTest::newRow("LV2TQ_MRGB right, top") << "LV2TQ_MRGB" << 0 << 16 << 250 << 2;
    QTest::newRow("LV2TQ_MRGB right, last falling") << "LV2TQ_MRGB" << 0 << 17 << 230 << 2;
    QTest::newRow("H318UKZEMRGB right, last") << "H318UKZEMRGB" << 0 << 32 << 5 << 1;
    QTest::newRow("no table, right") << "QL7730VRGB" << 0 << 3 << 0 << 1;
    QTest::newRow("no table, left") << "QL7730VRGB" << 1 << 0 << 0 << 1;
}

void tst_sideeffects::waveSingleColourStart()
{
    QFETCH(QString, model);
    QFETCH(int, direction);
    QFETCH(int, segment);
    QFETCH(int, level);
    QFETCH(int, phase);
    sideRig rig;
    rig.start(model, sideRecord(2, red, blue, false, direction));
    const keyLedData &d = rig.side(segment);
    QCOMPARE(d.level, level);
    QCOMPARE(d.phase, phase);
    QCOMPARE(d.counter, 0);
    // The background blended toward the foreground by the level.
    QCOMPARE(rgbOf(d), ledRgb(255 * level / 256, 0, 255 * (255 - level) / 256));
}

void tst_sideeffects::waveSkipsInvalidSegments()
{
    // Segments 1 and 4 are slots without an LED: level 0 and the phase of
    // the segment before; the profile goes on with the next valid one.
    sideRig rig(10, {1, 4});
    rig.start("H318RGB", sideRecord(2, red, black));
    // The levels are the H318RGB profile handed only to the valid segments: segment 7 shows 145,
    // which the unskipped profile has at segment 5.
    const QList<int> levels{245, 0, 225, 205, 0, 185, 165, 145, 120, 100};
    // Phase turns to 1 at segment 6, as in the unskipped "segment 6" row, even though the level
    // there comes from an earlier profile entry.
    const QList<int> phases{2, 2, 2, 2, 2, 2, 1, 1, 1, 1};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(rig.side(i).level, levels[i]);
        QCOMPARE(rig.side(i).phase, phases[i]);
    }
    // Past the list the records keep level 0.
    QCOMPARE(rig.side(10).level, 0);

    // In full colour the skipped slot stays black, and each later segment takes the colour of the
    // previous profile entry: segment 2 gets (255, 31, 0), which VR43RGB gives segment 1 when no
    // slot is skipped.
    sideRig full(4, {1});
    full.start("VR43RGB", sideRecord(2, red, black, true));
    QCOMPARE(rgbOf(full.side(0)), ledRgb(255, 0, 0));
    QCOMPARE(rgbOf(full.side(1)), black);
    QCOMPARE(rgbOf(full.side(2)), ledRgb(255, 31, 0));
    QCOMPARE(rgbOf(full.side(3)), ledRgb(255, 62, 0));
}

void tst_sideeffects::waveFullColourStart_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("segment");
    QTest::addColumn<ledRgb>("colour");
    QTest::newRow("VR43RGB right") << "VR43RGB" << 0 << 1 << ledRgb(255, 31, 0);
    QTest::newRow("VR43RGB left") << "VR43RGB" << 1 << 1 << ledRgb(255, 31, 0);
    // Up and dispersion give no full-colour start on VR43RGB, just like segments past a strip and
    // a model without a table.
    QTest::newRow("VR43RGB up") << "VR43RGB" << 2 << 0 << black;
    QTest::newRow("VR43RGB dispersion") << "VR43RGB" << 4 << 10 << black;
    QTest::newRow("H318RGB strip") << "H318RGB" << 0 << 5 << ledRgb(0, 255, 33);
    QTest::newRow("H318RGB past its strip") << "H318RGB" << 0 << 14 << black;
    QTest::newRow("H377RGB strip") << "H377RGB" << 0 << 6 << ledRgb(255, 0, 0);
    QTest::newRow("RT406RGB strip") << "RT406RGB" << 0 << 8 << ledRgb(255, 0, 0);
    QTest::newRow("LV2TQ_MRGB strip end") << "LV2TQ_MRGB" << 0 << 32 << ledRgb(255, 0, 0);
    QTest::newRow("PX52JDRGB past its strip") << "PX52JDRGB" << 0 << 45 << black;
    QTest::newRow("no table") << "QL7730VRGB" << 0 << 0 << black;
}

void tst_sideeffects::waveFullColourStart()
{
    QFETCH(QString, model);
    QFETCH(int, direction);
    QFETCH(int, segment);
    QFETCH(ledRgb, colour);
    sideRig rig;
    rig.start(model, sideRecord(2, red, black, true, direction));
    QCOMPARE(rgbOf(rig.side(segment)), colour);
    // Full colour starts every segment at level 255 with phase 1, the black ones included.
    QCOMPARE(rig.side(segment).level, 255);
    QCOMPARE(rig.side(segment).phase, 1);
    // Black lies on no edge of the hue hexagon, so it stays black.
    rig.sideSteps(3);
    if (colour.isBlack())
        QCOMPARE(rgbOf(rig.side(segment)), black);
    else
        QVERIFY(rgbOf(rig.side(segment)) != colour);
}

void tst_sideeffects::waveSteps()
{
    sideRig rig;
    // H377RGB starts segment 6 at level 245 with phase 1 (see the data rows), so it is rising.
    rig.start("H377RGB", sideRecord(2, red, black));
    QList<int> first, rising;
    for (int frame = 0; frame < 3; ++frame) {
        rig.sideSteps(1);
        first << rig.side(0).level;
        // Packs level and phase into one number: 2491 means level 249 with phase 1.
        rising << rig.side(6).level * 10 + rig.side(6).phase;
        // Checked only on the first frame, when segment 0 is at level 6: 255 * 6 / 256 gives red
        // 5, and the same 6 is the alpha.
        if (frame == 0) {
            // The zone's colours blended by the level; alpha by the level
            // over a black background.
            QCOMPARE(rig.sideColor(0), lightEngineFixture::shown(ledRgb(5, 0, 0), 6, factor));
        }
    }
    // Falling below 10 turns the segment to rise.
    QCOMPARE(first, (QList<int>{6, 10, 14}));
    // Rising to the top turns it to fall.
    QCOMPARE(rising, (QList<int>{2491, 2531, 2552}));

    // After one step the full-colour segments move along the hue: segment 0 goes from (255, 0, 0)
    // to (255, 0, 9), and segment 1 from (255, 31, 0) to (255, 22, 0).
    sideRig full;
    full.start("VR43RGB", sideRecord(2, red, black, true));
    full.sideSteps(1);
    QCOMPARE(rgbOf(full.side(0)), ledRgb(255, 0, 9));
    QCOMPARE(rgbOf(full.side(1)), ledRgb(255, 22, 0));
    QCOMPARE(full.sideColor(1), lightEngineFixture::shown(ledRgb(255, 22, 0), 250, factor));
}

void tst_sideeffects::collisionMovePace_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("framesPerMove");
    QTest::addColumn<ledRgb>("lit");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("counter");
    // A single-colour collision moves every 6 frames and a full-colour one every 8. The lit LEDs
    // also differ in phase and counter.
    QTest::newRow("single colour") << false << 6 << green << 2 << 0;
    QTest::newRow("full colour") << true << 8 << ledRgb(255, 63, 0) << 1 << 7;
}

void tst_sideeffects::collisionMovePace()
{
    QFETCH(bool, full);
    QFETCH(int, framesPerMove);
    QFETCH(ledRgb, lit);
    QFETCH(int, phase);
    QFETCH(int, counter);
    sideRig rig;
    rig.start("VR43RGB", sideRecord(3, green, black, full));
    // One frame short of the first move, nothing is lit on any of the 49 records.
    rig.sideSteps(framesPerMove - 1);
    for (int i = 0; i < 49; ++i)
        QCOMPARE(rig.side(i).level, 0);
    rig.sideSteps(1);
    // The first pair: both ends of LEDs 0..32.
    for (int i : {0, 32}) {
        QCOMPARE(rgbOf(rig.side(i)), lit);
        QCOMPARE(rig.side(i).level, 255);
        QCOMPARE(rig.side(i).phase, phase);
        QCOMPARE(rig.side(i).counter, counter);
    }
    QCOMPARE(rig.side(1).level, 0);
    QCOMPARE(rig.side(33).level, 0);
    QCOMPARE(rig.engine.state().collision.position, 1);
    // The next pair, 1 and 31, lights only when another full move period has passed.
    rig.sideSteps(framesPerMove - 1);
    QCOMPARE(rig.side(1).level, 0);
    rig.sideSteps(1);
    QCOMPARE(rig.side(1).level, 255);
    QCOMPARE(rig.side(31).level, 255);
}

void tst_sideeffects::collisionRunsThereAndBack()
{
    sideRig rig;
    rig.start("VR43RGB", sideRecord(3, green, black));
    const sideCollisionState &c = rig.engine.state().collision;
    // Sixteen moves bring the position to 16, because each move raises it by one.
    rig.sideSteps(16 * 6);
    rig.sideSteps(6); // the 17th move: the two lights meet on LED 16
    QCOMPARE(c.position, 17);
    QCOMPARE(rig.side(16).level, 255);
    // LED 17 was lit one move earlier and has faded by 7 per frame for 6 frames: 255 - 42 = 213.
    QCOMPARE(rig.side(17).level, 255 - 6 * 7); // lit by the move before
    rig.sideSteps(16 * 6);
    // The move count goes on while the position stops at 33, the end of LEDs 0..32.
    QCOMPARE(c.moveCount, 33);
    QCOMPARE(c.position, 33);
    QVERIFY(!c.reversed);
    // Three moves of pause, then back from where they are.
    rig.sideSteps(2 * 6);
    QCOMPARE(c.moveCount, 35);
    QCOMPARE(c.position, 33);
    rig.sideSteps(6);
    QCOMPARE(c.moveCount, 0);
    QVERIFY(c.reversed);
    // On reversal the move count restarts at 0 and the position steps back from 33.
    QCOMPARE(c.position, 32);
    for (int frame = 0; frame < 6; ++frame) {
        QVERIFY(rig.side(32).level < 255);
        rig.sideSteps(1);
    }
    QCOMPARE(rig.side(32).level, 255);
    QCOMPARE(rig.side(0).level, 255);
    QCOMPARE(c.position, 31);
}

void tst_sideeffects::collisionOnAShortList()
{
    // Only 14 segments are on the list, while the collision still runs over LEDs 0..32.
    sideRig rig(14);
    rig.start("H318RGB", sideRecord(3, green, blue));
    const QColor untouched(0, 0, 0, 0);
    // First move marks 0 and 32; only 0 is on the list.
    rig.sideSteps(7);
    // LED 32 is lit but off the list: never stepped, never shown.
    QCOMPARE(rig.side(32).level, 255);
    // One frame after lighting, LED 0 has faded to level 248. Blending green over blue then gives
    // 255 * 248 / 256 = 247 and 255 * 7 / 256 = 6.
    QCOMPARE(rig.sideColor(0), lightEngineFixture::shown(ledRgb(0, 247, 6), 250, factor));
    // Moves 14 and 20 light 13 and 19 (position 13) and then 19 and 13.
    rig.sideSteps(13 * 6 - 1);
    QCOMPARE(rig.side(13).level, 255);
    QCOMPARE(rig.side(19).level, 255);
    rig.sideSteps(1);
    QCOMPARE(rig.sideColor(13), lightEngineFixture::shown(ledRgb(0, 247, 6), 250, factor));
    // Segments past the 14 on the list keep the untouched transparent colour.
    for (int i = 14; i < 49; ++i)
        QCOMPARE(rig.sideColor(i), untouched);
    // Pushes the engine's colours into the segment widgets, so widget 13 matches what sideColor
    // reports.
    rig.engine.onDviceUpdateAllSideLightColorUI();
    QCOMPARE(rig.segments[13]->getColor(), rig.sideColor(13));
}

void tst_sideeffects::firstFrame_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("full");
    QTest::addColumn<ledRgb>("fg");
    QTest::addColumn<ledRgb>("bg");
    QTest::addColumn<ledRgb>("colour");
    QTest::addColumn<int>("alpha");
    QTest::newRow("Static") << 0 << false << red << black << red << 250;
    QTest::newRow("Static, black foreground is transparent") << 0 << false << black << blue << black << 0;
    QTest::newRow("Neon single colour") << 4 << false << red << blue << ledRgb(0, 0, 253) << 180;
    QTest::newRow("Neon single colour, black background") << 4 << false << red << black << black << 1;
    QTest::newRow("Neon full colour") << 4 << true << red << black << ledRgb(255, 6, 0) << 250;
    QTest::newRow("Breath single colour") << 1 << false << ledRgb(0, 128, 255) << black << ledRgb(0, 126, 252)
                                          << 200;
    QTest::newRow("Breath, black over black") << 1 << false << black << black << black << 0;
    QTest::newRow("Wave full colour, no table") << 2 << true << red << black << black << 250;
    // Before the first move every collision LED is at level 0. With a blue background the level-0
    // blend gives 255 * 255 / 256 = 254 blue.
    QTest::newRow("Collision, nothing lit yet") << 3 << false << red << black << black << 0;
    QTest::newRow("Collision, background") << 3 << false << red << blue << ledRgb(0, 0, 254) << 250;
}

void tst_sideeffects::firstFrame()
{
    QFETCH(int, effect);
    QFETCH(bool, full);
    QFETCH(ledRgb, fg);
    QFETCH(ledRgb, bg);
    QFETCH(ledRgb, colour);
    QFETCH(int, alpha);
    // Twenty segments on a model with no table, so only the effect's own rule decides the colour.
    sideRig rig(20);
    rig.start("QL7730VRGB", sideRecord(effect, fg, bg, full));
    QCOMPARE(rig.engine.currentSideEffect(), effect);
    // The init shows the records, not yet visible.
    QCOMPARE(rig.segments[0]->getColor().alpha(), 0);
    rig.sideSteps(1);
    const QColor shown = lightEngineFixture::shown(colour, alpha, factor);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(rig.sideColor(i), shown);
    // Segment 20 is off the list and stays transparent black.
    QCOMPARE(rig.sideColor(20), QColor(0, 0, 0, 0));
    rig.engine.onDviceUpdateAllSideLightColorUI();
    QCOMPARE(rig.segments[19]->getColor(), shown);
}

void tst_sideeffects::breathSecondColour_data()
{
    QTest::addColumn<ledRgb>("bg");
    QTest::addColumn<ledRgb>("second");
    // With a black background, the colour after the hold is the foreground again.
    QTest::newRow("black background keeps the foreground") << black << green;
    QTest::newRow("background is the second colour") << blue << blue;
}

void tst_sideeffects::breathSecondColour()
{
    QFETCH(ledRgb, bg);
    QFETCH(ledRgb, second);
    sideRig rig;
    rig.start("VR43RGB", sideRecord(1, green, bg));
    const colorCycleState &cycle = rig.engine.state().cycle;
    // After 127 frames segment 0 is at level 1. The 128th frame takes it to 0 and begins the hold.
    rig.sideSteps(127);
    QCOMPARE(rig.side(0).level, 1);
    QVERIFY(!cycle.holding());
    rig.sideSteps(1);
    QVERIFY(cycle.holding());
    QCOMPARE(rig.side(0).level, 0);
    // Segments after the one that began the hold keep their colour.
    QCOMPARE(rig.side(1).level, 1);
    // The hold lasts seven frames: after six the colour is still the old one.
    rig.sideSteps(6);
    QCOMPARE(rgbOf(rig.side(0)), green);
    rig.sideSteps(1);
    QVERIFY(!cycle.holding());
    QCOMPARE(cycle.index, 1);
    // When the hold ends, every segment, down to the last one (48), takes the next colour at level
    // 0 and rising.
    for (int i : {0, 1, 48}) {
        QCOMPARE(rgbOf(rig.side(i)), second);
        QCOMPARE(rig.side(i).level, 0);
        QCOMPARE(rig.side(i).phase, 1);
    }
}

void tst_sideeffects::keyAndSideBreathShareOneList()
{
    sideRig rig;
    // The keyboard gets its own breath record with a blue background, while the side record has a
    // yellow one.
    rig.engine.setKeyboardColorInfo(lightEngineFixture::record(1, red, blue));
    rig.start("VR43RGB", sideRecord(1, green, yellow));
    const colorCycleState &cycle = rig.engine.state().cycle;
    // One frame runs the key step before the side step, so the keys reach the end of the fall
    // first and start the hold.
    auto frame = [&rig] {
        rig.engine.onDviceUpdateAllKeyColor();
        rig.engine.onDviceUpdateAllSideLightColor();
    };
    for (int i = 0; i < 128; ++i)
        frame();
    // The keys began the hold; both steps count it, so it ends after four
    // frames instead of seven, and the list advances once.
    QVERIFY(cycle.holding());
    QCOMPARE(cycle.holdCounter, 1);
    frame();
    frame();
    QCOMPARE(rgbOf(rig.side(0)), green);
    frame();
    QVERIFY(!cycle.holding());
    QCOMPARE(cycle.index, 1);
    // Though the key record holds blue, the side takes its own record's background as the next
    // colour.
    QCOMPARE(rgbOf(rig.side(0)), yellow);
    QCOMPARE(rig.side(0).level, 0);
}

void tst_sideeffects::unknownEffectKeepsColours()
{
    // Numbers with no effect, negative and out-of-range ones included, all give the same
    // transparent-ish black on every listed segment.
    for (int effect : {5, 9, -1, 255}) {
        sideRig rig(10);
        rig.start("VR43RGB", sideRecord(effect, red, blue));
        rig.sideSteps(5);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(rig.sideColor(i), QColor(0, 0, 0, 180));
        QCOMPARE(rig.sideColor(10), QColor(0, 0, 0, 0));
    }
}

// Creates the application object and runs every private slot of tst_sideeffects in declaration
// order.
QTEST_MAIN(tst_sideeffects)
#include "tst_sideeffects.moc"
