// The keyboard engine's records, dispatch, key-press entry and the Static,
// Custom, Breath and Neon frames.
#include "lightEngineFixture.h"

#include "lighting/ledColorTable.h"
#include "lighting/ledLevelFunctions.h"
#include "lighting/lightEffectFamily.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

#include <QtTest>

// Registered so ledRgb can be a column type in the QTest data tables below.
Q_DECLARE_METATYPE(ledRgb)

namespace {

// Counts what the engine asks of a family.
class countingFamily : public lightEffectFamily
{
public:
    // Registers each id with an init and a step callback that only count calls, so a test can see
    // how often the engine starts or steps the family.
    explicit countingFamily(const QList<int> &ids)
    {
        for (int id : ids)
            addEffect(id, [this] { ++inits; }, [this] { ++steps; });
    }
    // Number of times the engine initialised any of the registered ids.
    int inits = 0;
    // Number of frames the engine stepped any of the registered ids.
    int steps = 0;
};

const ledRgb red(255, 0, 0);

} // namespace

class tst_lightengine : public QObject
{
    Q_OBJECT
private slots:
    void recordBlanksKeysUnlessCustom_data();
    void recordBlanksKeysUnlessCustom();
    void recordStartsThreadsAndIntervals();
    void sideRecordWaitsForKeySetter();
    void stopAllThreadStopsEverything();
    void startAfterStopIsNotLost();
    void pressWithStepStoppedStoresNothing();
    void offGridPressIgnored_data();
    void offGridPressIgnored();
    void reactivePress_data();
    void reactivePress();
    void crossPressLightsRowAndColumn();
    void rippleQueueTakesTwentyPresses();
    void keyCountAndSnakeLength_data();
    void keyCountAndSnakeLength();
    void chipName_data();
    void chipName();
    void sideListCutTo49();
    void refreshPaintsOnlyChangedCaps();
    void deletedCapsAreNotTouched();
    void unknownEffectRunsNothing();
    void staticFrame_data();
    void staticFrame();
    void customFrame();
    void breathFallHoldAndNextColour_data();
    void breathFallHoldAndNextColour();
    void breathFullColourWalksPalette();
    void neonFullColourHueSixths();
    void neonSingleColourRiseFallAndHold();
    void directionSixAnimatesAsZero();
};

void tst_lightengine::recordBlanksKeysUnlessCustom_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("blanked");
    QTest::newRow("unused id 13") << 13 << true;
    // An id outside the catalogue is blanked the same way as the unused id 13. Only the custom id
    // keeps the caps' colours.
    QTest::newRow("id outside the catalogue") << 250 << true;
    QTest::newRow("custom") << 10 << false;
}

void tst_lightengine::recordBlanksKeysUnlessCustom()
{
    QFETCH(int, type);
    QFETCH(bool, blanked);
    lightEngineFixture f(true);
    f.cap(2, 3)->setLightColor(QColor(10, 20, 30));
    // Both the cap and the engine's colour are given marked values, so the test can see whether
    // either survives the new record.
    f.engine.state().keyColor[2][3] = QColor(1, 2, 3);
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(type, red));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c) {
            if (blanked) {
                // Every cap and every engine colour becomes black at alpha 250.
                QCOMPARE(f.cap(r, c)->getLightColor(), QColor(0, 0, 0, 250));
                QCOMPARE(f.keyColor(r, c), QColor(0, 0, 0, 250));
            }
        }
    if (!blanked) {
        QCOMPARE(f.cap(2, 3)->getLightColor(), QColor(10, 20, 30));
        // Nor does it keep what the effect before it left: its start shows
        // the caps' colours, a dark cap transparent, as its steps do.
        QCOMPARE(f.keyColor(2, 3), lightEngineFixture::shown(ledRgb(10, 20, 30), 180, 100));
        QCOMPARE(f.keyColor(2, 4), lightEngineFixture::shown(ledRgb(), 0, 100));
        // Custom takes the caps' colours into the records.
        QCOMPARE(f.key(2, 3).colour(), ledRgb(10, 20, 30));
        QCOMPARE(f.key(2, 3).level, 255);
    }
    // The engine reports the requested id as current even when that id runs nothing.
    QCOMPARE(f.engine.currentKeyEffect(), type);
}

