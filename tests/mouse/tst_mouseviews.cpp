/*
 * Qt Test suite for the mouse side of the device page. It covers how layout JSON is read, how
 * button captions are placed and worded, how lighting-zone buttons follow the scroll and logo
 * links, how the report-rate slider turns into HID reports and profile values, how the mouse
 * settings program is started, and which lines reach the debug log. Most tests plug an MQ70 into a
 * Bench through loadedMouse, then read results from the reports the bench records, from the shared
 * xmlInterface, and from widgets found by object name. initTestCase runs once and must precede
 * everything, because it sets HOME and the macro path. init runs before every test function, so
 * each test starts from an emptied user config.
 */
#include "config/customKeyInfo.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/MainHidInterFace.h"
#include "debugLines.h"
#include "mouse/mouseBench.h"
#include "platform/SettingsToolLauncher.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/lightEdit/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui/mainwidget/devicePage/mouse/mouseLayoutReader.h"
#include "ui_DDevicePage.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Lets mouseCustomKeyInfo be a QTest data column and be read back with QFETCH in captions.
Q_DECLARE_METATYPE(mouseCustomKeyInfo)

namespace {

// Serial number given to the benched mouse in loadedMouse.
const char *const kSerial = "V1i2E3w4S5m6O7u8S9e0V1i2E3w4S5m6";

// Builds a key item in the stored form. buttonCode and keyCode carry the same number, operateType
// picks the kind of function, mode defaults to "1", and Value holds the function's argument. For
// example, itemOf(32, "6", "hello") is a text item for code 32, which captions expects to show as
// "hello".
mouseCustomKeyInfo itemOf(int code, const QByteArray &type, const QByteArray &value, const QByteArray &mode = "1")
{
    mouseCustomKeyInfo key;
    key.buttonCode = code;
    fixedTextCopy(key.info.keyCode, QByteArray::number(code).constData());
    fixedTextCopy(key.info.operateType, type.constData());
    fixedTextCopy(key.info.mode, mode.constData());
    fixedTextCopy(key.info.Value, value.constData());
    return key;
}

// The font a caption button draws in: the page sheet's, taken once polished.
QFont drawnFont(QPushButton *button)
{
    // captions and longCaptionElided compute their expected elided text from this font, so it must
    // be the font the view actually measures with.
    button->ensurePolished();
    return button->font();
}

// Returns the checked zone buttons in the fixed order Scroll, Around, Logo, so expected lists in
// the data tables must follow that order. mid(11) drops "toolButton_" and chopped(4) drops "Type",
// so "toolButton_AroundType" gives "Around".
QStringList checkedZones(const DMouseLightPage &page)
{
    QStringList zones;
    for (const char *name : {"toolButton_ScrollType", "toolButton_AroundType", "toolButton_LogoType"}) {
        if (page.findChild<QToolButton *>(name)->isChecked())
            zones << QString(name).mid(11).chopped(4);
    }
    return zones;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestMouseViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void shippedLayout();
    void layoutBadInput_data();
    void layoutBadInput();
    void characterCut();
    void captionPlaces();
    void captions_data();
    void captions();
    void longCaptionElided();
    void buttonTextByCode();
    void selection();
    void enableXYFromLayout();

    void zoneButtons_data();
    void zoneButtons();
    void linkScroll_data();
    void linkScroll();
    void loadLinkStatusOrder();
    void lightAreaDisabled();

    void rateDrag();
    void rateSameIndexSendsNothing();
    void rateOutOfRange();
    void rateWithoutDevice();
    void rateFromStoredText_data();
    void rateFromStoredText();

    void pictureButtonOpensMenu_data();
    void pictureButtonOpensMenu();
    void propertiesStartsMouseSettings();
    void settingsProgramFromPath_data();
    void settingsProgramFromPath();
    void debugLines_data();
    void debugLines();

private:
    // Returns null when the page rejects the bench's plugged list, so every caller QVERIFYs the
    // result before using it.
    std::unique_ptr<DDevicePage> loadedMouse(Bench &bench);

    // One store shared by every page the tests create, so checks read the same profile data the
    // page wrote.
    xmlInterface m_xml;
    QString m_macroPath;
    // Holds the per-test profile XML files. Names such as zones.xml are recreated with
    // CreateXmlFile on every row, so rows do not see each other's data.
    QTemporaryDir m_dir;
    // Its path becomes HOME in initTestCase; the directory lives as long as the test object.
    QTemporaryDir m_home;
};

void TestMouseViews::initTestCase()
{
    // A home of this run's own: other test programs clear the shared test folder.
    qputenv("HOME", m_home.path().toLocal8Bit());
    // Registers MQ70 with its display name and returns the macro file path that captions and
    // loadedMouse hand to the pages.
    m_macroPath = setUpDevicePageTests({{"MQ70", "MQ70 Mouse"}});
}

void TestMouseViews::init()
{
    // Runs before each test function, so a rate or link stored by one test does not leak into the
    // next.
    emptyUserConfig();
}

std::unique_ptr<DDevicePage> TestMouseViews::loadedMouse(Bench &bench)
{
    // The serial is set before setDeviceList reads bench.plugged(), so the page sees it when it
    // picks up the device.
    bench.add("MQ70")->setSerial(kSerial);
    auto page = std::make_unique<DDevicePage>();
    // The macro file and store are given before the device list, the same order rateWithoutDevice
    // uses without any device.
    page->setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    if (!page->setDeviceList(bench.plugged()))
        return nullptr;
    return page;
}

// ---------------------------------------------------------------- layout file

void TestMouseViews::shippedLayout()
{
    mouseLayoutInfo layout;
    QVERIFY(mouseLayoutReader::load("MQ70", &layout));
    // These 125 by 20 sizes are the ones captionPlaces expects for every button rectangle.
    QCOMPARE(layout.showInfoTextWidth, 125);
    QCOMPARE(layout.showInfoTextHeight, 20);
    QCOMPARE(layout.supportEnableXY, 1);
    // Eight keys with indices 0 to 7, matching button(0) to button(7) of DMousePage.
    QCOMPARE(layout.keys.size(), 8);
    QList<int> ids;
    for (const mouseKeyInfoData &key : layout.keys) {
        QVERIFY(mouseLayoutReader::isUsable(key));
        ids << key.Index;
    }
    QCOMPARE(ids, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(layout.lights.size(), 18);
    // Maps LED index to SidePosition for LEDs with validStatus 1. The others are counted as
    // placeholders only when position and size are exactly -1, -1, 0, 0.
    QMap<int, int> zoneOfValid;
    int placeholders = 0;
    for (const mouseLightInfoData &led : layout.lights) {
        if (led.validStatus == 1)
            zoneOfValid.insert(led.Index, led.SidePosition);
        else if (led.PosX == -1 && led.PosY == -1 && led.Width == 0 && led.Height == 0)
            ++placeholders;
    }
    // Eight valid LEDs plus ten placeholders make the 18 lights, so every light falls in one
    // group. LED 6 sits in zone 2, LED 8 in zone 1, and the rest in zone 0.
    QCOMPARE(zoneOfValid, (QMap<int, int>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 2}, {7, 0}, {8, 1}}));
    QCOMPARE(placeholders, 10);
}

