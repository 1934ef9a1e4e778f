/*
 * Tests that the device page writes the loaded theme into its widgets' style sheets, fonts and
 * toast, that the theme helpers fill templates and derive side-menu colours, and that
 * retranslating keeps what the page shows. Most tests load a theme into the DDataManager singleton
 * first and build a DDevicePage only afterwards, either directly or through the fixture's load(),
 * so the page picks that theme up when applyTheme() runs. Expected sheets are built from the local
 * templates by filled() and compared with the widgets' actual sheets. Both sides go through
 * styleSheetColours normalisation, so only the colour values can differ, not how they are written.
 * themeSheets puts the singleton back to theme 0 without an image when it finishes.
 */
#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/HidBackend.h"
#include "device/MainHidInterFace.h"
#include "deviceform/markingTranslator.h"
#include "devicepage/deviceLoadFixture.h"
#include "devicepage/emulatedDevices.h"
#include "devicepage/pageChild.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DDevicePageTheme.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/ComboSides.h"
#include "widgets/CustomButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// Inherits the fixture protected so the tests can use load(), m_xml and the profile helpers
// without exposing them.
class TestDeviceTheme : public QObject, protected DevicePageFixture
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so the fixture setup is shared by every test function.
    void initTestCase() { setUpFixture(); }
    // Runs before every test function, so profiles written by one test, such as the key items in
    // mouseKeyCodesRebuilt, are cleared before the next.
    void init() { clearProfiles(); }

    // Theme.
    void themeSheets_data();
    void themeSheets();
    void hoverColourKeepsThreeComponents();
    void themeValuesFilledOnce();
    void sideMenuColors_data();
    void sideMenuColors();
    void sideMenuPainted();
    void mouseKeyCodesRebuilt();

    // Language.
    void languageKeepsDeviceAndSelections();
    void languageWithoutDevice();
};