void tst_lightengine::recordStartsThreadsAndIntervals()
{
    lightEngineFixture f;
    QVERIFY(!f.engine.isKeyStepRunning());
    // Before any record there is no key step running, and the interval defaults to 15 ms.
    QCOMPARE(f.engine.keyStepIntervalMs(), 15);
    // The first argument is the keyboard speed maximum and the third is the side speed maximum.
    // Changing only the first changes the key interval below.
    f.engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 3, 4);
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(0, red, ledRgb(), false, 0, 4, 2));
    QVERIFY(f.engine.isKeyStepRunning());
    QVERIFY(f.engine.isSideStepRunning());
    QVERIFY(f.engine.isRefreshRunning());
    // A record starts the key step, the side step and the refresh. The send thread starts only
    // through startSendLightThread.
    QVERIFY(!f.engine.isSendRunning());
    QCOMPARE(f.engine.keyStepIntervalMs(), 19);
    colorInfoData side = lightEngineFixture::record(0, red, ledRgb(), false, 0, 4, 2);
    side.ledKeyboardOrSide = 1;
    f.engine.setSideColorInfo(side);
    QCOMPARE(f.engine.sideStepIntervalMs(), 24); // side speedMax 3: the 10-level table
    f.engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(9, 4, 4, 4);
    f.engine.updateKeyboardColorInfo(lightEngineFixture::record(0, red, ledRgb(), false, 0, 4, 2));
    // The same speed, 2, gives 19 ms under a maximum of 4 and 24 ms under a maximum of 9.
    QCOMPARE(f.engine.keyStepIntervalMs(), 24);
    f.engine.updateKeyboardColorInfo(lightEngineFixture::record(0, red, ledRgb(), false, 0, 4, 40));
    // A speed of 40 is taken to 8 ms.
    QCOMPARE(f.engine.keyStepIntervalMs(), 8);
}

void tst_lightengine::sideRecordWaitsForKeySetter()
{
    lightEngineFixture f;
    auto *family = new countingFamily({0});
    // The counting family handles side effect 0, so the test can count the side inits and steps.
    f.engine.addSideEffects(family);
    sideLightButtonCustom segment;
    f.engine.setSideLightStatus(true);
    f.lights.setSideLightButtonList({&segment});
    colorInfoData side = lightEngineFixture::record(0, red);
    side.ledKeyboardOrSide = 1;
    f.engine.setSideColorInfo(side);
    QCOMPARE(family->inits, 1);
    // The side init shows black at alpha 180 on both the segment and the engine's side colour.
    QCOMPARE(segment.getColor(), QColor(0, 0, 0, 180));
    QCOMPARE(f.engine.state().sideColor[0], QColor(0, 0, 0, 180));
    QVERIFY(!f.engine.isSideStepRunning());
    f.engine.onDviceUpdateAllSideLightColor();
    // Until a keyboard record has been set, a manual side update steps nothing.
    QCOMPARE(family->steps, 0);
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(0, red));
    f.engine.onDviceUpdateAllSideLightColor();
    QCOMPARE(family->steps, 1);
    // Without a side light nothing steps.
    f.engine.setSideLightStatus(false);
    f.engine.onDviceUpdateAllSideLightColor();
    QCOMPARE(family->steps, 1);
}

void tst_lightengine::stopAllThreadStopsEverything()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(0, red));
    f.engine.startSendLightThread(true);
    QVERIFY(f.engine.isSendRunning());
    f.engine.stopAllThread();
    QVERIFY(!f.engine.isKeyStepRunning());
    QVERIFY(!f.engine.isSideStepRunning());
    QVERIFY(!f.engine.isRefreshRunning());
    QVERIFY(!f.engine.isSendRunning());
    // A stopped key step runs no frame.
    f.engine.state().keyColor[0][0] = QColor(1, 2, 3);
    f.engine.onDviceUpdateAllKeyColor();
    QCOMPARE(f.keyColor(0, 0), QColor(1, 2, 3));
}

