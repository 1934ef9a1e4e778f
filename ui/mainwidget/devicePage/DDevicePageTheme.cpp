/*
 * Builds the device page's style sheets from fixed templates and a theme record's colour strings.
 * sheetTemplate picks a template by Sheet value, derives two variants from other templates by text
 * replacement, and puts an object name in for "<name>". fill then swaps the numbered %N
 * placeholders for the caller's values in one pass and passes the result through
 * styleSheetColours::normalise; sheet chains the two. sideMenuColors turns the theme's left-area
 * colour strings into the QColors a side-menu button paints with, keeping the theme's alpha only
 * when a background image is used.
 */
#include "ui/mainwidget/devicePage/DDevicePageTheme.h"

#include "widgets/styleSheetColours.h"
#include "config/themeColorInfo.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The sheet texts; "<name>" stands for the object a sheet names.
const char *const kListArea =
    "\t\tQFrame#frame_ConfigSelect\t\t{\t\t\tbackground-color: rgb(%1);\t\t}\t\tQFrame#frame_DeviceList\t"
    "\t{\t\t\tbackground-color: rgb(%1);\t\t}\t";
// Each colour value goes inside rgb(...), so a value is the component list itself; where rgba(%N,
// 130) appears, the same value gets an alpha appended.
const char *const kScrollAreaNamed =
    "QScrollArea#<name>{ background-color: rgb(%1);\t}";
const char *const kContents =
    "QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }";
const char *const kContentsNamed =
    "QWidget#<name>{\tbackground-color: rgb(%1); }";
const char *const kProfileNameLabel =
    "\t\tQLabel#label_currentProfileName\t\t{\t\t\tcolor: rgb(%1);\t\t\t\t\t}\t\t";
const char *const kLabel2 =
    "\t\t\t\tQLabel#label_2\t\t\t\t{\t\t\t\t\tcolor: rgb(%1);\t\t\t\t\t\t\t\t\t}\t\t\t";
const char *const kTip =
    "QLabel#label_Tip { color:rgb(%1); }";
// %1 is the column's background and %2 its right border.
const char *const kLeftColumn =
    "\t\t\tQFrame#frame\t\t\t{\t\t\t\tbackground-color: rgb(%1);\t\t\t\tborder: none;\t\t\t\tborder-right: 2px solid rgb(%2);\t"
    "\t\t}\t\t\t";
const char *const kPlainBackground =
    "QFrame#<name>{ background-color: rgb(%1); }";
// Four values: the bar's background, its bottom border, the product-name colour and the
// device-name colour.
const char *const kTitleBar =
    "\t\tQFrame#frame_9\t\t{\t\t\tbackground-color: rgb(%1);\t\t\tborder: none;\t\t\tborder-bottom: 3px solid rgb(%2);\t"
    "\t}\t\t\tQLabel#label_ProductName{ color: rgb(%3); }\t\t\tQLabel#label_DeviceName{  color: rgb(%4); }\t"
    "\t";
// Five values: the normal background, the pressed and checked background (also the hover
// background at alpha 130), the normal text colour, the pressed and checked text colour, and the
// font family.
const char *const kTabButton =
    "\t\t\t\tQPushButton\t\t\t\t{\t\t\t\t\tborder-radius:0px;\t\t\t\t\tborder: 0px solid rgb(195, 160, 129);\t"
    "\t\t\t\tbackground-color: rgb(%1);\t\t\t\t\tcolor: rgb(%3);\t\t\t\t\tfont: bold 12pt \"%5\";\t"
    "\t\t\t}\t\t\t\t\t\t\t\tQPushButton:hover\t\t\t\t{\t\t\t\t\tbackground-color: rgba(%2, 130);\t"
    "\t\t\t}\t\t\t\t\t\t\t\tQPushButton:pressed\t\t\t\t{\t\t\t\t\tcolor: rgb(%4);\t\t\t\t\tbackground-color: rgb(%2);\t"
    "\t\t\t}\t\t\t\t\t\t\t\tQPushButton::unchecked\t\t\t\t{\t\t\t\t\tcolor: rgb(%3);\t\t\t\t\tfont: bold 12pt \"%5\";\t"
    "\t\t\t}\t\t\t\t\t\t\t\tQPushButton::checked\t\t\t\t{\t\t\t\t\tcolor: rgb(%4);\t\t\t\t\tbackground-color: rgb(%2);\t"
    "\t\t\t}\t\t";
