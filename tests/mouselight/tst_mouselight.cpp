/*
 * Tests for the mouse lighting engine, the view it paints through and the round dot widget. The
 * helpers build a colour record for one zone and render a dot into a small transparent image.
 * MouseRig wires a loaded page's 18 dots into a mouseDotLightView and gives that view to the
 * engine, with every zone's speed and brightness maximum set to 4. Most tests stop the engine's
 * threads or leave them unstarted, call its update slots by hand, and then read the dots' colours
 * and the engine's state. Setting a record paints at alpha 180; frames from the update slots paint
 * at alpha 250.
 */
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouseDotLightView.h"

#include <QImage>
#include <QtTest>

#include <memory>

namespace {
// Fills one colorInfoData from a type, a foreground colour's R, G and B, and brightness and speed
// levels. The defaults of 4 and 2 are a bright level and a mid speed under the rig's maxima of 4.
colorInfoData zoneRecord(int type, const QColor &fg, int brightness = 4, int speed = 2)
{
    colorInfoData info;
    info.ledType = type;
    info.ledBrightness = brightness;
    info.ledSpeed = speed;
    info.ledModeR = fg.red();
    info.ledModeG = fg.green();
    info.ledModeB = fg.blue();
    return info;
}

// Renders the dot with only DrawChildren, so no window background is filled. Every pixel the dot
// leaves alone stays at alpha 0, and the tests can read the pixel values as the dot's own paint.
QImage renderDot(mouseLightButtonCustom &dot)
{
    QImage image(12, 12, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    dot.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// An engine with the shipped mouse's 18 dots.
struct MouseRig
{
    // Held by pointer so deletedPageIsNotPainted can destroy the page, and the dots it owns, while
    // the view still lists them.
    std::unique_ptr<DMouseLightPage> page = std::make_unique<DMouseLightPage>("MQ70");
    mouseDotLightView lights;
    // Members are destroyed in reverse order, so the engine goes first, then the view it paints
    // through, then the page.
    mouseLightDealMain engine;
    MouseRig()
    {
        page->loadMouseInfo("MQ70");
        // The engine needs its view before the view gets its dots, so the first paint already
        // reaches the dot buttons.
        engine.setView(&lights);
        lights.setLedButtonList(page->getLedButtonList());
        // The arguments come in speed and brightness pairs for the around, scroll and logo zones,
        // in that order. A brightness maximum of 4 means five levels.
        engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
    }
    // Reads through the page, so it must not be called after page.reset().
    QColor dot(int i) const { return page->getLedButtonList().at(i)->getColor(); }
};
}

class TestMouseLight : public QObject
{
    Q_OBJECT
private slots:
    void freshDotPaintsAGreenGlow();
    void dotsThatShowNothing_data();
    void dotsThatShowNothing();
    void dpiStageWrapsOnlyWhileDpiRuns();
    void dpiColourPastTheListIsBlack();
    void reactiveAroundStaysBlack();
    void scrollRecordOnAStoppedEngine();
    void stepIntervals_data();
    void stepIntervals();
    void darkeningByBrightness_data();
    void darkeningByBrightness();
    void linksChooseTheShownColour();
    void deletedPageIsNotPainted();
    void longDotListIsCut();
    void restartAfterAStopKeepsPacing();
};

void TestMouseLight::freshDotPaintsAGreenGlow()
{
    mouseLightButtonCustom dot;
    const QImage image = renderDot(dot);
    // Pixel (5, 5) sits next to the centre of the 12 by 12 image. The default colour is green at
    // alpha 200, so the centre must stay at or below 200.
    const QColor centre = image.pixelColor(5, 5);
    QCOMPARE(centre.red(), 0);
    QVERIFY2(centre.green() > 240, qPrintable(QString::number(centre.green())));
    QVERIFY2(centre.alpha() > 180 && centre.alpha() <= 200, qPrintable(QString::number(centre.alpha())));
    // Half the width out, the glow still shows about half its strength.
    const QColor rim = image.pixelColor(9, 5);
    // Column 9 is 4 px right of the centre, about halfway to the rim, so the alpha should be near
    // half of 200.
    QVERIFY2(rim.alpha() > 70 && rim.alpha() < 150, qPrintable(QString::number(rim.alpha())));
    QVERIFY(rim.alpha() < centre.alpha());
    // Outside the disc nothing is drawn.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(11, 11).alpha(), 0);
}

void TestMouseLight::dotsThatShowNothing_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("colour");
    // Both rows must leave every pixel at alpha 0: one because the dot has no area, the other
    // because its colour is fully transparent.
    QTest::newRow("no size") << 0 << QColor(255, 0, 0, 200);
    QTest::newRow("alpha 0") << 10 << QColor(255, 0, 0, 0);
}

void TestMouseLight::dotsThatShowNothing()
{
    QFETCH(int, size);
    QFETCH(QColor, colour);
    mouseLightButtonCustom dot;
    dot.setSize(size, size);
    dot.setColor(colour);
    const QImage image = renderDot(dot);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y).alpha(), 0);
}