void TestMouseViews::layoutBadInput_data()
{
    // parsed is parse's return value, keys is how many entries were kept, and usable is how many
    // of those pass isUsable.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("usable");

    // One complete key entry with three points; %1 is swapped for the Index with
    // QByteArray::replace, not QString::arg.
    const QByteArray entry = "{\"PosX01\":300,\"PosY01\":40,\"PosX02\":230,\"PosY02\":40,\"PosX03\":170,\"PosY03\":40,"
                             "\"Index\":%1,\"Dec\":1,\"qtDec\":0,\"Character\":\"x\"}";
    // Text that is not JSON, empty text and an array root all make parse return false with no keys
    // kept.
    QTest::newRow("not json") << QByteArray("Mouse: {") << false << 0 << 0;
    QTest::newRow("empty") << QByteArray() << false << 0 << 0;
    QTest::newRow("array root") << QByteArray("[1,2]") << false << 0 << 0;
    // 1000 entries with indices cycling 0 to 7. parse still succeeds but keeps only maxEntries,
    // and all of those kept are usable, so the cap trims rather than fails.
    QByteArray many = "{\"EveryKeyInfo_Row00\":[";
    for (int n = 0; n < 1000; ++n)
        many += QByteArray(entry).replace("%1", QByteArray::number(n % 8)) + (n < 999 ? "," : "");
    many += "]}";
    QTest::newRow("1000 entries") << many << true << mouseLayoutReader::maxEntries << mouseLayoutReader::maxEntries;
    // An entry missing most fields parses but is dropped, leaving zero keys.
    QTest::newRow("entry lacking a key")
        << QByteArray("{\"EveryKeyInfo_Row00\":[{\"PosX01\":1,\"Index\":1}]}") << true << 0 << 0;
    // Indices 8 and -1 are both kept, giving 2 keys, but neither is usable, so the index range is
    // enforced by isUsable and not by parse.
    QTest::newRow("index outside the buttons")
        << "{\"EveryKeyInfo_Row00\":[" + QByteArray(entry).replace("%1", "8") + ","
               + QByteArray(entry).replace("%1", "-1") + "]}"
        << true << 2 << 0;
    // A point at x 9000 is kept but not usable, so points are checked against the view area by
    // isUsable as well.
    QTest::newRow("point outside the view")
        << "{\"EveryKeyInfo_Row00\":[" + QByteArray(entry).replace("%1", "1").replace("\"PosX03\":170", "\"PosX03\":9000")
               + "]}"
        << true << 1 << 0;
}

void TestMouseViews::layoutBadInput()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, parsed);
    QFETCH(int, keys);
    QFETCH(int, usable);
    mouseLayoutInfo layout;
    QCOMPARE(mouseLayoutReader::parse(text, &layout), parsed);
    QCOMPARE(layout.keys.size(), keys);
    int n = 0;
    for (const mouseKeyInfoData &key : layout.keys)
        n += mouseLayoutReader::isUsable(key) ? 1 : 0;
    QCOMPARE(n, usable);
    // A failed parse leaves showInfoTextWidth at 110 instead of taking any value from the text.
    if (!parsed)
        QCOMPARE(layout.showInfoTextWidth, 110);
}

