// The side-menu catalogues, the page's button groups and the pictures the
// form names.
#include "deviceFormHost.h"
#include "markingTranslator.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDeviceButtonGroups.h"
#include "widgets/CustomButton.h"

#include <QButtonGroup>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>


// Registers both enums as metatypes so they can be used as QTest data columns and read back with
// QFETCH; without these declarations addColumn and QFETCH on these types do not compile.
Q_DECLARE_METATYPE(DDeviceButtonCatalogue::Menu)
Q_DECLARE_METATYPE(DDeviceButtonGroups::Group)

namespace {

// Searches the page recursively, so every CustomButton in the form is returned no matter how deep
// it sits; the tests treat this list as the whole side menu, which
// setButtonTextsTwiceLeavesAllUnselected expects to hold 38 buttons.
QList<CustomButton *> allMenuButtons(const DeviceFormHost &host)
{
    // The order is the order of the QObject child search; callers either key by objectName or
    // check each button alone, so they do not depend on it.
    return host.page.findChildren<CustomButton *>();
}

} // namespace

// Each "_data" slot fills a table and QtTest runs its partner once per row; each test builds its
// own DeviceFormHost, so no selection, caption or group carries over from one row to the next.
class TestDeviceFormButtons : public QObject
{
    Q_OBJECT

private slots:
    void captions_data();
    void captions();
    void setButtonTextsTwiceLeavesAllUnselected();
    void resetTouchesOnlyItsMenu_data();
    void resetTouchesOnlyItsMenu();
    void captionsAreTranslatedInThePageContext();
    void groupIds_data();
    void groupIds();
    void groupSizes_data();
    void groupSizes();
    void nonCheckableModesReportTheirIds_data();
    void nonCheckableModesReportTheirIds();
    void namedImagesExist_data();
    void namedImagesExist();
    void imageSizes_data();
    void imageSizes();
};