void tst_lightengine::startAfterStopIsNotLost()
{
    // A stop followed at once by a start (the thread still in its last
    // sleep) must leave frames coming.
    lightDealMain engine;
    // A real engine without the fixture is used, so its own threads and timers run.
    engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyboardColorInfo(lightEngineFixture::record(0, red, ledRgb(), false, 0, 4, 4));
    QTest::qWait(40);
    // Five quick stop/start pairs, with waits of 0, 3, 6, 9 and 12 ms between them.
    for (int i = 0; i < 5; ++i) {
        engine.stopAllThread();
        engine.setKeyboardColorInfo(lightEngineFixture::record(0, red, ledRgb(), false, 0, 4, 4));
        QTest::qWait(i * 3);
    }
    // Invalidating the colour lets QTRY wait, for up to 5 s, until some frame writes it again.
    engine.state().keyColor[0][0] = QColor();
    QTRY_VERIFY_WITH_TIMEOUT(engine.state().keyColor[0][0].isValid(), 5000);
    // The threads are stopped again before the engine goes out of scope.
    engine.stopAllThread();
}

void tst_lightengine::pressWithStepStoppedStoresNothing()
{
    lightEngineFixture f;
    f.engine.triggerKeyPressLight(2, 3);
    // With no effect set, a press is not stored and the pressed position stays at -10.
    QCOMPARE(f.engine.state().pressedRow, -10);
    QCOMPARE(f.engine.state().pressedColumn, -10);
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(6, red));
    f.engine.stopAllThread();
    f.engine.triggerKeyPressLight(2, 3);
    QCOMPARE(f.engine.state().pressedRow, -10);
    // After a stop, the press neither stores a position nor lights the key.
    QCOMPARE(f.key(2, 3).level, 0);
}

void tst_lightengine::offGridPressIgnored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("row -1") << -1 << 0;
    // The grid is 6 rows by 22 columns, so each of these falls just outside it.
    QTest::newRow("row 6") << 6 << 0;
    QTest::newRow("column 22") << 0 << 22;
    QTest::newRow("column -1") << 5 << -1;
}

void tst_lightengine::offGridPressIgnored()
{
    QFETCH(int, row);
    QFETCH(int, column);
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(8, red));
    const int freeBefore = f.engine.state().ripples.freeSlots;
    f.engine.triggerKeyPressLight(row, column);
    QCOMPARE(f.engine.state().pressedRow, -10);
    // An off-grid press takes no ripple slot.
    QCOMPARE(f.engine.state().ripples.freeSlots, freeBefore);
}

void tst_lightengine::reactivePress_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<ledRgb>("colour");
    QTest::addColumn<int>("phase");
    QTest::newRow("single colour") << false << ledRgb(0, 0, 255) << 2;
    // Full colour ignores the blue record and lights the key (255, 127, 0), rising. Single colour
    // keeps blue and falls.
    QTest::newRow("full colour") << true << ledRgb(255, 127, 0) << 1;
}

void tst_lightengine::reactivePress()
{
    QFETCH(bool, full);
    QFETCH(ledRgb, colour);
    QFETCH(int, phase);
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(6, ledRgb(0, 0, 255), ledRgb(), full));
    f.engine.triggerKeyPressLight(3, 7);
    QCOMPARE(f.engine.state().pressedRow, 3);
    QCOMPARE(f.engine.state().pressedColumn, 7);
    QCOMPARE(f.key(3, 7).colour(), colour);
    QCOMPARE(f.key(3, 7).level, 255);
    QCOMPARE(f.key(3, 7).phase, phase);
    QCOMPARE(f.key(3, 7).counter, 9);
    // Only the pressed key changes; its neighbour stays at 0.
    QCOMPARE(f.key(3, 8).level, 0);
}

void tst_lightengine::crossPressLightsRowAndColumn()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(11, ledRgb(0, 255, 0)));
    // A counter set before the press shows whether the press overwrites it.
    f.engine.state().key[2][5].counter = 4;
    f.engine.triggerKeyPressLight(2, 5);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c) {
            const bool lit = r == 2 || c == 5;
            // Exactly row 2 and column 5 light at 255; every other key stays at 0.
            QCOMPARE(f.key(r, c).level, lit ? 255 : 0);
            if (lit) {
                QCOMPARE(f.key(r, c).phase, 2);
                QCOMPARE(f.key(r, c).colour(), ledRgb(0, 255, 0));
            }
        }
    QCOMPARE(f.key(2, 5).counter, 4); // single colour keeps the counter
}