void TestMouseViews::characterCut()
{
    // 31 two-byte characters and one more: 64 bytes, cut to 62 on a boundary.
    const QString caption = QString(32, QChar(0x00e9));
    const QByteArray text = "{\"EveryKeyInfo_Row00\":[{\"PosX01\":1,\"PosY01\":1,\"PosX02\":1,\"PosY02\":1,\"PosX03\":1,"
                            "\"PosY03\":1,\"Index\":1,\"Dec\":32,\"qtDec\":1,\"Character\":\""
        + caption.toUtf8() + "\"}]}";
    mouseLayoutInfo layout;
    QVERIFY(mouseLayoutReader::parse(text, &layout));
    QCOMPARE(layout.keys.size(), 1);
    // Comparing bytes checks that no half character remains: keeping 63 bytes would split the 32nd
    // character.
    QCOMPARE(QByteArray(layout.keys.first().Character), caption.left(31).toUtf8());
}

// ---------------------------------------------------------------- button view

void TestMouseViews::captionPlaces()
{
    DMousePage view("MQ70");
    // The spy is created before loadMouseInfo so the single load signal is caught.
    QSignalSpy loaded(&view, &DMousePage::sigMouseInfoAlreadyLoad);
    view.loadMouseInfo("MQ70");
    QCOMPARE(loaded.count(), 1);
    // Rectangles take their size from the layout's 125 by 20. Buttons 0 and 1 share x 41 and
    // buttons 4 and 5 share x 536, with y varying.
    QCOMPARE(view.button(0)->geometry(), QRect(41, 30, 125, 20));
    QCOMPARE(view.button(1)->geometry(), QRect(41, 60, 125, 20));
    QCOMPARE(view.button(1)->text(), QString("Dpi Loop"));
    QCOMPARE(view.button(4)->geometry(), QRect(536, 30, 125, 20));
    QCOMPARE(view.button(5)->geometry(), QRect(536, 65, 125, 20));
    // Buttons 6 and 0 come out disabled after the load.
    QVERIFY(!view.button(6)->isEnabled());
    QVERIFY(!view.button(0)->isEnabled());

    // A model without a layout stays unloaded and says nothing.
    DMousePage none("NOPE");
    QSignalSpy silent(&none, &DMousePage::sigMouseInfoAlreadyLoad);
    none.loadMouseInfo("NOPE");
    QVERIFY(!none.isLoaded());
    QCOMPARE(silent.count(), 0);
}

void TestMouseViews::captions_data()
{
    // Rows are grouped by operateType: 0 remap, 1 macro, 2 combination, 3 multimedia, 4 mouse, 5
    // disable, 6 text, 7 profile switch, 8 launch, 9 shortcut.
    QTest::addColumn<mouseCustomKeyInfo>("item");
    QTest::addColumn<QString>("caption");

    // The value is looked up in the key name map that captions sets: 4 gives "A", and 250, which
    // is not in the map, gives "Unknow".
    QTest::newRow("remap") << itemOf(32, "0", "4") << "A";
    QTest::newRow("remap unknown key") << itemOf(32, "0", "250") << "Unknow";
    // Macro 7 exists as "Jump <b>" in the macro file and mode 2 appends ":Play multiple times".
    // Macro 9 does not exist, so only ":" and the mode 3 text remain. Mode 9 adds nothing after
    // ":".
    QTest::newRow("macro") << itemOf(32, "1", "7", "2") << "Jump <b>:Play multiple times";
    QTest::newRow("macro deleted") << itemOf(32, "1", "9", "3") << ":Continous playback on/off";
    QTest::newRow("macro odd mode") << itemOf(32, "1", "7", "9") << "Jump <b>:";
    // The first number yields the modifier names and the second goes through the key name map, so
    // 4 gives A and 5 gives B.
    QTest::newRow("combination") << itemOf(32, "2", "5,4") << "L_CTRL+L_ALT+A";
    QTest::newRow("combination right") << itemOf(32, "2", "160,5") << "R_SHIFT+R_WIN+B";
    // Indexed by value; values 7 and 13 have no name and show "Unknow".
    const char *media[] = {"Volume Up", "Volume Down", "Mute", "Play/Pause", "Next track", "Prev track", "Stop",
                           "Unknow", "Player", "Calculator", "Computer", "Browser", "Email", "Unknow"};
    for (int v = 0; v < 14; ++v)
        QTest::addRow("multimedia %d", v) << itemOf(32, "3", QByteArray::number(v)) << media[v];
    // Values 0 to 7 have names; value 8 shows "Unknow".
    const char *mouse[] = {"Mouse Left", "Mouse Center", "Mouse Right", "Scroll Up", "Scroll Down",
                           "Forward", "Backward", "Sniper Key", "Unknow"};
    for (int v = 0; v < 9; ++v)
        QTest::addRow("mouse %d", v) << itemOf(32, "4", QByteArray::number(v)) << mouse[v];
    QTest::newRow("disable") << itemOf(32, "5", "0") << "Disable";
    QTest::newRow("text") << itemOf(32, "6", "hello") << "hello";
    // The value is a profile id looked up in the profile file: id 2 is "Games", and the absent id
    // 5 gives an empty caption.
    QTest::newRow("switch present") << itemOf(32, "7", "2") << "Games";
    QTest::newRow("switch absent") << itemOf(32, "7", "5") << "";
    // Launch items show only the program's file name; a bare name stays as given.
    QTest::newRow("launch") << itemOf(32, "8", "/usr/bin/gimp") << "gimp";
    QTest::newRow("launch plain") << itemOf(32, "8", "gimp") << "gimp";
    // Shortcut 4 has a name, 1 maps to an empty caption, and 12 is out of the table.
    QTest::newRow("shortcut") << itemOf(32, "9", "4") << "Lock computer";
    QTest::newRow("shortcut empty") << itemOf(32, "9", "1") << "";
    QTest::newRow("shortcut unknown") << itemOf(32, "9", "12") << "Unknow";
    // Both an unknown type number and a type that is not a number fall back to "Unknow".
    QTest::newRow("unknown type") << itemOf(32, "42", "1") << "Unknow";
    QTest::newRow("type no number") << itemOf(32, "x", "1") << "Unknow";
}

