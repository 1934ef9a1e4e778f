// The device page form: names, classes, sizes, stacks, layouts, sheets,
// texts and the slots it connects by name.
#include "deviceFormHost.h"
#include "markingTranslator.h"
#include "widgets/CustomButton.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// QWIDGETSIZE_MAX is the maximum size Qt reports when none was set, so U in the tables means no
// limit in that direction.
const int U = QWIDGETSIZE_MAX;

// What a layout holds, in order: widget names, "~h<w>x<h>" for a horizontal
// spacer (Expanding x Minimum), "~v<w>x<h>" for a vertical one (Minimum x
// Expanding), "~?" for a spacer with any other policies.
QStringList layoutItems(const QLayout *layout)
{
    // Only the items of this layout are listed; a nested layout shows as "[layout]" and is not
    // walked into, so each nested layout needs its own row in layoutItems_data.
    QStringList out;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget()) {
            out << w->objectName();
        } else if (QSpacerItem *s = item->spacerItem()) {
            const QSizePolicy p = s->sizePolicy();
            QString kind = QStringLiteral("?");
            if (p.horizontalPolicy() == QSizePolicy::Expanding && p.verticalPolicy() == QSizePolicy::Minimum)
                kind = QStringLiteral("h");
            else if (p.horizontalPolicy() == QSizePolicy::Minimum && p.verticalPolicy() == QSizePolicy::Expanding)
                kind = QStringLiteral("v");
            // The spacer's sizeHint is the size set on it, e.g. a horizontal Expanding x Minimum
            // spacer of 40 by 20 gives "~h40x20".
            out << QStringLiteral("~%1%2x%3").arg(kind).arg(s->sizeHint().width()).arg(s->sizeHint().height());
        } else {
            out << QStringLiteral("[layout]");
        }
    }
    return out;
}

// Sorted, so the comparison does not depend on the order findChildren returns buttons in.
QStringList buttonNames(const QList<QAbstractButton *> &buttons)
{
    QStringList names;
    for (QAbstractButton *b : buttons)
        names << b->objectName();
    names.sort();
    return names;
}

// Records which name-connected slot ran.
class SlotHost : public QWidget
{
    Q_OBJECT
public:
    // The name of each slot that ran, in order; slotsConnectedByName clears it before each click.
    QStringList calls;

public slots:
    // The on_<objectName>_clicked pattern is what the connectSlotsByName call at the end of
    // setupUi matches, so each slot runs only when a child of that exact name emits clicked.
    void on_pushButton_MoreOperate_clicked() { calls << QStringLiteral("pushButton_MoreOperate"); }
    void on_pushButton_Test_clicked() { calls << QStringLiteral("pushButton_Test"); }
    void on_pushButton_CloseKeyCustom_clicked() { calls << QStringLiteral("pushButton_CloseKeyCustom"); }
    void on_pushButton_CloseLedCustom_clicked() { calls << QStringLiteral("pushButton_CloseLedCustom"); }
    void on_pushButton_CloseProfile_clicked() { calls << QStringLiteral("pushButton_CloseProfile"); }
    void on_pushButton_Import_clicked() { calls << QStringLiteral("pushButton_Import"); }
    void on_pushButton_Add_clicked() { calls << QStringLiteral("pushButton_Add"); }
    void on_pushButton_selectAppPath_clicked() { calls << QStringLiteral("pushButton_selectAppPath"); }
    void on_pushButton_OK_clicked() { calls << QStringLiteral("pushButton_OK"); }
    void on_checkBox_LightSynchronize_clicked() { calls << QStringLiteral("checkBox_LightSynchronize"); }
    void on_pushButton_OnboardMoreOperate_clicked() { calls << QStringLiteral("pushButton_OnboardMoreOperate"); }
    void on_pushButton_OnboardConfigMoreOperate_clicked() { calls << QStringLiteral("pushButton_OnboardConfigMoreOperate"); }
    void on_pushButton_OnboardSave_clicked() { calls << QStringLiteral("pushButton_OnboardSave"); }
    void on_pushButton_OnboardCancel_clicked() { calls << QStringLiteral("pushButton_OnboardCancel"); }
    void on_pushButton_Fn1Key_clicked() { calls << QStringLiteral("pushButton_Fn1Key"); }
    void on_toolButton_OnboardDownload_clicked() { calls << QStringLiteral("toolButton_OnboardDownload"); }
    void on_toolButton_RestoreFactorySettings_clicked() { calls << QStringLiteral("toolButton_RestoreFactorySettings"); }
    void on_pushButton_LightOnOff_clicked() { calls << QStringLiteral("pushButton_LightOnOff"); }
};

// Holds the handler that was active before, so collectSheetWarnings can forward to it and
// sheetsParse can restore it.
QtMessageHandler g_previousHandler = nullptr;
// Filled by collectSheetWarnings while sheetsParse runs; cleared at the start and between the
// probe and the form.
QStringList g_sheetWarnings;

// Keeps any message containing "Could not parse" or "stylesheet", whatever its type, then forwards
// every message so test output stays as usual.
void collectSheetWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Could not parse")) || message.contains(QLatin1String("stylesheet")))
        g_sheetWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// Each slot builds the form afresh on a DeviceFormHost and checks one aspect of the generated
// tree: objects and sizes, stacks, checked states, focus, frames, layouts, texts, sheets and
// name-connected slots.
class TestDeviceFormTree : public QObject
{
    Q_OBJECT

private slots:
    void pageNameAndSize();
    void existingPageNameIsKept();
    void objects_data();
    void objects();
    void everyNamedObjectIsUnique();
    void stacks_data();
    void stacks();
    void checkedAndCheckable();
    void focusPolicies_data();
    void focusPolicies();
    void plainFramesAreStyledPanels();
    void frameStyles_data();
    void frameStyles();
    void scrollAreas_data();
    void scrollAreas();
    void layouts_data();
    void layouts();
    void layoutItems_data();
    void layoutItems();
    void containers_data();
    void containers();
    void texts_data();
    void texts();
    void textsUseThePageContext();
    void labelAlignments();
    void sheetSelectorsNameExistingObjects();
    void sheets_data();
    void sheets();
    void sharedSheets_data();
    void sharedSheets();
    void sheetsParse();
    void slotsConnectedByName();
};

// setupUi names the page, sizes it to 1200 x 790 and gives it the title "Form"; the size is the
// one the form sets, since the widget is never shown.
void TestDeviceFormTree::pageNameAndSize()
{
    DeviceFormHost host;
    QCOMPARE(host.page.objectName(), QStringLiteral("DDevicePage"));
    QCOMPARE(host.page.size(), QSize(1200, 790));
    QCOMPARE(host.page.windowTitle(), QStringLiteral("Form"));
}

// A page that already has a name keeps it, since setupUi only names the widget when its objectName
// is empty.
void TestDeviceFormTree::existingPageNameIsKept()
{
    QWidget page;
    page.setObjectName(QStringLiteral("devicePage2"));
    Ui_DDevicePage ui;
    ui.setupUi(&page);
    QCOMPARE(page.objectName(), QStringLiteral("devicePage2"));
}