// One row per side-menu button: the tag is the button's objectName, which captions() uses to find
// it, and groupId is both the index into the catalogue list of that menu and the id the row must
// carry.
void TestDeviceFormButtons::captions_data()
{
    QTest::addColumn<DDeviceButtonCatalogue::Menu>("menu");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("icon");

    using C = DDeviceButtonCatalogue;
    // Tags must be unique across the table, so the objectName serves as tag; the same caption
    // "Static" can appear under several menus without clashing.
    auto row = [](const char *name, C::Menu menu, int id, const char *caption, const char *icon) {
        QTest::newRow(name) << menu << id << QString::fromLatin1(caption) << QString::fromLatin1(icon);
    };
    // The two resource folders: key-function icons live under device, every lighting menu draws
    // from deviceLed.
    const char *const dev = ":/images/device/";
    const char *const led = ":/images/deviceLed/";
    // Builds an icon path from a bare name, e.g. d("macro") gives ":/images/device/macroDef.png".
    // The QByteArray temporary lives until the end of the row(...) statement, so the const char*
    // it hands over stays valid while fromLatin1 copies it.
    auto d = [&](const char *n) { return QByteArray(dev) + n + "Def.png"; };
    auto l = [&](const char *n) { return QByteArray(led) + n + "Def.png"; };

    // Key-function ids run 0 to 10 in this order; the icon name can differ in case from the
    // caption, e.g. "RemapKey" but "mouse".
    row("toolButton_Default", C::KeyFunctions, 0, "Default", d("default"));
    row("toolButton_Macro", C::KeyFunctions, 1, "Macro", d("macro"));
    row("toolButton_RemapKey", C::KeyFunctions, 2, "Remap key", d("RemapKey"));
    row("toolButton_Mouse", C::KeyFunctions, 3, "Mouse", d("mouse"));
    row("toolButton_Text", C::KeyFunctions, 4, "Text", d("text"));
    row("toolButton_Disable", C::KeyFunctions, 5, "Disable", d("disable"));
    row("toolButton_Multimedia", C::KeyFunctions, 6, "Multimedia", d("multimedia"));
    row("toolButton_CombinationKey", C::KeyFunctions, 7, "key combination", d("combinationKey"));
    row("toolButton_OpenApp", C::KeyFunctions, 8, "Launch application", d("openApp"));
    row("toolButton_Shortcuts", C::KeyFunctions, 9, "Shortcuts", d("Shortcuts"));
    row("toolButton_SwitchProfile", C::KeyFunctions, 10, "Switch profile", d("SwitchProfile"));

    // Keyboard-light ids run 0 to 17, 18 buttons in all, the count resetTouchesOnlyItsMenu_data
    // expects.
    row("toolButton_Static", C::KeyboardLight, 0, "Static", l("Static"));
    row("toolButton_Neon", C::KeyboardLight, 1, "Neon", l("Neon"));
    row("toolButton_Breath", C::KeyboardLight, 2, "Breath", l("Breath"));
    row("toolButton_Wave", C::KeyboardLight, 3, "Wave", l("Wave"));
    row("toolButton_Twinkle", C::KeyboardLight, 4, "Twinkle", l("Twinkle"));
    row("toolButton_Snack", C::KeyboardLight, 5, "Snack", l("Snack"));
    row("toolButton_Radar", C::KeyboardLight, 6, "Radar", l("Radar"));
    row("toolButton_Aurora", C::KeyboardLight, 7, "Aurora", l("Aurora"));
    row("toolButton_Ripple", C::KeyboardLight, 8, "Ripple", l("Ripple"));
    row("toolButton_SpeedRespond", C::KeyboardLight, 9, "Speed Respond", l("SpeedRespond"));
    row("toolButton_Reactive", C::KeyboardLight, 10, "Reactive", l("Reactive"));
    row("toolButton_CustomLed", C::KeyboardLight, 11, "Custom", l("CustomLed"));
    row("toolButton_Cross", C::KeyboardLight, 12, "Cross", l("Cross"));
    // Caption and icon name differ here: the caption is "DPI" but the icon is built from "Dpi",
    // giving ":/images/deviceLed/DpiDef.png".
    row("toolButton_MouseDPI", C::KeyboardLight, 13, "DPI", l("Dpi"));
    row("toolButton_MusicalRhythm", C::KeyboardLight, 14, "Musical Rhythm", l("MusicalRhythm"));
    row("toolButton_AutoRipple", C::KeyboardLight, 15, "Auto Ripple", l("AutoRipple"));
    row("toolButton_Striation", C::KeyboardLight, 16, "Striation", l("Striation"));
    row("toolButton_Fireworks", C::KeyboardLight, 17, "Fireworks", l("Fireworks"));

    // Ids restart at 0 in each menu; the side-light buttons reuse the keyboard pictures, e.g.
    // SideStatic shares ":/images/deviceLed/StaticDef.png" with toolButton_Static.
    row("toolButton_SideStatic", C::SideLight, 0, "Static", l("Static"));
    row("toolButton_SideNeon", C::SideLight, 1, "Neon", l("Neon"));
    row("toolButton_SideBreath", C::SideLight, 2, "Breath", l("Breath"));
    row("toolButton_SideWave", C::SideLight, 3, "Wave", l("Wave"));
    row("toolButton_SideCollision", C::SideLight, 4, "Collision", l("Collision"));

    // Four scroll-and-logo buttons with ids 0 to 3; the DPI button shares the "Dpi" picture with
    // toolButton_MouseDPI.
    row("toolButton_MouseScrollAndLogoStatic", C::ScrollAndLogoLight, 0, "Static", l("Static"));
    row("toolButton_MouseScrollAndLogoNeon", C::ScrollAndLogoLight, 1, "Neon", l("Neon"));
    row("toolButton_MouseScrollAndLogoBreath", C::ScrollAndLogoLight, 2, "Breath", l("Breath"));
    row("toolButton_MouseScrollAndLogoDPI", C::ScrollAndLogoLight, 3, "DPI", l("Dpi"));
}