void TestMouseViews::captions()
{
    QFETCH(mouseCustomKeyInfo, item);
    QFETCH(QString, caption);
    const std::string macroFile = m_macroPath.toStdString();
    // The macro file is recreated for every row, so macro 7 is the only one that exists.
    m_xml.CreateXmlFile(macroFile);
    m_xml.AddMacroNode(macroFile, "7", "Jump <b>");
    const QString profile = m_dir.path() + "/captions.xml";
    m_xml.CreateXmlFile(profile.toStdString());
    // Profiles 1 and 2 exist for the switch rows; 2 is the one named "Games".
    m_xml.AddConfigNode(profile.toStdString(), "1", "Profile1", "", "", 1);
    m_xml.AddConfigNode(profile.toStdString(), "2", "Games", "", "", 1);

    DMousePage view("MQ70");
    view.loadMouseInfo("MQ70");
    view.setXmlStore(&m_xml);
    view.setProfileFile(profile.toUtf8().constData());
    // Supplies the names used by the remap and combination rows.
    view.setKeyNameMap({{4, "A"}, {5, "B"}});
    // Code 32 lands on button 1, the Dpi Loop caption.
    view.setButtonFunctionText(item);
    const QFont font = drawnFont(view.button(1));
    // The shown text is the caption elided to captionWidth in the drawn font, while the tooltip
    // keeps the full caption; an empty caption leaves both empty.
    QCOMPARE(view.button(1)->text(), DDataManager::getElidedText(font, caption, DMousePage::captionWidth));
    QCOMPARE(view.button(1)->toolTip(), caption);
}

void TestMouseViews::longCaptionElided()
{
    DMousePage view("MQ70");
    view.loadMouseInfo("MQ70");
    const QString text(5000, QLatin1Char('w'));
    // Code 2 is button 4. The 5000 ASCII bytes are under the 5119 bound, so the tooltip must hold
    // the whole text.
    view.setButtonFunctionText(itemOf(2, "6", text.toUtf8().left(5119)));
    const QString shown = view.button(4)->text();
    QVERIFY(shown.size() < 100);
    // Elision ends the text with U+2026, the horizontal ellipsis.
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QCOMPARE(view.button(4)->toolTip(), text);
    // The elided text must fit within captionWidth when measured in the font the button draws
    // with.
    QVERIFY(QFontMetrics(drawnFont(view.button(4))).horizontalAdvance(shown) <= DMousePage::captionWidth);
}

void TestMouseViews::buttonTextByCode()
{
    DMousePage view("MQ70");
    view.loadMouseInfo("MQ70");
    // Code 16 is button 2 and code 8 is button 3. Buttons 6 and 7 keep their layout names, so one
    // code changes only one button.
    view.setButtonText(16, "Mine");
    QCOMPARE(view.button(2)->text(), QString("Mine"));
    QCOMPARE(view.button(6)->text(), QString("Forward_R"));
    view.setButtonText(8, "Back");
    QCOMPARE(view.button(3)->text(), QString("Back"));
    QCOMPARE(view.button(7)->text(), QString("Backward_R"));
    // Resetting restores the layout name, here "Forward_L".
    view.resetButtonText(16);
    QCOMPARE(view.button(2)->text(), QString("Forward_L"));
    // A code with no button changes nothing, as the checks after the reset show.
    view.setButtonText(99, "nowhere");
    view.resetAllButtonText();
    QCOMPARE(view.button(3)->text(), QString("Backward_L"));
}

void TestMouseViews::selection()
{
    DMousePage view("MQ70");
    view.loadMouseInfo("MQ70");
    view.show();
    QSignalSpy clicked(&view, &DMousePage::sigMouseButtonClicked);
    // A second click on the same button still emits and leaves it checked, so clicks select and
    // never toggle off.
    view.button(1)->click();
    view.button(1)->click();
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).first().toInt(), 1);
    QVERIFY(view.button(1)->isChecked());
    QCOMPARE(view.selectedIndex(), 1);
    // Clicking another button moves both the check and selectedIndex to it.
    view.button(5)->click();
    QCOMPARE(view.selectedIndex(), 5);
    QVERIFY(view.button(5)->isChecked());
}