namespace {

// The sheets as the theme is meant to fill them, written out here on their own.
const char *const kTitleBarSheet =
    "\t\tQFrame#frame_9\t\t{\t\t\tbackground-color: rgb(%1);\t\t\tborder: none;\t\t\tborder-bottom: 3px solid "
    "rgb(%2);\t\t}\t\t\tQLabel#label_ProductName{ color: rgb(%3); }\t\t\tQLabel#label_DeviceName{  color: "
    "rgb(%4); }\t\t";
const char *const kLineEditSheet =
    "\t\tQLineEdit {\tcolor: rgb(%2);\tfont: bold 10pt \"%4\"; background-color: rgb(%1); border: 1px solid "
    "rgb(%2); }\t\tQLineEdit:hover{ border: 1px solid rgb(%3); }\t\tQLineEdit:pressed {\tborder: 1px solid "
    "rgb(%3); }\t";
// %1 is the tab background, %2 the pressed or checked background, %3 and %4 the plain and checked
// text, %5 the font and %6 the hover colour that gets the fixed 130 alpha.
const char *const kTabButtonSheet =
    "\t\t\t\tQPushButton\t\t\t\t{\t\t\t\t\tborder-radius:0px;\t\t\t\t\tborder: 0px solid rgb(195, 160, 129);"
    "\t\t\t\t\tbackground-color: rgb(%1);\t\t\t\t\tcolor: rgb(%3);\t\t\t\t\tfont: bold 12pt \"%5\";\t\t\t\t}"
    "\t\t\t\t\t\t\t\tQPushButton:hover\t\t\t\t{\t\t\t\t\tbackground-color: rgba(%6, 130);\t\t\t\t}\t\t\t\t"
    "\t\t\t\tQPushButton:pressed\t\t\t\t{\t\t\t\t\tcolor: rgb(%4);\t\t\t\t\tbackground-color: rgb(%2);\t\t\t"
    "\t}\t\t\t\t\t\t\t\tQPushButton::unchecked\t\t\t\t{\t\t\t\t\tcolor: rgb(%3);\t\t\t\t\tfont: bold 12pt "
    "\"%5\";\t\t\t\t}\t\t\t\t\t\t\t\tQPushButton::checked\t\t\t\t{\t\t\t\t\tcolor: rgb(%4);\t\t\t\t\t"
    "background-color: rgb(%2);\t\t\t\t}\t\t";

// The one %1 fills both frames, because a single arg() call replaces every %1.
const char *const kListAreaSheet =
    "\t\tQFrame#frame_ConfigSelect\t\t{\t\t\tbackground-color: rgb(%1);\t\t}\t\tQFrame#frame_DeviceList\t"
    "\t{\t\t\tbackground-color: rgb(%1);\t\t}\t";
const char *const kLeftColumnSheet =
    "\t\t\tQFrame#frame\t\t\t{\t\t\t\tbackground-color: rgb(%1);\t\t\t\tborder: none;\t\t\t\tborder-right"
    ": 2px solid rgb(%2);\t\t\t}\t\t\t";
const char *const kCheckBoxSheet =
    "\t\t\tQCheckBox\t\t\t{\t\t\t\tcolor: rgb(%1);\t\t\t\t\t\t\t}\t\t\t\t\t\tQCheckBox:unchecked\t\t\t{\t"
    "\t\t\tcolor: rgb(%1);\t\t\t}\t\t\t\t\t\tQCheckBox:checked\t\t\t{\t\t\t\tcolor: rgb(%2);\t\t\t}\t\t\t"
    "\t\t\tQCheckBox::indicator {\t\t\t\twidth: 13px;\t\t\t\theight: 13px;\t\t\t}\t\t\t\t\t\tQCheckBox::i"
    "ndicator:unchecked {\t\t\t\timage: url(:/images/publicIco/checkBoxDef.png);\t\t\t}\t\t\t\t\t\tQCheck"
    "Box::indicator:checked {\t\t\t\timage: url(:/images/publicIco/checkBoxSel.png);\t\t\t}\t\t";
const char *const kUnderlineSheet =
    "\t\tQFrame#frame_27\t\t{\t\t\tborder: none;\t\t\tborder-bottom: 2px solid rgb(%1);\t\t}\t\t";
// %1 background, %2 border, %3 text, %4 hover border, %5 font; the popup colours are appended
// separately in the test.
const char *const kComboBoxSheet =
    "\t\t\tQComboBox\t\t\t{\t\t\t\tbackground-color: rgb(%1);\t\t\t\tborder: 1p"
    "x solid rgb(%2);\t\t\t\tfont: bold 10pt \"%5\";\t\t\t\tcolor: rgb(%3);\t\t\t}\t\t\tQComboBox:hover\t\t"
    "\t{\t\t\t\tborder: 1px solid rgb(%4);\t\t\t}\t\t\tQComboBox QAbstractItemView::item\t\t\t{\t\t\t\the"
    "ight:40px;\t\t\t\tleft:10px;\t\t\t}\t\t\tQComboBox::down-arrow\t\t\t{\t\t\t\tborder-image: url(:/ima"
    "ges/publicIco/comboxDef.png);\t\t\t\twidth:  10px;\t\t\t\theight: 10px;\t\t\t}\t\t\tQComboBox::down-"
    "arrow:hover\t\t\t{\t\t\t\tborder-image: url(:/images/publicIco/comboxDef.png);\t\t\t}\t\t\tQComboBox"
    "::down-arrow:on\t\t\t{\t\t\t\tborder-image: url(:/images/publicIco/comboxSel.png);\t\t\t\tselection-"
    "background-color: rgb(255, 35, 76);\t\t\t}\t\t\tQComboBox::drop-down\t\t\t{\t\t\t\twidth:20px;\t\t\t"
    "\tbackground:transparent;\t\t\t\tposition: relative;\t\t\t\ttop: 0px; righ"
    "t: 0px;\t\t\t}\t\t\tQComboBox QAbstractItemView {\t\t\t\toutline:0px;\t\t\t}\t\t";
// %1 border, %2 background, %3 hover and pressed background, %4 text, %5 hover and pressed border
// and text, %6 font.
const char *const kBorderedButtonSheet =
    "\t\t\tQPushButton\t\t\t{\t\t\t\tborder-radius:0px;\t\t\t\tborder: 1px solid rgb(%1);\t\t\t\tbackgrou"
    "nd-color: rgb(%2);\t\t\t\tcolor: rgb(%4);\t\t\t\tfont: bold 10pt \"%6\";\t\t\t}\t\t\tQPushButton:hover"
    "\t\t\t{\t\t\t\tbackground-color: rgba(%3, 130);\t\t\t\tborder: 1px solid rgb(%5);\t\t\t}\t\t\tQPushBu"
    "tton:pressed\t\t\t{\t\t\t\tcolor: rgb(%5);\t\t\t\tbackground-color: rgb(%3);\t\t\t\tborder: 1px soli"
    "d rgb(%5);\t\t\t}\t\t";
// Same roles as the bordered button with the first two swapped (%1 background, %2 border), %3 text
// and %4 hover, and a 6px radius.
const char *const kRoundedButtonSheet =
    "\t\t\tQPushButton\t\t\t{\t\t\t\tborder-radius: 6px;\t\t\t\tborder: 1px solid rgb(%2);\t\t\t\tbackgro"
    "und-color: rgb(%1);\t\t\t\tcolor: rgb(%3);\t\t\t\tfont: bold 10pt \"%6\";\t\t\t}\t\t\t\t\t\tQPushButto"
    "n:hover\t\t\t{\t\t\t\tbackground-color: rgba(%4, 130);\t\t\t\tborder: 1px solid rgb(%5);\t\t\t}\t\t\t"
    "\t\t\tQPushButton:pressed\t\t\t{\t\t\t\tcolor: rgb(%5);\t\t\t\tbackground-color: rgb(%4);\t\t\t\tbor"
    "der: 1px solid rgb(%5);\t\t\t}\t\t";

// The template with its values, colours written as the style engine reads
// them (rgba() for those with an alpha).
QString filled(QString text, const QStringList &values)
{
    // Each QString::arg call replaces the lowest-numbered placeholder still present, so the values
    // land on %1, %2 and so on in list order. Because the calls are chained, a value that itself
    // contains "%n" could be taken by a later call, unlike DDevicePageTheme::fill.
    for (const QString &value : values)
        text = text.arg(value);
    // The widget sheet is compared character for character, so the expected text has to be
    // normalised the same way as the page's.
    return styleSheetColours::normalise(text);
}

// A hover rule adds its own alpha to a colour's red, green and blue.
QString sheetOf(const DDevicePage &page, const char *name)
{
    // Looks the widget up by object name and returns its own sheet, not the sheet it inherits from
    // its parents.
    return pageChild<QWidget>(page, name)->styleSheet();
}

} // namespace