// Finds the button by the row tag, proves the catalogue entry at index groupId carries that id and
// resolves to this very button, then checks that setButtonTexts gives it the expected caption and
// icon and clears its selection.
void TestDeviceFormButtons::captions()
{
    QFETCH(DDeviceButtonCatalogue::Menu, menu);
    QFETCH(int, groupId);
    QFETCH(QString, caption);
    QFETCH(QString, icon);

    DeviceFormHost host;
    // currentDataTag is the objectName from captions_data, so a renamed widget makes find return
    // null and QVERIFY stops the row.
    auto *button = host.find<CustomButton>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(button);

    // the catalogue row of this id is this very button
    const auto &rows = DDeviceButtonCatalogue::entries(menu);
    // Checked before indexing, so a catalogue list shorter than the table fails the row rather
    // than reading past the end.
    QVERIFY(groupId < rows.size());
    QCOMPARE(rows[groupId].groupId, groupId);
    // button() maps a catalogue entry to the widget in this ui; comparing pointers proves the
    // entry points at this exact instance, not merely at a button with the same caption.
    QCOMPARE(DDeviceButtonCatalogue::button(host.ui, rows[groupId]), button);

    // Selected first, so the later !isSelected check sees setButtonTexts clear a selection rather
    // than a button that was never selected.
    button->setSelected(true);
    DDeviceButtonCatalogue::setButtonTexts(host.ui);
    QCOMPARE(button->getCaption(), caption);
    QCOMPARE(button->getIconPath(), icon);
    QVERIFY(!button->isSelected());
}

// Records the captions and icons after one setButtonTexts call, selects one button in each of the
// four menus, calls it twice more and requires every button to be unselected with the same
// non-empty caption and icon as after the first pass.
void TestDeviceFormButtons::setButtonTextsTwiceLeavesAllUnselected()
{
    DeviceFormHost host;
    DDeviceButtonCatalogue::setButtonTexts(host.ui);
    QMap<QString, QPair<QString, QString>> first;
    for (CustomButton *b : allMenuButtons(host))
        first.insert(b->objectName(), {b->getCaption(), b->getIconPath()});
    // 38 is 11 + 18 + 5 + 4, the four menu sizes; the map is keyed by objectName, so two buttons
    // sharing a name would bring the count below 38.
    QCOMPARE(first.size(), 38);

    // One selected button per menu, so a reset that skips any one menu leaves a selected button
    // behind.
    host.ui.toolButton_OpenApp->setSelected(true);
    host.ui.toolButton_Fireworks->setSelected(true);
    host.ui.toolButton_SideCollision->setSelected(true);
    host.ui.toolButton_MouseScrollAndLogoDPI->setSelected(true);
    DDeviceButtonCatalogue::setButtonTexts(host.ui);
    DDeviceButtonCatalogue::setButtonTexts(host.ui);

    for (CustomButton *b : allMenuButtons(host)) {
        QVERIFY2(!b->isSelected(), qPrintable(b->objectName()));
        QVERIFY2(!b->getCaption().isEmpty(), qPrintable(b->objectName()));
        // first holds all 38 names, so value() never falls back to an empty default pair here.
        QCOMPARE(b->getCaption(), first.value(b->objectName()).first);
        QCOMPARE(b->getIconPath(), first.value(b->objectName()).second);
    }
    // setButtonTexts also sets the tooltips of the Import and Add buttons in the profile panel,
    // not only the menu captions.
    QCOMPARE(host.ui.pushButton_Import->toolTip(), QStringLiteral("Import"));
    QCOMPARE(host.ui.pushButton_Add->toolTip(), QStringLiteral("Add"));
}