// The tag is the objectName; className is the exact class of the widget, and minimum and maximum
// default to 0 x 0 and U x U, meaning no limit set.
void TestDeviceFormTree::objects_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    auto row = [](const char *name, const char *cls, QSize min = QSize(0, 0), QSize max = QSize(U, U)) {
        QTest::newRow(name) << QString::fromLatin1(cls) << min << max;
    };
    // top bar and side menu
    row("frame_10", "QFrame", {0, 35}, {U, 35});
    row("frame_ConfigSelect", "QFrame", {242, 0}, {242, U});
    row("label_currentProfileName", "QLabel");
    row("pushButton_MoreOperate", "QPushButton", {0, 30}, {40, U});
    row("frame_DeviceList", "QWidget");
    row("scrollArea", "QScrollArea");
    row("scrollAreaWidgetContents", "QWidget");
    row("pushButton_Test", "QPushButton");
    row("frame_11", "QFrame");
    row("frame", "QFrame", {45, 0}, {45, U});
    // The three side-bar buttons are fixed at 28 x 28 in both directions.
    row("pushButton_Custom", "QPushButton", {28, 28}, {28, 28});
    row("pushButton_Led", "QPushButton", {28, 28}, {28, 28});
    row("pushButton_PerformanceChang", "QPushButton", {28, 28}, {28, 28});
    row("frame_Custom", "QFrame", {0, 0}, {400, U});
    row("stackedWidget_CustomAll", "QStackedWidget");
    row("stackedWidget_KeyboardArea", "QStackedWidget");
    // customisation column
    row("page_CustomKey", "QWidget");
    row("frame_2", "QFrame", {200, 0}, {200, U});
    row("frame_3", "QFrame", {200, 0}, {200, U});
    row("frame_15", "QFrame", {0, 25}, {U, U});
    row("pushButton_CloseKeyCustom", "QPushButton", {0, 0}, {14, 14});
    row("stackedWidget_Customize", "QStackedWidget");
    row("page_OpenApp", "QWidget");
    row("page_CustomLed", "QWidget");
    row("frame_14", "QFrame");
    row("frame_19", "QFrame", {0, 33}, {U, 33});
    row("pushButton_KeyboardLed", "QPushButton", {75, 33}, {U, U});
    row("pushButton_SideLed", "QPushButton", {75, 33}, {U, U});
    row("stackedWidget", "QStackedWidget");
    row("frame_18", "QFrame", {200, 0}, {200, U});
    // Menu buttons are CustomButton, at least 200 wide and 35 high; toolButton_MouseDPI alone has
    // no maximum height.
    row("toolButton_Static", "CustomButton", {200, 35}, {U, 35});
    row("toolButton_Fireworks", "CustomButton", {200, 35}, {U, 35});
    row("toolButton_MouseDPI", "CustomButton", {200, 35}, {U, U});
    row("toolButton_OpenApp", "CustomButton", {200, 35}, {U, 35});
    row("toolButton_SideCollision", "CustomButton", {200, 35}, {U, 35});
    row("toolButton_MouseScrollAndLogoDPI", "CustomButton", {200, 35}, {U, 35});
    row("frame_CustomLight", "QFrame", {0, 50}, {U, U});
    row("widget_4", "QWidget");
    row("scrollArea_3", "QScrollArea");
    row("scrollAreaWidgetContents_3", "QWidget");
    row("frame_20", "QFrame");
    row("frame_31", "QFrame");
    row("frame_16", "QFrame", {200, 0}, {200, U});
    row("frame_17", "QFrame", {0, 25}, {U, 25});
    row("pushButton_CloseLedCustom", "QPushButton", {0, 0}, {14, 14});
    row("frame_12", "QFrame");
    row("stackedWidget_CustomizeLight", "QStackedWidget");
    row("page", "QWidget");
    row("page_2", "QWidget");
    row("page_ProfileOperate", "QWidget");
    row("frame_22", "QFrame", {200, 0}, {200, U});
    row("frame_27", "QFrame", {0, 35}, {U, 35});
    row("label_MacroGroup", "QLabel", {110, 0}, {U, U});
    row("pushButton_Import", "QPushButton", {18, 18}, {18, 18});
    row("pushButton_Add", "QPushButton", {18, 18}, {18, 18});
    row("widget_profile", "QWidget");
    row("scrollArea_2", "QScrollArea");
    row("scrollAreaWidgetContents_2", "QWidget");
    row("frame_13", "QFrame", {200, 0}, {200, U});
    row("frame_21", "QFrame", {0, 25}, {U, U});
    row("pushButton_CloseProfile", "QPushButton", {0, 0}, {14, 14});
    row("stackedWidget_2", "QStackedWidget");
    row("page_profileModify", "QWidget");
    row("label", "QLabel");
    row("textEdit_profileName", "QTextEdit", {0, 0}, {U, 100});
    row("frame_24", "QFrame");
    row("label_3", "QLabel");
    row("textEdit_profileLinkProgram", "QTextEdit");
    row("pushButton_selectAppPath", "QPushButton", {0, 30}, {U, U});
    row("frame_26", "QFrame");
    row("pushButton_OK", "QPushButton", {0, 30}, {73, 30});
    row("pushButton_Cancel", "QPushButton", {0, 30}, {73, 30});
    row("page_5", "QWidget");
    // device area
    row("page_KeyboardShow", "QWidget", {50, 0}, {U, U});
    row("frame_4", "QFrame");
    row("frame_9", "QFrame", {0, 45}, {U, 45});
    row("label_ProductName", "QLabel");
    row("label_DeviceName", "QLabel");
    row("frame_5", "QFrame");
    row("frame_HidDeviceTypeChang", "QFrame", {0, 28}, {U, 28});
    row("stackedWidget_Onboard", "QStackedWidget");
    // The onboard profile combo is exactly 150 wide, with a maximum height of 22 and no minimum
    // height.
    row("comboBox_OnboardProfile", "QComboBox", {150, 0}, {150, 22});
    row("pushButton_OnboardMoreOperate", "QPushButton", {22, 20}, {22, 20});
    row("lineEdit_OnboardModifyProfileName", "QLineEdit", {150, 0}, {150, 20});
    row("pushButton_OnboardSave", "QPushButton", {16, 16}, {16, 16});
    row("pushButton_OnboardCancel", "QPushButton", {16, 16}, {16, 16});
    row("frame_ModeSelect", "QFrame");
    row("pushButton_AppMode", "QPushButton", {110, 22}, {U, U});
    row("pushButton_OnboardMode", "QPushButton", {110, 22}, {U, U});
    row("toolButton_Explain", "QToolButton", {15, 14}, {15, 14});
    row("frame_OnboardProfile", "QFrame", {0, 28}, {U, 28});
    row("frame_Onboard", "QFrame");
    row("pushButton_Default", "QPushButton", {71, 22}, {U, U});
    row("pushButton_FN1", "QPushButton", {71, 22}, {U, U});
    row("pushButton_OnboardConfigMoreOperate", "QPushButton", {22, 20}, {22, 20});
    row("pushButton_FN", "QPushButton", {61, 22}, {U, U});
    row("pushButton_Fn1Key", "QPushButton", {110, 22}, {U, 22});
    row("lightOperateFrame", "QFrame", {0, 0}, {U, 30});
    row("checkBox_LightSynchronize", "QCheckBox");
    row("stackedWidget_DeviceChang", "QStackedWidget");
    row("hidDeviceShowFrame", "QWidget");
    row("mouseLightFrame", "QWidget");
    row("onboardFrame", "QFrame");
    row("frame_OnboardDownload", "QFrame", {0, 24}, {U, 24});
    row("label_LogMsg", "QLabel", {220, 0}, {U, U});
    row("toolButton_RestoreFactorySettings", "QToolButton", {110, 22}, {U, 22});
    row("toolButton_OnboardDownload", "QToolButton", {110, 22}, {U, 22});
    row("frame_6", "QFrame", {0, 0}, {U, 200});
    row("stackedWidget_Tool", "QStackedWidget");
    row("page_LightOffOrOpen", "QWidget");
    row("label_2", "QLabel", {0, 30}, {U, U});
    row("pushButton_LightOnOff", "QPushButton", {45, 26}, {U, U});
    row("frame_7", "QFrame", {0, 35}, {U, 35});
    row("pushButton_Performance", "QPushButton", {140, 30}, {U, U});
    row("pushButton_CustomList", "QPushButton", {140, 30}, {U, U});
    row("pushButton_MousePerformance", "QPushButton", {140, 30}, {U, U});
    row("pushButton_MouseDpiConfig", "QPushButton", {140, 30}, {U, U});
    row("pushButton_SoftKeyboard", "QPushButton", {140, 30}, {U, U});
    row("page_TipShow", "QWidget");
    // The no-device frame is fixed at 160 x 160, the size the screenshot test reads its centre
    // from.
    row("frame_30", "QFrame", {160, 160}, {160, 160});
    row("label_Tip", "QLabel");
}

