/*
 * Tests the mouse lighting engine's ring, scroll and logo zones by driving it frame by frame and
 * reading its state. MouseRig connects the engine to a dot view, fed either with the MQ70 page's
 * 18 dots or with a list the test builds, sets every speed and brightness maximum to 4, and stops
 * the engine's threads when it is destroyed. Each test gives a zone its record through a setter,
 * which also sets the starting records. It then calls the zone's update slot directly and compares
 * record levels, phases, counters and colours, and the shown colours, against values built with
 * factorOf and shown.
 */
#include "device/DDeviceKeyboardLink.h"
#include "lighting/lightEngineFixture.h"
#include "lighting/ledColorTable.h"
#include "lighting/mouseAroundEffects.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouseDotLightView.h"

#include <QtTest>

#include <memory>
#include <vector>

// Lets ledRgb serve as a QTest data column and be read back with QFETCH in the data-driven tests.
Q_DECLARE_METATYPE(ledRgb)

namespace {
const ledRgb red(255, 0, 0);
const ledRgb blue(0, 0, 255);
const ledRgb black;
// Zone ids as the engine state numbers them. Data rows use them to pick which setter gets the
// tested record and which shown colour is compared.
constexpr int around = mouseLightEngineState::Around;
constexpr int scroll = mouseLightEngineState::Scroll;
constexpr int logo = mouseLightEngineState::Logo;

// Brightness b of five levels (maxima 4) darkens by (4 - b) x 32 + 100.
int factorOf(int brightness)
{
    // Brightness 4 gives 100, 3 gives 132, 2 gives 164, 1 gives 196 and 0 gives 228.
    return (4 - brightness) * 32 + 100;
}

// Defaults to single colour, direction 0 and brightness 3, so most expectations darken by
// factorOf(3), which is 132.
colorInfoData zoneRecord(int type, const ledRgb &fg, const ledRgb &bg = ledRgb(), bool full = false,
                         int direction = 0, int brightness = 3)
{
    return lightEngineFixture::record(type, fg, bg, full, direction, brightness);
}

// Builds the QColor the engine is expected to show for a record colour at a given alpha and
// darkening factor.
QColor shown(const ledRgb &c, int alpha, int factor)
{
    return lightEngineFixture::shown(c, alpha, factor);
}

// The engine with the shipped mouse's dots (LEDs 0..7 valid, 8..17 slots
// without an LED), or with dotCount dots of the test's own, the first
// validCount of them valid.
struct MouseRig
{
    // Only the default constructor sets this, so tests that read page must build the rig that way.
    std::unique_ptr<DMouseLightPage> page;
    // Declared before lights and engine, so the buttons whose raw pointers the view holds are
    // destroyed after both.
    std::vector<std::unique_ptr<mouseLightButtonCustom>> ownDots;
    mouseDotLightView lights;
    mouseLightDealMain engine;

    explicit MouseRig(int validCount = -1, int dotCount = 18)
    {
        engine.setView(&lights);
        if (validCount < 0) {
            page = std::make_unique<DMouseLightPage>("MQ70");
            page->loadMouseInfo("MQ70");
            lights.setLedButtonList(page->getLedButtonList());
        } else {
            QList<mouseLightButtonCustom *> dots;
            for (int i = 0; i < dotCount; ++i) {
                ownDots.emplace_back(new mouseLightButtonCustom);
                // Indexes start at 1. The first validCount dots are valid, and the rest are slots
                // without an LED.
                ownDots.back()->setIndexAndValidStatus(i + 1, i < validCount ? 1 : 0);
                dots.append(ownDots.back().get());
            }
            lights.setLedButtonList(dots);
        }
        // All six maxima are 4, so brightness runs from 0 to 4, as factorOf assumes.
        engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
    }
    // Stops the engine's threads before its members are destroyed.
    ~MouseRig() { engine.stopAllThread(); }

    const keyLedData &led(int i) const { return engine.state().records[i]; }
    QColor ledColor(int i) const { return engine.state().ledColor[i]; }
    void aroundSteps(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.onDviceUpdateMouseAroundColor();
    }
    // Reads the level of the first count records, whether their dots are valid or not.
    QList<int> levels(int count = 18) const
    {
        QList<int> list;
        for (int i = 0; i < count; ++i)
            list << led(i).level;
        return list;
    }
};
} // namespace