// Covers themes 0 and 1 without a background image and themes 0 and 3 with one, so both colour
// modes are checked.
void TestDeviceTheme::themeSheets_data()
{
    QTest::addColumn<int>("themeIndex");
    QTest::addColumn<bool>("bgImage");
    QTest::newRow("dark") << 0 << false;
    QTest::newRow("light") << 1 << false;
    QTest::newRow("dark, background image") << 0 << true;
    QTest::newRow("pink, background image") << 3 << true;
}

void TestDeviceTheme::themeSheets()
{
    QFETCH(int, themeIndex);
    QFETCH(bool, bgImage);
    DDataManager *data = DDataManager::getInstance();
    // The image flag is set before the theme is loaded and before the page is built, so the page
    // sees both.
    data->setBgImageUsing(bgImage);
    data->loadThemeConfig(themeIndex);
    const themeColorInfo t = data->getThemeColor();
    // If the theme had loaded no colours, both sides would contain "rgb()" and the template
    // comparisons would still pass, so this check guards against that.
    QVERIFY(!t.DeviceBorderColor.isEmpty());
    DDevicePage page;
    // Constructing the page alone is not relied on here; applyTheme is called explicitly before
    // the sheets are read.
    page.applyTheme();

    QCOMPARE(sheetOf(page, "frame_9"), filled(kTitleBarSheet, {t.MainWidgetBgColor, t.DeviceBorderColor,
                                                               t.TextCheckedColor, t.TextDefaultColor}));
    // The font is the fourth value, so it fills %4 even though it sits inside the font rule.
    QCOMPARE(sheetOf(page, "lineEdit_OnboardModifyProfileName"),
             filled(kLineEditSheet, {t.MacroLeftBgColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont}));
    // The hover rule's own alpha takes the place of the control colour's.
    QCOMPARE(sheetOf(page, "frame_19"),
             filled(kTabButtonSheet, {t.DeviceControlDefaultColor, t.DeviceControlHoverColor, t.TextDefaultColor,
                                      t.TextCheckedColor, t.TextFont, t.DeviceControlHoverColor}));
    // The list of assigned keys has a label_Tip of its own.
    QCOMPARE(page.m_form->label_Tip->styleSheet(), styleSheetColours::normalise(QString("QLabel#label_Tip { color:rgb(%1); }").arg(t.TextCheckedColor)));
    QCOMPARE(sheetOf(page, "frame_16"), styleSheetColours::normalise(QString("QFrame#frame_16{ background-color: rgb(%1); }").arg(t.DeviceRightBgColor)));
    QCOMPARE(sheetOf(page, "frame_31"), styleSheetColours::normalise(QString("QFrame#frame_31{ background-color: rgb(%1); }").arg(t.DeviceCenterBgColor)));
    // These two areas get a fixed, nearly transparent black whatever the theme is.
    QCOMPARE(sheetOf(page, "scrollArea_2"), styleSheetColours::normalise(QString("QScrollArea#scrollArea_2{ background-color: rgba(0,0,0,0.004);\t}")));
    QCOMPARE(sheetOf(page, "scrollAreaWidgetContents"),
             styleSheetColours::normalise(QString("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }").arg(t.DeviceListAreaDefaultBgColor)));
    QCOMPARE(sheetOf(page, "scrollAreaWidgetContents_3"),
             styleSheetColours::normalise(QString("QWidget#scrollAreaWidgetContents_3{\tbackground-color: rgba(0,0,0,0.004); }")));
    QCOMPARE(sheetOf(page, "label_MacroGroup"),
             styleSheetColours::normalise(QString("\t\tQLabel#label_MacroGroup\t\t{\t\t\tcolor: rgb(%1);\t\t\tfont: bold 12pt \"%2\";\t\t}\t")
                 .arg(t.TextCheckedColor, t.TextFont)));
    // The order follows kBorderedButtonSheet: %1 border, %2 background, %3 hover, %4 text, %5
    // checked text, %6 font.
    const QStringList buttonValues = {t.DeviceBorderColor, t.DeviceControlDefaultColor, t.DeviceControlHoverColor,
                                      t.TextDefaultColor, t.TextCheckedColor, t.TextFont};
    // The order follows kRoundedButtonSheet, where background and border swap places compared with
    // buttonValues.
    const QStringList roundedValues = {t.DeviceControlDefaultColor, t.DeviceBorderColor, t.TextDefaultColor,
                                       t.DeviceControlHoverColor, t.TextCheckedColor, t.TextFont};
    // Pairs each widget name with its expected sheet so one loop can check them all, and the
    // failure message names the widget that did not match.
    const struct
    {
        const char *widget;
        QString expected;
    } templated[] = {
        {"frame_10", filled(kListAreaSheet, {t.DeviceListAreaDefaultBgColor})},
        {"frame", filled(kLeftColumnSheet, {t.DeviceLeftBgColor, t.DeviceBorderColor})},
        {"lightOperateFrame", filled(kCheckBoxSheet, {t.TextDefaultColor, t.TextCheckedColor})},
        {"frame_27", filled(kUnderlineSheet, {t.DeviceBorderColor})},
        {"comboBox_OnboardProfile", filled(kComboBoxSheet, {t.DeviceControlDefaultColor, t.TextDefaultColor,
                                                            t.TextDefaultColor, t.TextCheckedColor, t.TextFont})
                                        + styleSheetColours::comboPopup(t.DeviceControlDefaultColor, t.TextDefaultColor,
                                                                        t.AllThemeColor)
                                        + ComboSides::sheet()},
        {"pushButton_selectAppPath", filled(kBorderedButtonSheet, buttonValues)},
        {"pushButton_Fn1Key", filled(kRoundedButtonSheet, roundedValues)},
        {"toolButton_OnboardDownload",
         filled(kRoundedButtonSheet, roundedValues)
             .replace("QPushButton", "QToolButton")},
    };
    for (const auto &row : templated)
        QVERIFY2(sheetOf(page, row.widget) == row.expected, row.widget);
    const QString tipSheet = sheetOf(page, "toolButton_OnboardDownload");
    // Checks that the border comes before the background in the tool button's first rule, so the
    // selector rename did not reorder the values.
    QVERIFY(tipSheet.startsWith(styleSheetColours::normalise(
        "\t\t\tQToolButton\t\t\t{\t\t\t\tborder-radius: 6px;\t\t\t\tborder: 1px solid rgb(" + t.DeviceBorderColor
        + ");\t\t\t\tbackground-color: rgb(" + t.DeviceControlDefaultColor + ");")));
    QVERIFY(!tipSheet.contains("QPushButton"));
    QVERIFY(sheetOf(page, "pushButton_selectAppPath").contains("border-radius:0px;"));
    // frame_26 must equal the bordered button's sheet with only the corner radius changed from 0px
    // to 8px.
    QCOMPARE(sheetOf(page, "frame_26"),
             styleSheetColours::normalise(QString(sheetOf(page, "pushButton_selectAppPath")).replace("border-radius:0px;", "border-radius:8px;")));

    // Shared sheets.
    for (const char *name : {"frame_7", "frame_ModeSelect", "frame_Onboard"})
        QCOMPARE(sheetOf(page, name), sheetOf(page, "frame_19"));
    QCOMPARE(sheetOf(page, "toolButton_RestoreFactorySettings"), tipSheet);
    QCOMPARE(sheetOf(page, "widget_profile"), sheetOf(page, "widget_4"));
    QVERIFY(sheetOf(page, "widget_4").contains("background:" + styleSheetColours::colour(t.HomeScrollBarBgColor) + ";"));
    // Four components stay four wherever no alpha is added.
    QVERIFY(sheetOf(page, "frame_9").contains("background-color: " + styleSheetColours::colour(t.MainWidgetBgColor) + ";"));
    // Matches an "rgb(" with four comma-separated parts followed by ", 130)". That text would
    // appear if the hover alpha were appended to a colour that already has one, instead of
    // replacing it. The tab, tool button and frame_26 sheets are searched together.
    QVERIFY(!QRegularExpression("rgb\\([^()]*,[^()]*,[^()]*,[^()]*, 130\\)").match(
        sheetOf(page, "frame_19") + tipSheet + sheetOf(page, "frame_26")).hasMatch());

    // Fonts.
    QCOMPARE(page.findChild<QWidget *>("label_currentProfileName")->font().pointSize(), 12);
    QCOMPARE(page.findChild<QWidget *>("label_ProductName")->font().pointSize(), 14);
    QCOMPARE(pageChild<QWidget>(page, "label_2")->font().pointSize(), 11);
    QCOMPARE(page.findChild<QWidget *>("checkBox_LightSynchronize")->font().pointSize(), 11);
    QCOMPARE(page.m_form->label_Tip->font().pointSize(), 22);

    // The toast: theme colours at fixed alphas, the theme's font at 14 pixels.
    auto *notice = page.findChild<CbNotice *>();
    // Splits the theme's background into its red, green and blue parts; the toast uses them with a
    // fixed alpha of 200.
    const QStringList bg = t.AllBgColor.split(',');
    QCOMPARE(notice->getBackground(), QColor(bg.at(0).toInt(), bg.at(1).toInt(), bg.at(2).toInt(), 200));
    QCOMPARE(notice->getForeground().alpha(), 255);
    // Only the red part of the text colour is compared, together with the opaque alpha.
    QCOMPARE(notice->getForeground().red(), t.TextCheckedColor.section(',', 0, 0).toInt());
    QCOMPARE(notice->font().pixelSize(), 14);
    QCOMPARE(notice->font().family(), t.TextFont);

    // Puts the singleton back to theme 0 without an image so tests that run later start from the
    // default theme.
    data->setBgImageUsing(false);
    data->loadThemeConfig(0);
}