void TestMouseViews::enableXYFromLayout()
{
    Bench bench;
    auto page = loadedMouse(bench);
    QVERIFY(page);
    page->show();
    // The config page is made current so visibility reflects the layout's supportEnableXY of 1.
    page->m_form->stackedWidget_Tool->setCurrentWidget(page->m_form->page_MouseDpiConfig);
    QVERIFY(page->m_mouseConfigView->findChild<QWidget *>("checkBox_EnableXY")->isVisibleTo(page->m_mouseConfigView));
    // Hiding through setEnableXYVisible overrides what the layout enabled.
    page->m_mouseConfigView->setEnableXYVisible(false);
    QVERIFY(!page->m_mouseConfigView->findChild<QWidget *>("checkBox_EnableXY")->isVisibleTo(page->m_mouseConfigView));
}

// ---------------------------------------------------------------- zone page

void TestMouseViews::zoneButtons_data()
{
    // scrollLink and logoLink are stored in link slots 1 and 2 of profile 1. clicked is the zone
    // button pressed; checked and zone are the expected buttons and zone index afterwards.
    QTest::addColumn<int>("scrollLink");
    QTest::addColumn<int>("logoLink");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<int>("zone");

    // Zone indices seen here are Around 0, Scroll 1 and Logo 2. A linked zone is checked together
    // with Around.
    QTest::newRow("both linked, logo") << 1 << 1 << "Logo" << QStringList{"Scroll", "Around", "Logo"} << 2;
    QTest::newRow("scroll linked, logo") << 1 << 0 << "Logo" << QStringList{"Logo"} << 2;
    QTest::newRow("scroll linked, scroll") << 1 << 0 << "Scroll" << QStringList{"Scroll", "Around"} << 1;
    QTest::newRow("none linked, around") << 0 << 0 << "Around" << QStringList{"Around"} << 0;
    QTest::newRow("logo linked, around") << 0 << 1 << "Around" << QStringList{"Around", "Logo"} << 0;
}

void TestMouseViews::zoneButtons()
{
    QFETCH(int, scrollLink);
    QFETCH(int, logoLink);
    QFETCH(QString, clicked);
    QFETCH(QStringList, checked);
    QFETCH(int, zone);
    const QString file = m_dir.path() + "/zones.xml";
    m_xml.CreateXmlFile(file.toStdString());
    m_xml.AddConfigNode(file.toStdString(), "1", "Profile1", "", "", 1);
    m_xml.SetLinkStatus(file.toStdString(), "1", 1, scrollLink);
    m_xml.SetLinkStatus(file.toStdString(), "1", 2, logoLink);

    DMouseLightPage page("MQ70");
    page.setProfileFile(file.toUtf8().constData(), &m_xml);
    // loadLinkStatus reads the file given just before it, so the two calls must stay in this
    // order.
    page.loadLinkStatus();
    // Created after loading so only the click's selection is counted.
    QSignalSpy selected(&page, &DMouseLightPage::sigSelectMouseLightType);
    page.findChild<QToolButton *>("toolButton_" + clicked + "Type")->click();
    QCOMPARE(checkedZones(page), checked);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toInt(), zone);
    QCOMPARE(page.getCurrentZone(), zone);
}

void TestMouseViews::linkScroll_data()
{
    QTest::addColumn<QString>("before");    // zone button clicked first
    QTest::addColumn<int>("logoLink");
    // The stored status starts as the opposite of link, so one click on the link button reaches
    // the wanted state.
    QTest::addColumn<bool>("link");         // link (true) or unlink (false) the scroll wheel
    QTest::addColumn<QList<int>>("selections");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QStringList>("checked");

    // Linking while Scroll is current emits zone 0 and checks Scroll with Around. Unlinking emits
    // no selection: with Scroll current, the zone drops to 0 and only Around stays checked.
    QTest::newRow("link while scroll current") << "Scroll" << 0 << true << QList<int>{0} << 0
                                               << QStringList{"Scroll", "Around"};
    QTest::newRow("link while logo current") << "Logo" << 1 << true << QList<int>{2} << 2
                                             << QStringList{"Scroll", "Around", "Logo"};
    QTest::newRow("unlink with logo checked") << "Logo" << 0 << false << QList<int>{} << 2 << QStringList{"Logo"};
    QTest::newRow("unlink with scroll current") << "Scroll" << 0 << false << QList<int>{} << 0
                                                << QStringList{"Around"};
}

void TestMouseViews::linkScroll()
{
    QFETCH(QString, before);
    QFETCH(int, logoLink);
    QFETCH(bool, link);
    QFETCH(QList<int>, selections);
    QFETCH(int, zone);
    QFETCH(QStringList, checked);
    const QString file = m_dir.path() + "/links.xml";
    m_xml.CreateXmlFile(file.toStdString());
    m_xml.AddConfigNode(file.toStdString(), "1", "Profile1", "", "", 1);
    m_xml.SetLinkStatus(file.toStdString(), "1", 1, link ? 0 : 1);
    m_xml.SetLinkStatus(file.toStdString(), "1", 2, logoLink);

    DMouseLightPage page("MQ70");
    page.setProfileFile(file.toUtf8().constData(), &m_xml);
    page.loadLinkStatus();
    page.findChild<QToolButton *>("toolButton_" + before + "Type")->click();
    // Spies start after the first zone click so only the link click's signals are counted.
    QSignalSpy selected(&page, &DMouseLightPage::sigSelectMouseLightType);
    QSignalSpy scroll(&page, &DMouseLightPage::sigScrollLinkStatus);
    page.findChild<QPushButton *>("pushButton_LinkScroll")->click();

    QList<int> emitted;
    for (const QList<QVariant> &args : selected)
        emitted << args.first().toInt();
    QCOMPARE(emitted, selections);
    QCOMPARE(scroll.count(), 1);
    QCOMPARE(scroll.first().first().toInt(), link ? 1 : 0);
    QCOMPARE(page.getCurrentZone(), zone);
    QCOMPARE(checkedZones(page), checked);
    // The click also writes the new scroll status back to slot 1 of the profile.
    QCOMPARE(m_xml.GetLinkStatus(file.toStdString(), "1", 1), link ? 1 : 0);
}