// %1 is the text colour when unchecked and %2 the text colour when checked.
const char *const kCheckBox =
    "\t\t\tQCheckBox\t\t\t{\t\t\t\tcolor: rgb(%1);\t\t\t\t\t\t\t}\t\t\t\t\t\tQCheckBox:unchecked\t"
    "\t\t{\t\t\t\tcolor: rgb(%1);\t\t\t}\t\t\t\t\t\tQCheckBox:checked\t\t\t{\t\t\t\tcolor: rgb(%2);\t"
    "\t\t}\t\t\t\t\t\tQCheckBox::indicator {\t\t\t\twidth: 13px;\t\t\t\theight: 13px;\t\t\t}\t\t"
    "\t\t\t\tQCheckBox::indicator:unchecked {\t\t\t\timage: url(:/images/publicIco/checkBoxDef.png);\t"
    "\t\t}\t\t\t\t\t\tQCheckBox::indicator:checked {\t\t\t\timage: url(:/images/publicIco/checkBoxSel.png);\t"
    "\t\t}\t\t";
// Only %1, the track colour above and below the handle; the "20%" and "30% " are not placeholders
// because no digit follows the %.
const char *const kThinScrollBar =
    "\t\t\tQScrollBar:vertical{\t\t\t\tbackground:transparent;\t\t\t\twidth:3px;\t\t\t\tmargin: 3px 0px 3px 0px;\t"
    "\t\t}\t\t\tQScrollBar::handle:vertical{\t\t\t\tbackground:rgba(0, 0, 0, 20%);\t\t\t\tmin-height: 20px;\t"
    "\t\t\tborder-radius: 1px;\t\t\t}\t\t\tQScrollBar::handle:vertical:hover{\t\t\t\tbackground:rgba(0, 0, 0, 30% );\t"
    "\t\t}\t\t\tQScrollBar::add-line:vertical{\t\t\t\theight: 0px;\t\t\t\tsubcontrol-position: bottom;\t"
    "\t\t\tsubcontrol-origin: margin;\t\t\t}\t\t\tQScrollBar::sub-line:vertical{\t\t\t\theight: 0px;\t"
    "\t\t\tsubcontrol-position: top;\t\t\t\tsubcontrol-origin: margin;\t\t\t}\t\t\tQScrollBar::add-page:vertical, QScrollBar:sub-page:vertical\t"
    "\t\t{\t\t\t\tbackground:rgb(%1);\t\t\t\tborder-radius:3px;\t\t\t}\t\t";
// The thin bar's own handle is black at 20 % and cannot be seen on the dark
// themes; the lists that can hold more rows than they show need one that can.
const char *const kListScrollHandle =
    "QScrollBar:vertical{width:6px;}"
    "QScrollBar::handle:vertical{background:rgba(%1, 170);border-radius:3px;}"
    "QScrollBar::handle:vertical:hover{background:rgb(%2);}";
// %1 is the title colour and %2 the font family.
const char *const kGroupTitle =
    "\t\tQLabel#label_MacroGroup\t\t{\t\t\tcolor: rgb(%1);\t\t\tfont: bold 12pt \"%2\";\t\t}\t";
const char *const kUnderline =
    "\t\tQFrame#frame_27\t\t{\t\t\tborder: none;\t\t\tborder-bottom: 2px solid rgb(%1);\t\t}\t\t";
// %1 is both the text and border colour, %2 the box background, %3 the hover and pressed border,
// and %4 the font family.
const char *const kEditPage =
    "\t\tQLabel\t\t{\t\t\tcolor: rgb(%1);\t\t\tfont: bold 10pt \"%4\";\t\t}\t\t\t\tQTextEdit\t\t{\t"
    "\t\tcolor: rgb(%1);\t\t\tfont: bold 10pt \"%4\";\t\t\tbackground-color: rgb(%2);\t\t\tborder: 1px solid rgb(%1);\t"
    "\t}\t\t\t\tQTextEdit:hover\t\t{\t\t\tborder: 1px solid rgb(%3);\t\t}\t\t\t\tQTextEdit:pressed\t"
    "\t{\t\t\tborder: 1px solid rgb(%3);\t\t}\t\t";
// Here %1 is the background and %2 the text and border, the reverse of the edit-page sheet; %3 is
// the hover border and %4 the font.
const char *const kLineEdit =
    "\t\tQLineEdit {\tcolor: rgb(%2);\tfont: bold 10pt \"%4\"; background-color: rgb(%1); border: 1px solid rgb(%2); }\t"
    "\tQLineEdit:hover{ border: 1px solid rgb(%3); }\t\tQLineEdit:pressed {\tborder: 1px solid rgb(%3); }\t";