// expectedCount is the number of distinct buttons the catalogue lists for each menu.
void TestDeviceFormButtons::resetTouchesOnlyItsMenu_data()
{
    QTest::addColumn<DDeviceButtonCatalogue::Menu>("menu");
    QTest::addColumn<int>("expectedCount");
    QTest::newRow("key functions") << DDeviceButtonCatalogue::KeyFunctions << 11;
    QTest::newRow("keyboard light") << DDeviceButtonCatalogue::KeyboardLight << 18;
    QTest::newRow("side light") << DDeviceButtonCatalogue::SideLight << 5;
    QTest::newRow("scroll and logo") << DDeviceButtonCatalogue::ScrollAndLogoLight << 4;
}

// A fresh host has no captions, since setButtonTexts is not called, and every button starts
// selected; after resetting one menu its buttons must be unselected and captioned while every
// other button stays selected with an empty caption.
void TestDeviceFormButtons::resetTouchesOnlyItsMenu()
{
    QFETCH(DDeviceButtonCatalogue::Menu, menu);
    QFETCH(int, expectedCount);

    DeviceFormHost host;
    for (CustomButton *b : allMenuButtons(host))
        b->setSelected(true);

    // No default branch: every Menu value has its own reset call, and a value without a case would
    // reset nothing and fail the checks below.
    switch (menu) {
    case DDeviceButtonCatalogue::KeyFunctions:
        DDeviceButtonCatalogue::resetKeyButtons(host.ui);
        break;
    case DDeviceButtonCatalogue::KeyboardLight:
        DDeviceButtonCatalogue::resetLedButtons(host.ui);
        break;
    case DDeviceButtonCatalogue::SideLight:
        DDeviceButtonCatalogue::resetSideLedButtons(host.ui);
        break;
    case DDeviceButtonCatalogue::ScrollAndLogoLight:
        DDeviceButtonCatalogue::resetScrollAndLogoLedButtons(host.ui);
        break;
    }

    // A set of widget pointers, so two catalogue entries that resolve to the same button count
    // once and make the size fall short of expectedCount.
    QSet<CustomButton *> reset;
    for (const auto &row : DDeviceButtonCatalogue::entries(menu))
        reset.insert(DDeviceButtonCatalogue::button(host.ui, row));
    QCOMPARE(reset.size(), expectedCount);
    for (CustomButton *b : allMenuButtons(host)) {
        // Reset buttons must be unselected and non-reset buttons selected; the next line ties a
        // caption to exactly the same set, so resetting a menu also sets its captions.
        QCOMPARE(b->isSelected(), !reset.contains(b));
        QCOMPARE(b->getCaption().isEmpty(), !reset.contains(b));
    }
}

// MarkingTranslator wraps every text of the DDevicePage context as "<source>" and returns an empty
// string for other contexts, so a bracketed caption proves setButtonTexts asked for that exact
// source text in the page's context.
void TestDeviceFormButtons::captionsAreTranslatedInThePageContext()
{
    DeviceFormHost host;
    MarkingTranslator translator;
    // installTranslator returns false on failure; the check stops the test before captions that
    // were never translated get compared.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    DDeviceButtonCatalogue::setButtonTexts(host.ui);
    // Removed straight after the call: captions are stored as plain strings when set, so the
    // comparisons below do not depend on the translator still being installed.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(host.ui.toolButton_OpenApp->getCaption(), QStringLiteral("<Launch application>"));
    QCOMPARE(host.ui.toolButton_SideCollision->getCaption(), QStringLiteral("<Collision>"));
    QCOMPARE(host.ui.toolButton_MouseScrollAndLogoDPI->getCaption(), QStringLiteral("<DPI>"));
    QCOMPARE(host.ui.pushButton_Import->toolTip(), QStringLiteral("<Import>"));
    QCOMPARE(host.ui.pushButton_Add->toolTip(), QStringLiteral("<Add>"));
    // icons are paths, never translated
    QCOMPARE(host.ui.toolButton_OpenApp->getIconPath(), QStringLiteral(":/images/device/openAppDef.png"));

    // A second call without the translator brings back the untranslated source, so setButtonTexts
    // looks texts up again on each call instead of keeping the first result.
    DDeviceButtonCatalogue::setButtonTexts(host.ui);
    QCOMPARE(host.ui.toolButton_OpenApp->getCaption(), QStringLiteral("Launch application"));
}