class tst_mousezones : public QObject
{
    Q_OBJECT
private slots:
    void waveSingleColourStart_data();
    void waveSingleColourStart();
    void waveFullColourStart_data();
    void waveFullColourStart();
    void waveWithMoreValidDotsThanTheRing();
    void speedRespondClicks_data();
    void speedRespondClicks();
    void speedRespondTailFades();
    void twinkle_data();
    void twinkle();
    void snackHeadMoves_data();
    void snackHeadMoves();
    void dpiZonesFollowThePress();
    void dpiStageOutsideTheListIsBlack();
    void scrollAndLogoBreathUseTheirOwnBrightness();
    void aroundBreathWalksSevenColours();
    void firstFrame_data();
    void firstFrame();
    void startAtStoredBrightness_data();
    void startAtStoredBrightness();
    void unknownIdsKeepColours();
    void buttonEventsFromTheLinkTakeEffect();
    void shortDotListIsBounded();
};

void tst_mousezones::waveSingleColourStart_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QList<int>>("phases");
    // Right steps down by 35 from 245 to 35 and ends at 10, and left is its mirror. Directions 6
    // and 7 must match right and left, while up leaves every level at 0.
    const QList<int> right{245, 210, 175, 140, 105, 70, 35, 10};
    const QList<int> left{10, 45, 80, 115, 150, 185, 220, 245};
    QTest::newRow("right") << 0 << right << QList<int>{1, 1, 1, 1, 1, 1, 2, 2};
    QTest::newRow("clockwise as right") << 6 << right << QList<int>{1, 1, 1, 1, 1, 1, 2, 2};
    QTest::newRow("left") << 1 << left << QList<int>{2, 2, 2, 2, 2, 2, 1, 1};
    QTest::newRow("anticlockwise as left") << 7 << left << QList<int>{2, 2, 2, 2, 2, 2, 1, 1};
    QTest::newRow("up") << 2 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
}

void tst_mousezones::waveSingleColourStart()
{
    QFETCH(int, direction);
    QFETCH(QList<int>, levels);
    QFETCH(QList<int>, phases);
    MouseRig rig;
    rig.engine.setAroundColorInfo(zoneRecord(2, red, blue, false, direction));
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(rig.led(i).level, levels[i]);
        QCOMPARE(rig.led(i).phase, phases[i]);
        const int l = levels[i];
        // Single-colour Wave blends the two colours by level. At level 245, red is 255 x 245 / 256
        // = 244 and blue is 255 x 10 / 256 = 9.
        QCOMPARE(rig.led(i).colour(), ledRgb(255 * l / 256, 0, 255 * (255 - l) / 256));
    }
    // Slots without an LED: level 0 and the phase of the dot before.
    for (int i = 8; i < 18; ++i) {
        QCOMPARE(rig.led(i).level, 0);
        QCOMPARE(rig.led(i).phase, phases[7]);
    }
    // The init shows the records half transparent, at the zone's brightness.
    QCOMPARE(rig.ledColor(0), shown(rig.led(0).colour(), 180, factorOf(3)));
}

void tst_mousezones::waveFullColourStart_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("ring");
    QTest::newRow("right") << 0 << true;
    QTest::newRow("left") << 1 << true;
    QTest::newRow("up") << 2 << false;
    QTest::newRow("gather") << 5 << false;
}

void tst_mousezones::waveFullColourStart()
{
    QFETCH(int, direction);
    QFETCH(bool, ring);
    MouseRig rig;
    rig.engine.setAroundColorInfo(zoneRecord(2, red, black, true, direction));
    for (int i = 0; i < 18; ++i) {
        // Only right and left give the ring palette, and only to the eight real LEDs. Every record
        // starts at level 255 and phase 1.
        const ledRgb expected = ring && i < 8 ? ledColorTable::mouseRingPalette.at(i) : black;
        QCOMPARE(rig.led(i).colour(), expected);
        QCOMPARE(rig.led(i).level, 255);
        QCOMPARE(rig.led(i).phase, 1);
    }
    rig.aroundSteps(1);
    if (!ring) {
        for (int i = 0; i < 18; ++i)
            QCOMPARE(rig.ledColor(i), shown(black, 250, factorOf(3)));
    } else {
        // (255, 0, 0) moves toward magenta by 9.
        QCOMPARE(rig.ledColor(0), shown(ledRgb(255, 0, 9), 250, factorOf(3)));
    }
}