// The class name is compared exactly through the meta-object, so a subclass such as CustomButton
// does not match "QPushButton"; sizes must equal the table, which treats unset limits as 0 and U.
void TestDeviceFormTree::objects()
{
    QFETCH(QString, className);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);

    DeviceFormHost host;
    QWidget *w = host.find(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    QCOMPARE(w->minimumSize(), minimum);
    QCOMPARE(w->maximumSize(), maximum);
}

// Counts every named object under the page, skipping empty names and those starting with "qt_",
// which Qt gives its own helper children, and requires each name once; then fixes the totals at 38
// menu buttons and nine stacks.
void TestDeviceFormTree::everyNamedObjectIsUnique()
{
    DeviceFormHost host;
    QMap<QString, int> seen;
    const auto all = host.page.findChildren<QObject *>();
    for (QObject *o : all) {
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            ++seen[o->objectName()];
    }
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    QCOMPARE(host.page.findChildren<CustomButton *>().size(), 38);
    // Nine stacks, one per row of stacks_data, so a stack added to the form without a row fails
    // here.
    QCOMPARE(host.page.findChildren<QStackedWidget *>().size(), 9);
}

// Pages are listed in index order, and current is the index the form starts on; only
// stackedWidget_CustomAll starts away from 0, on page_CustomLed.
void TestDeviceFormTree::stacks_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("current");

    QTest::newRow("stackedWidget_CustomAll")
        << QStringList{"page_CustomKey", "page_CustomLed", "page_ProfileOperate"} << 1;
    QTest::newRow("stackedWidget_Customize")
        << QStringList{"page_Default", "page_Macro", "page_RemapKey", "page_Mouse", "page_Text", "page_Disable",
                       "page_Multimedia", "page_CombinationKey", "page_Shortcuts", "page_SwitchProfile",
                       "page_OpenApp"}
        << 0;
    QTest::newRow("stackedWidget") << QStringList{"page_KeyboardLed", "page_SideLed", "page_MouseScrollAndLogo"} << 0;
    QTest::newRow("stackedWidget_CustomizeLight") << QStringList{"page", "page_2"} << 0;
    QTest::newRow("stackedWidget_2") << QStringList{"page_profileModify", "page_5"} << 0;
    QTest::newRow("stackedWidget_KeyboardArea") << QStringList{"page_KeyboardShow", "page_TipShow"} << 0;
    QTest::newRow("stackedWidget_Onboard") << QStringList{"page_OnboardOperate", "page_OnboardModifyName"} << 0;
    QTest::newRow("stackedWidget_DeviceChang") << QStringList{"page_deviceShow", "page_MouseLight", "page_Onboard"} << 0;
    QTest::newRow("stackedWidget_Tool")
        << QStringList{"page_Performance", "page_CustomList", "page_SoftKeyboard", "page_LightOffOrOpen",
                       "page_MousePerformance", "page_MouseDpiConfig"}
        << 0;
}

// Compares every page's objectName by index with the table, so a reordered page fails even when
// the set of pages is the same.
void TestDeviceFormTree::stacks()
{
    QFETCH(QStringList, pages);
    QFETCH(int, current);

    DeviceFormHost host;
    auto *stack = host.find<QStackedWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(stack);
    QStringList actual;
    for (int i = 0; i < stack->count(); ++i)
        actual << stack->widget(i)->objectName();
    QCOMPARE(actual, pages);
    QCOMPARE(stack->currentIndex(), current);
}

// Fixes the start state: four buttons checked, 22 named buttons not checkable, and every other
// button checkable, including 35 of the 38 menu buttons.
void TestDeviceFormTree::checkedAndCheckable()
{
    DeviceFormHost host;
    const auto buttons = host.page.findChildren<QAbstractButton *>();
    QList<QAbstractButton *> checked, checkable;
    for (QAbstractButton *b : buttons) {
        if (b->isChecked())
            checked << b;
        if (b->isCheckable())
            checkable << b;
    }
    // The four initially checked buttons are the first member of four groups: AppMode of Mode,
    // Default of OnboardLayer, KeyboardLed of LightZone and Performance of ToolArea.
    QCOMPARE(buttonNames(checked),
             (QStringList{"pushButton_AppMode", "pushButton_Default", "pushButton_KeyboardLed",
                          "pushButton_Performance"}));

    QStringList notCheckable;
    for (QAbstractButton *b : buttons) {
        if (!b->isCheckable())
            notCheckable << b->objectName();
    }
    notCheckable.sort();
    QCOMPARE(notCheckable,
             (QStringList{"pushButton_Add", "pushButton_Cancel", "pushButton_CloseKeyCustom",
                          "pushButton_CloseLedCustom", "pushButton_CloseProfile", "pushButton_Fn1Key",
                          "pushButton_Import", "pushButton_LightOnOff", "pushButton_MoreOperate",
                          "pushButton_OK", "pushButton_OnboardCancel", "pushButton_OnboardConfigMoreOperate",
                          "pushButton_OnboardMoreOperate", "pushButton_OnboardSave", "pushButton_Test",
                          "pushButton_selectAppPath", "toolButton_AutoRipple", "toolButton_Explain",
                          "toolButton_Fireworks", "toolButton_OnboardDownload",
                          "toolButton_RestoreFactorySettings", "toolButton_Striation"}));
    // the remaining 35 side-menu buttons are checkable
    int checkableMenuButtons = 0;
    for (QAbstractButton *b : checkable)
        checkableMenuButtons += qobject_cast<CustomButton *>(b) ? 1 : 0;
    // 38 menu buttons less the three not checkable (AutoRipple, Striation, Fireworks) gives 35.
    QCOMPARE(checkableMenuButtons, 35);
}

// Policies are stored as int, so the column needs no metatype for Qt::FocusPolicy; most buttons
// take no focus, while PerformanceChang and the two mouse tool buttons take strong focus.
void TestDeviceFormTree::focusPolicies_data()
{
    QTest::addColumn<int>("policy");
    auto row = [](const char *name, Qt::FocusPolicy p) { QTest::newRow(name) << int(p); };
    row("pushButton_Custom", Qt::NoFocus);
    row("pushButton_Led", Qt::NoFocus);
    row("pushButton_PerformanceChang", Qt::StrongFocus);
    row("scrollArea", Qt::StrongFocus);
    row("scrollAreaWidgetContents", Qt::NoFocus);
    row("scrollArea_2", Qt::WheelFocus);
    row("scrollArea_3", Qt::WheelFocus);
    row("pushButton_KeyboardLed", Qt::NoFocus);
    row("pushButton_SideLed", Qt::NoFocus);
    row("toolButton_Default", Qt::NoFocus);
    row("toolButton_Fireworks", Qt::NoFocus);
    row("checkBox_LightSynchronize", Qt::NoFocus);
    row("pushButton_LightOnOff", Qt::NoFocus);
    row("pushButton_Performance", Qt::NoFocus);
    row("pushButton_CustomList", Qt::NoFocus);
    row("pushButton_SoftKeyboard", Qt::NoFocus);
    row("pushButton_MousePerformance", Qt::StrongFocus);
    row("pushButton_MouseDpiConfig", Qt::StrongFocus);
}