void TestMouseLight::dpiStageWrapsOnlyWhileDpiRuns()
{
    mouseLightDealMain engine;
    // The stage is given from 1 and read back from 0, so stage 3 reads as 2.
    engine.setDpiColorList({Qt::red, Qt::green, Qt::blue, Qt::white, Qt::yellow}, 3);
    QCOMPARE(engine.dpiStage(), 2);
    engine.setScrollColorInfo(zoneRecord(3, Qt::red));
    engine.nextDpiStage();  // the around step does not run yet
    QCOMPARE(engine.dpiStage(), 2);
    engine.setScrollColorInfo(zoneRecord(0, Qt::red));
    engine.setAroundColorInfo(zoneRecord(0, Qt::red));
    engine.nextDpiStage();  // no zone shows DPI
    QCOMPARE(engine.dpiStage(), 2);
    // Now the around record is set and the scroll record has type 3, so nextDpiStage advances.
    engine.setScrollColorInfo(zoneRecord(3, Qt::red));
    QList<int> stages;
    for (int i = 0; i < 4; ++i) {
        engine.nextDpiStage();
        stages << engine.dpiStage();
    }
    // From stage 2 with five colours: 3, 4, then wrap to 0, then 1.
    QCOMPARE(stages, (QList<int>{3, 4, 0, 1}));
    engine.stopAllThread();
    // Once the threads are stopped, stepping leaves the stage at 1.
    engine.nextDpiStage();
    QCOMPARE(engine.dpiStage(), 1);
}

void TestMouseLight::dpiColourPastTheListIsBlack()
{
    mouseLightDealMain engine;
    engine.setDpiColorList({Qt::red, Qt::green}, 2);
    // Stage 2 of two colours picks index 1, which is green.
    QCOMPARE(engine.state().dpiColor(), QColor(Qt::green));
    engine.setDpiColorList({Qt::red, Qt::green}, 5);
    // Stage 5 lies past a two-entry list, so the colour is opaque black rather than an
    // out-of-range read.
    QCOMPARE(engine.state().dpiColor(), QColor(0, 0, 0));
    engine.setDpiColorList({}, 1);
    QCOMPARE(engine.state().dpiColor(), QColor(0, 0, 0));
    engine.setDpiColorList({Qt::red}, 0);
    // Stage 0 would be index -1, which also yields black.
    QCOMPARE(engine.state().dpiColor(), QColor(0, 0, 0));
}

void TestMouseLight::reactiveAroundStaysBlack()
{
    MouseRig rig;
    rig.engine.setAroundColorInfo(zoneRecord(5, Qt::red));
    // Threads stop right after the record is set, so every later frame comes from the five calls
    // below.
    rig.engine.stopAllThread();  // steps below come from the test only
    // Setting the record paints black at the record's alpha of 180, and the five manual frames
    // must not change any of the 18 LEDs.
    const QColor black(0, 0, 0, 180);
    for (int i = 0; i < 18; ++i) {
        QCOMPARE(rig.dot(i), black);
        QCOMPARE(rig.engine.state().ledColor[i], black);
    }
    for (int frame = 0; frame < 5; ++frame)
        rig.engine.onDviceUpdateMouseAroundColor();
    for (int i = 0; i < 18; ++i)
        QCOMPARE(rig.engine.state().ledColor[i], black);
}

void TestMouseLight::scrollRecordOnAStoppedEngine()
{
    MouseRig rig;
    // Only the scroll record is set and its step must not run, so the update slots below must
    // leave the colour where the record put it.
    rig.engine.setScrollColorInfo(zoneRecord(0, QColor(255, 40, 0)));
    // At full brightness, so as the record has it.
    const QString start = QColor(255, 40, 0, 180).name(QColor::HexArgb);
    QCOMPARE(rig.dot(7).name(QColor::HexArgb), start);
    QCOMPARE(rig.engine.state().scrollColor.name(QColor::HexArgb), start);
    QVERIFY(!rig.engine.isZoneStepRunning(1));
    rig.engine.onDviceUpdateMouseScrollColor();
    rig.engine.onDviceUpdateMouseAllColorUIAround();
    QCOMPARE(rig.engine.state().scrollColor.name(QColor::HexArgb), start);
    QCOMPARE(rig.dot(7).name(QColor::HexArgb), start);
    // Dot 0 keeps the dot widget's default green at alpha 200 because the around zone was never
    // given a record.
    QCOMPARE(rig.dot(0), QColor(0, 255, 0, 200));  // the around zone never ran
}