void tst_mousezones::waveWithMoreValidDotsThanTheRing()
{
    // With twelve valid dots, levels and ring colours still stop at the eighth record, and
    // mouseWaveLevels gives 0 for both 8 and -1.
    MouseRig right(12);
    right.engine.setAroundColorInfo(zoneRecord(2, red, blue, false, 0));
    QCOMPARE(right.levels(12), (QList<int>{245, 210, 175, 140, 105, 70, 35, 10, 0, 0, 0, 0}));
    MouseRig left(12);
    left.engine.setAroundColorInfo(zoneRecord(2, red, blue, false, 1));
    QCOMPARE(left.levels(12), (QList<int>{10, 45, 80, 115, 150, 185, 220, 245, 0, 0, 0, 0}));
    MouseRig full(12);
    full.engine.setAroundColorInfo(zoneRecord(2, red, blue, true, 0));
    QCOMPARE(full.led(7).colour(), ledColorTable::mouseRingPalette.at(7));
    for (int i = 8; i < 12; ++i)
        QCOMPARE(full.led(i).colour(), black);
    QCOMPARE(mouseAroundEffects::mouseWaveLevels(8), 0);
    QCOMPARE(mouseAroundEffects::mouseWaveLevels(-1), 0);
}

void tst_mousezones::speedRespondClicks_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("order");
    // Right and clockwise light the ring from LED 7 downward; left and anticlockwise light it from
    // LED 0 upward.
    const QList<int> fromSeven{7, 6, 5, 4, 3, 2, 1, 0};
    const QList<int> fromZero{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("right") << 0 << fromSeven;
    QTest::newRow("clockwise") << 6 << fromSeven;
    QTest::newRow("left") << 1 << fromZero;
    QTest::newRow("anticlockwise as left") << 7 << fromZero;
}

void tst_mousezones::speedRespondClicks()
{
    QFETCH(int, direction);
    QFETCH(QList<int>, order);
    MouseRig rig;
    rig.engine.setAroundColorInfo(zoneRecord(8, red, black, true, direction));
    // Four quick clicks, each press and each release counting.
    for (int event = 0; event < 8; ++event) {
        rig.engine.triggerClickLight();
        // After event k, the first k + 1 LEDs in that order are full and the rest are off.
        QCOMPARE(rig.engine.state().speedRespondLength, event + 1);
        for (int j = 0; j < 8; ++j)
            QCOMPARE(rig.led(order[j]).level, j <= event ? 255 : 0);
    }
    // A ninth event leaves the length at its cap of 8.
    rig.engine.triggerClickLight();
    QCOMPARE(rig.engine.state().speedRespondLength, 8);
    for (int i = 8; i < 18; ++i)
        QCOMPARE(rig.led(i).level, 0);
    for (int j = 0; j < 8; ++j) {
        // Colours come from the reactive palette by position in the lighting order, not by LED
        // index.
        QCOMPARE(rig.led(order[j]).colour(), ledColorTable::mouseReactivePalette.at(j));
        QCOMPARE(rig.led(order[j]).phase, 2);
    }
}