void TestDeviceFormTree::focusPolicies()
{
    QFETCH(int, policy);
    DeviceFormHost host;
    QWidget *w = host.find(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    QCOMPARE(int(w->focusPolicy()), policy);
}

// Only widgets whose exact class is QFrame count, so stacks, scroll areas and labels, which also
// derive from QFrame, are skipped; the three exceptions get their own rows in frameStyles_data.
void TestDeviceFormTree::plainFramesAreStyledPanels()
{
    DeviceFormHost host;
    const QStringList exceptions{"frame_14", "frame_Custom", "frame_22"};
    int plainFrames = 0;
    const auto frames = host.page.findChildren<QFrame *>();
    for (QFrame *f : frames) {
        if (qstrcmp(f->metaObject()->className(), "QFrame") != 0 || exceptions.contains(f->objectName()))
            continue;
        ++plainFrames;
        QVERIFY2(f->frameShape() == QFrame::StyledPanel, qPrintable(f->objectName()));
        QVERIFY2(f->frameShadow() == QFrame::Raised, qPrintable(f->objectName()));
    }
    // 39 plain frames besides the exceptions, so a new plain frame must be a raised styled panel
    // or be added to the exceptions.
    QCOMPARE(plainFrames, 39);
}

// QStackedWidget derives from QFrame, so stacks appear here too; the line width differs between
// frames of the same shape, e.g. 0 and 1.
void TestDeviceFormTree::frameStyles_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("shadow");
    QTest::addColumn<int>("lineWidth");
    QTest::newRow("frame_14") << int(QFrame::NoFrame) << int(QFrame::Raised) << 0;
    QTest::newRow("frame_Custom") << int(QFrame::NoFrame) << int(QFrame::Raised) << 1;
    QTest::newRow("frame_22") << int(QFrame::NoFrame) << int(QFrame::Plain) << 1;
    QTest::newRow("frame_2") << int(QFrame::StyledPanel) << int(QFrame::Raised) << 0;
    QTest::newRow("frame_18") << int(QFrame::StyledPanel) << int(QFrame::Raised) << 0;
    QTest::newRow("stackedWidget_CustomAll") << int(QFrame::NoFrame) << int(QFrame::Plain) << 0;
    QTest::newRow("stackedWidget_Tool") << int(QFrame::NoFrame) << int(QFrame::Plain) << 1;
}

// find<QFrame> also returns stacks, since they derive from QFrame; a null result stops the row
// before any property is read.
void TestDeviceFormTree::frameStyles()
{
    QFETCH(int, shape);
    QFETCH(int, shadow);
    QFETCH(int, lineWidth);
    DeviceFormHost host;
    auto *f = host.find<QFrame>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(f);
    QCOMPARE(int(f->frameShape()), shape);
    QCOMPARE(int(f->frameShadow()), shadow);
    QCOMPARE(f->lineWidth(), lineWidth);
}

// Each area's content widget, its scroll-bar policies as int, and its line width; the side menu
// area never scrolls vertically, the two list areas never horizontally.
void TestDeviceFormTree::scrollAreas_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("lineWidth");
    QTest::newRow("scrollArea") << "scrollAreaWidgetContents" << int(Qt::ScrollBarAlwaysOff)
                                << int(Qt::ScrollBarAsNeeded) << 1;
    QTest::newRow("scrollArea_3") << "scrollAreaWidgetContents_3" << int(Qt::ScrollBarAsNeeded)
                                  << int(Qt::ScrollBarAlwaysOff) << 0;
    QTest::newRow("scrollArea_2") << "scrollAreaWidgetContents_2" << int(Qt::ScrollBarAsNeeded)
                                  << int(Qt::ScrollBarAlwaysOff) << 0;
}

// Every area must resize its content, have no frame and leave background filling off, so the
// parent's sheet shows through.
void TestDeviceFormTree::scrollAreas()
{
    QFETCH(QString, content);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);
    QFETCH(int, lineWidth);
    DeviceFormHost host;
    auto *area = host.find<QScrollArea>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(area);
    // Checked before the name is read, since widget() is null when no content was set.
    QVERIFY(area->widget());
    QCOMPARE(area->widget()->objectName(), content);
    QVERIFY(area->widgetResizable());
    QCOMPARE(int(area->frameShape()), int(QFrame::NoFrame));
    QCOMPARE(int(area->verticalScrollBarPolicy()), vertical);
    QCOMPARE(int(area->horizontalScrollBarPolicy()), horizontal);
    QCOMPARE(area->lineWidth(), lineWidth);
    QVERIFY(!area->autoFillBackground());
}

// The tag is the layout's objectName, the owner the widget that holds it as its top layout; -1 for
// spacing skips the check, and -1 for a margin means the style's own value is expected.
void TestDeviceFormTree::layouts_data()
{
    // -1: the style's default (not set by the form)
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QList<int>>("margins");
    auto row = [](const char *name, const char *owner, bool v, int spacing, QList<int> m) {
        QTest::newRow(name) << QString::fromLatin1(owner) << v << spacing << m;
    };
    // Margins are listed left, top, right, bottom, the order the check builds from
    // contentsMargins.
    row("verticalLayout_5", "DDevicePage", true, 6, {0, 9, 0, 9});
    row("horizontalLayout_5", "frame_10", false, 6, {0, 0, 0, 0});
    row("horizontalLayout_6", "frame_ConfigSelect", false, -1, {9, 0, 9, 0});
    row("horizontalLayout_24", "scrollAreaWidgetContents", false, 6, {0, 0, 0, 0});
    row("horizontalLayout", "frame_11", false, 0, {0, 0, 0, 0});
    row("verticalLayout", "frame", true, 20, {8, 20, 0, 0});
    row("verticalLayout_9", "frame_Custom", true, 0, {0, 0, 0, 0});
    row("verticalLayout_2", "frame_2", true, 0, {0, 5, 0, 15});
    row("verticalLayout_6", "frame_3", true, 0, {0, 0, 0, 15});
    row("horizontalLayout_12", "frame_15", false, -1, {0, 0, 9, 0});
    row("verticalLayout_7", "page_Default", true, -1, {9, 9, 9, 9});
    row("verticalLayout_8", "page_Text", true, 6, {9, 9, 9, -1});
    row("verticalLayout_21", "page_OpenApp", true, -1, {-1, -1, -1, -1});
    row("verticalLayout_10", "frame_14", true, 3, {0, 0, 0, 0});
    row("verticalLayout_12", "frame_18", true, 0, {0, 0, 0, 5});
    row("verticalLayout_39", "scrollAreaWidgetContents_3", true, 0, {0, 0, 0, 0});
    row("verticalLayout_14", "frame_20", true, 0, {0, 0, 0, 15});
    row("verticalLayout_41", "frame_31", true, 0, {0, 0, 0, 15});
    row("horizontalLayout_13", "frame_17", false, -1, {0, 0, 9, 0});
    row("verticalLayout_26", "page", true, -1, {0, 0, 0, 0});
    row("horizontalLayout_23", "frame_27", false, 15, {10, 0, 10, 0});
    row("verticalLayout_28", "frame_13", true, 0, {0, 0, 0, 15});
    row("verticalLayout_34", "page_profileModify", true, -1, {9, 3, 9, 3});
    row("horizontalLayout_21", "frame_26", false, 15, {0, -1, 0, 0});
    row("verticalLayout_3", "frame_4", true, 3, {0, 0, 0, 0});
    row("horizontalLayout_2", "frame_9", false, -1, {-1, 0, -1, 0});
    row("horizontalLayout_37", "page_OnboardOperate", false, 8, {-1, 0, -1, 0});
    row("horizontalLayout_34", "frame_ModeSelect", false, 8, {0, 0, 6, 0});
    row("horizontalLayout_35", "frame_OnboardProfile", false, -1, {-1, 3, 14, 0});
    row("horizontalLayout_33", "frame_Onboard", false, 8, {8, 0, 0, 0});
    row("horizontalLayout_17", "hidDeviceShowFrame", false, 0, {0, 0, 0, 0});
    row("horizontalLayout_40", "onboardFrame", false, 0, {0, 0, 0, 0});
    row("horizontalLayout_38", "frame_OnboardDownload", false, -1, {-1, 0, 16, 0});
    row("verticalLayout_4", "frame_6", true, 0, {0, 0, 0, 0});
    row("horizontalLayout_14", "page_SoftKeyboard", false, -1, {0, 0, 0, 0});
    row("horizontalLayout_28", "page_MouseDpiConfig", false, 0, {0, 0, 0, 0});
    row("verticalLayout_27", "page_LightOffOrOpen", true, -1, {-1, -1, -1, 20});
    row("horizontalLayout_18", "frame_LedControl", false, 20, {15, 0, 30, 0});
    row("horizontalLayout_4", "frame_7", false, 6, {-1, 0, -1, 0});
    row("horizontalLayout_26", "frame_29", false, -1, {-1, -1, -1, 15});
}