void TestDeviceTheme::hoverColourKeepsThreeComponents()
{
    // Values cover a four-component default (10,11,12,13), a four-component hover (40,41,42,200),
    // plain three-component colours and a font.
    const QStringList values = {"10,11,12,13", "40,41,42,200", "1,2,3", "4,5,6", "Sans"};
    const QString tab = DDevicePageTheme::sheet(DDevicePageTheme::TabButton, values);
    // Colours with an alpha are written as rgba(), the hover rule's own
    // alpha taking the place of the theme's.
    QVERIFY(tab.contains("background-color: rgba(40,41,42,130);"));
    // The same hover colour keeps its own alpha of 200 where it fills the pressed or checked
    // background, and only the hover rule uses 130.
    QVERIFY(tab.contains("background-color: rgba(40,41,42,200);"));
    QVERIFY(tab.contains("background-color: rgba(10,11,12,13);"));
    const QString rounded = DDevicePageTheme::sheet(DDevicePageTheme::RoundedPushButton,
                                                    {"1,1,1", "2,2,2", "3,3,3", "4,4,4", "5,5,5", "F"});
    // A three-component hover, the fourth value here, gets ", 130" appended, space included, as
    // the template writes it.
    QVERIFY(rounded.contains("background-color: rgba(4,4,4, 130);"));
}