void tst_mousezones::speedRespondTailFades()
{
    MouseRig rig;
    // In direction 0 with single colour, the press lights LED 7 and the release lights LED 6.
    rig.engine.setAroundColorInfo(zoneRecord(8, red, black, false, 0));
    rig.engine.triggerClickLight();  // press
    rig.engine.triggerClickLight();  // release
    QCOMPARE(rig.engine.state().speedRespondLength, 2);
    rig.aroundSteps(5);
    // The tail dims by 30 a frame, so 5 frames take LED 6 from 255 to 105 while the head, LED 7,
    // stays full.
    QCOMPARE(rig.led(6).level, 255 - 150);
    QCOMPARE(rig.led(7).level, 255);
    QCOMPARE(rig.ledColor(7), shown(ledRgb(254, 0, 0), 255, factorOf(3)));
    // A click while the tail is dimmer than 120 does not grow the segment.
    rig.engine.triggerClickLight();
    // The click relit the tail, LED 6, to full but left the length at 2.
    QCOMPARE(rig.engine.state().speedRespondLength, 2);
    QCOMPARE(rig.led(6).level, 255);
    rig.aroundSteps(8);
    // Eight more frames at 30 each leave 15. The next frame reaches 0, clears the phase and drops
    // the length to 1.
    QCOMPARE(rig.led(6).level, 15);
    rig.aroundSteps(1);
    QCOMPARE(rig.led(6).level, 0);
    QCOMPARE(rig.led(6).phase, 0);
    QCOMPARE(rig.engine.state().speedRespondLength, 1);
    rig.aroundSteps(9);
    QCOMPARE(rig.led(7).level, 0);
    QCOMPARE(rig.engine.state().speedRespondLength, 0);
    // From length 0, a click starts the segment again at 1.
    rig.engine.triggerClickLight();
    QCOMPARE(rig.engine.state().speedRespondLength, 1);
    // Clicks reach the effect only while it runs.
    rig.engine.setAroundColorInfo(zoneRecord(0, red));
    rig.engine.triggerClickLight();
    QCOMPARE(rig.engine.state().speedRespondLength, 1);
}

void tst_mousezones::twinkle_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("startLevel");
    QTest::addColumn<int>("counter");
    QTest::newRow("single colour") << false << 1 << 0;
    // Single colour starts a twinkling LED at level 1. Full colour starts it at level 0, with
    // counter 7 as its palette index.
    QTest::newRow("full colour") << true << 0 << 7;
}

void tst_mousezones::twinkle()
{
    QFETCH(bool, full);
    QFETCH(int, startLevel);
    QFETCH(int, counter);
    MouseRig rig;
    rig.engine.setAroundColorInfo(zoneRecord(6, red, black, full));
    // For 34 frames no LED twinkles; the 35th frame starts LED 1.
    rig.aroundSteps(34);
    for (int i = 0; i < 18; ++i)
        QCOMPARE(rig.led(i).phase, 0);
    rig.aroundSteps(1);
    QCOMPARE(rig.led(1).phase, 1);
    QCOMPARE(rig.led(1).level, startLevel);
    QCOMPARE(rig.led(1).counter, counter);
    rig.aroundSteps(1);
    // Each frame raises the level by 8. In single colour, level 9 shows red as 255 x 9 / 256 = 8
    // at alpha 9.
    QCOMPARE(rig.led(1).level, startLevel + 8);
    const ledRgb base = full ? ledColorTable::twinklePalette.at(counter) : red;
    const int l = startLevel + 8;
    QCOMPARE(rig.ledColor(1), shown(ledRgb(base.r * l / 256, base.g * l / 256, base.b * l / 256), l, factorOf(3)));
    // The next one 35 frames later: the key table's value 4.
    rig.aroundSteps(34);
    QCOMPARE(rig.led(4).phase, 1);
    for (int i : {0, 2, 3, 5, 6, 7})
        QCOMPARE(rig.led(i).phase, 0);
}

void tst_mousezones::snackHeadMoves_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("nextLevel");
    // The next head is stepped in the same pass only when it comes later.
    QTest::newRow("right") << 0 << 0 << 1 << 40;
    QTest::newRow("left") << 1 << 7 << 6 << 0;
}