// Finds the box layout by name, checks it is the top layout of its owner, its direction, spacing
// when set, and each margin against the table or the style's default.
void TestDeviceFormTree::layouts()
{
    QFETCH(QString, owner);
    QFETCH(bool, vertical);
    QFETCH(int, spacing);
    QFETCH(QList<int>, margins);

    DeviceFormHost host;
    auto *layout = host.page.findChild<QBoxLayout *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(layout);
    QCOMPARE(layout->parentWidget()->objectName(), owner);
    // Requiring the owner's layout() to be this one rules out a layout nested inside another
    // layout of the same widget.
    QCOMPARE(layout->parentWidget()->layout(), layout);
    QCOMPARE(layout->direction(), vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (spacing >= 0)
        QCOMPARE(layout->spacing(), spacing);

    // Unset margins follow the style; a set one is exact.
    QStyle *style = layout->parentWidget()->style();
    const QList<QStyle::PixelMetric> metrics{QStyle::PM_LayoutLeftMargin, QStyle::PM_LayoutTopMargin,
                                             QStyle::PM_LayoutRightMargin, QStyle::PM_LayoutBottomMargin};
    const QMargins m = layout->contentsMargins();
    const QList<int> actual{m.left(), m.top(), m.right(), m.bottom()};
    for (int i = 0; i < 4; ++i) {
        // A set margin is exact; for -1 the style's metric is asked, e.g. {-1, 0, -1, 0} takes
        // left and right from PM_LayoutLeftMargin and PM_LayoutRightMargin for this widget.
        const int expected = margins[i] >= 0 ? margins[i] : style->pixelMetric(metrics[i], nullptr, layout->parentWidget());
        QCOMPARE(actual[i], expected);
    }
}

// Items of each layout in order, in the layoutItems notation: widget names, "~h" and "~v" spacers
// with their size, "~?" for other spacers.
void TestDeviceFormTree::layoutItems_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("horizontalLayout_5") << QStringList{"frame_ConfigSelect", "frame_DeviceList", "pushButton_Test"};
    QTest::newRow("horizontalLayout_6") << QStringList{"label_currentProfileName", "pushButton_MoreOperate"};
    QTest::newRow("horizontalLayout_24") << QStringList{"~h40x20"};
    QTest::newRow("horizontalLayout")
        << QStringList{"frame", "frame_Custom", "stackedWidget_KeyboardArea"};
    QTest::newRow("verticalLayout")
        << QStringList{"pushButton_Custom", "pushButton_Led", "pushButton_PerformanceChang", "~v20x40"};
    QTest::newRow("verticalLayout_2")
        << QStringList{"toolButton_Default", "toolButton_Macro", "toolButton_RemapKey", "toolButton_Mouse",
                       "toolButton_Text", "toolButton_Disable", "toolButton_Multimedia",
                       "toolButton_CombinationKey", "toolButton_Shortcuts", "toolButton_SwitchProfile",
                       "toolButton_OpenApp", "~v20x40"};
    QTest::newRow("horizontalLayout_12") << QStringList{"~h307x20", "pushButton_CloseKeyCustom"};
    QTest::newRow("horizontalLayout_10") << QStringList{"pushButton_KeyboardLed", "pushButton_SideLed"};
    // Layout order differs from id order: AutoRipple and Striation sit after Radar here, yet their
    // ids are 15 and 16; frame_CustomLight ends the list before the spacer.
    QTest::newRow("verticalLayout_12")
        << QStringList{"toolButton_Static", "toolButton_Neon", "toolButton_Breath", "toolButton_Wave",
                       "toolButton_Twinkle", "toolButton_Snack", "toolButton_Radar", "toolButton_AutoRipple",
                       "toolButton_Striation", "toolButton_Aurora", "toolButton_Ripple", "toolButton_Reactive",
                       "toolButton_Cross", "toolButton_MouseDPI", "toolButton_Fireworks",
                       "toolButton_SpeedRespond", "toolButton_MusicalRhythm", "toolButton_CustomLed",
                       "frame_CustomLight", "~v20x40"};
    QTest::newRow("verticalLayout_39") << QStringList{"~v20x337"};
    QTest::newRow("verticalLayout_14")
        << QStringList{"toolButton_SideStatic", "toolButton_SideNeon", "toolButton_SideBreath",
                       "toolButton_SideWave", "toolButton_SideCollision", "~v20x40"};
    QTest::newRow("verticalLayout_41")
        << QStringList{"toolButton_MouseScrollAndLogoStatic", "toolButton_MouseScrollAndLogoNeon",
                       "toolButton_MouseScrollAndLogoBreath", "toolButton_MouseScrollAndLogoDPI", "~v20x40"};
    QTest::newRow("horizontalLayout_15") << QStringList{"frame_14", "frame_16"};
    QTest::newRow("verticalLayout_11") << QStringList{"frame_17", "frame_12"};
    QTest::newRow("horizontalLayout_23")
        << QStringList{"label_MacroGroup", "~h113x17", "pushButton_Import", "pushButton_Add"};
    QTest::newRow("verticalLayout_30") << QStringList{"~v20x337"};
    QTest::newRow("verticalLayout_28") << QStringList{"frame_21", "stackedWidget_2", "~v20x40"};
    QTest::newRow("verticalLayout_34") << QStringList{"frame_23", "frame_24", "frame_26", "~v20x40"};
    QTest::newRow("verticalLayout_33")
        << QStringList{"label_3", "textEdit_profileLinkProgram", "frame_25"};
    QTest::newRow("horizontalLayout_21") << QStringList{"pushButton_OK", "pushButton_Cancel"};
    QTest::newRow("verticalLayout_3")
        << QStringList{"frame_9", "frame_5", "frame_OnboardDownload", "frame_6"};
    QTest::newRow("horizontalLayout_2")
        << QStringList{"~h40x20", "label_ProductName", "label_DeviceName", "~h40x20"};
    QTest::newRow("verticalLayout_37")
        << QStringList{"frame_HidDeviceTypeChang", "frame_OnboardProfile", "lightOperateFrame",
                       "stackedWidget_DeviceChang"};
    QTest::newRow("horizontalLayout_32") << QStringList{"stackedWidget_Onboard", "~h40x20", "frame_ModeSelect"};
    QTest::newRow("horizontalLayout_37")
        << QStringList{"comboBox_OnboardProfile", "pushButton_OnboardMoreOperate", "~h40x20"};
    QTest::newRow("horizontalLayout_36")
        << QStringList{"lineEdit_OnboardModifyProfileName", "pushButton_OnboardSave", "pushButton_OnboardCancel",
                       "~h40x20"};
    QTest::newRow("horizontalLayout_34")
        << QStringList{"pushButton_AppMode", "pushButton_OnboardMode", "toolButton_Explain"};
    QTest::newRow("horizontalLayout_35")
        << QStringList{"frame_Onboard", "pushButton_FN", "~h295x20", "pushButton_Fn1Key"};
    QTest::newRow("horizontalLayout_33")
        << QStringList{"pushButton_Default", "pushButton_FN1", "pushButton_OnboardConfigMoreOperate"};
    QTest::newRow("horizontalLayout_16") << QStringList{"~h407x20", "checkBox_LightSynchronize"};
    QTest::newRow("horizontalLayout_38")
        << QStringList{"~h296x19", "label_LogMsg", "toolButton_RestoreFactorySettings",
                       "toolButton_OnboardDownload"};
    QTest::newRow("verticalLayout_4") << QStringList{"frame_8", "frame_7"};
    QTest::newRow("verticalLayout_27") << QStringList{"~v20x88", "frame_LedControl"};
    QTest::newRow("horizontalLayout_18")
        << QStringList{"~h40x20", "label_2", "pushButton_LightOnOff", "~h40x20"};
    QTest::newRow("horizontalLayout_4")
        << QStringList{"~h112x20", "pushButton_Performance", "pushButton_CustomList",
                       "pushButton_MousePerformance", "pushButton_MouseDpiConfig", "pushButton_SoftKeyboard",
                       "~h111x20"};
    QTest::newRow("verticalLayout_36") << QStringList{"~v20x40", "frame_29", "label_Tip", "~v20x40"};
    QTest::newRow("horizontalLayout_26") << QStringList{"frame_30"};
}

