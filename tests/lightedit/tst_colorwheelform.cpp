/*
 * Checks the static shape of ColorWheelTool's form as constructed, without loading any profile. It
 * covers each named child's size limits, focus policy, texts and tool tips; the order, spacing and
 * margins of the layouts; the grid columns and image style sheets of the direction buttons; and
 * where the embedded wheel, palette and sliders sit. Each test builds a fresh panel and finds its
 * children by object name, so renaming a widget in the form breaks these lookups. initTestCase
 * enables Qt's standard-paths test mode and loads theme 0 before any panel is constructed.
 */
#include "config/DDataManager.h"
#include "ui/mainwidget/devicePage/lightEdit/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/lightEdit/SVColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/SliderToolArea.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Registers Qt::FocusPolicy with the meta-type system so it can serve as a data column in
// objects_data.
Q_DECLARE_METATYPE(Qt::FocusPolicy)

class TestColorWheelForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void objects_data();
    void objects();
    void editsRefuseFourthCharacter();
    void panelStaysNarrow();
    void onlyEditsTakeFocus();
    void rowsInOrder();
    void directionButtons_data();
    void directionButtons();
    void partsPlaced();
};

namespace {

// Placeholder maxLength for rows that are not line edits. objects reads maxLength only for a
// QLineEdit, so this value is never compared.
constexpr int any = -2;
// Qt's default maximum widget size, 16777215 in each direction, meaning no upper bound has been
// set.
const QSize unbounded(16777215, 16777215);

} // namespace

void TestColorWheelForm::initTestCase()
{
    // Test mode points QStandardPaths at test directories, so the data manager does not touch the
    // user's own locations.
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestColorWheelForm::objects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<Qt::FocusPolicy>("focus");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // Each row is named after the widget it checks, so a failing row names the child that differs.
    const auto row = [](const char *name, QSize min, QSize max, Qt::FocusPolicy focus, int maxLength,
                        const QString &text, const QString &tip) {
        QTest::newRow(name) << QString(name) << min << max << focus << maxLength << text << tip;
    };
    // The three colour edits are fixed at 34 pixels wide, take keyboard focus and accept at most
    // three characters, enough for 0 to 255.
    row("lineEdit_R", {34, 21}, {34, 16777215}, Qt::StrongFocus, 3, "", "");
    row("lineEdit_G", {34, 21}, {34, 16777215}, Qt::StrongFocus, 3, "", "");
    row("lineEdit_B", {34, 21}, {34, 16777215}, Qt::StrongFocus, 3, "", "");
    row("label_2", {0, 0}, unbounded, Qt::NoFocus, any, "R", "");
    row("label", {0, 0}, unbounded, Qt::NoFocus, any, "G", "");
    row("label_3", {0, 0}, unbounded, Qt::NoFocus, any, "B", "");
    row("label_4", {0, 25}, unbounded, Qt::NoFocus, any, "Direction", "");
    row("frame_Color", {0, 165}, unbounded, Qt::NoFocus, any, "", "");
    row("frame_4", {0, 30}, {16777215, 30}, Qt::NoFocus, any, "", "");
    row("checkBox_FullColorMode", {0, 0}, {20, 16777215}, Qt::NoFocus, any, "", "");
    // The three small colour buttons are fixed at 20 by 20 and carry only tool tips, no text.
    row("pushButton", {20, 20}, {20, 20}, Qt::NoFocus, any, "", "Full color");
    row("pushButton_beforeColor", {20, 20}, {20, 20}, Qt::NoFocus, any, "", "Top Color");
    row("pushButton_afterColor", {20, 20}, {20, 20}, Qt::NoFocus, any, "", "Bottom Color");
    row("widget_BasicColor", {0, 40}, {175, 40}, Qt::NoFocus, any, "", "");
    row("frame_colorBuildUp", {0, 55}, {16777215, 55}, Qt::NoFocus, any, "", "");
    row("frame_SliderBrightness", {0, 55}, {170, 55}, Qt::NoFocus, any, "", "");
    row("frame_SliderSpeed", {0, 55}, {170, 55}, Qt::NoFocus, any, "", "");
    row("frame_Direction", {0, 55}, {170, 16777215}, Qt::NoFocus, any, "", "");
    row("frame_3", {0, 0}, {16777215, 35}, Qt::NoFocus, any, "", "");
    row("pushButton_OK", {0, 30}, {73, 30}, Qt::NoFocus, any, "OK", "");
    row("pushButton_Cancel", {0, 30}, {73, 30}, Qt::NoFocus, any, "Cancel", "");
}