// Six values: border, background, hover and pressed background, text, hover and pressed border
// (also the pressed text), and font family.
const char *const kBorderedButton0 =
    "\t\t\tQPushButton\t\t\t{\t\t\t\tborder-radius:0px;\t\t\t\tborder: 1px solid rgb(%1);\t\t\t\t"
    "background-color: rgb(%2);\t\t\t\tcolor: rgb(%4);\t\t\t\tfont: bold 10pt \"%6\";\t\t\t}\t\t\t"
    "QPushButton:hover\t\t\t{\t\t\t\tbackground-color: rgba(%3, 130);\t\t\t\tborder: 1px solid rgb(%5);\t"
    "\t\t}\t\t\tQPushButton:pressed\t\t\t{\t\t\t\tcolor: rgb(%5);\t\t\t\tbackground-color: rgb(%3);\t"
    "\t\t\tborder: 1px solid rgb(%5);\t\t\t}\t\t";
// %1 is the background, %2 the border, %3 the text, %4 the hover border and %5 the font family;
// the item height and arrow images are fixed.
const char *const kComboBox =
    "\t\t\tQComboBox\t\t\t{\t\t\t\tbackground-color: rgb(%1);\t\t\t\tborder: 1px solid rgb(%2);\t"
    "\t\t\tfont: bold 10pt \"%5\";\t\t\t\tcolor: rgb(%3);\t\t\t}\t\t\tQComboBox:hover\t\t\t{\t\t\t"
    "\tborder: 1px solid rgb(%4);\t\t\t}\t\t\tQComboBox QAbstractItemView::item\t\t\t{\t\t\t\theight:40px;\t"
    "\t\t\tleft:10px;\t\t\t}\t\t\tQComboBox::down-arrow\t\t\t{\t\t\t\tborder-image: url(:/images/publicIco/comboxDef.png);\t"
    "\t\t\twidth:  10px;\t\t\t\theight: 10px;\t\t\t}\t\t\tQComboBox::down-arrow:hover\t\t\t{\t\t"
    "\t\tborder-image: url(:/images/publicIco/comboxDef.png);\t\t\t}\t\t\tQComboBox::down-arrow:on\t"
    "\t\t{\t\t\t\tborder-image: url(:/images/publicIco/comboxSel.png);\t\t\t\tselection-background-color: rgb(255, 35, 76);\t"
    "\t\t}\t\t\tQComboBox::drop-down\t\t\t{\t\t\t\twidth:20px;\t\t\t\t"
    "background:transparent;\t\t\t\tposition: relative;\t\t\t\ttop: 0px; right: 0px;\t\t\t}\t\t\t"
    "QComboBox QAbstractItemView {\t\t\t\toutline:0px;\t\t\t}\t\t";
// %1 is the background, %2 the border, %3 the text, %4 the hover and pressed background, %5 the
// hover and pressed border and pressed text, and %6 the font family.
const char *const kRoundedPushButton =
    "\t\t\tQPushButton\t\t\t{\t\t\t\tborder-radius: 6px;\t\t\t\tborder: 1px solid rgb(%2);\t\t\t"
    "\tbackground-color: rgb(%1);\t\t\t\tcolor: rgb(%3);\t\t\t\tfont: bold 10pt \"%6\";\t\t\t}\t\t"
    "\t\t\t\tQPushButton:hover\t\t\t{\t\t\t\tbackground-color: rgba(%4, 130);\t\t\t\tborder: 1px solid rgb(%5);\t"
    "\t\t}\t\t\t\t\t\tQPushButton:pressed\t\t\t{\t\t\t\tcolor: rgb(%5);\t\t\t\tbackground-color: rgb(%4);\t"
    "\t\t\tborder: 1px solid rgb(%5);\t\t\t}\t\t";

const char *const kNamePlaceholder = "<name>";

} // namespace