// Layouts are QObject children of the widget that holds them, so findChild by name finds nested
// layouts too.
void TestDeviceFormTree::layoutItems()
{
    QFETCH(QStringList, items);
    DeviceFormHost host;
    auto *layout = host.page.findChild<QLayout *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(layout);
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide.
    QCOMPARE(::layoutItems(layout), items);
}

// Placeholder containers that hold only an empty box layout; the tag is the container, the value
// the layout's name and direction.
void TestDeviceFormTree::containers_data()
{
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<bool>("vertical");
    auto row = [](const char *container, const char *layout, bool v) {
        QTest::newRow(container) << QString::fromLatin1(layout) << v;
    };
    row("page_Default", "verticalLayout_7", true);
    row("page_Macro", "verticalLayout_16", true);
    row("page_RemapKey", "verticalLayout_17", true);
    row("page_Mouse", "verticalLayout_18", true);
    row("page_Text", "verticalLayout_8", true);
    row("page_Disable", "verticalLayout_19", true);
    row("page_Multimedia", "verticalLayout_20", true);
    row("page_CombinationKey", "verticalLayout_24", true);
    row("page_Shortcuts", "verticalLayout_23", true);
    row("page_SwitchProfile", "verticalLayout_22", true);
    row("page_OpenApp", "verticalLayout_21", true);
    row("page", "verticalLayout_26", true);
    row("hidDeviceShowFrame", "horizontalLayout_17", false);
    row("mouseLightFrame", "horizontalLayout_31", false);
    row("onboardFrame", "horizontalLayout_40", false);
    row("page_Performance", "horizontalLayout_8", false);
    row("page_CustomList", "horizontalLayout_9", false);
    row("page_SoftKeyboard", "horizontalLayout_14", false);
    row("page_MousePerformance", "horizontalLayout_27", false);
    row("page_MouseDpiConfig", "horizontalLayout_28", false);
}

// Requires a box layout with the given name and direction and no items at all, so the content is
// added elsewhere.
void TestDeviceFormTree::containers()
{
    QFETCH(QString, layoutName);
    QFETCH(bool, vertical);
    DeviceFormHost host;
    QWidget *container = host.find(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(container);
    auto *layout = qobject_cast<QBoxLayout *>(container->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), layoutName);
    QCOMPARE(layout->direction(), vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QCOMPARE(layout->count(), 0);
}

// Each row names a property and its expected text, so tooltips and placeholders are checked too;
// an empty QString marks buttons that show pictures, not text.
void TestDeviceFormTree::texts_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");
    auto row = [](const char *tag, const char *prop, const QString &text) {
        QTest::newRow(tag) << QByteArray(prop) << text;
    };
    row("label_currentProfileName", "text", "Profile 1");
    row("pushButton_Test", "text", QString::fromUtf8("测试按键"));
    row("pushButton_Custom", "toolTip", "Key Custom");
    row("pushButton_Led", "toolTip", "Light Setting");
    row("pushButton_KeyboardLed", "text", "Keyboard");
    row("pushButton_SideLed", "text", "Side Light");
    row("label_MacroGroup", "text", "Profile Group ");
    row("label", "text", "Profile name");
    row("textEdit_profileName", "placeholderText", "Profile Name");
    row("label_3", "text", "Link profile to program");
    row("textEdit_profileLinkProgram", "placeholderText", QString::fromUtf8("App path\xEF\xBC\x9A" "D:/Notawrix 3/Notawrix.exe"));
    row("pushButton_selectAppPath", "text", "Select application");
    row("pushButton_OK", "text", "Ok");
    row("pushButton_Cancel", "text", "Cancel");
    row("label_ProductName", "text", "Product");
    row("label_DeviceName", "text", "Keyboard Name");
    row("pushButton_AppMode", "text", "APP mode");
    row("pushButton_OnboardMode", "text", "Onboard Editor");
    row("pushButton_Default", "text", "Default layer");
    row("pushButton_FN1", "text", "FN1 layer");
    row("pushButton_FN", "text", QString::fromUtf8("FN(无效)"));
    row("pushButton_Fn1Key", "text", "Set FN1");
    row("checkBox_LightSynchronize", "text", "Light Synchronize");
    row("label_LogMsg", "text", "Log infomsg");
    row("toolButton_RestoreFactorySettings", "text", "Restore factory settings");
    row("toolButton_OnboardDownload", "text", "Download");
    row("label_2", "text", "Lighting Effect");
    row("pushButton_Performance", "text", "Performance");
    row("pushButton_CustomList", "text", "Custom List");
    row("pushButton_MousePerformance", "text", "Performance");
    row("pushButton_MouseDpiConfig", "text", "DPI Config");
    row("pushButton_SoftKeyboard", "text", "Soft Keyboard");
    row("label_Tip", "text", "Device not connected");
    for (const char *empty : {"pushButton_MoreOperate", "pushButton_Custom", "pushButton_Led",
                              "pushButton_PerformanceChang", "pushButton_CloseKeyCustom",
                              "pushButton_CloseLedCustom", "pushButton_Import", "pushButton_Add",
                              "pushButton_CloseProfile", "pushButton_OnboardMoreOperate", "pushButton_OnboardSave",
                              "pushButton_OnboardCancel", "toolButton_Explain",
                              "pushButton_OnboardConfigMoreOperate", "pushButton_LightOnOff"})
        row(empty, "text", QString());
    // standard texts of the self-painted menu buttons, never shown
    row("toolButton_Shortcuts", "text", "9");
    // Menu buttons keep the plain text the form gives them; only CustomButton's own caption is
    // shown, so these values need only stay as they are.
    row("toolButton_SwitchProfile", "text", "10");
    row("toolButton_OpenApp", "text", "11");
    row("toolButton_SpeedRespond", "text", "10");
    row("toolButton_Reactive", "text", "11");
    row("toolButton_CustomLed", "text", "12");
    row("toolButton_AutoRipple", "text", "Auto Ripple");
    row("toolButton_MusicalRhythm", "text", "Musical Rhythm");
    row("toolButton_SideCollision", "text", "5");
    row("toolButton_MouseScrollAndLogoDPI", "text", "4");
}