// Theme values come from files a user may edit; a value holding "%2" must
// not take the next value's place.
void TestDeviceTheme::themeValuesFilledOnce()
{
    // The value "%2" fills both %1 places literally and is never replaced by "7,8,9", because all
    // placeholders are filled in one pass.
    QCOMPARE(DDevicePageTheme::fill("a:rgb(%1);b:rgb(%2);c:%3;a:%1", {"%2", "7,8,9", "F"}),
             QString("a:rgb(%2);b:rgb(7,8,9);c:F;a:%2"));
    // Numbers count from the lowest present; missing values leave the rest.
    QCOMPARE(DDevicePageTheme::fill("%2-%4-%9", {"x", "y"}), QString("x-y-%9"));
}

// The rows trace the colour rules. With an image, four components keep their alpha and three
// components get alpha 0. Without an image, the alpha is forced to 255. In the "unreadable" row,
// "x,300,-5" becomes (0,255,0): a non-number reads as 0 and values are clamped to 0..255. The
// empty hover becomes opaque black.
void TestDeviceTheme::sideMenuColors_data()
{
    QTest::addColumn<bool>("bgImage");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QColor>("expectedSelected");
    QTest::addColumn<QColor>("expectedHover");
    QTest::newRow("image, four components") << true << "25,25,25,90" << "40,41,42,128" << "30,30,30,200"
                                            << QColor(25, 25, 25, 90) << QColor(40, 41, 42, 128);
    QTest::newRow("image, three components") << true << "25,25,25" << "40,41,42" << "30,30,30"
                                             << QColor(25, 25, 25, 0) << QColor(40, 41, 42, 0);
    QTest::newRow("no image") << false << "25,25,25,90" << "40,41,42" << "30,30,30"
                              << QColor(25, 25, 25, 255) << QColor(40, 41, 42, 255);
    QTest::newRow("unreadable") << false << "x,300,-5" << "" << "1" << QColor(0, 255, 0, 255)
                                << QColor(0, 0, 0, 255);
}