void tst_lightengine::rippleQueueTakesTwentyPresses()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(8, red, ledRgb(), false, 1));
    const rippleQueue &q = f.engine.state().ripples;
    // Press i lands at row i % 6, column i, and the slots fill from 19 downward: press 0 takes
    // slot 19 and press 19 takes slot 0.
    for (int i = 0; i < 20; ++i)
        f.engine.triggerKeyPressLight(i % 6, i);
    QCOMPARE(q.freeSlots, 0);
    for (int s = 0; s < 20; ++s) {
        const int press = 19 - s; // the first press takes slot 19
        QCOMPARE(int(q.column[s]), press);
        QCOMPARE(int(q.row[s]), press % 6);
        QCOMPARE(int(q.order[s]), s);
        // Direction 1 gives the radius max(column, 21 − column). Press 3 gets max(3, 18) = 18.
        QCOMPARE(int(q.radius[s]), std::max(press, 21 - press)); // odd direction
        QVERIFY(q.colourIndex[s] < 7);
    }
    // With no slot free, a 21st press leaves slot 0 still holding press 19: row 1, column 19.
    f.engine.triggerKeyPressLight(5, 21);
    QCOMPARE(int(q.column[0]), 19);
    QCOMPARE(int(q.row[0]), 1);
}

void tst_lightengine::keyCountAndSnakeLength_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("snake");
    QTest::newRow("61") << 104 << 61 << 74;
    QTest::newRow("84") << 104 << 84 << 95;
    QTest::newRow("87") << 104 << 87 << 107;
    QTest::newRow("98") << 104 << 98 << 113;
    QTest::newRow("108") << 61 << 108 << 131;
    // Key counts 70 and 34 leave the snake length of the previous count unchanged, while keyCount
    // still reports the new value.
    QTest::newRow("70 keeps 61's") << 61 << 70 << 74;
    QTest::newRow("34 keeps 98's") << 98 << 34 << 113;
}

void tst_lightengine::keyCountAndSnakeLength()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, snake);
    lightDealMain engine;
    // A fresh engine starts at 131, the same length that 108 keys give.
    QCOMPARE(engine.snakeLength(), 131);
    engine.setKeyCount(first);
    engine.setKeyCount(second);
    QCOMPARE(engine.keyCount(), second);
    QCOMPARE(engine.snakeLength(), snake);
}

void tst_lightengine::chipName_data()
{
    QTest::addColumn<QString>("chip");
    QTest::addColumn<bool>("m252");
    QTest::newRow("upper") << "M252" << true;
    // M252 is detected anywhere in the name and in either case. Any other name, the empty one
    // included, clears the flag set by the earlier call.
    QTest::newRow("lower inside") << "xm252kb" << true;
    QTest::newRow("other") << "NUC121" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_lightengine::chipName()
{
    QFETCH(QString, chip);
    QFETCH(bool, m252);
    lightDealMain engine;
    engine.setChipName("M252");
    engine.setChipName(chip);
    QCOMPARE(engine.isM252(), m252);
}

void tst_lightengine::sideListCutTo49()
{
    keyCapLightView lights;
    lightDealMain engine;
    engine.setView(&lights);
    // The unique_ptrs own all 60 segments for the whole test, including the 11 that the view
    // drops.
    std::vector<std::unique_ptr<sideLightButtonCustom>> segments;
    QList<sideLightButtonCustom *> list;
    for (int i = 0; i < 60; ++i) {
        segments.emplace_back(new sideLightButtonCustom);
        list.append(segments.back().get());
    }
    lights.setSideLightButtonList(list);
    QCOMPARE(lights.sideLightButtonList().size(), 49);
    engine.setSideLightStatus(true);
    colorInfoData side = lightEngineFixture::record(0, red);
    engine.setSideColorInfo(side);
    // The side Static init shows its record, not yet visible, on every kept segment.
    QCOMPARE(segments[48]->getColor(), QColor(255, 0, 0, 0));
    // Segment 49, the first one dropped, shows neither the side init colour nor the record: the
    // engine never painted it.
    QVERIFY(segments[49]->getColor() != QColor(0, 0, 0, 180));
    QVERIFY(segments[49]->getColor() != QColor(255, 0, 0, 0));
}

void tst_lightengine::refreshPaintsOnlyChangedCaps()
{
    lightEngineFixture f(true);
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(0, red));
    f.steps(1);
    f.engine.onDviceUpdateAllKeyColorUI();
    QCOMPARE(f.cap(4, 4)->getLightColor(), f.keyColor(4, 4));
    // The cap takes its colour only through the refresh.
    f.engine.state().keyColor[4][4] = QColor(9, 9, 9);
    // Writing the engine's colour alone does not change the cap.
    QVERIFY(f.cap(4, 4)->getLightColor() != QColor(9, 9, 9));
    f.engine.onDviceUpdateAllKeyColorUI();
    QCOMPARE(f.cap(4, 4)->getLightColor(), QColor(9, 9, 9));
    f.engine.setUiUpdateEnabled(false);
    f.engine.state().keyColor[4][4] = QColor(7, 7, 7);
    // With UI updates disabled, the refresh leaves the cap at its last colour.
    f.engine.onDviceUpdateAllKeyColorUI();
    QCOMPARE(f.cap(4, 4)->getLightColor(), QColor(9, 9, 9));
}