// The property must exist before it is compared, so a mistyped property name fails instead of
// reading as an empty string.
void TestDeviceFormTree::texts()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, text);
    DeviceFormHost host;
    QWidget *w = host.find(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    const QVariant value = w->property(property.constData());
    QVERIFY(value.isValid());
    QCOMPARE(value.toString(), text);
}

// After retranslateUi with the marking translator, texts read "<source>", which proves they are
// looked up in the DDevicePage context; an empty text stays empty rather than turning into "<>".
void TestDeviceFormTree::textsUseThePageContext()
{
    DeviceFormHost host;
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    host.ui.retranslateUi(&host.page);
    QCOMPARE(host.page.windowTitle(), QStringLiteral("<Form>"));
    QCOMPARE(host.ui.label_Tip->text(), QStringLiteral("<Device not connected>"));
    QCOMPARE(host.ui.pushButton_Led->toolTip(), QStringLiteral("<Light Setting>"));
    QCOMPARE(host.ui.textEdit_profileName->placeholderText(), QStringLiteral("<Profile Name>"));
    QCOMPARE(host.ui.pushButton_Import->text(), QString());

    // Without the translator, a second retranslateUi gives the source texts back.
    QCoreApplication::removeTranslator(&translator);
    host.ui.retranslateUi(&host.page);
    QCOMPARE(host.ui.label_Tip->text(), QStringLiteral("Device not connected"));
}

// Checks a few alignments and icon sizes that the form sets on single widgets.
void TestDeviceFormTree::labelAlignments()
{
    DeviceFormHost host;
    QCOMPARE(host.ui.label_currentProfileName->alignment(), Qt::AlignCenter);
    QCOMPARE(host.ui.label_DeviceName->alignment(), Qt::AlignCenter);
    QCOMPARE(host.ui.label_2->alignment(), Qt::AlignCenter);
    QCOMPARE(host.ui.label_Tip->alignment(), Qt::AlignCenter);
    QCOMPARE(host.ui.label_ProductName->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(!host.ui.textEdit_profileLinkProgram->isReadOnly());
    QCOMPARE(host.ui.pushButton_OnboardMoreOperate->iconSize(), QSize(20, 20));
    QCOMPARE(host.ui.toolButton_Explain->iconSize(), QSize(14, 14));
}

// Every "#name" in a sheet must name the widget carrying the sheet or one of its descendants; the
// first character must be a letter or underscore, so a colour such as "#323232" is not taken for a
// name.
void TestDeviceFormTree::sheetSelectorsNameExistingObjects()
{
    DeviceFormHost host;
    const QRegularExpression selector(QStringLiteral("#([A-Za-z_][A-Za-z0-9_]*)"));
    int named = 0;
    const auto widgets = host.page.findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        auto it = selector.globalMatch(w->styleSheet());
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            ++named;
            // A selector must name the widget itself or one of its children,
            // or the rule never applies.
            const bool self = name == w->objectName();
            // findChild searches all descendants, so a selector naming a grandchild also passes.
            QVERIFY2(self || w->findChild<QWidget *>(name), qPrintable(w->objectName() + " -> " + name));
        }
    }
    // A floor of 20 makes the test fail if the pattern stopped matching, instead of passing with
    // nothing checked.
    QVERIFY(named >= 20);
}

// Each row lists substrings that must occur in that widget's sheet; font(12) builds "font: bold
// 12pt " followed by the quoted font name in yahei.
void TestDeviceFormTree::sheets_data()
{
    QTest::addColumn<QStringList>("parts");
    const QString yahei = QString::fromUtf8("\"微软雅黑\"");
    auto font = [&](int pt) { return QStringLiteral("font: bold %1pt ").arg(pt) + yahei; };

    QTest::newRow("frame_10") << QStringList{"QFrame#frame_ConfigSelect", "QFrame#frame_DeviceList",
                                             "background-color: rgb(255, 49, 53);"};
    QTest::newRow("frame") << QStringList{"QFrame#frame", "border-right: 2px solid rgb(30, 30, 30);"};
    QTest::newRow("label_currentProfileName")
        << QStringList{"QLabel#label_currentProfileName", "color: rgb(255, 255, 255);", font(12)};
    QTest::newRow("pushButton_Custom")
        << QStringList{"QPushButton::checked", "url(:/images/customMadeSel.png)", "url(:/images/customMadeDef.png)"};
    QTest::newRow("frame_2") << QStringList{"QFrame#frame_2", "background-color: rgb(35, 35, 35);"};
    QTest::newRow("frame_3") << QStringList{"QFrame#frame_3", "background-color: rgb(25, 25, 25);"};
    QTest::newRow("frame_16") << QStringList{"QFrame#frame_16", "background-color: rgb(25, 25, 25);"};
    QTest::newRow("frame_13") << QStringList{"QFrame#frame_13", "background-color: rgb(25, 25, 25);"};
    QTest::newRow("scrollAreaWidgetContents_2")
        << QStringList{"QWidget#scrollAreaWidgetContents_2", "background-color: rgb(35, 35, 35);"};
    QTest::newRow("frame_19") << QStringList{"QPushButton::checked", font(12), "rgba(34, 34, 34, 130)"};
    QTest::newRow("frame_7") << QStringList{"QPushButton::unchecked", font(11)};
    QTest::newRow("frame_ModeSelect") << QStringList{"QPushButton::unchecked", font(10)};
    QTest::newRow("frame_CustomLight")
        << QStringList{"QFrame#frame_CustomLight", "border-top: 0px solid #323232;", "QCheckBox::indicator:checked",
                       font(12)};
    QTest::newRow("lightOperateFrame") << QStringList{"url(:/images/publicIco/checkBoxDef.png)", font(10)};
    QTest::newRow("frame_27") << QStringList{"QFrame#frame_27", "border-bottom: 2px solid rgb(50,50,50);"};
    QTest::newRow("label_MacroGroup") << QStringList{"QLabel#label_MacroGroup", "color: rgb(255, 49, 53);", font(12)};
    QTest::newRow("page_profileModify") << QStringList{"QTextEdit:hover", "border: 1px solid rgb(175, 175, 175);", font(10)};
    QTest::newRow("pushButton_selectAppPath") << QStringList{"border-radius: 0px;", font(10)};
    QTest::newRow("frame_26") << QStringList{"border-radius: 8px;", font(11), "QPushButton:pressed"};
    QTest::newRow("pushButton_Fn1Key") << QStringList{"QPushButton:hover", "border-radius: 6px;", font(10)};
    QTest::newRow("toolButton_OnboardDownload") << QStringList{"QToolButton:hover", "border-radius: 6px;"};
    QTest::newRow("frame_9") << QStringList{"QFrame#frame_9", "QLabel#label_ProductName", "QLabel#label_DeviceName",
                                            "border-bottom: 3px solid rgb(40, 40, 40);"};
    QTest::newRow("comboBox_OnboardProfile")
        << QStringList{"QComboBox::down-arrow:on", "url(:/images/publicIco/comboxSel.png)", "height: 40px;"};
    QTest::newRow("lineEdit_OnboardModifyProfileName") << QStringList{"QLineEdit:hover", font(10)};
    QTest::newRow("pushButton_OnboardMoreOperate") << QStringList{"background-color: transparent;"};
    QTest::newRow("toolButton_Explain") << QStringList{"QToolButton", "url(:/images/publicIco/question.png)"};
    QTest::newRow("frame_6") << QStringList{"QFrame#frame_6", "border-top: 0px solid #232323;"};
    QTest::newRow("label_2") << QStringList{"QLabel#label_2", "color: rgb(195, 195, 195);", font(12)};
    QTest::newRow("label_Tip") << QStringList{"QLabel#label_Tip", "color: rgb(255, 49, 53);", font(20)};
    QTest::newRow("widget_4") << QStringList{"QScrollBar::handle:vertical:hover", "width: 4px;"};
    QTest::newRow("frame_DeviceList") << QStringList{"QScrollBar:Horizontal", "height: 5px;"};
}