void TestMouseLight::stepIntervals_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ms");
    // Four brightness levels pick the five-step table, whatever the speed maximum.
    QTest::newRow("around, 4 levels, speed 2") << 0 << 3 << 9 << 2 << 19;
    QTest::newRow("around, 5 levels, speed 2") << 0 << 4 << 4 << 2 << 24;
    QTest::newRow("scroll, 4 levels, speed 4") << 1 << 3 << 4 << 4 << 8;
    QTest::newRow("scroll, 10 levels, speed 9") << 1 << 9 << 9 << 9 << 8;
    // Speed 0 gives 28 ms in both tables, and the other zones in stepIntervals rely on that.
    QTest::newRow("logo, 10 levels, speed 0") << 2 << 9 << 4 << 0 << 28;
    // A brightness maximum of -1 stands for levels not yet known. The row expects 24, the same as
    // five levels at speed 2.
    QTest::newRow("logo, no levels yet") << 2 << -1 << 0 << 2 << 24;
    // Speed 12 is past the table and gives 8 ms, the same as the four-level table's top speed in
    // the scroll row.
    QTest::newRow("around, speed past the table") << 0 << 3 << 4 << 12 << 8;
}

void TestMouseLight::stepIntervals()
{
    QFETCH(int, zone);
    QFETCH(int, brightnessMax);
    QFETCH(int, speedMax);
    QFETCH(int, speed);
    QFETCH(int, ms);
    mouseLightDealMain engine;
    // The other zones get the other table, so a shared interval would show.
    const int other = brightnessMax == 3 ? 9 : 3;
    // One row per zone, holding {speed max, brightness max}.
    int maxima[3][2] = {{4, other}, {4, other}, {4, other}};
    maxima[zone][0] = speedMax;
    maxima[zone][1] = brightnessMax;
    engine.setSpeedAndBrightnessMaxNum(maxima[0][0], maxima[0][1], maxima[1][0], maxima[1][1], maxima[2][0],
                                       maxima[2][1]);
    const colorInfoData record = zoneRecord(0, Qt::red, 0, speed);
    // The other zones run at speed 0, which is 28 ms in either table. A single interval shared by
    // all zones would break the check below.
    const colorInfoData others = zoneRecord(0, Qt::red, 0, 0);
    engine.setScrollColorInfo(zone == 1 ? record : others);
    engine.setLogoColorInfo(zone == 2 ? record : others);
    engine.setAroundColorInfo(zone == 0 ? record : others);
    QCOMPARE(engine.zoneStepIntervalMs(zone), ms);
    for (int z = 0; z < 3; ++z)
        if (z != zone)
            QCOMPARE(engine.zoneStepIntervalMs(z), 28);
}

void TestMouseLight::darkeningByBrightness_data()
{
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("factor");
    // The factor is the argument to QColor::darker, where 100 leaves a colour unchanged.
    QTest::newRow("no levels yet: no darkening") << -1 << 0 << 100;
    QTest::newRow("brightest of five") << 4 << 4 << 100;
    // For five levels, brightness 0 gives 4 * 32 + 100 = 228, the same figure tst_mousestream
    // uses.
    QTest::newRow("darkest of five") << 4 << 0 << 228;
    QTest::newRow("darkest of four") << 3 << 0 << 220;
    // A level above the maximum is not darkened at all.
    QTest::newRow("level past the maximum") << 3 << 9 << 100;
}

void TestMouseLight::darkeningByBrightness()
{
    QFETCH(int, brightnessMax);
    QFETCH(int, brightness);
    QFETCH(int, factor);
    MouseRig rig;
    // Only the scroll zone's brightness maximum changes. The around zone keeps 4.
    rig.engine.setSpeedAndBrightnessMaxNum(4, 4, 4, brightnessMax, 4, 4);
    rig.engine.setScrollColorInfo(zoneRecord(0, QColor(200, 100, 50), brightness));
    rig.engine.setAroundColorInfo(zoneRecord(0, QColor(10, 20, 250), 4));
    rig.engine.onDviceUpdateMouseScrollColor();
    rig.engine.onDviceUpdateMouseAroundColor();
    QColor expected = QColor(200, 100, 50).darker(factor);
    // Frames from the update slots carry alpha 250, so the expected colour takes it after
    // darkening.
    expected.setAlpha(250);
    QCOMPARE(rig.engine.state().scrollColor, expected);
    // The around zone keeps its own brightness.
    QCOMPARE(rig.engine.state().ledColor[0], QColor(10, 20, 250, 250));
}