void tst_lightengine::deletedCapsAreNotTouched()
{
    lightEngineFixture f(true);
    // The first cap is destroyed while the engine is still attached to the view.
    f.caps[0].reset(); // the on-screen keyboard rebuilt under the engine
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(10, red));
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(0, red));
    f.steps(1);
    f.engine.onDviceUpdateAllKeyColorUI();
    // The effect switches and the refresh must skip the destroyed cap and still paint the others.
    QCOMPARE(f.cap(0, 1)->getLightColor(), f.keyColor(0, 1));
}

void tst_lightengine::unknownEffectRunsNothing()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(13, red));
    f.steps(3);
    // The blanking from the record stays through three frames, since no effect runs for id 13.
    QCOMPARE(f.keyColor(0, 0), QColor(0, 0, 0, 250));
    QCOMPARE(f.key(0, 0).level, 0);
}

void tst_lightengine::staticFrame_data()
{
    QTest::addColumn<ledRgb>("fg");
    QTest::addColumn<ledRgb>("bg");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("factor");
    // The factor falls by 32 per brightness step: 228 at 0, 164 at 2, 132 at 3 and 100 at 4.
    // Brightness 9 gives the same 100 as 4.
    QTest::newRow("full brightness") << ledRgb(255, 0, 0) << ledRgb() << 4 << 180 << 100;
    QTest::newRow("darkest") << ledRgb(200, 100, 50) << ledRgb() << 0 << 180 << 228;
    QTest::newRow("level 2 with background") << ledRgb(13, 250, 77) << ledRgb(0, 0, 9) << 2 << 180 << 164;
    // A black foreground is shown transparent even over a blue background.
    QTest::newRow("black foreground transparent") << ledRgb() << ledRgb(0, 0, 255) << 4 << 0 << 100;
    QTest::newRow("brightness above maximum") << ledRgb(255, 0, 0) << ledRgb() << 9 << 180 << 100;
}

void tst_lightengine::staticFrame()
{
    QFETCH(ledRgb, fg);
    QFETCH(ledRgb, bg);
    QFETCH(int, brightness);
    QFETCH(int, alpha);
    QFETCH(int, factor);
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(0, fg, bg, false, 0, brightness));
    // The init shows the records, already at the stored brightness: a frame
    // streamed before the first step must not flash at full light.
    QCOMPARE(f.keyColor(5, 21), lightEngineFixture::shown(fg, 255, factor));
    f.steps(2);
    // After the first frames every key shows the foreground at alpha 180, or 0 when it is black.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c)
            QCOMPARE(f.keyColor(r, c), lightEngineFixture::shown(fg, alpha, factor));
}