void TestMouseViews::loadLinkStatusOrder()
{
    const QString file = m_dir.path() + "/order.xml";
    m_xml.CreateXmlFile(file.toStdString());
    m_xml.AddConfigNode(file.toStdString(), "1", "Profile1", "", "", 1);
    m_xml.SetLinkStatus(file.toStdString(), "1", 1, 1);
    DMouseLightPage page("MQ70");
    page.setProfileFile(file.toUtf8().constData(), &m_xml);
    QStringList order;
    connect(&page, &DMouseLightPage::sigScrollLinkStatus, this, [&](int v) { order << QString("scroll %1").arg(v); });
    connect(&page, &DMouseLightPage::sigLogoLinkStatus, this, [&](int v) { order << QString("logo %1").arg(v); });
    // Signals arrive scroll first, then logo; the logo slot was never set and reads as 0.
    page.loadLinkStatus();
    QCOMPARE(order, (QStringList{"scroll 1", "logo 0"}));
    QVERIFY(page.findChild<QPushButton *>("pushButton_LinkScroll")->isChecked());
    QVERIFY(!page.findChild<QPushButton *>("pushButton_LinkLogo")->isChecked());
    // A linked scroll wheel alone checks Scroll together with Around.
    QCOMPARE(checkedZones(page), (QStringList{"Scroll", "Around"}));
}

void TestMouseViews::lightAreaDisabled()
{
    DMouseLightPage page("MQ70");
    page.loadMouseInfo("MQ70");
    // 18 buttons, one per layout light; the sixth has index 6 and an 8 by 8 size.
    QCOMPARE(page.getLedButtonList().size(), 18);
    QCOMPARE(page.getLedButtonList().at(5)->getIndex(), 6);
    QCOMPARE(page.getLedButtonList().at(5)->geometry().size(), QSize(8, 8));
    // A value of 1 disables the frame_4 light area and 0 enables it again.
    page.setLightAreaDisabled(1);
    QVERIFY(!page.findChild<QWidget *>("frame_4")->isEnabled());
    page.setLightAreaDisabled(0);
    QVERIFY(page.findChild<QWidget *>("frame_4")->isEnabled());
}

// ---------------------------------------------------------------- report rate

void TestMouseViews::rateDrag()
{
    Bench bench;
    auto page = loadedMouse(bench);
    QVERIFY(page);
    auto *slider = page->m_mousePerformanceView->findChild<QSlider *>("horizontalSlider_RateReturn");
    // Index 0 is set first. QTRY waits for its report or slider position, and the pause lets
    // pending writes finish before the baseline count is taken.
    page->m_mousePerformanceView->setReportRateIndex(0);
    QTRY_VERIFY(!writtenReports(bench, 0x46).isEmpty() || slider->value() == 0);
    QTest::qWait(100);
    const int before = writtenReports(bench, 0x46).size();

    // Even while the slider is held down, each new value sends a report: positions 1, 2 and 3 give
    // last bytes 04, 02 and 01.
    slider->setSliderDown(true);
    for (int position = 1; position <= 3; ++position)
        slider->setValue(position);
    slider->setSliderDown(false);
    QTRY_COMPARE_WITH_TIMEOUT(writtenReports(bench, 0x46).size(), before + 3, 5000);
    const QList<QByteArray> reports = writtenReports(bench, 0x46).mid(before);
    QCOMPARE(reports.at(0).toHex(' '), reportOf("01 46 00 00 00 01 04").toHex(' '));
    QCOMPARE(reports.at(1).toHex(' '), reportOf("01 46 00 00 00 01 02").toHex(' '));
    QCOMPARE(reports.at(2).toHex(' '), reportOf("01 46 00 00 00 01 01").toHex(' '));
    // Feature slot 0 of profile 1 stores the final index, 3.
    QCOMPARE(m_xml.GetFunctionFeature(page->getProfileFilePath().toStdString(), "1", 0), 3);
}

void TestMouseViews::rateSameIndexSendsNothing()
{
    Bench bench;
    auto page = loadedMouse(bench);
    QVERIFY(page);
    page->m_mousePerformanceView->setReportRateIndex(2);
    QTest::qWait(100);
    const int before = writtenReports(bench, 0x46).size();
    // Setting the same index again sends no further report.
    page->m_mousePerformanceView->setReportRateIndex(2);
    QTest::qWait(100);
    QCOMPARE(writtenReports(bench, 0x46).size(), before);
}