// Each part is checked with contains, so their order in the sheet does not matter; the failure
// message shows the part that was not found.
void TestDeviceFormTree::sheets()
{
    QFETCH(QStringList, parts);
    DeviceFormHost host;
    QWidget *w = host.find(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    for (const QString &part : parts)
        QVERIFY2(w->styleSheet().contains(part), qPrintable(part));
}

// Names whose sheets must be exactly equal to the first name's sheet; a non-empty exact value also
// fixes that sheet's whole text.
void TestDeviceFormTree::sharedSheets_data()
{
    // sheets that are one declaration, or that the theme and page code expect
    // to be the same on several widgets
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("exact");
    QTest::newRow("close buttons")
        << QStringList{"pushButton_CloseKeyCustom", "pushButton_CloseLedCustom", "pushButton_CloseProfile"} << QString();
    QTest::newRow("download bar") << QStringList{"toolButton_RestoreFactorySettings", "toolButton_OnboardDownload"}
                                  << QString();
    QTest::newRow("thin vertical bars") << QStringList{"widget_4", "widget_profile"} << QString();
    QTest::newRow("dot buttons") << QStringList{"pushButton_OnboardMoreOperate", "pushButton_OnboardConfigMoreOperate"}
                                 << QString();
    QTest::newRow("mode and layer tabs") << QStringList{"frame_ModeSelect", "frame_Onboard"} << QString();
    QTest::newRow("capability") << QStringList{"pushButton_PerformanceChang"}
                                << QStringLiteral("border-image: url(:/images/capabilityDef.png);");
    QTest::newRow("no device") << QStringList{"frame_30"} << QStringLiteral("border-image: url(:/images/NoConnect.png);");
    QTest::newRow("log line") << QStringList{"label_LogMsg"}
                              << QString::fromUtf8("color: rgb(247, 255, 238);\nfont: bold 12pt \"微软雅黑\";");
}

// The first name's sheet must be non-empty, so two widgets that both have no sheet do not pass as
// equal.
void TestDeviceFormTree::sharedSheets()
{
    QFETCH(QStringList, names);
    QFETCH(QString, exact);
    DeviceFormHost host;
    const QString first = host.find(names.first())->styleSheet();
    QVERIFY(!first.isEmpty());
    for (const QString &name : names)
        QCOMPARE(host.find(name)->styleSheet(), first);
    if (!exact.isEmpty())
        QCOMPARE(first, exact);
}

// Installs a handler that collects sheet warnings, proves it catches one from a broken probe
// sheet, then shows the form, visits every page of every stack and polishes and grabs all widgets,
// and requires no warning from the form.
void TestDeviceFormTree::sheetsParse()
{
    g_sheetWarnings.clear();
    g_previousHandler = qInstallMessageHandler(collectSheetWarnings);
    {
        // the check itself must see a broken sheet
        QWidget probe;
        // The rule is never closed, so the sheet cannot parse; if no warning is collected here the
        // later empty-list check would prove nothing.
        probe.setStyleSheet(QStringLiteral("QPushButton { color: red"));
        probe.ensurePolished();
        probe.grab();
    }
    // Recorded before clearing, so the probe's warning does not count against the form.
    const bool probeSeen = !g_sheetWarnings.isEmpty();
    g_sheetWarnings.clear();
    {
        DeviceFormHost host;
        host.page.show();
        // polish every page of every stack, not only the current ones
        const auto stacks = host.page.findChildren<QStackedWidget *>();
        // Stepping each stack through all its indexes makes hidden pages current in turn, so their
        // sheets are applied too; each stack ends on its last page.
        for (QStackedWidget *s : stacks) {
            for (int i = 0; i < s->count(); ++i)
                s->setCurrentIndex(i);
        }
        const auto widgets = host.page.findChildren<QWidget *>();
        for (QWidget *w : widgets)
            w->ensurePolished();
        host.page.grab();
    }
    // The previous handler is restored before any QVERIFY, so a failing check does not leave the
    // collector installed for later tests.
    qInstallMessageHandler(g_previousHandler);
    QVERIFY(probeSeen);
    QVERIFY2(g_sheetWarnings.isEmpty(), qPrintable(g_sheetWarnings.join('\n')));
}

// Uses SlotHost as the page so setupUi's connectSlotsByName finds its slots; each listed button's
// click must call exactly the slot of its own name and no other.
void TestDeviceFormTree::slotsConnectedByName()
{
    SlotHost page;
    Ui_DDevicePage ui;
    ui.setupUi(&page);
    const QStringList connected{"pushButton_MoreOperate", "pushButton_Test", "pushButton_CloseKeyCustom",
                                "pushButton_CloseLedCustom", "pushButton_CloseProfile", "pushButton_Import",
                                "pushButton_Add", "pushButton_selectAppPath", "pushButton_OK",
                                "checkBox_LightSynchronize", "pushButton_OnboardMoreOperate",
                                "pushButton_OnboardConfigMoreOperate", "pushButton_OnboardSave",
                                "pushButton_OnboardCancel", "pushButton_Fn1Key", "toolButton_OnboardDownload",
                                "toolButton_RestoreFactorySettings", "pushButton_LightOnOff"};
    for (const QString &name : connected) {
        // Cleared before every click, so the comparison sees only the slot this click triggered.
        page.calls.clear();
        auto *button = page.findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
        QCOMPARE(page.calls, QStringList{name});
    }
    // a button without a slot of its name reaches none
    page.calls.clear();
    // These three buttons have no slot of their name on SlotHost, so their clicks must leave calls
    // empty.
    ui.pushButton_Cancel->click();
    ui.pushButton_Custom->click();
    ui.toolButton_Default->click();
    QVERIFY(page.calls.isEmpty());
}

QTEST_MAIN(TestDeviceFormTree)
#include "tst_deviceformtree.moc"