void tst_lightengine::customFrame()
{
    lightEngineFixture f(true);
    f.cap(1, 1)->setLightColor(QColor(0, 0, 0));
    f.cap(1, 2)->setLightColor(QColor(30, 60, 90));
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(10, red, ledRgb(), false, 0, 3));
    // The start already shows the layout at the stored brightness.
    QCOMPARE(f.keyColor(1, 1), lightEngineFixture::shown(ledRgb(), 0, 132));
    QCOMPARE(f.keyColor(1, 2), lightEngineFixture::shown(ledRgb(30, 60, 90), 180, 132));
    f.steps(1);
    QCOMPARE(f.keyColor(1, 1), lightEngineFixture::shown(ledRgb(), 0, 132));
    QCOMPARE(f.keyColor(1, 2), lightEngineFixture::shown(ledRgb(30, 60, 90), 180, 132));
    // A cap changed later reaches its record.
    f.cap(1, 1)->setLightColor(QColor(255, 255, 255));
    // updateCustomLightKeys carries only the listed caps into the records.
    f.engine.updateCustomLightKeys(keyCapLightView::customKeyLights({f.cap(1, 1)}));
    f.steps(1);
    QCOMPARE(f.keyColor(1, 1), lightEngineFixture::shown(ledRgb(255, 255, 255), 180, 132));
    // So does a reload of every cap.
    f.cap(1, 2)->setLightColor(QColor(0, 0, 0));
    // loadCustomLightFromKeys reads every cap again, so the darkened (1, 2) turns transparent.
    f.engine.loadCustomLightFromKeys();
    f.steps(1);
    QCOMPARE(f.keyColor(1, 2), lightEngineFixture::shown(ledRgb(), 0, 132));
}

void tst_lightengine::breathFallHoldAndNextColour_data()
{
    QTest::addColumn<ledRgb>("bg");
    QTest::addColumn<ledRgb>("next");
    QTest::newRow("no background: one colour") << ledRgb() << ledRgb(0, 128, 255);
    // With a background the breath alternates to it. Without one it comes back to the foreground.
    QTest::newRow("background: alternates") << ledRgb(255, 255, 0) << ledRgb(255, 255, 0);
}

void tst_lightengine::breathFallHoldAndNextColour()
{
    QFETCH(ledRgb, bg);
    QFETCH(ledRgb, next);
    using ledLevelFunctions::blend;
    const ledRgb fg(0, 128, 255);
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(1, fg, bg, false, 0, 3));
    f.steps(1);
    // From 255 the level falls by 2 each frame, so after one frame it is 253.
    QCOMPARE(f.key(3, 3).level, 253);
    QCOMPARE(f.keyColor(3, 3), lightEngineFixture::shown(blend(fg, ledRgb(), 253), 200, 132));
    f.steps(126);
    // After 127 more frames the level is 255 − 2 × 127 = 1.
    QCOMPARE(f.key(5, 21).level, 1);
    // At level 1 the colour rounds to black, which is transparent without a background.
    QCOMPARE(f.keyColor(5, 21), lightEngineFixture::shown(blend(fg, ledRgb(), 1), bg.isBlack() ? 0 : 1, 132));
    // Frame 128: the first key reaches the bottom and the hold starts; the
    // rest of the frame is not visited.
    f.steps(1);
    QCOMPARE(f.key(0, 0).level, 0);
    QCOMPARE(f.key(0, 0).phase, 1);
    // Frame 128: (0, 0) hits 0 and turns rising, and the hold starts. (0, 1) still shows 1 because
    // the frame stopped at the first key.
    QCOMPARE(f.key(0, 1).level, 1);
    QVERIFY(f.engine.state().cycle.holding());
    const QColor firstKey = f.keyColor(0, 0);
    QCOMPARE(firstKey.alpha(), 0);
    // Six frames of hold change nothing; the seventh brings the next colour.
    f.steps(6);
    QCOMPARE(f.key(0, 1).level, 1);
    QCOMPARE(f.keyColor(0, 0), firstKey);
    f.steps(1);
    QVERIFY(!f.engine.state().cycle.holding());
    // The seventh frame of hold loads the next colour, at level 0 and rising, and the next frame
    // raises it to 2.
    QCOMPARE(f.key(4, 4).colour(), next);
    QCOMPARE(f.key(4, 4).level, 0);
    QCOMPARE(f.key(4, 4).phase, 1);
    f.steps(1);
    QCOMPARE(f.key(4, 4).level, 2);
}