void TestMouseViews::rateOutOfRange()
{
    Bench bench;
    auto page = loadedMouse(bench);
    QVERIFY(page);
    QTest::qWait(100);
    const int before = writtenReports(bench, 0x46).size();
    // 5 is clamped to 3, sending last byte 01 and storing 3; -7 is clamped to 0, sending 08 and
    // storing 0.
    page->onCurIndexChanged_MouseRateNumIndex(5);
    QTRY_COMPARE(writtenReports(bench, 0x46).size(), before + 1);
    QCOMPARE(writtenReports(bench, 0x46).last().toHex(' '), reportOf("01 46 00 00 00 01 01").toHex(' '));
    QCOMPARE(m_xml.GetFunctionFeature(page->getProfileFilePath().toStdString(), "1", 0), 3);
    page->onCurIndexChanged_MouseRateNumIndex(-7);
    QTRY_COMPARE(writtenReports(bench, 0x46).size(), before + 2);
    QCOMPARE(writtenReports(bench, 0x46).last().toHex(' '), reportOf("01 46 00 00 00 01 08").toHex(' '));
    QCOMPARE(m_xml.GetFunctionFeature(page->getProfileFilePath().toStdString(), "1", 0), 0);
}

void TestMouseViews::rateWithoutDevice()
{
    DDevicePage page;
    page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    page.m_mousePerformanceView->setReportRateIndex(3);
    page.onCurIndexChanged_MouseRateNumIndex(1);
    // With no device list, rate changes leave either no profile path or no file at that path.
    QVERIFY(!QFileInfo::exists(page.getProfileFilePath()) || page.getProfileFilePath().isEmpty());
}

void TestMouseViews::rateFromStoredText_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("kept");
    // Letters read as 0, already a rate the mouse takes: the text is left.
    QTest::newRow("letters") << QByteArray("abc") << 0 << QByteArray("01 46 00 00 00 01 08") << QByteArray("abc");
    QTest::newRow("past the end") << QByteArray("5") << 3 << QByteArray("01 46 00 00 00 01 01") << QByteArray("3");
    QTest::newRow("negative") << QByteArray("-2") << 0 << QByteArray("01 46 00 00 00 01 08") << QByteArray("0");
}

// A hand-edited rate in the profile file: the slider, the report and the
// stored value all come back to a rate the mouse can take.
void TestMouseViews::rateFromStoredText()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, rate);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, kept);
    Bench bench;
    auto page = loadedMouse(bench);
    QVERIFY(page);
    const QString path = page->getProfileFilePath();
    QByteArray text = readWholeFile(path);
    // A fresh profile stores rate index 2 as feature1="2", which the test replaces as raw text.
    QVERIFY(text.contains("feature1=\"2\""));
    text.replace("feature1=\"2\"", "feature1=\"" + stored + "\"");
    QVERIFY(writeWholeFile(path, text));
    QTest::qWait(100);
    // Clearing the recorder means only reports sent by loadMouseProfile are counted.
    bench.backend.recorder()->clear();

    page->loadMouseProfile(1);
    QTRY_VERIFY_WITH_TIMEOUT(!writtenReports(bench, 0x46).isEmpty(), 5000);
    // The extra wait lets any later report arrive, so last() is the final one sent.
    QTest::qWait(200);
    QCOMPARE(writtenReports(bench, 0x46).last().toHex(' '), reportOf(sent).toHex(' '));
    QCOMPARE(page->m_mousePerformanceView->getReportRateIndex(), rate);
    QCOMPARE(m_xml.GetFunctionFeature(path.toStdString(), "1", 0), rate);
    QVERIFY(readWholeFile(path).contains("feature1=\"" + kept + "\""));
}

// ---------------------------------------------------------------- button commands

void TestMouseViews::pictureButtonOpensMenu_data()
{
    QTest::addColumn<int>("button");
    // storedType is the operateType stored for the button's code, or nothing; open says whether
    // the HID stays open; menuPage is the expected page of stackedWidget_Customize.
    QTest::addColumn<QByteArray>("storedType");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("menuPage");
    QTest::newRow("dpi loop, no item") << 1 << QByteArray() << true << 32 << "Dpi Loop" << "page_Default";
    // A stored mouse function, type 4, shows page_Mouse; no stored item shows page_Default.
    QTest::newRow("forward l, mouse function") << 2 << QByteArray("4") << true << 16 << "Forward_L" << "page_Mouse";
    QTest::newRow("dpi loop, transport closed") << 1 << QByteArray() << false << 32 << "Dpi Loop" << "page_Default";
}

// A click on a caption of the mouse picture, from the lighting tab: the
// button's code and name become the key being assigned, the menu shows its
// stored function, and the key panel replaces the lighting one only while
// the mouse can be written to.
void TestMouseViews::pictureButtonOpensMenu()
{
    QFETCH(int, button);
    QFETCH(QByteArray, storedType);
    QFETCH(bool, open);
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QString, menuPage);
    Bench bench;
    auto page = loadedMouse(bench);
    QVERIFY(page);
    page->resize(1200, 790);
    page->show();
    // The item goes into profile 1 before the tab switch, so the menu can show it on the click.
    if (!storedType.isEmpty())
        m_xml.AddKeyItem(page->getProfileFilePath().toStdString(), "1", QByteArray::number(code).constData(),
                         caption.toUtf8().constData(), storedType.constData(), "1", "1", "1");
    // Page 1 is the lighting tab; the check below confirms the key panel is not already showing.
    page->onCurIndexChangedMainPage(1);
    auto *panels = page->findChild<QStackedWidget *>("stackedWidget_CustomAll");
    const QString lightingPanel = panels->currentWidget()->objectName();
    QVERIFY(lightingPanel != "page_CustomKey");
    if (!open)
        page->m_currentHid->closeHid();

    page->m_mousePage->button(button)->click();
    QCOMPARE(page->m_currentKeyDec, code);
    QCOMPARE(page->m_currentKeyCharacter, caption);
    QCOMPARE(page->findChild<QStackedWidget *>("stackedWidget_Customize")->currentWidget()->objectName(), menuPage);
    QCOMPARE(panels->currentWidget()->objectName(), open ? QString("page_CustomKey") : lightingPanel);
}