// One row per checked button; checkedAfterClick is false only for the three light buttons that
// cannot be checked (auto ripple, striation, fireworks), which checkedAndCheckable also lists as
// not checkable.
void TestDeviceFormButtons::groupIds_data()
{
    QTest::addColumn<DDeviceButtonGroups::Group>("group");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("checkedAfterClick");

    using G = DDeviceButtonGroups;
    auto row = [](const char *tag, G::Group g, const char *name, int id, bool checked) {
        QTest::newRow(tag) << g << QString::fromLatin1(name) << id << checked;
    };
    // MainView ids follow the order of the three side-bar buttons, top to bottom in
    // verticalLayout.
    row("main view: custom", G::MainView, "pushButton_Custom", 0, true);
    row("main view: light", G::MainView, "pushButton_Led", 1, true);
    row("main view: performance", G::MainView, "pushButton_PerformanceChang", 2, true);
    row("key: default", G::KeyMenu, "toolButton_Default", 0, true);
    row("key: combination", G::KeyMenu, "toolButton_CombinationKey", 7, true);
    row("key: open app is last but 8", G::KeyMenu, "toolButton_OpenApp", 8, true);
    row("key: shortcuts", G::KeyMenu, "toolButton_Shortcuts", 9, true);
    row("key: switch profile", G::KeyMenu, "toolButton_SwitchProfile", 10, true);
    row("zone: keyboard", G::LightZone, "pushButton_KeyboardLed", 0, true);
    row("zone: side", G::LightZone, "pushButton_SideLed", 1, true);
    // Keyboard-light ids match the catalogue ids in captions_data, e.g. Radar 6 and CustomLed 11,
    // even though the layout lists the buttons in another order.
    row("light: radar", G::KeyboardLightModes, "toolButton_Radar", 6, true);
    row("light: auto ripple", G::KeyboardLightModes, "toolButton_AutoRipple", 15, false);
    row("light: striation", G::KeyboardLightModes, "toolButton_Striation", 16, false);
    row("light: aurora", G::KeyboardLightModes, "toolButton_Aurora", 7, true);
    row("light: reactive", G::KeyboardLightModes, "toolButton_Reactive", 10, true);
    row("light: cross", G::KeyboardLightModes, "toolButton_Cross", 12, true);
    row("light: dpi", G::KeyboardLightModes, "toolButton_MouseDPI", 13, true);
    row("light: fireworks", G::KeyboardLightModes, "toolButton_Fireworks", 17, false);
    row("light: speed respond", G::KeyboardLightModes, "toolButton_SpeedRespond", 9, true);
    row("light: musical rhythm", G::KeyboardLightModes, "toolButton_MusicalRhythm", 14, true);
    row("light: custom is last but 11", G::KeyboardLightModes, "toolButton_CustomLed", 11, true);
    row("side: static", G::SideLightModes, "toolButton_SideStatic", 0, true);
    row("side: collision", G::SideLightModes, "toolButton_SideCollision", 4, true);
    row("scroll: neon", G::ScrollAndLogoLightModes, "toolButton_MouseScrollAndLogoNeon", 1, true);
    row("scroll: dpi", G::ScrollAndLogoLightModes, "toolButton_MouseScrollAndLogoDPI", 3, true);
    // ToolArea ids follow the order the group adds the buttons, in which SoftKeyboard takes id 2,
    // though it stands last in horizontalLayout_4.
    row("tool: performance", G::ToolArea, "pushButton_Performance", 0, true);
    row("tool: custom list", G::ToolArea, "pushButton_CustomList", 1, true);
    row("tool: soft keyboard stands last but 2", G::ToolArea, "pushButton_SoftKeyboard", 2, true);
    row("tool: mouse performance", G::ToolArea, "pushButton_MousePerformance", 3, true);
    row("tool: mouse dpi", G::ToolArea, "pushButton_MouseDpiConfig", 4, true);
    row("mode: app", G::Mode, "pushButton_AppMode", 0, true);
    row("mode: onboard", G::Mode, "pushButton_OnboardMode", 1, true);
    row("layer: default", G::OnboardLayer, "pushButton_Default", 0, true);
    row("layer: fn1", G::OnboardLayer, "pushButton_FN1", 1, true);
}