void tst_mousezones::snackHeadMoves()
{
    QFETCH(int, direction);
    QFETCH(int, head);
    QFETCH(int, next);
    QFETCH(int, nextLevel);
    MouseRig rig;
    // In full colour, the head starts with random palette entry 4, and its counter holds that
    // index.
    rig.engine.setAroundColorInfo(zoneRecord(4, red, blue, true, direction));
    const auto &palette = ledColorTable::randomPalette;
    QCOMPARE(rig.led(head).colour(), palette.at(4));
    QCOMPARE(rig.led(head).counter, 4);
    // Six frames bring the head to 240, still shown at alpha 180, while the next dot keeps the
    // blue background.
    rig.aroundSteps(6);
    QCOMPARE(rig.led(head).level, 240);
    QCOMPARE(rig.ledColor(head), shown(palette.at(4), 180, factorOf(3)));
    QCOMPARE(rig.led(next).colour(), blue);
    rig.aroundSteps(1);
    // The seventh frame moves the position to 1: the old head steps back to palette entry 3 with
    // phase 2, and the new head takes entry 4.
    QCOMPARE(rig.engine.state().snackPosition, 1);
    QCOMPARE(rig.led(head).colour(), palette.at(3));
    QCOMPARE(rig.led(head).counter, 3);
    QCOMPARE(rig.led(head).phase, 2);
    QCOMPARE(rig.ledColor(head), shown(palette.at(3), 180, factorOf(3)));
    QCOMPARE(rig.led(next).colour(), palette.at(4));
    QCOMPARE(rig.led(next).counter, 4);
    QCOMPARE(rig.led(next).level, nextLevel);
}

void tst_mousezones::dpiZonesFollowThePress()
{
    MouseRig rig;
    rig.engine.setDpiColorList({Qt::red, Qt::green, Qt::blue}, 1);
    // Ring DPI runs at brightness 3 and scroll DPI at brightness 1, so the scroll colour darkens
    // by 196 against the ring's 132.
    rig.engine.setAroundColorInfo(zoneRecord(7, black, black, false, 0, 3));
    rig.engine.setScrollColorInfo(zoneRecord(3, black, black, false, 0, 1));
    rig.engine.onDviceUpdateMouseAroundColor();
    rig.engine.onDviceUpdateMouseScrollColor();
    QCOMPARE(rig.ledColor(0), shown(red, 250, factorOf(3)));
    QCOMPARE(rig.engine.state().scrollColor, shown(red, 250, factorOf(1)));
    rig.engine.nextDpiStage();
    // Nothing changes until the next frame, then both zones show the stage.
    QCOMPARE(rig.ledColor(0), shown(red, 250, factorOf(3)));
    rig.engine.onDviceUpdateMouseAroundColor();
    rig.engine.onDviceUpdateMouseScrollColor();
    QCOMPARE(rig.ledColor(0), shown(ledRgb(0, 255, 0), 250, factorOf(3)));
    QCOMPARE(rig.ledColor(7), shown(ledRgb(0, 255, 0), 250, factorOf(3)));
    QCOMPARE(rig.engine.state().scrollColor, shown(ledRgb(0, 255, 0), 250, factorOf(1)));
    // The scroll LED shows its own zone's colour.
    rig.engine.onDviceUpdateMouseAllColorUIAround();
    QCOMPARE(rig.page->getLedButtonList().at(7)->getColor(), rig.engine.state().scrollColor);
}

void tst_mousezones::dpiStageOutsideTheListIsBlack()
{
    // Runs once with a one-colour list and once with an empty one, both set with 3 as the second
    // argument. The starting record is black and shows at alpha 0.
    for (const QList<QColor> &list : {QList<QColor>{Qt::red}, QList<QColor>{}}) {
        MouseRig rig;
        rig.engine.setDpiColorList(list, 3);
        rig.engine.setAroundColorInfo(zoneRecord(7, red));
        rig.engine.setLogoColorInfo(zoneRecord(3, red));
        QCOMPARE(rig.led(0).colour(), black);
        rig.engine.onDviceUpdateMouseAroundColor();
        rig.engine.onDviceUpdateMouseLogoColor();
        QCOMPARE(rig.ledColor(0), shown(black, 0, factorOf(3)));
        QCOMPARE(rig.engine.state().logoColor, shown(black, 0, factorOf(3)));
        // Presses walk the five stages; none of them reads past the list.
        for (int press = 0; press < 5; ++press) {
            rig.engine.nextDpiStage();
            rig.engine.onDviceUpdateMouseAroundColor();
            const bool inList = rig.engine.dpiStage() < list.size();
            // The list is read only while dpiStage is below its size; any other stage shows black
            // at alpha 0.
            QCOMPARE(rig.ledColor(0), inList ? shown(red, 250, factorOf(3)) : shown(black, 0, factorOf(3)));
        }
    }
}