void TestMouseLight::linksChooseTheShownColour()
{
    MouseRig rig;
    rig.engine.setScrollColorInfo(zoneRecord(0, Qt::green));
    rig.engine.setLogoColorInfo(zoneRecord(0, Qt::red));
    rig.engine.setAroundColorInfo(zoneRecord(0, Qt::blue));
    // Each zone's update slot runs once, and then the pass that paints all dots.
    for (auto slot : {&mouseLightDealMain::onDviceUpdateMouseAroundColor, &mouseLightDealMain::onDviceUpdateMouseScrollColor,
                      &mouseLightDealMain::onDviceUpdateMouseLogoColor, &mouseLightDealMain::onDviceUpdateMouseAllColorUIAround})
        (rig.engine.*slot)();
    // Dot 7 shows the scroll colour, dot 5 the logo colour and dot 4 the around colour.
    QCOMPARE(rig.dot(7), QColor(0, 255, 0, 250));
    QCOMPARE(rig.dot(5), QColor(255, 0, 0, 250));
    QCOMPARE(rig.dot(4), QColor(0, 0, 255, 250));
    rig.engine.setScrollLinkStatus(true);
    // No zone slot runs again. Only the paint pass repeats, so the link takes effect when the dots
    // are painted.
    rig.engine.onDviceUpdateMouseAllColorUIAround();
    QCOMPARE(rig.dot(7), QColor(0, 0, 255, 250));
    QCOMPARE(rig.dot(5), QColor(255, 0, 0, 250));
    rig.engine.setScrollLinkStatus(false);
    rig.engine.setLogoLinkStatus(true);
    rig.engine.onDviceUpdateMouseAllColorUIAround();
    QCOMPARE(rig.dot(7), QColor(0, 255, 0, 250));
    QCOMPARE(rig.dot(5), QColor(0, 0, 255, 250));
}

void TestMouseLight::deletedPageIsNotPainted()
{
    MouseRig rig;
    rig.engine.setAroundColorInfo(zoneRecord(0, Qt::blue));
    // Destroying the page deletes its dots, while the view still holds the list it was given.
    rig.page.reset();
    // The device page builds a new lighting page at a device switch; until
    // it hands the new dots over, the engine goes on without painting.
    rig.engine.onDviceUpdateMouseAroundColor();
    rig.engine.onDviceUpdateMouseAllColorUIAround();
    rig.engine.setAroundColorInfo(zoneRecord(0, Qt::red));
    rig.engine.setScrollColorInfo(zoneRecord(0, Qt::red));
    // The view still lists 18 entries, but the first now reads null.
    QCOMPARE(rig.lights.ledButtonList().size(), 18);
    QVERIFY(!rig.lights.ledButtonList().first());
}

void TestMouseLight::longDotListIsCut()
{
    QWidget parent;
    QList<mouseLightButtonCustom *> dots;
    // The parent owns the 25 dots and deletes them at the end of the test.
    for (int i = 0; i < 25; ++i)
        dots << new mouseLightButtonCustom(&parent);
    mouseDotLightView lights;
    mouseLightDealMain engine;
    engine.setView(&lights);
    lights.setLedButtonList(dots);
    // The view keeps only the first 18 dots.
    QCOMPARE(lights.ledButtonList(), dots.mid(0, 18));
    engine.setAroundColorInfo(zoneRecord(0, Qt::red));
    engine.onDviceUpdateMouseAroundColor();
    engine.onDviceUpdateMouseAllColorUIAround();
    QCOMPARE(dots.at(17)->getColor(), QColor(255, 0, 0, 250));
    // Dot 18 is outside the view, so it keeps the default green at alpha 200.
    QCOMPARE(dots.at(18)->getColor(), QColor(0, 255, 0, 200));
}

void TestMouseLight::restartAfterAStopKeepsPacing()
{
    MouseRig rig;
    rig.engine.setAroundColorInfo(zoneRecord(0, Qt::red));
    // The device page stops and starts the zones at every replug: the old
    // runs end (their end is only announced later) before new ones start.
    for (int round = 0; round < 3; ++round) {
        rig.engine.stopAllThread();
        // msleep blocks the event loop, so the notices that the stopped runs ended are queued and
        // only delivered during qWait. By then the new runs have already started.
        QThread::msleep(60);
        // Rounds 0, 1 and 2 set blue, red and blue, so blue must show at the end.
        rig.engine.setAroundColorInfo(zoneRecord(0, round % 2 ? Qt::red : Qt::blue));
        QTest::qWait(50);
    }
    QVERIFY(rig.engine.isZoneStepRunning(0));
    QVERIFY(rig.engine.isRefreshRunning());
    QTRY_COMPARE(rig.dot(0), QColor(0, 0, 255, 250));
    // Threads are stopped before the rig is destroyed.
    rig.engine.stopAllThread();
}

QTEST_MAIN(TestMouseLight)
#include "tst_mouselight.moc"