void tst_lightengine::breathFullColourWalksPalette()
{
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(1, red, ledRgb(), true));
    QList<ledRgb> seen{f.key(0, 0).colour()};
    // Each colour: 128 falling frames and 7 of hold, then 128 rising and 128
    // falling (with the edge frames) before the next hold.
    for (int frame = 0; frame < 2400 && seen.size() < 9; ++frame) {
        f.steps(1);
        if (f.key(0, 0).colour() != seen.last())
            seen.append(f.key(0, 0).colour());
    }
    // The seven colours repeat, so red and yellow appear again after white.
    const QList<ledRgb> expected = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255},
                                    {255, 0, 255}, {255, 255, 255}, {255, 0, 0}, {255, 255, 0}};
    QCOMPARE(seen, expected);
}

void tst_lightengine::neonFullColourHueSixths()
{
    lightEngineFixture f;
    // Brightness 1 gives factor 196. The full-colour walk ignores the foreground and starts at
    // red.
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(3, ledRgb(1, 2, 3), ledRgb(), true, 0, 1));
    QCOMPARE(f.key(0, 0).colour(), ledRgb(255, 0, 0));
    f.steps(42);
    // Green rises 6 per frame, so 42 frames give 252.
    QCOMPARE(f.key(0, 0).colour(), ledRgb(255, 252, 0));
    f.steps(1);
    // The 43rd frame reaches yellow, so each sixth of the hue circle takes 43 frames.
    QCOMPARE(f.key(2, 9).colour(), ledRgb(255, 255, 0));
    QCOMPARE(f.keyColor(2, 9), lightEngineFixture::shown(ledRgb(255, 255, 0), 180, 196));
    f.steps(43);
    QCOMPARE(f.key(5, 21).colour(), ledRgb(0, 255, 0));
    f.steps(43 * 4);
    // Four more sixths after green complete the circle: 6 × 43 = 258 frames back to red.
    QCOMPARE(f.key(5, 21).colour(), ledRgb(255, 0, 0));
}

void tst_lightengine::neonSingleColourRiseFallAndHold()
{
    using ledLevelFunctions::blend;
    const ledRgb fg(255, 0, 0);
    lightEngineFixture f;
    f.engine.setKeyboardColorInfo(lightEngineFixture::record(3, fg));
    auto levels = [&f] {
        QSet<int> s;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 22; ++c)
                s.insert(f.key(r, c).level);
        return s;
    };
    // The level rises 1 per frame from 0, so 255 frames bring every key to full at once.
    f.steps(255);
    QCOMPARE(levels(), QSet<int>{255});
    QCOMPARE(f.keyColor(0, 0), lightEngineFixture::shown(blend(fg, ledRgb(), 255), 200, 100));
    f.steps(1);
    // Frame 256 turns every key to falling.
    QCOMPARE(f.key(0, 0).phase, 2);
    f.steps(255);
    QCOMPARE(levels(), QSet<int>{0});
    QCOMPARE(f.keyColor(0, 0).alpha(), 0);
    f.steps(7);
    // 256 + 255 + 7 = frame 518: the board has been at 0 and held.
    QCOMPARE(levels(), QSet<int>{0}); // frame 518: still held
    f.steps(1);
    QCOMPARE(levels(), QSet<int>{1}); // frame 519: all rise together
}

void tst_lightengine::directionSixAnimatesAsZero()
{
    lightEngineFixture a;
    lightEngineFixture b;
    a.engine.setKeyboardColorInfo(lightEngineFixture::record(3, red, ledRgb(), true, 0));
    b.engine.setKeyboardColorInfo(lightEngineFixture::record(3, red, ledRgb(), true, 6));
    // A direction of 6 is stored as 0, and 20 frames under each give the same shown colour.
    QCOMPARE(b.engine.state().keyRecord.ledDirection, 0);
    a.steps(20);
    b.steps(20);
    QCOMPARE(a.keyColor(3, 3), b.keyColor(3, 3));
}

// QTEST_MAIN supplies main() and runs every slot. The moc include is needed for the Q_OBJECT class
// defined in this file.
QTEST_MAIN(tst_lightengine)
#include "tst_lightengine.moc"