void tst_mousezones::scrollAndLogoBreathUseTheirOwnBrightness()
{
    MouseRig rig;
    rig.engine.setAroundColorInfo(zoneRecord(0, red, black, false, 0, 0));
    rig.engine.setScrollColorInfo(zoneRecord(2, red, black, false, 0, 4));
    rig.engine.setLogoColorInfo(zoneRecord(2, ledRgb(0, 128, 255), black, false, 0, 2));
    rig.engine.onDviceUpdateMouseScrollColor();
    rig.engine.onDviceUpdateMouseLogoColor();
    // The first breath frame is level 253, so colours scale by 253 / 256: 128 gives 126 and 255
    // gives 252. Each is then darkened by its own zone's brightness, 4 and 2.
    QCOMPARE(rig.engine.state().scrollColor, shown(ledRgb(252, 0, 0), 253, factorOf(4)));
    QCOMPARE(rig.engine.state().logoColor, shown(ledRgb(0, 126, 252), 253, factorOf(2)));
    // Each zone holds and changes colour on its own list.
    for (int i = 1; i < 128; ++i)
        rig.engine.onDviceUpdateMouseScrollColor();
    // After 128 scroll frames, the scroll cycle holds, while the logo, stepped only once, does
    // not.
    QVERIFY(rig.engine.state().cycle[scroll].holding());
    QVERIFY(!rig.engine.state().cycle[logo].holding());
    for (int i = 0; i < 7; ++i)
        rig.engine.onDviceUpdateMouseScrollColor();
    // Seven more frames move the scroll zone to index 1 of its list. Its record is red, and the
    // logo stays at index 0.
    QCOMPARE(rig.engine.state().cycle[scroll].index, 1);
    QCOMPARE(rig.engine.state().records[mouseLightEngineState::scrollRecord].colour(), red);
    QCOMPARE(rig.engine.state().cycle[logo].index, 0);
}

void tst_mousezones::aroundBreathWalksSevenColours()
{
    MouseRig rig;
    rig.engine.setAroundColorInfo(zoneRecord(1, red, black, true));
    QList<ledRgb> seen{rig.led(0).colour()};
    for (int cycle = 0; cycle < 7; ++cycle) {
        // The first colour only falls; the others rise and fall.
        rig.aroundSteps((cycle == 0 ? 128 : 256) + 7);
        seen << rig.led(17).colour();
    }
    QList<ledRgb> expected;
    // Seven cycles end back on the first palette entry.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 0})
        expected << ledColorTable::breathPalette.at(i);
    QCOMPARE(seen, expected);
}

void tst_mousezones::firstFrame_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("full");
    QTest::addColumn<ledRgb>("bg");
    QTest::addColumn<ledRgb>("colour");
    QTest::addColumn<int>("alpha");
    // Each row gives the expected colour and alpha after one frame of a zone at brightness 3.
    // Single-colour Neon over black shows at alpha 1, and over blue at alpha 250.
    QTest::newRow("around Neon full colour") << around << 3 << true << black << ledRgb(255, 6, 0) << 180;
    QTest::newRow("around Neon over blue") << around << 3 << false << blue << ledRgb(0, 0, 253) << 250;
    QTest::newRow("around Neon over black") << around << 3 << false << black << black << 1;
    QTest::newRow("around Breath") << around << 1 << false << black << ledRgb(252, 0, 0) << 253;
    QTest::newRow("around Twinkle dark") << around << 6 << false << blue << ledRgb(0, 0, 254) << 250;
    QTest::newRow("around Snack background") << around << 4 << false << blue << blue << 180;
    QTest::newRow("scroll Neon full colour") << scroll << 1 << true << black << ledRgb(255, 6, 0) << 180;
    QTest::newRow("logo Neon over blue") << logo << 1 << false << blue << ledRgb(0, 0, 253) << 250;
    QTest::newRow("logo Breath full colour") << logo << 2 << true << black << ledRgb(252, 0, 0) << 253;
}