void TestDeviceTheme::sideMenuColors()
{
    QFETCH(bool, bgImage);
    QFETCH(QString, selected);
    QFETCH(QString, hover);
    QFETCH(QString, left);
    QFETCH(QColor, expectedSelected);
    QFETCH(QColor, expectedHover);
    // A default theme with only these fields set, so the result does not depend on any loaded
    // theme file.
    themeColorInfo theme;
    theme.DeviceLeftAreaItemSelectedColor = selected;
    theme.DeviceLeftAreaItemHoverColor = hover;
    theme.DeviceLeftBgColor = left;
    theme.DeviceLeftAreaItemTextDefaultColor = "200,201,202,10";
    theme.DeviceLeftAreaItemTextSelectedColor = "255,49,53";
    theme.TextFont = "Noto Sans";
    const DDevicePageTheme::SideMenuColors colors = DDevicePageTheme::sideMenuColors(theme, bgImage);
    QCOMPARE(colors.selectedBackground, expectedSelected);
    QCOMPARE(colors.hoverBackground, expectedHover);
    // The normal background keeps the left column's red with alpha 1 in every row, image or not.
    QCOMPARE(colors.normalBackground.alpha(), 1);
    QCOMPARE(colors.normalBackground.red(), left.section(',', 0, 0).toInt());
    // The text colour's alpha of 10 is dropped and the colour comes out opaque.
    QCOMPARE(colors.textColor, QColor(200, 201, 202, 255));
    QCOMPARE(colors.selectedTextColor, QColor(255, 49, 53, 255));
    QCOMPARE(colors.fontFamily, QString("Noto Sans"));
}