void TestColorWheelForm::objects()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(Qt::FocusPolicy, focus);
    QFETCH(int, maxLength);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    ColorWheelTool panel;
    // findChild searches all descendants by object name, so a widget nested inside frames is still
    // found.
    auto *w = panel.findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->minimumSize(), minimum);
    QCOMPARE(w->maximumSize(), maximum);
    QCOMPARE(w->focusPolicy(), focus);
    QCOMPARE(w->toolTip(), toolTip);
    // Text is compared only for types that have it. Any other widget, such as a frame, is checked
    // for size, focus and tool tip only.
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        QCOMPARE(edit->maxLength(), maxLength);
        QCOMPARE(edit->text(), text);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->text(), text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        QCOMPARE(button->text(), text);
    }
}

void TestColorWheelForm::editsRefuseFourthCharacter()
{
    ColorWheelTool panel;
    panel.show();
    for (const char *name : {"lineEdit_R", "lineEdit_G", "lineEdit_B"}) {
        auto *edit = panel.findChild<QLineEdit *>(name);
        // Each edit takes focus first so the key clicks land on it.
        edit->setFocus();
        // Four digits leave three, because maxLength 3 drops the last keystroke.
        QTest::keyClicks(edit, "1234");
        QCOMPARE(edit->text(), QString("123"));
    }
}

void TestColorWheelForm::panelStaysNarrow()
{
    QWidget host;
    // The panel sits inside a layout that would stretch it, and the 900 by 900 host gives it room
    // to grow.
    auto *layout = new QHBoxLayout(&host);
    auto *panel = new ColorWheelTool(&host);
    layout->addWidget(panel);
    host.resize(900, 900);
    host.show();
    // The width stays 200 both under the stretching layout and after a direct resize to 500, so
    // the panel's width is fixed.
    QCOMPARE(panel->width(), 200);
    panel->resize(500, 900);
    QCOMPARE(panel->width(), 200);
    QCOMPARE(panel->objectName(), QString("ColorWheelTool"));
    QCOMPARE(panel->windowTitle(), QString("ColorWheelTool"));
}

void TestColorWheelForm::onlyEditsTakeFocus()
{
    ColorWheelTool panel;
    QStringList focusable;
    // The form's own controls; the sliders and palette bring their own.
    const QList<QWidget *> own = panel.findChildren<QWidget *>(QRegularExpression("^(pushButton|checkBox|lineEdit|label)"));
    // Requiring at least twenty matches keeps the check from passing when the pattern matches
    // nothing and the focus list is empty.
    QVERIFY(own.size() >= 20);
    for (QWidget *w : own) {
        if (w->focusPolicy() != Qt::NoFocus)
            focusable << w->objectName();
    }
    // Sorting makes the comparison independent of the order findChildren returns.
    focusable.sort();
    QCOMPARE(focusable, QStringList({"lineEdit_B", "lineEdit_G", "lineEdit_R"}));
}

void TestColorWheelForm::rowsInOrder()
{
    ColorWheelTool panel;
    auto *top = qobject_cast<QVBoxLayout *>(panel.layout());
    QVERIFY(top);
    QCOMPARE(top->spacing(), 3);
    QCOMPARE(top->contentsMargins(), QMargins(0, 5, 0, 0));
    QStringList names;
    for (int i = 0; i < top->count(); ++i)
        names << (top->itemAt(i)->widget() ? top->itemAt(i)->widget()->objectName() : QString("spacer"));
    QCOMPARE(names, QStringList({"frame_Color", "frame", "frame_4", "frame_2", "frame_colorBuildUp", "frame_6",
                                 "frame_8", "frame_9", "frame_5", "spacer"}));
    auto *grid = panel.findChild<QGridLayout *>("gridLayout");
    QCOMPARE(grid->horizontalSpacing(), 8);
    QCOMPARE(grid->verticalSpacing(), 15);
    QCOMPARE(panel.findChild<QHBoxLayout *>("horizontalLayout_7")->spacing(), 20);
    QCOMPARE(panel.findChild<QHBoxLayout *>("horizontalLayout_8")->contentsMargins(), QMargins(3, 15, 3, 4));
    QCOMPARE(panel.findChild<QHBoxLayout *>("horizontalLayout_3")->contentsMargins(), QMargins(0, 0, 5, 5));
}