// create builds the requested group over the form's buttons; each row checks parentage,
// exclusivity, the id in both directions and that one click emits that id exactly once.
void TestDeviceFormButtons::groupIds()
{
    QFETCH(DDeviceButtonGroups::Group, group);
    QFETCH(QString, button);
    QFETCH(int, id);
    QFETCH(bool, checkedAfterClick);

    DeviceFormHost host;
    // Parented to the page, so the group is destroyed together with the host at the end of the
    // row.
    QButtonGroup *g = DDeviceButtonGroups::create(group, host.ui, &host.page);
    QCOMPARE(g->parent(), &host.page);
    // Exclusive groups keep at most one checked button, which nonCheckableModesReportTheirIds
    // relies on.
    QVERIFY(g->exclusive());
    auto *b = host.find<QAbstractButton>(button);
    QVERIFY(b);
    QCOMPARE(g->id(b), id);
    QCOMPARE(g->button(id), b);

    // the page connects the id signal by its signature text
    QSignalSpy clicked(g, SIGNAL(buttonClicked(int)));
    b->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), id);
    // A checkable button becomes checked by the click; a non-checkable one stays unchecked even
    // though the group still reports its id.
    QCOMPARE(b->isChecked(), checkedAfterClick);
}

// Each list gives the members in id order, so position i must hold id i; the keyboard-light list
// follows ids, not the order of verticalLayout_12.
void TestDeviceFormButtons::groupSizes_data()
{
    QTest::addColumn<DDeviceButtonGroups::Group>("group");
    QTest::addColumn<QStringList>("buttons");
    using G = DDeviceButtonGroups;
    QTest::newRow("main view") << G::MainView
                               << QStringList{"pushButton_Custom", "pushButton_Led", "pushButton_PerformanceChang"};
    QTest::newRow("key menu") << G::KeyMenu
                              << QStringList{"toolButton_Default", "toolButton_Macro", "toolButton_RemapKey",
                                             "toolButton_Mouse", "toolButton_Text", "toolButton_Disable",
                                             "toolButton_Multimedia", "toolButton_CombinationKey",
                                             "toolButton_OpenApp", "toolButton_Shortcuts",
                                             "toolButton_SwitchProfile"};
    QTest::newRow("light zone") << G::LightZone << QStringList{"pushButton_KeyboardLed", "pushButton_SideLed"};
    QTest::newRow("keyboard light")
        << G::KeyboardLightModes
        << QStringList{"toolButton_Static", "toolButton_Neon", "toolButton_Breath", "toolButton_Wave",
                       "toolButton_Twinkle", "toolButton_Snack", "toolButton_Radar", "toolButton_Aurora",
                       "toolButton_Ripple", "toolButton_SpeedRespond", "toolButton_Reactive",
                       "toolButton_CustomLed", "toolButton_Cross", "toolButton_MouseDPI",
                       "toolButton_MusicalRhythm", "toolButton_AutoRipple", "toolButton_Striation",
                       "toolButton_Fireworks"};
    QTest::newRow("side light") << G::SideLightModes
                                << QStringList{"toolButton_SideStatic", "toolButton_SideNeon", "toolButton_SideBreath",
                                               "toolButton_SideWave", "toolButton_SideCollision"};
    QTest::newRow("scroll and logo") << G::ScrollAndLogoLightModes
                                     << QStringList{"toolButton_MouseScrollAndLogoStatic",
                                                    "toolButton_MouseScrollAndLogoNeon",
                                                    "toolButton_MouseScrollAndLogoBreath",
                                                    "toolButton_MouseScrollAndLogoDPI"};
    QTest::newRow("tool area") << G::ToolArea
                               << QStringList{"pushButton_Performance", "pushButton_CustomList",
                                              "pushButton_SoftKeyboard", "pushButton_MousePerformance",
                                              "pushButton_MouseDpiConfig"};
    QTest::newRow("mode") << G::Mode << QStringList{"pushButton_AppMode", "pushButton_OnboardMode"};
    QTest::newRow("layer") << G::OnboardLayer << QStringList{"pushButton_Default", "pushButton_FN1"};
}