void TestMouseViews::propertiesStartsMouseSettings()
{
    RecordingSettingsToolLauncher recorder;
    // The recording launcher replaces the real one, so no program is started.
    SettingsToolLauncher::setInstance(&recorder);
    Bench bench;
    auto page = loadedMouse(bench);
    QVERIFY(page);
    auto *properties = page->m_mousePerformanceView->findChild<QPushButton *>("pushButton_MouseProperties");
    QCOMPARE(properties->text(), QString("Windows mouse Properties"));
    QElapsedTimer timer;
    timer.start();
    properties->click();
    const qint64 took = timer.elapsed();
    // The instance is reset before any check, so a failing check cannot leave the local recorder
    // installed.
    SettingsToolLauncher::setInstance(nullptr);
    QVERIFY2(took < 1000, qPrintable(QString::number(took)));
    // Exactly one MouseSettings request must have been recorded.
    QCOMPARE(recorder.opened(), QVector<SettingsToolLauncher::Target>({SettingsToolLauncher::MouseSettings}));
}

void TestMouseViews::settingsProgramFromPath_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");
    // systemsettings is started with kcm_mouse even though xfce4-mouse-settings comes first here,
    // so the launcher's own order decides. A keyboard-only tool is never used for the mouse.
    QTest::newRow("two found") << QStringList{"xfce4-mouse-settings", "systemsettings"} << "systemsettings kcm_mouse";
    QTest::newRow("keyboard tool only") << QStringList{"xfce4-keyboard-settings"} << QString();
    QTest::newRow("none") << QStringList() << QString();
}

// The real launcher against a PATH of stand-in programs that note how they
// were started: the first of the list found is started once, with its own
// arguments; with none found the debug stream says so and nothing runs.
void TestMouseViews::settingsProgramFromPath()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, started);
    QTemporaryDir bin;
    const QString marker = bin.filePath("started.txt");
    for (const QString &name : installed) {
        QFile program(bin.filePath(name));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // Each script appends its name and arguments to the marker file, which shows whether and
        // how it was started.
        program.write(QString("#!/bin/sh\necho \"%1 $*\" >> '%2'\n").arg(name, marker).toUtf8());
        program.close();
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray oldPath = qgetenv("PATH");
    // PATH holds only the temporary folder and is restored right after open, before any check can
    // return early.
    qputenv("PATH", bin.path().toLocal8Bit());
    if (started.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, "No desktop settings program found for the mouse");
    SettingsToolLauncher launcher;
    const bool opened = launcher.open(SettingsToolLauncher::MouseSettings);
    qputenv("PATH", oldPath);
    QCOMPARE(opened, !started.isEmpty());
    if (started.isEmpty()) {
        // After a wait, the missing marker shows that no program ran.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(marker));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(readWholeFile(marker), (started + "\n").toUtf8(), 10000);
    // Waiting again and rechecking the marker catches a second start appending another line.
    QTest::qWait(300);
    QCOMPARE(readWholeFile(marker), (started + "\n").toUtf8());
}

void TestMouseViews::debugLines_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("open");
    // Rows with %1 get the colour wheel's ledType filled in after the action.
    QTest::addColumn<QString>("line"); // %1: the effect of the light report sent
    QTest::newRow("light report sent") << "light" << true
                                       << "USB serial port [Write Mouse Light] Successful ... ledType:%1";
    QTest::newRow("light report not sent") << "light" << false << "USB serial port [Write Side Led] Failed ...";
    QTest::newRow("button opens the key panel")
        << "button" << true << "------------------------ *** ui->frame_Custom->isHidden *** ------------------------";
}

// Lines that people search logs for, each whole on one line.
void TestMouseViews::debugLines()
{
    QFETCH(QString, action);
    QFETCH(bool, open);
    QFETCH(QString, line);
    Bench bench;
    auto page = loadedMouse(bench);
    QVERIFY(page);
    page->resize(1200, 790);
    page->show();
    page->onCurIndexChangedMainPage(1);
    if (!open)
        page->m_currentHid->closeHid();
    // Created after setup, so only lines produced by the action are captured.
    DebugLines debug;
    if (action == "light")
        page->onSendSetMouseColorData(0);
    else
        page->m_mousePage->button(1)->click();
    const QStringList lines = debug.lines();
    if (line.contains("%1"))
        line = line.arg(page->m_colorWheelTool->getLightConfig().ledType);
    QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
    // No captured line may start with "ledType", so the success line is not broken in two.
    QVERIFY(lines.filter(QRegularExpression("^ledType")).isEmpty());
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMouseViews)
#include "tst_mouseviews.moc"