void TestColorWheelForm::directionButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("picture");
    QTest::newRow("left") << "pushButton_Left" << 0 << "Left";
    QTest::newRow("right") << "pushButton_Right" << 1 << "Right";
    QTest::newRow("up") << "pushButton_Up" << 2 << "Up";
    QTest::newRow("down") << "pushButton_Down" << 3 << "Down";
    QTest::newRow("gather") << "pushButton_Gather" << 4 << "Gather";
    QTest::newRow("dispersion") << "pushButton_Dispersion" << 5 << "Dispersion";
    QTest::newRow("clockwise") << "pushButton_CW" << 6 << "Cw";
    QTest::newRow("anticlockwise") << "pushButton_UnCW" << 7 << "Uncw";
}

void TestColorWheelForm::directionButtons()
{
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(QString, picture);

    ColorWheelTool panel;
    auto *button = panel.findChild<QPushButton *>(name);
    QVERIFY(button);
    auto *grid = panel.findChild<QGridLayout *>("gridLayout");
    // Comparing layout indices checks that the button is the widget in row 0 of the given column,
    // which fixes the left-to-right order of the eight buttons.
    QCOMPARE(grid->indexOf(button), grid->indexOf(grid->itemAtPosition(0, column)->widget()));
    QCOMPARE(button->maximumSize(), QSize(18, 18));
    QVERIFY(button->isCheckable());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    const QString sheet = button->styleSheet();
    // Each style sheet must name both the default image and the selected image, and both must
    // exist as resources.
    const QString def = QString(":/images/deviceLed/Light%1Def.png").arg(picture);
    const QString sel = QString(":/images/deviceLed/Light%1Sel.png").arg(picture);
    QVERIFY(sheet.contains(def));
    QVERIFY(sheet.contains(sel));
    QVERIFY(QFile::exists(def));
    QVERIFY(QFile::exists(sel));
    // The selected image must also decode, so a file that exists but is broken still fails here.
    QVERIFY(!QImage(sel).isNull());
}

void TestColorWheelForm::partsPlaced()
{
    ColorWheelTool panel;
    auto *wheel = panel.findChild<SVColorArea *>();
    QVERIFY(wheel);
    // The wheel is a child of frame_Color, the frame whose 165-pixel minimum height is checked in
    // objects.
    QCOMPARE(wheel->parentWidget()->objectName(), QString("frame_Color"));
    auto *palette = panel.findChild<BasicColorArea *>("widget_BasicColor");
    QVERIFY(palette);
    // The embedded palette runs in mode 1, the nine-slot row.
    QCOMPARE(palette->getMode(), 1);
    const QList<SliderToolArea *> sliders = panel.findChildren<SliderToolArea *>();
    // Exactly two SliderToolArea children exist, and each is 165 by 55, inside slider frames that
    // objects limits to 170 by 55.
    QCOMPARE(sliders.size(), 2);
    for (SliderToolArea *slider : sliders)
        QCOMPARE(slider->size(), QSize(165, 55));
    for (const char *picture : {":/images/deviceLed/fullColor.png", ":/images/deviceLed/addColorDef.png",
                                ":/images/deviceLed/addColorSel.png", ":/images/deviceLed/sliderDef.png",
                                ":/images/macro/deleteDef.png", ":/images/macro/deleteSel.png"})
        QVERIFY2(!QImage(picture).isNull(), picture);
}

QTEST_MAIN(TestColorWheelForm)
#include "tst_colorwheelform.moc"