// Compares the group's members with the expected names in order, then checks that each member's id
// equals its position, which holds when buttons are added with ids counting up from 0.
void TestDeviceFormButtons::groupSizes()
{
    QFETCH(DDeviceButtonGroups::Group, group);
    QFETCH(QStringList, buttons);
    DeviceFormHost host;
    QButtonGroup *g = DDeviceButtonGroups::create(group, host.ui, &host.page);
    QStringList actual;
    const auto members = g->buttons();
    // buttons() lists members in the order they were added, so this list also gives the insertion
    // order.
    for (QAbstractButton *b : members)
        actual << b->objectName();
    // added in id order, so ids run 0.. in this list
    QCOMPARE(actual, buttons);
    for (int i = 0; i < members.size(); ++i)
        QCOMPARE(g->id(members[i]), i);
    // pushButton_FN stays outside every group
    QCOMPARE(g->id(host.ui.pushButton_FN), -1);
}

// The three keyboard-light buttons that are not checkable, with their catalogue ids.
void TestDeviceFormButtons::nonCheckableModesReportTheirIds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("id");
    QTest::newRow("auto ripple") << "toolButton_AutoRipple" << 15;
    QTest::newRow("striation") << "toolButton_Striation" << 16;
    QTest::newRow("fireworks") << "toolButton_Fireworks" << 17;
}

// Checks Wave first, then clicks a non-checkable mode twice: the group must report its id on each
// click while Wave keeps its check, since a button that never becomes checked does not take the
// exclusive mark.
void TestDeviceFormButtons::nonCheckableModesReportTheirIds()
{
    QFETCH(QString, button);
    QFETCH(int, id);
    DeviceFormHost host;
    QButtonGroup *g = DDeviceButtonGroups::create(DDeviceButtonGroups::KeyboardLightModes, host.ui, &host.page);
    // click() checks the checkable Wave and makes it the group's checked button before the spy
    // starts.
    host.ui.toolButton_Wave->click();
    QVERIFY(host.ui.toolButton_Wave->isChecked());

    QSignalSpy clicked(g, SIGNAL(buttonClicked(int)));
    auto *b = host.find<QAbstractButton>(button);
    // Precondition: if this button were checkable, the click below would move the check away from
    // Wave and the last check would fail.
    QVERIFY(!b->isCheckable());
    b->click();
    b->click();
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).first().toInt(), id);
    QCOMPARE(clicked.at(1).first().toInt(), id);
    QVERIFY(!b->isChecked());
    // a button that cannot be checked does not take the mark from the checked one
    QVERIFY(host.ui.toolButton_Wave->isChecked());
}