void tst_mousezones::firstFrame()
{
    QFETCH(int, zone);
    QFETCH(int, effect);
    QFETCH(bool, full);
    QFETCH(ledRgb, bg);
    QFETCH(ledRgb, colour);
    QFETCH(int, alpha);
    MouseRig rig;
    const colorInfoData record = zoneRecord(effect, red, bg, full);
    // Non-ring cases give the ring Static, so every zone has a record before all three slots step.
    rig.engine.setAroundColorInfo(zone == around ? record : zoneRecord(0, red));
    if (zone == scroll)
        rig.engine.setScrollColorInfo(record);
    if (zone == logo)
        rig.engine.setLogoColorInfo(record);
    rig.engine.onDviceUpdateMouseAroundColor();
    rig.engine.onDviceUpdateMouseScrollColor();
    rig.engine.onDviceUpdateMouseLogoColor();
    const QColor expected = shown(colour, alpha, factorOf(3));
    const mouseLightEngineState &s = rig.engine.state();
    // Ring rows read record 8, a slot without an LED on this mouse.
    QCOMPARE(zone == around ? s.ledColor[8] : zone == scroll ? s.scrollColor : s.logoColor, expected);
}

// A zone's start, before its first step (a frame may be streamed then):
// every LED and dot of it shows its starting record at the zone's stored
// brightness, never at full light.
void tst_mousezones::startAtStoredBrightness_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<ledRgb>("start"); // the first LED's record, or the zone's one
    const ledRgb ring0 = ledColorTable::mouseRingPalette.at(0);
    // Brightness 0, 2 and 4 give factors 228, 164 and 100. DPI rows start green from the
    // one-colour DPI list, Twinkle starts on the blue background, and full-colour Wave starts on
    // the first ring colour.
    QTest::newRow("around Static, brightness 0") << around << 0 << false << 0 << red;
    QTest::newRow("around Static, brightness 2") << around << 0 << false << 2 << red;
    QTest::newRow("around Static, brightest") << around << 0 << false << 4 << red;
    QTest::newRow("around Breath") << around << 1 << false << 0 << red;
    QTest::newRow("around Wave full colour") << around << 2 << true << 0 << ring0;
    QTest::newRow("around Neon full colour") << around << 3 << true << 1 << red;
    QTest::newRow("around Snack head") << around << 4 << false << 0 << red;
    QTest::newRow("around Twinkle background") << around << 6 << false << 0 << blue;
    QTest::newRow("around DPI") << around << 7 << false << 0 << ledRgb(0, 255, 0);
    QTest::newRow("around Speed Respond") << around << 8 << false << 0 << red;
    QTest::newRow("scroll Static") << scroll << 0 << false << 0 << red;
    QTest::newRow("scroll Neon full colour") << scroll << 1 << true << 0 << red;
    QTest::newRow("scroll Breath") << scroll << 2 << false << 3 << red;
    QTest::newRow("logo Neon") << logo << 1 << false << 0 << red;
    QTest::newRow("logo DPI") << logo << 3 << false << 0 << ledRgb(0, 255, 0);
}

void tst_mousezones::startAtStoredBrightness()
{
    QFETCH(int, zone);
    QFETCH(int, effect);
    QFETCH(bool, full);
    QFETCH(int, brightness);
    QFETCH(ledRgb, start);
    MouseRig rig;
    rig.engine.setDpiColorList({Qt::green}, 1);
    const colorInfoData record = zoneRecord(effect, red, blue, full, 0, brightness);
    rig.engine.setAroundColorInfo(zone == around ? record : zoneRecord(0, red));
    if (zone == scroll)
        rig.engine.setScrollColorInfo(record);
    if (zone == logo)
        rig.engine.setLogoColorInfo(record);
    const int factor = factorOf(brightness);
    const mouseLightEngineState &s = rig.engine.state();
    const QList<mouseLightButtonCustom *> dots = rig.page->getLedButtonList();
    if (zone == around) {
        // Every ring record and its page dot show at alpha 180 and the stored brightness. The
        // scroll zone uses page dot 7 and the logo uses dot 5.
        QCOMPARE(rig.ledColor(0), shown(start, 180, factor));
        for (int i = 0; i < 18; ++i) {
            QCOMPARE(rig.ledColor(i), shown(rig.led(i).colour(), 180, factor));
            QCOMPARE(dots.at(i)->getColor(), rig.ledColor(i));
        }
        return;
    }
    const QColor zoneColour = zone == scroll ? s.scrollColor : s.logoColor;
    QCOMPARE(zoneColour, shown(start, 180, factor));
    QCOMPARE(dots.at(zone == scroll ? 7 : 5)->getColor(), zoneColour);
}