QString DDevicePageTheme::sheetTemplate(Sheet sheet, const QString &objectName)
{
    // Stays empty for any value outside the listed cases, since the switch has no default.
    QString text;
    switch (sheet) {
    case ListArea: text = kListArea; break;
    case ScrollArea: text = kScrollAreaNamed; break;
    case Contents: text = kContents; break;
    case ContentsNamed: text = kContentsNamed; break;
    case ProfileNameLabel: text = kProfileNameLabel; break;
    case Label2: text = kLabel2; break;
    case Tip: text = kTip; break;
    case LeftColumn: text = kLeftColumn; break;
    case PlainBackground: text = kPlainBackground; break;
    case TitleBar: text = kTitleBar; break;
    case TabButton: text = kTabButton; break;
    case CheckBox: text = kCheckBox; break;
    case ThinScrollBar: text = kThinScrollBar; break;
    case ListScrollHandle: text = kListScrollHandle; break;
    case GroupTitle: text = kGroupTitle; break;
    case Underline: text = kUnderline; break;
    case EditPage: text = kEditPage; break;
    case LineEdit: text = kLineEdit; break;
    case BorderedButton0: text = kBorderedButton0; break;
    // The same sheet as BorderedButton0 except for its one QPushButton block's corner radius, so
    // both keep the same six placeholders.
    case BorderedButton8:
        text = QString::fromLatin1(kBorderedButton0)
                   .replace(QLatin1String("border-radius:0px;"), QLatin1String("border-radius:8px;"));
        break;
    case ComboBox: text = kComboBox; break;
    case RoundedPushButton: text = kRoundedPushButton; break;
    // Every "QPushButton" is replaced, including the :hover and :pressed selectors, so the tool
    // button gets all three states with the same six values.
    case RoundedToolButton:
        text = QString::fromLatin1(kRoundedPushButton)
                   .replace(QLatin1String("QPushButton"), QLatin1String("QToolButton"));
        break;
    }
    // With no object name, "<name>" stays in the returned text.
    if (!objectName.isEmpty())
        text.replace(QLatin1String(kNamePlaceholder), objectName);
    return text;
}

QString DDevicePageTheme::fill(const QString &text, const QStringList &values)
{
    // One pass, numbered as successive arg() calls would number them (the
    // lowest placeholder takes the first value), but a value that itself
    // holds "%1" from a hand-edited theme file is never substituted again.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2})"));
    // First pass: collect each distinct placeholder number above zero; once sorted, a number's
    // position is the index of the value it takes. For example, a text using %2 and %4 with values
    // {a, b} gets a for every %2 and b for every %4.
    QList<int> numbers;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const int number = it.next().captured(1).toInt();
        if (number > 0 && !numbers.contains(number))
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());
    QString filled;
    int done = 0;
    // Second pass: copy the text between matches unchanged and put in each match's value. \d{1,2}
    // reads "%12" as twelve, not as %1 followed by 2.
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int slot = numbers.indexOf(match.captured(1).toInt());
        filled += text.midRef(done, match.capturedStart() - done);
        // A placeholder with no value is kept as written: %0, which never enters numbers, or %3
        // when the text uses %1 to %3 but only two values are given.
        filled += slot >= 0 && slot < values.size() ? values.at(slot) : match.captured();
        done = match.capturedEnd();
    }
    filled += text.midRef(done);
    // The filled text is passed through styleSheetColours::normalise before it is returned.
    return styleSheetColours::normalise(filled);
}

QString DDevicePageTheme::sheet(Sheet sheet, const QStringList &values, const QString &objectName)
{
    // The name goes in first, then the values. For example, Tip with {"1, 2, 3"} fills to
    // "QLabel#label_Tip { color:rgb(1, 2, 3); }" before normalising.
    return fill(sheetTemplate(sheet, objectName), values);
}

DDevicePageTheme::SideMenuColors DDevicePageTheme::sideMenuColors(const themeColorInfo &theme, bool bgImageUsing)
{
    SideMenuColors colors;
    const QString &selected = theme.DeviceLeftAreaItemSelectedColor;
    const QString &hover = theme.DeviceLeftAreaItemHoverColor;
    // With a background image, the selected and hover fills keep the alpha held in the theme
    // string. Without one, they are opaque at 255.
    colors.selectedBackground = themeColorInfo::colourOf(selected, bgImageUsing ? themeColorInfo::alphaOf(selected) : 255);
    colors.hoverBackground = themeColorInfo::colourOf(hover, bgImageUsing ? themeColorInfo::alphaOf(hover) : 255);
    // All but transparent, so the column's own background shows through.
    colors.normalBackground = themeColorInfo::colourOf(theme.DeviceLeftBgColor, 1);
    // Both text colours are opaque whatever the background.
    colors.textColor = themeColorInfo::colourOf(theme.DeviceLeftAreaItemTextDefaultColor, 255);
    colors.selectedTextColor = themeColorInfo::colourOf(theme.DeviceLeftAreaItemTextSelectedColor, 255);
    colors.fontFamily = theme.TextFont;
    return colors;
}
