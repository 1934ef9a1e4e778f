/*
 * Drives ColorWheelTool against a temporary profile written by EditorProfile and checks both what
 * the panel shows and what it writes back. Each test writes zone records and builds a Panel, which
 * wires a FakeScreenPixelReader into the wheel, sets every zone's slider maxima and then loads the
 * profile. The test then picks a zone and effect with setLedSelMode before editing. The tests keep
 * apart the panel's working record, which follows every edit, and the profile, which the shown
 * tests change only through allowed live changes, OK, saveLightConfig or the custom palette slots.
 * Other tests cover control visibility per device, zone and effect, slider ranges, typed and
 * ring-darkened colours, theme style sheets and retranslation.
 */
#include "config/DDataManager.h"
#include "editorProfile.h"
#include "platform/FakeScreenPixelReader.h"
#include "ui/mainwidget/devicePage/lightEdit/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/BasicColorItem.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/lightEdit/SVColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/SliderToolArea.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

class TestColorWheelTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newItem_data();
    void newItem();
    void slidersFollowZone();
    void controlVisibility_data();
    void controlVisibility();
    void okOrder_data();
    void okOrder();
    void cancelWritesNothing();
    void liveChangeRewritesExistingItem();
    void liveChangeBlocked_data();
    void liveChangeBlocked();
    void wheelHeldAppliesOnceAtRelease();
    void loadWritesNothingBack();
    void noLightElement();
    void typedValues();
    void ringDarkens_data();
    void ringDarkens();
    void sameSwatchResetsRingOnly();
    void bottomTargetTakesSample();
    void customColourKeptInSlot();
    void customColoursFromDamagedProfile();
    void themeSheets();
    void retranslateRestoresTexts();

private:
    // Bundles the panel with the fake pixel reader the wheel samples from, so a test can set the
    // pixel the wheel will report.
    struct Panel
    {
        ColorWheelTool tool;
        FakeScreenPixelReader reader;
        // max sets both the speed and brightness maxima for every zone. setProfileFile is called
        // last, after every range is in place.
        Panel(EditorProfile &profile, int device, int max = 4)
        {
            tool.wheel()->setPixelReader(&reader);
            tool.setDeviceType(device);
            tool.setSpeedAndBrightnessMaxNum(max, max);
            tool.setSideLightSpeedAndBrightnessMaxNum(max, max);
            tool.setMouseAroundSpeedAndBrightnessMaxNum(max, max);
            tool.setMouseScrollSpeedAndBrightnessMaxNum(max, max);
            tool.setMouseLogoSpeedAndBrightnessMaxNum(max, max);
            tool.setProfileFile(profile.path.toUtf8().constData(), &profile.xml, 1);
        }
        QWidget *w(const char *name) { return tool.findChild<QWidget *>(name); }
        QLineEdit *edit(const char *name) { return tool.findChild<QLineEdit *>(name); }
        // Reads the three colour edits as numbers. An empty or non-numeric edit reads as 0.
        QList<int> edits()
        {
            return {edit("lineEdit_R")->text().toInt(), edit("lineEdit_G")->text().toInt(),
                    edit("lineEdit_B")->text().toInt()};
        }
        // Reads the working record, which holds the panel's current edits. It can differ from
        // getLightConfig, as cancelWritesNothing shows. ledModeR, ledModeG and ledModeB hold the
        // top colour; bottom reads ledBgR, ledBgG and ledBgB, the bottom colour.
        QList<int> top() const
        {
            const colorInfoData r = tool.workingRecord();
            return {r.ledModeR, r.ledModeG, r.ledModeB};
        }
        QList<int> bottom() const
        {
            const colorInfoData r = tool.workingRecord();
            return {r.ledBgR, r.ledBgG, r.ledBgB};
        }
    };
};