// A selected side-menu button is filled with the theme's colour, a plain one
// all but transparently.
void TestDeviceTheme::sideMenuPainted()
{
    // Theme 0 without an image, so the selected colour is expected to be opaque, as in the "no
    // image" row of sideMenuColors.
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageUsing(false);
    data->loadThemeConfig(0);
    const QStringList sel = data->getThemeColor().DeviceLeftAreaItemSelectedColor.split(',');
    DDevicePage page;
    page.applyTheme();
    for (const char *name : {"toolButton_Macro", "toolButton_Wave", "toolButton_SideNeon",
                             "toolButton_MouseScrollAndLogoDPI"}) {
        auto *button = page.findChild<CustomButton *>(name);
        // Gives the button a size, so pixel (3,3) lies inside its painted area.
        button->resize(180, 40);
        // Painted on a clear image, without the window background under it.
        auto paint = [button]() {
            QImage image(button->size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            // Passing only DrawChildren leaves out DrawWindowBackground, so the pixel shows the
            // button's own painting on the transparent fill.
            button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        button->setSelected(true);
        QImage shot = paint();
        // A QColor built from three ints is opaque, so this also checks that the selected fill has
        // alpha 255.
        QCOMPARE(shot.pixelColor(3, 3), QColor(sel.at(0).toInt(), sel.at(1).toInt(), sel.at(2).toInt()));
        button->setSelected(false);
        shot = paint();
        // An alpha of at most 1 matches the alpha-1 normal background from sideMenuColors; the
        // message shows the name and the colour that was found.
        QVERIFY2(shot.pixelColor(3, 3).alpha() <= 1, qPrintable(QString(name) + " " + shot.pixelColor(3, 3).name(QColor::HexArgb)));
    }
}

void TestDeviceTheme::mouseKeyCodesRebuilt()
{
    auto mouse = load("MQ70", false);
    const std::string path = mouse->page.getProfileFilePath().toStdString();
    // Writes two key items to the mouse profile on disk; the third arguments, "4" and "1", are the
    // codes the page is expected to read back, in the order they were written.
    m_xml.AddKeyItem(path, "1", "4", "Right", "2", "1", "1", "20");
    m_xml.AddKeyItem(path, "1", "1", "Left", "0", "1", "1", "4");
    // Seeding the list with a stale "9" shows that applyTheme replaces the list rather than
    // appending to it.
    mouse->page.m_customKeyCodes = {"9"};
    mouse->page.applyTheme();
    QCOMPARE(mouse->page.m_customKeyCodes, QList<QString>({"4", "1"}));
    mouse->page.m_customKeyCodes = {"9"};
    // Reseeds the list so retranslate's rebuild is checked on its own.
    mouse->page.retranslate();
    QCOMPARE(mouse->page.m_customKeyCodes, QList<QString>({"4", "1"}));

    // A keyboard page leaves its list to the key pages.
    mouse.reset();
    auto keyboard = load("VR43RGB", false);
    keyboard->page.m_customKeyCodes = {"9"};
    keyboard->page.applyTheme();
    keyboard->page.retranslate();
    // The stale "9" survives both calls, so neither applyTheme nor retranslate rebuilt the
    // keyboard page's list.
    QCOMPARE(keyboard->page.m_customKeyCodes, QList<QString>({"9"}));
}

// ---------------------------------------------------------------------------
// Language

void TestDeviceTheme::languageKeepsDeviceAndSelections()
{
    // Loads with load()'s default arguments, unlike the mouse test above.
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // A key menu choice needs a key.
    page.onKeyboardClicked(4, "A");
    // Selects one entry in each of three menus: key functions, keyboard light and side light.
    page.findChild<CustomButton *>("toolButton_Macro")->click();
    page.findChild<CustomButton *>("toolButton_Aurora")->click();
    // Side buttons are used with the side zone chosen.
    page.findChild<QAbstractButton *>("pushButton_SideLed")->click();
    page.findChild<CustomButton *>("toolButton_SideBreath")->click();

    MarkingTranslator marks;
    // The translator is installed only around retranslate, so later tests get untranslated text;
    // the expected "<Performance>" shows that its output is marked.
    QCoreApplication::installTranslator(&marks);
    page.retranslate();
    QCoreApplication::removeTranslator(&marks);

    QCOMPARE(page.findChild<QWidget *>("pushButton_Performance")->property("text").toString(),
             QString("<Performance>"));
    // The device name and the profile name come out unchanged, unmarked by the translator.
    QCOMPARE(page.findChild<QLabel *>("label_DeviceName")->text(), QString("VR43 RGB"));
    QCOMPARE(page.findChild<QLabel *>("label_currentProfileName")->text(), QString("Profile1"));
    QCOMPARE(page.findChild<CustomButton *>("toolButton_Macro")->getCaption(), QString("<Macro>"));

    // Walks the four catalogue menus in order, so the expected list order follows the menu order
    // and then the entry order within each menu.
    QStringList selected;
    for (auto menu : {DDeviceButtonCatalogue::KeyFunctions, DDeviceButtonCatalogue::KeyboardLight,
                      DDeviceButtonCatalogue::SideLight, DDeviceButtonCatalogue::ScrollAndLogoLight}) {
        for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(menu)) {
            CustomButton *button = DDeviceButtonCatalogue::button(*page.m_form, entry);
            if (button->isSelected())
                selected << button->objectName();
        }
    }
    QCOMPARE(selected, QStringList({"toolButton_Macro", "toolButton_Aurora", "toolButton_SideBreath"}));
}

void TestDeviceTheme::languageWithoutDevice()
{
    // A page with no device loaded; the labels are first set to "old" so the test can see that
    // retranslate overwrites them.
    DDevicePage page;
    page.findChild<QLabel *>("label_DeviceName")->setText("old");
    page.findChild<QLabel *>("label_currentProfileName")->setText("old");
    page.retranslate();
    QCOMPARE(page.findChild<QLabel *>("label_ProductName")->text(), QString("Product"));
    QCOMPARE(page.findChild<QLabel *>("label_DeviceName")->text(), QString("Keyboard Name"));
    // Without a device the default profile label is "Profile 1", while a loaded device shows
    // "Profile1".
    QCOMPARE(page.findChild<QLabel *>("label_currentProfileName")->text(), QString("Profile 1"));
    // With no device, no key-function button may be left selected.
    for (const DDeviceButtonCatalogue::Entry &entry : DDeviceButtonCatalogue::entries(DDeviceButtonCatalogue::KeyFunctions))
        QVERIFY(!DDeviceButtonCatalogue::button(*page.m_form, entry)->isSelected());
}

// QTEST_MAIN creates the application object and runs the private slots in declaration order; the
// moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDeviceTheme)
#include "tst_devicetheme.moc"