// Gathers every picture path the form names, from url(...) in any widget's sheet, from each menu
// button's icon and its selected twin after setButtonTexts, and from a default CustomButton, then
// makes one row per distinct path.
void TestDeviceFormButtons::namedImagesExist_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("namedBy");

    DeviceFormHost host;
    // Keyed by path, so a picture named by several widgets becomes one row; the last widget found
    // names it in failure messages.
    QMap<QString, QString> paths;
    // Captures the run of characters that are neither a closing parenthesis nor white space inside
    // url( ), so "url( :/images/NoConnect.png )" yields ":/images/NoConnect.png".
    const QRegularExpression url(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)"));
    const auto widgets = host.page.findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        auto it = url.globalMatch(w->styleSheet());
        while (it.hasNext())
            paths.insert(it.next().captured(1), w->objectName());
        // Widgets without an icon property give an invalid QVariant, which converts to a null icon
        // and passes; only a widget with an icon set fails here.
        const QIcon icon = w->property("icon").value<QIcon>();
        // A failed QVERIFY in a data function ends that function, so none of the rows get made.
        QVERIFY(icon.isNull());  // the form draws pictures through sheets only
    }
    // A floor of 20 makes the check fail if the pattern matched nothing, instead of passing on an
    // empty table.
    QVERIFY(paths.size() >= 20);

    DDeviceButtonCatalogue::setButtonTexts(host.ui);
    for (CustomButton *b : allMenuButtons(host)) {
        paths.insert(b->getIconPath(), b->objectName());
        paths.insert(CustomButton::selectedIconPath(b->getIconPath()), b->objectName() + QStringLiteral(" (selected)"));
    }
    // A temporary CustomButton built without a parent supplies the default icon path, so that
    // picture is checked too.
    paths.insert(CustomButton(nullptr).getIconPath(), QStringLiteral("CustomButton default"));

    // The tag is the path itself, so a failing row shows which picture failed.
    for (auto it = paths.cbegin(); it != paths.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

// Each named picture must live under ":/images/" and load; a "Def." picture must also have a
// selected twin, found through CustomButton::selectedIconPath, that loads at the same size.
void TestDeviceFormButtons::namedImagesExist()
{
    QFETCH(QString, path);
    QFETCH(QString, namedBy);
    QVERIFY2(path.startsWith(QLatin1String(":/images/")), qPrintable(namedBy));
    // QImage gives a null image when the resource is absent or cannot be read, which the next line
    // reports together with the widget that named it.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " named by " + namedBy));
    // a "Def" picture comes with a "Sel" twin of the same size
    if (path.contains(QLatin1String("Def."))) {
        const QImage twin(CustomButton::selectedIconPath(path));
        QVERIFY2(!twin.isNull(), qPrintable(path));
        QCOMPARE(twin.size(), image.size());
    }
}

// The tag is the resource path and the value its pixel size, e.g. the no-device picture at 160 x
// 160, which is the fixed size of frame_30.
void TestDeviceFormButtons::imageSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow(":/images/publicIco/dianDef.png") << QSize(22, 20);
    QTest::newRow(":/images/publicIco/checkBoxSel.png") << QSize(13, 13);
    QTest::newRow(":/images/publicIco/comboxDef.png") << QSize(10, 10);
    QTest::newRow(":/images/publicIco/question.png") << QSize(14, 14);
    QTest::newRow(":/images/customMadeSel.png") << QSize(28, 28);
    QTest::newRow(":/images/capabilityDef.png") << QSize(28, 28);
    QTest::newRow(":/images/macro/addDef.png") << QSize(18, 18);
    QTest::newRow(":/images/macro/sureSel.png") << QSize(16, 16);
    QTest::newRow(":/images/deviceLed/ledOn.png") << QSize(45, 26);
    QTest::newRow(":/images/NoConnect.png") << QSize(160, 160);
    QTest::newRow(":/images/device/openAppSel.png") << QSize(16, 16);
    QTest::newRow(":/images/deviceLed/CollisionDef.png") << QSize(16, 16);
}

// Loads the picture named by the tag, checks its size and that its top-left pixel is fully
// transparent.
void TestDeviceFormButtons::imageSizes()
{
    QFETCH(QSize, size);
    const QImage image(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(image.size(), size);
    // drawn on a transparent ground
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

QTEST_MAIN(TestDeviceFormButtons)
#include "tst_deviceformbuttons.moc"