void tst_mousezones::unknownIdsKeepColours()
{
    MouseRig rig;
    rig.engine.setAroundColorInfo(zoneRecord(0, red));
    rig.engine.setScrollColorInfo(zoneRecord(0, red));
    rig.engine.onDviceUpdateMouseAroundColor();
    rig.engine.onDviceUpdateMouseScrollColor();
    const QColor scrollBefore = rig.engine.state().scrollColor;
    // With ring type 12 and scroll type 4, three ring frames leave every ring LED black at alpha
    // 180, and the scroll keeps the colour Static gave it.
    rig.engine.setAroundColorInfo(zoneRecord(12, red));
    rig.engine.setScrollColorInfo(zoneRecord(4, red));
    rig.aroundSteps(3);
    rig.engine.onDviceUpdateMouseScrollColor();
    for (int i = 0; i < 18; ++i)
        QCOMPARE(rig.ledColor(i), QColor(0, 0, 0, 180));
    QCOMPARE(rig.engine.state().scrollColor, scrollBefore);
}

void tst_mousezones::buttonEventsFromTheLinkTakeEffect()
{
    MouseRig rig;
    DDeviceKeyboardLink link(0);
    // The link forwards button events to this engine and is told the ring's effect type.
    link.setMouseLightDealMain(&rig.engine);
    rig.engine.setAroundColorInfo(zoneRecord(8, red));
    link.setMouseAroundLightType(8);
    // A left click: its press and its release each lengthen the segment.
    link.dealMouseCustomEvent(1, true);
    link.dealMouseCustomEvent(1, false);
    QCOMPARE(rig.engine.state().speedRespondLength, 2);
    // Direction 0 lights LED 7 first, so LED 6 is the second LED lit and is full.
    QCOMPARE(rig.led(6).level, 255);

    rig.engine.setDpiColorList({Qt::red, Qt::green}, 1);
    rig.engine.setAroundColorInfo(zoneRecord(7, red));
    link.setMouseAroundLightType(7);
    link.dealMouseCustomEvent(32, true);  // the DPI button
    link.dealMouseCustomEvent(32, false);
    // The press and release of button 32 together move the stage by one.
    QCOMPARE(rig.engine.dpiStage(), 1);
    rig.aroundSteps(1);
    QCOMPARE(rig.ledColor(0), shown(ledRgb(0, 255, 0), 250, factorOf(3)));
}

void tst_mousezones::shortDotListIsBounded()
{
    // Three dots: the effects that walk the dot list compute three LEDs,
    // the others all eighteen records, and nothing reads past either.
    for (int effect = 0; effect <= 8; ++effect) {
        MouseRig rig(3, 3);
        rig.engine.setDpiColorList({Qt::red}, 1);
        // Even effect ids run in full colour and odd ones in single colour; a click every tenth
        // frame feeds Speed Respond.
        rig.engine.setAroundColorInfo(zoneRecord(effect, red, blue, effect % 2 == 0, 0));
        const QColor pastTheDots = rig.ledColor(3);
        for (int frame = 0; frame < 80; ++frame) {
            if (frame % 10 == 0)
                rig.engine.triggerClickLight();
            rig.aroundSteps(1);
        }
        if (effect == 0 || effect == 2 || effect == 7)
            QCOMPARE(rig.ledColor(3), pastTheDots);
        if (effect == 2)
            QCOMPARE(rig.led(3).colour(), black); // no ring colour past the dots
    }
}

QTEST_MAIN(tst_mousezones)
#include "tst_mousezones.moc"