void TestColorWheelTool::initTestCase()
{
    // Standard-paths test mode and theme 0 are set once, before any panel is built.
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestColorWheelTool::newItem_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("max");
    QTest::addColumn<QList<int>>("record");

    // A record lists the zone, the effect type, then the twelve values EditorProfile::item takes.
    // As the checks in these tests read it, index 2 is brightness, 3 is speed, 4 to 6 are the top
    // colour and 10 is the direction. Each new item expected here gets brightness and speed 3 and
    // the colour (255, 0, 0); only the direction varies.
    QTest::newRow("wave on the keys") << 0 << 0 << 2 << 4 << QList<int>{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("radar") << 0 << 0 << 4 << 4 << QList<int>{0, 4, 3, 3, 255, 0, 0, 0, 0, 0, 6, 1, 0, 0};
    QTest::newRow("ripple") << 0 << 0 << 8 << 4 << QList<int>{0, 8, 3, 3, 255, 0, 0, 0, 0, 0, 4, 1, 0, 0};
    QTest::newRow("id 12") << 0 << 0 << 12 << 4 << QList<int>{0, 12, 3, 3, 255, 0, 0, 0, 0, 0, 2, 1, 0, 0};
    QTest::newRow("music") << 0 << 0 << 100 << 4 << QList<int>{0, 100, 3, 3, 255, 0, 0, 0, 0, 0, 2, 1, 0, 0};
    QTest::newRow("id 13") << 0 << 0 << 13 << 4 << QList<int>{0, 13, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("side, id 5") << 0 << 1 << 5 << 4 << QList<int>{1, 5, 3, 3, 255, 0, 0, 0, 0, 0, 6, 1, 0, 0};
    // With maximum 2 the new item gets brightness and speed 2, while an unknown maximum of 0 still
    // gives 3.
    QTest::newRow("small maximum") << 0 << 0 << 2 << 2 << QList<int>{0, 2, 2, 2, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("maximum unknown") << 0 << 0 << 7 << 0 << QList<int>{0, 7, 3, 3, 255, 0, 0, 0, 0, 0, 4, 1, 0, 0};
    // On device 1, effect 4 in zone 0 gets direction 0, where the keys of device 0 get 6.
    QTest::newRow("mouse around wave") << 1 << 0 << 2 << 4 << QList<int>{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("mouse around 4") << 1 << 0 << 4 << 4 << QList<int>{0, 4, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("mouse logo 1") << 1 << 2 << 1 << 4 << QList<int>{2, 1, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
}

void TestColorWheelTool::newItem()
{
    QFETCH(int, device);
    QFETCH(int, zone);
    QFETCH(int, type);
    QFETCH(int, max);
    QFETCH(QList<int>, record);

    EditorProfile profile;
    // Three empty zone strings give a profile with no effect items, so selectLightType has to
    // create one.
    profile.write({"", "", ""});
    Panel p(profile, device, max);
    // The side-light tab is marked selected so that edits on zone 1 are not held back.
    p.tool.setSideLightSelected(true);
    p.tool.setLedSelMode(zone, 0, 0);
    // Confirming the item is absent first shows that the record checked below was created by
    // selectLightType.
    QVERIFY(profile.record(zone, type).isEmpty());
    p.tool.selectLightType(type, 0);
    QCOMPARE(profile.record(zone, type), record);
    // The panel's saved config takes the same direction as index 10 of the new record.
    QCOMPARE(p.tool.getLightConfig().ledDirection, record.at(10));
}

void TestColorWheelTool::slidersFollowZone()
{
    EditorProfile profile;
    profile.write({EditorProfile::item(0, 2, {1, 2, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}), "", ""});
    Panel p(profile, 0);
    // The spies are attached before the zone is chosen, so they count every value the sliders pass
    // through while loading.
    QSignalSpy brightness(p.tool.brightnessSlider(), &SliderToolArea::sigValueChanged);
    QSignalSpy speed(p.tool.speedSlider(), &SliderToolArea::sigValueChanged);
    p.tool.setLedSelMode(0, 2, 0);
    QCOMPARE(p.tool.brightnessSlider()->slider()->maximum(), 4);
    QCOMPARE(p.tool.speedSlider()->slider()->maximum(), 4);
    // Already at 3 from construction: no change there, then the record's values.
    QCOMPARE(brightness.count(), 1);
    QCOMPARE(brightness.at(0).at(0).toInt(), 1);
    QCOMPARE(speed.count(), 1);
    QCOMPARE(speed.at(0).at(0).toInt(), 2);

    // A zone with smaller maxima: first maximum - 1, then the record.
    EditorProfile mouse;
    mouse.write({EditorProfile::item(0, 2, {1, 1, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}), "", ""});
    Panel m(mouse, 1, 2);
    QSignalSpy mb(m.tool.brightnessSlider(), &SliderToolArea::sigValueChanged);
    m.tool.setLedSelMode(0, 2, 0);
    QCOMPARE(m.tool.brightnessSlider()->slider()->maximum(), 2);
    // 3 is cut to the new range, then maximum - 1; the record's 1 is there already.
    QCOMPARE(mb.count(), 2);
    QCOMPARE(mb.at(0).at(0).toInt(), 2);
    QCOMPARE(mb.at(1).at(0).toInt(), 1);
}

void TestColorWheelTool::controlVisibility_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("directions"); // "hidden" when the frame is hidden
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<bool>("fullColor");

    // Each row names the direction buttons expected to be visible, in the order the test checks
    // them, or "hidden" when the whole direction frame is hidden. It then says whether the speed
    // frame, the colour frames and the full-colour controls are shown.
    const QStringList hidden{"hidden"};
    QTest::newRow("keys static") << 0 << 0 << 0 << hidden << false << true << false;
    QTest::newRow("keys wave") << 0 << 0 << 2 << QStringList{"Right", "Left", "Up", "Down", "Dispersion", "Gather"}
                               << true << true << true;
    QTest::newRow("keys radar") << 0 << 0 << 4 << QStringList{"CW", "UnCW"} << true << true << true;
    QTest::newRow("keys 7") << 0 << 0 << 7 << QStringList{"Dispersion", "Gather"} << true << true << true;
    QTest::newRow("keys 12") << 0 << 0 << 12 << QStringList{"Up", "Down"} << false << true << true;
    // Effect 13 shows the direction frame with no button inside it.
    QTest::newRow("keys 13, empty frame") << 0 << 0 << 13 << QStringList{} << true << true << true;
    QTest::newRow("keys ripple") << 0 << 0 << 8 << hidden << true << true << true;
    QTest::newRow("keys custom") << 0 << 0 << 10 << hidden << false << true << false;
    QTest::newRow("keys music") << 0 << 0 << 100 << hidden << false << true << true;
    QTest::newRow("side 2") << 0 << 1 << 2 << hidden << true << true << true;
    QTest::newRow("side 4") << 0 << 1 << 4 << hidden << true << true << true;
    QTest::newRow("side static") << 0 << 1 << 0 << hidden << false << true << false;
    QTest::newRow("side 5") << 0 << 1 << 5 << QStringList{"CW", "UnCW"} << true << true << true;
    QTest::newRow("mouse around static") << 1 << 0 << 0 << hidden << false << true << false;
    QTest::newRow("mouse around wave") << 1 << 0 << 2 << hidden << true << true << true;
    // On device 1, effect 7 in zone 0 and effect 3 in zone 1 hide the colour frames as well, while
    // effect 7 in zone 2 keeps them.
    QTest::newRow("mouse around dpi") << 1 << 0 << 7 << hidden << false << false << false;
    QTest::newRow("mouse around speed respond") << 1 << 0 << 8 << hidden << false << true << true;
    QTest::newRow("mouse scroll dpi") << 1 << 1 << 3 << hidden << false << false << false;
    QTest::newRow("mouse logo breath") << 1 << 2 << 2 << hidden << true << true << true;
    QTest::newRow("mouse logo 7 is no dpi") << 1 << 2 << 7 << hidden << true << true << true;
}

void TestColorWheelTool::controlVisibility()
{
    QFETCH(int, device);
    QFETCH(int, zone);
    QFETCH(int, type);
    QFETCH(QStringList, directions);
    QFETCH(bool, speed);
    QFETCH(bool, colours);
    QFETCH(bool, fullColor);

    EditorProfile profile;
    QList<QByteArray> zones{"", "", ""};
    // Only the zone under test gets an item. Its index 11 is 0 where the default item has 1, which
    // is why the full-colour check box is expected unchecked at the end.
    zones[zone] = EditorProfile::item(zone, type, {3, 3, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    profile.write(zones);
    Panel p(profile, device);
    p.tool.setLedSelMode(zone, type, 0);

    if (directions == QStringList{"hidden"}) {
        QVERIFY(p.w("frame_Direction")->isHidden());
    } else {
        QVERIFY(!p.w("frame_Direction")->isHidden());
        QStringList shown;
        // Buttons are read in this fixed order, so each expected list must follow it rather than
        // the grid's column order.
        for (const char *name : {"Right", "Left", "Up", "Down", "Dispersion", "Gather", "CW", "UnCW"}) {
            if (!p.w(qPrintable(QString("pushButton_") + name))->isHidden())
                shown << name;
        }
        QCOMPARE(shown, directions);
    }
    // isHidden reads each widget's own hidden flag, so these checks work without showing the
    // panel.
    QCOMPARE(!p.w("frame_SliderSpeed")->isHidden(), speed);
    for (const char *frame : {"frame_Color", "frame", "frame_4", "frame_2"})
        QCOMPARE(!p.w(frame)->isHidden(), colours);
    for (const char *control : {"pushButton_afterColor", "pushButton", "checkBox_FullColorMode"})
        QCOMPARE(!p.w(control)->isHidden(), fullColor);
    // The check box shows the record, whatever the controls' defaults.
    QVERIFY(!p.tool.findChild<QCheckBox *>("checkBox_FullColorMode")->isChecked());
}

void TestColorWheelTool::okOrder_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("send");
    QTest::newRow("keys") << 0 << 0 << "keys";
    QTest::newRow("side light") << 0 << 1 << "side";
    QTest::newRow("mouse scroll") << 1 << 1 << "mouse 1";
    QTest::newRow("mouse logo") << 1 << 2 << "mouse 2";
}

void TestColorWheelTool::okOrder()
{
    QFETCH(int, device);
    QFETCH(int, zone);
    QFETCH(QString, send);

    EditorProfile profile;
    profile.write({"", "", ""});
    Panel p(profile, device);
    p.tool.setSideLightSelected(true);
    // An effect without an item: the default view; OK creates the item.
    p.tool.setLedSelMode(zone, 9, 0);
    QVERIFY(profile.record(zone, 9).isEmpty());

    QStringList events;
    // Each signal records whether the item exists at that moment and which effect the zone's using
    // index names. This makes the order of saving, sending and switching visible.
    const auto seen = [&](const QString &what) {
        events << QString("%1: item %2, using %3")
                      .arg(what)
                      .arg(profile.record(zone, 9).isEmpty() ? "missing" : "saved")
                      .arg(profile.xml.GetLightUsingIndex(profile.std(), "1", zone));
    };
    connect(&p.tool, &ColorWheelTool::sigSendSetKeyboardColorData, this, [&] { seen("keys"); });
    connect(&p.tool, &ColorWheelTool::sigSendSetSideColorData, this, [&] { seen("side"); });
    connect(&p.tool, &ColorWheelTool::sigSendSetMouseColorData, this, [&](int z) { seen(QString("mouse %1").arg(z)); });
    connect(&p.tool, &ColorWheelTool::sigSetLightEffectSuccessful, this, [&] { seen("success"); });

    QTest::mouseClick(p.tool.findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);
    // On OK the item is saved before the send signal. While the send signal fires the using index
    // still reads 2, and it reads 9 by the time success is reported.
    QCOMPARE(events, QStringList({send + ": item saved, using 2", "success: item saved, using 9"}));
    // The created item holds the zone, effect 9, and brightness and speed 3.
    QCOMPARE(profile.record(zone, 9).mid(0, 4), QList<int>({zone, 9, 3, 3}));

    // The save prompt's answer does the same.
    events.clear();
    p.tool.confirmLightEffect();
    QCOMPARE(events, QStringList({send + ": item saved, using 9", "success: item saved, using 9"}));
}

void TestColorWheelTool::cancelWritesNothing()
{
    EditorProfile profile;
    profile.write({EditorProfile::item(0, 2), EditorProfile::item(1, 2), ""});
    Panel p(profile, 0);
    p.tool.setSideLightSelected(true);
    p.tool.setLedSelMode(1, 2, 0);
    // The side tab is deselected after zone 1 loads, so the slider change below cannot reach the
    // profile.
    p.tool.setSideLightSelected(false);
    p.tool.brightnessSlider()->setValue(1); // kept in the panel only
    const QByteArray before = profile.text();
    const colorInfoData saved = p.tool.getLightConfig();
    QSignalSpy cancelled(&p.tool, &ColorWheelTool::sigLightCancelSettings);
    QSignalSpy changed(&p.tool, &ColorWheelTool::sigLightConfigHaveChanged);
    QTest::mouseClick(p.tool.findChild<QPushButton *>("pushButton_Cancel"), Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);
    // Cancel reports the zone, 1, emits no change and leaves the profile text as it was.
    QCOMPARE(cancelled.at(0).at(0).toInt(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(profile.text(), before);
    // The saved config keeps the loaded brightness while the working record still holds the edited
    // 1.
    QCOMPARE(p.tool.getLightConfig().ledBrightness, saved.ledBrightness);
    QCOMPARE(p.tool.workingRecord().ledBrightness, 1);
}

void TestColorWheelTool::liveChangeRewritesExistingItem()
{
    EditorProfile profile;
    profile.write({EditorProfile::item(0, 2), "", ""});
    Panel p(profile, 0);
    p.tool.setLedSelMode(0, 2, 0);
    QSignalSpy changed(&p.tool, &ColorWheelTool::sigLightConfigHaveChanged);

    p.tool.brightnessSlider()->setValue(1);
    QCOMPARE(changed.count(), 1);
    // Each live change emits its kind plus 0 and rewrites the existing item at once; here
    // brightness 1 lands at index 2.
    QCOMPARE(changed.at(0), QVariantList({int(ColorWheelTool::LightChangedBrightness), 0}));
    QCOMPARE(profile.record(0, 2), QList<int>({0, 2, 1, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}));

    QTest::mouseClick(p.tool.findChild<QPushButton *>("pushButton_Down"), Qt::LeftButton);
    QCOMPARE(changed.last(), QVariantList({int(ColorWheelTool::LightChangedDirection), 0}));
    // Down stores direction 3 at index 10.
    QCOMPARE(profile.record(0, 2).at(10), 3);

    QTest::mouseClick(p.tool.findChild<QCheckBox *>("checkBox_FullColorMode"), Qt::LeftButton);
    QCOMPARE(changed.last(), QVariantList({int(ColorWheelTool::LightChangedFullColorMode), 0}));
    // Unchecking full colour stores 0 at index 11, and the saved config's ledModeType becomes 0
    // too.
    QCOMPARE(profile.record(0, 2).at(11), 0);
    QCOMPARE(p.tool.getLightConfig().ledModeType, 0);

    // An effect without an item: reported, never created.
    p.tool.setLedSelMode(0, 9, 0);
    changed.clear();
    p.tool.speedSlider()->setValue(1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(profile.record(0, 9).isEmpty());
}

void TestColorWheelTool::liveChangeBlocked_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("before the first zone choice") << "no zone";
    QTest::newRow("side zone, tab not selected") << "side hidden";
}

void TestColorWheelTool::liveChangeBlocked()
{
    QFETCH(QString, when);
    EditorProfile profile;
    profile.write({EditorProfile::item(0, 2), EditorProfile::item(1, 2), ""});
    Panel p(profile, 0);
    // In the side case zone 1 is loaded although the side tab was never selected. In the other
    // case no zone has been chosen at all.
    if (when == "side hidden")
        p.tool.setLedSelMode(1, 2, 0);
    const QByteArray before = profile.text();
    QSignalSpy changed(&p.tool, &ColorWheelTool::sigLightConfigHaveChanged);
    // A slider edit, a palette colour and a direction click are each held back under both
    // conditions.
    p.tool.brightnessSlider()->setValue(0);
    p.tool.onColorItemSelcSignal(QColor(1, 2, 3));
    QTest::mouseClick(p.tool.findChild<QPushButton *>("pushButton_Up"), Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(profile.text(), before);
    // The edits are kept by the panel and go out with the next save.
    QCOMPARE(p.tool.workingRecord().ledModeB, 3);
    if (when == "side hidden") {
        p.tool.saveLightConfig();
        // The save writes all three held edits: brightness 0 at index 2, the colour (1, 2, 3) at 4
        // to 6, and direction 2 from Up at 10.
        QCOMPARE(profile.record(1, 2), QList<int>({1, 2, 0, 3, 1, 2, 3, 0, 0, 0, 2, 1, 0, 0}));
    }
}

void TestColorWheelTool::wheelHeldAppliesOnceAtRelease()
{
    EditorProfile profile;
    profile.write({EditorProfile::item(0, 2), "", ""});
    Panel p(profile, 0);
    p.tool.setLedSelMode(0, 2, 0);
    p.reader.setPixel(qRgb(10, 20, 30));
    QSignalSpy changed(&p.tool, &ColorWheelTool::sigLightConfigHaveChanged);
    const QByteArray before = profile.text();

    // The press samples the fake pixel into the working record and the edits at once. Nothing
    // reaches the profile while the button is held.
    QTest::mousePress(p.tool.wheel(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 90));
    QCOMPARE(p.top(), QList<int>({10, 20, 30}));
    QCOMPARE(p.edits(), QList<int>({10, 20, 30}));
    p.tool.onColorItemSelcSignal(QColor(5, 5, 5)); // a palette pick while held waits too
    QCOMPARE(changed.count(), 0);
    QCOMPARE(profile.text(), before);

    QTest::mouseRelease(p.tool.wheel(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 90));
    // The release applies one colour change, carrying the last colour set, the palette pick (5, 5,
    // 5), not the sampled pixel.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), QVariantList({int(ColorWheelTool::LightChangedColor), 0}));
    QCOMPARE(profile.record(0, 2).mid(4, 3), QList<int>({5, 5, 5}));
}

void TestColorWheelTool::loadWritesNothingBack()
{
    EditorProfile profile;
    // Values past the sliders' ranges and a direction: shown within range,
    // kept in the profile.
    profile.write({EditorProfile::item(0, 2, {9, 7, 300, 20, 30, 1, 2, 3, 3, 1, 0, 0}), "", ""});
    Panel p(profile, 0);
    const QByteArray before = profile.text();
    QSignalSpy changed(&p.tool, &ColorWheelTool::sigLightConfigHaveChanged);
    p.tool.setLedSelMode(0, 2, 0);

    int directionChanges = 0;
    // Loading a stored direction emits exactly one direction change, yet the profile keeps every
    // stored value, including those past range.
    for (const QList<QVariant> &args : changed)
        directionChanges += args.at(0).toInt() == ColorWheelTool::LightChangedDirection;
    QCOMPARE(directionChanges, 1);
    QCOMPARE(profile.record(0, 2), QList<int>({0, 2, 9, 7, 300, 20, 30, 1, 2, 3, 3, 1, 0, 0}));
    // The stored brightness 9 and speed 7 show as 4, and the stored red 300 shows as 255.
    QCOMPARE(p.tool.brightnessSlider()->value(), 4);
    QCOMPARE(p.tool.speedSlider()->value(), 4);
    QCOMPARE(p.edits(), QList<int>({255, 20, 30}));
    QVERIFY(p.tool.findChild<QPushButton *>("pushButton_Down")->isChecked());
    // The user's own edit is what changes the stored record.
    p.tool.speedSlider()->setValue(2);
    // Only speed is rewritten, to 2. Brightness stays at its stored 9, not the 4 the slider shows.
    QCOMPARE(profile.record(0, 2).mid(2, 2), QList<int>({9, 2}));
    Q_UNUSED(before);
}

void TestColorWheelTool::noLightElement()
{
    EditorProfile profile;
    // Zone 0 is written from a null byte array rather than an empty string.
    profile.write({QByteArray(), "", ""});
    Panel p(profile, 0, 5);
    const QByteArray before = profile.text();
    QSignalSpy selected(&p.tool, &ColorWheelTool::sigSelectKeyboardLightType);
    p.tool.setLedSelMode(0, 5, 0);
    p.tool.selectLightType(7, 0);
    // setLedSelMode with effect 5 and selectLightType with effect 7 each report 2 through
    // sigSelectKeyboardLightType, not the effect asked for.
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(0).at(0).toInt(), 2);
    QCOMPARE(selected.at(1).at(0).toInt(), 2);
    // The panel shows red, full colour checked, both sliders at 4 with maximum 5 and no direction
    // frame. Its saved config holds brightness 3, not the 4 shown, and the profile is left
    // untouched.
    QCOMPARE(p.edits(), QList<int>({255, 0, 0}));
    QVERIFY(p.tool.findChild<QCheckBox *>("checkBox_FullColorMode")->isChecked());
    QCOMPARE(p.tool.brightnessSlider()->value(), 4);
    QCOMPARE(p.tool.speedSlider()->value(), 4);
    QVERIFY(p.w("frame_Direction")->isHidden());
    QCOMPARE(p.tool.getLightConfig().ledModeR, 255);
    QCOMPARE(p.tool.getLightConfig().ledBrightness, 3);
    QCOMPARE(profile.text(), before);
}

void TestColorWheelTool::typedValues()
{
    EditorProfile profile;
    profile.write({EditorProfile::item(0, 2, {3, 3, 40, 50, 60, 0, 0, 0, 0, 1, 0, 0}), "", ""});
    Panel p(profile, 0);
    p.tool.setLedSelMode(0, 2, 0);
    QSignalSpy changed(&p.tool, &ColorWheelTool::sigLightConfigHaveChanged);

    p.edit("lineEdit_R")->setText("12");
    // A valid typed value goes into the top colour at once and counts as one change.
    QCOMPARE(p.top(), QList<int>({12, 50, 60}));
    QCOMPARE(changed.count(), 1);
    // 300 is refused: the edit goes back to 12, and neither the colour nor the change count moves.
    p.edit("lineEdit_R")->setText("300");
    QCOMPARE(p.edit("lineEdit_R")->text(), QString("12"));
    QCOMPARE(p.top(), QList<int>({12, 50, 60}));
    QCOMPARE(changed.count(), 1);

    // An empty edit is taken as 0 and written back as "0".
    p.edit("lineEdit_G")->setText("");
    QCOMPARE(p.top(), QList<int>({12, 0, 60}));
    QCOMPARE(p.edit("lineEdit_G")->text(), QString("0"));
    QCOMPARE(changed.count(), 2);
    p.edit("lineEdit_G")->setText(""); // same colour, still applied
    QCOMPARE(changed.count(), 3);
    // A non-number is also taken as 0.
    p.edit("lineEdit_B")->setText("x");
    QCOMPARE(p.top(), QList<int>({12, 0, 0}));

    // A negative value is taken as 0 rather than refused, unlike 300. It also reaches the profile
    // at indices 4 to 6.
    p.edit("lineEdit_B")->setText("-5");
    QCOMPARE(p.top(), QList<int>({0, 0, 0}));
    QCOMPARE(p.edits(), QList<int>({0, 0, 0}));
    QCOMPARE(p.edit("lineEdit_B")->text(), QString("0"));
    QCOMPARE(profile.record(0, 2).mid(4, 3), QList<int>({0, 0, 0}));
}

void TestColorWheelTool::ringDarkens_data()
{
    QTest::addColumn<QColor>("picked");
    QTest::addColumn<int>("ring");
    QTest::addColumn<QList<int>>("shown");
    // The expected values match 255 × (100 − ring) / 100 rounded down: 127 for 50, 252 for 1 and 2
    // for 99. Grey 200 also expects 127, not 100, so the darkened level does not scale with the
    // picked component.
    QTest::newRow("ring 50") << QColor(255, 0, 0) << 50 << QList<int>{127, 0, 0};
    QTest::newRow("ring 1") << QColor(255, 0, 0) << 1 << QList<int>{252, 0, 0};
    QTest::newRow("ring 99") << QColor(255, 0, 0) << 99 << QList<int>{2, 0, 0};
    QTest::newRow("ring 0 is ignored") << QColor(255, 0, 0) << 0 << QList<int>{255, 0, 0};
    QTest::newRow("grey stays grey") << QColor(200, 200, 200) << 50 << QList<int>{127, 127, 127};
}

void TestColorWheelTool::ringDarkens()
{
    QFETCH(QColor, picked);
    QFETCH(int, ring);
    QFETCH(QList<int>, shown);
    EditorProfile profile;
    profile.write({EditorProfile::item(0, 2), "", ""});
    Panel p(profile, 0);
    p.tool.setLedSelMode(0, 2, 0);
    p.tool.onGetRGB(picked.red(), picked.green(), picked.blue());
    p.tool.onMoveingStatus(ring, 0);
    QCOMPARE(p.edits(), shown);
    QCOMPARE(p.top(), shown);
    // The picked colour stays: a second ring value darkens the same colour.
    p.tool.onMoveingStatus(50, 0);
    p.tool.onMoveingStatus(ring, 0);
    // For a non-zero ring, top equals the first result, so darkening starts again from the picked
    // colour. For ring 0 the call is ignored, and top keeps the ring-50 result that the edits also
    // show.
    const QList<int> expected = ring == 0 ? p.edits() : shown;
    QCOMPARE(p.top(), expected);
}

void TestColorWheelTool::sameSwatchResetsRingOnly()
{
    EditorProfile profile;
    profile.write({EditorProfile::item(0, 2), "", ""});
    Panel p(profile, 0);
    p.tool.setLedSelMode(0, 2, 0);
    // The knob away from its start.
    QTest::mousePress(p.tool.wheel(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 79));
    QTest::mouseRelease(p.tool.wheel(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 79));
    // Releasing away from the start leaves a positive ring value.
    QVERIFY(p.tool.wheel()->ringValue() > 0);
    QSignalSpy changed(&p.tool, &ColorWheelTool::sigLightConfigHaveChanged);
    QTest::mouseClick(p.tool.palette()->presetItems().first(), Qt::LeftButton); // red, the target already
    // Picking the colour the target already holds emits no change, but the ring value is reset to
    // 0.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(p.tool.wheel()->ringValue(), 0.0);
    QTest::mouseClick(p.tool.palette()->presetItems().at(5), Qt::LeftButton); // blue
    QCOMPARE(changed.count(), 1);
    QCOMPARE(p.top(), QList<int>({0, 0, 255}));
}

void TestColorWheelTool::bottomTargetTakesSample()
{
    EditorProfile profile;
    profile.write({EditorProfile::item(0, 2, {3, 3, 255, 0, 0, 7, 8, 9, 0, 1, 0, 0}), "", ""});
    Panel p(profile, 0);
    p.tool.setLedSelMode(0, 2, 0);
    QSignalSpy changed(&p.tool, &ColorWheelTool::sigLightConfigHaveChanged);
    QTest::mouseClick(p.tool.findChild<QPushButton *>("pushButton_afterColor"), Qt::LeftButton);
    // Choosing the bottom button switches the target to 1 and loads the bottom colour (7, 8, 9)
    // into the edits.
    QCOMPARE(p.tool.colorTarget(), 1);
    QCOMPARE(p.edits(), QList<int>({7, 8, 9}));
    // Samples now write only the bottom colour, and switching back shows the top colour untouched.
    p.tool.onGetRGB(1, 2, 3);
    QCOMPARE(p.bottom(), QList<int>({1, 2, 3}));
    QCOMPARE(p.top(), QList<int>({255, 0, 0}));
    QTest::mouseClick(p.tool.findChild<QPushButton *>("pushButton_beforeColor"), Qt::LeftButton);
    QCOMPARE(p.edits(), QList<int>({255, 0, 0}));
    // None of these steps emits a change. The bottom button's sheet already shows the new bottom
    // colour.
    QCOMPARE(changed.count(), 0);
    QVERIFY(p.tool.findChild<QPushButton *>("pushButton_afterColor")->styleSheet().contains("rgb(1, 2, 3)"));
}

void TestColorWheelTool::customColourKeptInSlot()
{
    EditorProfile profile;
    profile.write({EditorProfile::item(0, 2), "", ""});
    {
        Panel p(profile, 0);
        p.tool.setLedSelMode(0, 2, 0);
        p.tool.onColorItemSelcSignal(QColor(11, 22, 33));
        // With the current colour set by the palette pick, clicking add button 3 stores that
        // colour in slot 3 of the profile at once.
        QTest::mouseClick(p.tool.palette()->addButton(3), Qt::LeftButton);
        QVERIFY(profile.text().contains(
            "<item index=\"3\" actionStatus=\"1\" colorR=\"11\" colorG=\"22\" colorB=\"33\" transparentNum=\"128\" />"));
        QTest::mouseClick(p.tool.palette()->addButton(5), Qt::LeftButton);
    }
    Panel again(profile, 0);
    QCOMPARE(again.tool.palette()->customItems().size(), 2);
    // customItems lists the swatches by slot, so first() is slot 3, and the swatch sits at row
    // position 3.
    BasicColorItem *three = again.tool.palette()->customItems().first();
    QCOMPARE(three->getIndex(), 3);
    QCOMPARE(three->getColor(), QColor(11, 22, 33));
    QCOMPARE(again.tool.palette()->customRowWidgets().at(3), three);

    // Deleting the swatch removes it from the profile.
    QMetaObject::invokeMethod(again.tool.palette(), "sigDeleteColor", Q_ARG(int, 3));
    QVERIFY(!profile.text().contains("index=\"3\""));
    QVERIFY(profile.text().contains("index=\"5\""));
}

void TestColorWheelTool::customColoursFromDamagedProfile()
{
    EditorProfile profile;
    // The customColor block holds a duplicate slot 2, slots 12 and -1 outside 0 to 8, and a red of
    // 999.
    profile.write({EditorProfile::item(0, 2), "", ""},
                  "        <customColor>\n"
                  "            <item index=\"2\" actionStatus=\"1\" colorR=\"1\" colorG=\"1\" colorB=\"1\" transparentNum=\"128\" />\n"
                  "            <item index=\"2\" actionStatus=\"1\" colorR=\"2\" colorG=\"2\" colorB=\"2\" transparentNum=\"128\" />\n"
                  "            <item index=\"12\" actionStatus=\"1\" colorR=\"3\" colorG=\"3\" colorB=\"3\" transparentNum=\"128\" />\n"
                  "            <item index=\"-1\" actionStatus=\"1\" colorR=\"4\" colorG=\"4\" colorB=\"4\" transparentNum=\"128\" />\n"
                  "            <item index=\"8\" actionStatus=\"1\" colorR=\"999\" colorG=\"5\" colorB=\"5\" transparentNum=\"128\" />\n"
                  "        </customColor>\n");
    const QByteArray before = profile.text();
    Panel p(profile, 0);
    const QList<BasicColorItem *> items = p.tool.palette()->customItems();
    // Only the first slot-2 entry and slot 8 survive; 999 is clamped to 255.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->getIndex(), 2);
    QCOMPARE(items.at(0)->getColor(), QColor(1, 1, 1));
    QCOMPARE(items.at(1)->getIndex(), 8);
    QCOMPARE(items.at(1)->getColor(), QColor(255, 5, 5));
    QCOMPARE(p.tool.palette()->customRowWidgets().at(2), items.at(0));
    QCOMPARE(p.tool.palette()->customRowWidgets().at(8), items.at(1));
    // Loading repairs nothing in the profile: its text stays as written.
    QCOMPARE(profile.text(), before);
}

void TestColorWheelTool::themeSheets()
{
    DDataManager *dm = DDataManager::getInstance();
    // Each theme gets its own profile and panel, built after loadThemeConfig, and applyTheme is
    // called once the zone is loaded.
    for (int theme : {0, 1}) {
        dm->loadThemeConfig(theme);
        const themeColorInfo t = dm->getThemeColor();
        EditorProfile profile;
        profile.write({EditorProfile::item(0, 2, {3, 3, 1, 2, 3, 4, 5, 6, 0, 1, 0, 0}), "", ""});
        Panel p(profile, 0);
        p.tool.setLedSelMode(0, 2, 0);
        p.tool.applyTheme();
        QCOMPARE(p.tool.styleSheet(),
                 QString("QLabel{color:rgb(%1);font-weight:bold;font-size:11pt;font-family:\"%2\";}"
                         "QLineEdit{color:rgb(%1);border:1px solid rgb(%1);background-color:rgb(%3);font-size:8pt;}"
                         "QLineEdit:hover{border:1px solid rgb(%4);}"
                         "QLineEdit:pressed{border:1px solid rgb(%4);}")
                     .arg(t.TextDefaultColor, t.TextFont, t.DeviceRightBgColor, t.TextCheckedColor));
        // The hover background needs separate components to add alpha 130, so colourOf parses the
        // theme's colour string.
        const QColor hover = themeColorInfo::colourOf(t.DeviceControlHoverColor);
        QCOMPARE(p.w("frame_5")->styleSheet(),
                 QString("QPushButton{border-radius:8px;border:1px solid rgb(%1);background-color:rgb(%2);"
                         "color:rgb(%3);font-weight:bold;font-size:10pt;font-family:\"%4\";}"
                         "QPushButton:hover{background-color:rgba(%5,%6,%7,130);border:1px solid rgb(%8);}"
                         "QPushButton:pressed{color:rgb(%8);background-color:rgb(%9);border:1px solid rgb(%8);}")
                     .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.TextDefaultColor, t.TextFont)
                     .arg(hover.red())
                     .arg(hover.green())
                     .arg(hover.blue())
                     .arg(t.TextCheckedColor, t.DeviceControlHoverColor));
        // The colour buttons' sheet embeds the record's top colour (1, 2, 3) and bottom colour (4,
        // 5, 6).
        const QString button = "QPushButton{background-color:rgb(%1);border:0px solid rgb(65, 115, 130);}"
                               "QPushButton:!checked{border:0px solid rgb(65, 115, 130);}"
                               "QPushButton:hover{border:2px solid rgb(%2);}"
                               "QPushButton:checked{border:2px solid rgb(%2);}";
        QCOMPARE(p.w("pushButton_beforeColor")->styleSheet(), button.arg("1, 2, 3", t.TextCheckedColor));
        QCOMPARE(p.w("pushButton_afterColor")->styleSheet(), button.arg("4, 5, 6", t.TextCheckedColor));
        QVERIFY(p.tool.brightnessSlider()->slider()->styleSheet().contains(
            "add-page:horizontal{background:rgb(" + t.DeviceColorToolSliderTopColor + ")"));
    }
    // Theme 0 is restored so that later test functions see the theme initTestCase loaded.
    dm->loadThemeConfig(0);
}

namespace {

// Translator that wraps each ColorWheelTool text in angle brackets, so a retranslated text can be
// told from its source.
class EditorMarks : public QTranslator
{
public:
    // Overridden because a QTranslator with no loaded file reports itself empty, yet this one
    // answers every call.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means the text is untranslated, so texts from other contexts keep their
        // source.
        if (qstrcmp(context, "ColorWheelTool") != 0)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
};

} // namespace

void TestColorWheelTool::retranslateRestoresTexts()
{
    EditorProfile profile;
    profile.write({"", "", ""});
    Panel p(profile, 0);
    EditorMarks marks;
    QCoreApplication::installTranslator(&marks);
    // label_4 is overwritten first to show that retranslate rewrites the text rather than leaving
    // what is there.
    p.tool.findChild<QLabel *>("label_4")->setText("scribbled");
    p.tool.retranslate();
    // The translator is removed right after retranslate, so the texts checked below are the ones
    // retranslate set.
    QCoreApplication::removeTranslator(&marks);

    QCOMPARE(p.tool.findChild<QLabel *>("label_2")->text(), QString("<R>"));
    QCOMPARE(p.tool.findChild<QLabel *>("label")->text(), QString("<G>"));
    QCOMPARE(p.tool.findChild<QLabel *>("label_3")->text(), QString("<B>"));
    QCOMPARE(p.tool.findChild<QLabel *>("label_4")->text(), QString("<Direction>"));
    QCOMPARE(p.tool.findChild<QPushButton *>("pushButton_OK")->text(), QString("<OK>"));
    QCOMPARE(p.tool.findChild<QPushButton *>("pushButton_Cancel")->text(), QString("<Cancel>"));
    QCOMPARE(p.w("pushButton")->toolTip(), QString("<Full color>"));
    QCOMPARE(p.w("pushButton_beforeColor")->toolTip(), QString("<Top Color>"));
    QCOMPARE(p.w("pushButton_afterColor")->toolTip(), QString("<Bottom Color>"));
    // The sliders' titles and end labels also come back marked, so they are translated under the
    // ColorWheelTool context.
    QCOMPARE(p.tool.brightnessSlider()->title(), QString("<Brightness>"));
    QCOMPARE(p.tool.brightnessSlider()->lowText(), QString("<Dark>"));
    QCOMPARE(p.tool.brightnessSlider()->highText(), QString("<Bright>"));
    QCOMPARE(p.tool.speedSlider()->title(), QString("<Speed>"));
    QCOMPARE(p.tool.speedSlider()->lowText(), QString("<Slow>"));
    QCOMPARE(p.tool.speedSlider()->highText(), QString("<Fast>"));
    // The window title comes back unmarked, so it is not translated under the ColorWheelTool
    // context.
    QCOMPARE(p.tool.windowTitle(), QString("ColorWheelTool"));
}

QTEST_MAIN(TestColorWheelTool)
#include "tst_colorwheeltool.moc"
