/*
 * Runs Qt Test checks against the macro page form (DMacroPage), its event rows
 * (DCatchKeyAndMouseItem) and its macro list rows (DMacroListItem), mostly by finding child
 * widgets by object name and comparing their texts, states, style sheets and emitted signals.
 * initTestCase loads theme 0 once into the `theme` member, and the look tests build their expected
 * style sheets and colours from it. Each `_data` function feeds rows to the test of the same name.
 * The rename tests share RenameBench, which writes a small macro file through MacroFileFixture and
 * then reads it back to check what a rename wrote. Pixel checks grab the widget and locate drawn
 * text with inkColumns.
 */
#include "drawnInk.h"
#include "macroTestFixture.h"

#include "app/QtLinguist.h"
#include "config/DDataManager.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "widgets/ArrowWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QtTest>

// The macro page's form, the macro row and the event row.
class TestMacroForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void formWidgets_data();
    void formWidgets();
    void formInitialState();
    void languageChangeRewritesFormTexts();

    void eventRowShowsEvent_data();
    void eventRowShowsEvent();
    void eventRowLooks();
    void eventRowDeleteButtonFollowsPointer();
    void eventRowMirrors_data();
    void eventRowMirrors();
    void delayUnitAsThePropertyField_data();
    void delayUnitAsThePropertyField();

    void renameWritesName();
    void renameEmptyKeepsFile();
    void renameCancelKeepsNameAndFile();
    void renameCutsLongNameOnCharacterBoundary();
    void menuDeleteHidesPopupAndEmits();
    void operateButtonPressSelectsNothing();
    void rowLooks();
    void screenshots();

private:
    // Filled once by initTestCase and read by eventRowLooks, eventRowMirrors and rowLooks, so the
    // expected strings follow whatever colours and font theme 0 holds.
    themeColorInfo theme;
};

void TestMacroForm::initTestCase()
{
    // Test mode points QStandardPaths at test-only directories, so anything the widgets write
    // while under test stays out of the user's real locations.
    QStandardPaths::setTestModeEnabled(true);
    // Theme 0 must be loaded before its colours are copied; every style-sheet comparison below is
    // built from this copy.
    DDataManager::getInstance()->loadThemeConfig(0);
    theme = DDataManager::getInstance()->getThemeColor();
}

void TestMacroForm::formWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // Each pair is an object name and the exact class expected; metaObject()->className() gives
    // the most-derived class, so a plain QRadioButton found where WrapRadioButton is listed fails.
    const char *const table[][2] = {
        {"frame_Left", "QFrame"}, {"frame_Center", "QFrame"}, {"frame_Right", "QFrame"},
        {"label_MacroGroup", "QLabel"}, {"pushButton_Import", "QPushButton"}, {"pushButton_Add", "QPushButton"},
        {"widget_4", "QWidget"}, {"scrollArea_2", "QScrollArea"}, {"scrollAreaWidgetContents_2", "QWidget"},
        {"frame_24", "QFrame"}, {"radioButton_RecordDelay", "WrapRadioButton"}, {"radioButton_NoDelay", "WrapRadioButton"},
        {"radioButton_DefaultDelay", "QRadioButton"}, {"lineEdit_DefaultDelayNum", "QLineEdit"},
        {"frame_Record", "QFrame"}, {"frame_RecordIco", "QFrame"}, {"label", "QLabel"},
        {"pushButton_ClearMacroLst", "QPushButton"}, {"pushButton_MoveUp", "QPushButton"},
        {"pushButton_MoveDown", "QPushButton"}, {"frame_11", "QFrame"}, {"stackedWidget_2", "QStackedWidget"},
        {"page_catchList", "QWidget"}, {"page_isEmpty", "QWidget"}, {"widget_5", "QWidget"},
        {"scrollArea_3", "QScrollArea"}, {"scrollAreaWidgetContents_3", "QWidget"}, {"label_14", "QLabel"},
        {"pushButton_2", "QPushButton"}, {"label_TotalTime", "QLabel"}, {"frame_6", "QFrame"}, {"frame_5", "QFrame"},
        {"radioButton_InsertAfter", "QRadioButton"}, {"radioButton_InsertBefore", "QRadioButton"},
        {"radioButton_Key", "WrapRadioButton"}, {"radioButton_Mouse", "WrapRadioButton"}, {"radioButton_Delay", "WrapRadioButton"},
        {"stackedWidget", "QStackedWidget"}, {"lineEdit_EnterKey", "QLineEdit"}, {"radioButton_MouseLeft", "WrapRadioButton"},
        {"radioButton_MouseCenter", "WrapRadioButton"}, {"radioButton_MouseRight", "WrapRadioButton"},
        {"lineEdit_EnterDelayNum", "QLineEdit"}, {"pushButton_InsertMacro", "QPushButton"},
        {"lineEdit_DelayNum", "QLineEdit"}, {"radioButton_KeyboardEvent", "WrapRadioButton"},
        {"radioButton_MouseEvent", "WrapRadioButton"}, {"stackedWidget_Property", "QStackedWidget"},
        {"lineEdit_PressKey", "QLineEdit"}, {"radioButton_1left", "WrapRadioButton"},
        {"radioButton_2center", "WrapRadioButton"}, {"radioButton_3right", "WrapRadioButton"},
        {"pushButton_ModifyMacro", "QPushButton"}, {"label_InsertMacro", "QLabel"}, {"label_Property", "QLabel"},
    };
    // Each row is named after its widget, so a failure report names the missing or mistyped child.
    for (const auto &row : table)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void TestMacroForm::formWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    DMacroPage page;
    // findChild searches all descendants, so a widget nested in frames or stacked pages is still
    // found by its name alone.
    QObject *child = page.findChild<QObject *>(name);
    // Stops this row before the null child is dereferenced on the next line.
    QVERIFY2(child, qPrintable(name));
    QCOMPARE(QString::fromLatin1(child->metaObject()->className()), className);
}

void TestMacroForm::formInitialState()
{
    DMacroPage page;
    QCOMPARE(page.findChild<QLabel *>("label")->text(), QStringLiteral("Record"));
    QCOMPARE(page.findChild<QLabel *>("label_TotalTime")->text(), QStringLiteral("0 MS"));
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_DefaultDelayNum")->text(), QStringLiteral("100"));
    QCOMPARE(page.findChild<QLabel *>("label_14")->text(), QStringLiteral("Record is empty"));
    // The key entry field accepts at most 128 characters and the delay entry 32767.
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_EnterKey")->maxLength(), 128);
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_EnterDelayNum")->maxLength(), 32767);

    // None of the property field's three mouse buttons starts checked, even though the insert
    // form's left button does.
    for (const char *name : {"radioButton_1left", "radioButton_2center", "radioButton_3right"})
        QVERIFY2(!page.findChild<QRadioButton *>(name)->isChecked(), name);
    for (const char *name : {"radioButton_RecordDelay", "radioButton_InsertAfter", "radioButton_Key",
                             "radioButton_MouseLeft", "radioButton_KeyboardEvent"})
        QVERIFY2(page.findChild<QRadioButton *>(name)->isChecked(), name);
    for (const char *name : {"radioButton_NoDelay", "radioButton_DefaultDelay", "radioButton_InsertBefore",
                             "radioButton_Mouse", "radioButton_MouseCenter", "radioButton_MouseRight",
                             "radioButton_MouseEvent"})
        QVERIFY2(!page.findChild<QRadioButton *>(name)->isChecked(), name);

    // The delay modes sit in two frames; only the page's group makes them one choice.
    page.findChild<QRadioButton *>("radioButton_DefaultDelay")->click();
    // The two buttons live in different frames, so this unchecking can only come from the page
    // grouping them.
    QVERIFY(!page.findChild<QRadioButton *>("radioButton_RecordDelay")->isChecked());

    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget_2")->currentIndex(), 0);
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget_Property")->currentIndex(), 0);
    // The insert form's delay choice starts hidden, and the first page of each of the three stacks
    // is showing.
    QVERIFY(page.findChild<QRadioButton *>("radioButton_Delay")->isHidden());
    QCOMPARE(page.findChild<QPushButton *>("pushButton_ClearMacroLst")->styleSheet(),
             QStringLiteral("QPushButton{\n\tborder-image:url(:/images/macro/clearMacroDef.png);\n}\n"
                            "QPushButton:hover{\n\tborder-image:url(:/images/macro/clearMacroSel.png);\n}\n"
                            "QPushButton:pressed{\n\tborder-image:url(:/images/macro/clearMacroSel.png);\n}"));
    QCOMPARE(page.findChild<QFrame *>("frame_RecordIco")->size(), QSize(18, 18));
    // pushButton_2 starts disabled.
    QVERIFY(!page.findChild<QPushButton *>("pushButton_2")->isEnabled());
}

// retranslate puts back the form's default texts and discards what was typed: "5" returns to
// "100", "Stop" to "Record", "77 MS" to "0 MS", and "12" to empty.
void TestMacroForm::languageChangeRewritesFormTexts()
{
    DMacroPage page;
    page.findChild<QLineEdit *>("lineEdit_DefaultDelayNum")->setText("5");
    page.findChild<QLabel *>("label")->setText("Stop");
    page.findChild<QLabel *>("label_TotalTime")->setText("77 MS");
    page.findChild<QLineEdit *>("lineEdit_EnterDelayNum")->setText("12");
    page.retranslate();
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_DefaultDelayNum")->text(), QStringLiteral("100"));
    QCOMPARE(page.findChild<QLabel *>("label")->text(), QStringLiteral("Record"));
    QCOMPARE(page.findChild<QLabel *>("label_TotalTime")->text(), QStringLiteral("0 MS"));
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_EnterDelayNum")->text(), QString());
    QCOMPARE(page.findChild<QPushButton *>("pushButton_MoveDown")->toolTip(), QStringLiteral("Down"));
}

void TestMacroForm::eventRowShowsEvent_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QString>("codeName");
    QTest::addColumn<QString>("operate");
    QTest::addColumn<QString>("delayText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kindIcon");
    QTest::addColumn<QString>("directionIcon");

    // The type picks the kind icon (mouse gives mouseSel, key gives keyboardSel, anything else
    // gives timeSel), and the direction icon depends on the operate text: "up" gives keyUpDef and
    // "down" gives keyDownSel. Delays are printed as given followed by " MS", with no clamping, so
    // -3 gives "-3 MS". An empty directionIcon means the arrow must keep the sheet the form gave
    // it.
    QTest::newRow("mouse up") << 0 << "mouse" << 517 << "Right Click Up" << "up" << "0 MS" << "Right Click"
                              << "mouseSel" << "keyUpDef";
    QTest::newRow("mouse down") << 12 << "mouse" << 519 << "Center Click Down" << "down" << "12 MS"
                                << "Center Click" << "mouseSel" << "keyDownSel";
    QTest::newRow("key down") << 250 << "key" << 4 << "A" << "down" << "250 MS" << "A" << "keyboardSel" << "keyDownSel";
    QTest::newRow("other type keeps form's direction") << 5 << "delay" << 0 << "Wait" << "down" << "5 MS" << "Wait"
                                                       << "timeSel" << "";
    QTest::newRow("negative delay as given") << -3 << "key" << 4 << "A" << "up" << "-3 MS" << "A" << "keyboardSel"
                                             << "keyUpDef";
    QTest::newRow("huge delay as given") << 2000000000 << "key" << 4 << "A" << "up" << "2000000000 MS" << "A"
                                         << "keyboardSel" << "keyUpDef";
}

void TestMacroForm::eventRowShowsEvent()
{
    QFETCH(int, delay);
    QFETCH(QString, type);
    QFETCH(int, keyCode);
    QFETCH(QString, codeName);
    QFETCH(QString, operate);
    QFETCH(QString, delayText);
    QFETCH(QString, text);
    QFETCH(QString, kindIcon);
    QFETCH(QString, directionIcon);

    // The mark passed here is returned unchanged by getMark.
    DCatchKeyAndMouseItem row("0123456789abcdef");
    // Captured before setEventInfo so the "delay" type row can prove the arrow's sheet was left
    // alone.
    const QString formDirection = row.findChild<QPushButton *>("pushButton_EventStatus")->styleSheet();
    row.setEventInfo(delay, type, keyCode, codeName, operate);
    QCOMPARE(row.findChild<QLabel *>("label_DelayTime")->text(), delayText);
    QCOMPARE(row.findChild<QLabel *>("label_CatchEventExplain")->text(), text);
    QCOMPARE(row.findChild<QPushButton *>("pushButton_EventSelect")->styleSheet(),
             QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1.png);}").arg(kindIcon));
    QCOMPARE(row.findChild<QPushButton *>("pushButton_EventStatus")->styleSheet(),
             directionIcon.isEmpty() ? formDirection
                                     : QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1.png);}").arg(directionIcon));
    // The getters hand back strings; the delay and key code come back as QString::number of the
    // ints given.
    QCOMPARE(row.getDelay(), QString::number(delay));
    QCOMPARE(row.getType(), type);
    QCOMPARE(row.getKeyCode(), QString::number(keyCode));
    QCOMPARE(row.getCodeName(), codeName);
    QCOMPARE(row.getOperateExplain(), operate);
    QCOMPARE(row.getMark(), QStringLiteral("0123456789abcdef"));

    QSignalSpy clicks(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
    // A right-button press anywhere on the row counts as a click, not only a left one.
    QTest::mousePress(&row, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicks.size(), 1);
    // The signal carries the five fields as strings, in the order setEventInfo took them.
    QCOMPARE(clicks.first(), (QVariantList{QString::number(delay), type, QString::number(keyCode), codeName, operate}));
}

void TestMacroForm::eventRowLooks()
{
    DCatchKeyAndMouseItem row("0123456789abcdef");
    // Order: row frame, delay cell, delay label, explanation label; expected() builds its list in
    // the same order.
    auto sheets = [&row]() {
        return QStringList{row.findChild<QFrame *>("frame")->styleSheet(), row.findChild<QFrame *>("frame_2")->styleSheet(),
                           row.findChild<QLabel *>("label_DelayTime")->styleSheet(),
                           row.findChild<QLabel *>("label_CatchEventExplain")->styleSheet()};
    };
    auto expected = [this](const QString &bg, const QString &delayBg, const QString &text) {
        // Both labels share one sheet, differing only in text colour across states.
        const QString label = QStringLiteral("QLabel{color: rgb(%1); font: bold 10pt \"%2\";}").arg(text, theme.TextFont);
        return QStringList{
            QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}")
                .arg(theme.MacroBorderColor, bg),
            QStringLiteral("QFrame#frame_2{border: none; border-right: 1px solid rgb(%1); background-color: rgb(%2);}")
                .arg(theme.MacroBorderColor, delayBg),
            label, label};
    };
    // A fresh row has its normal background but a delay cell with no colour of its own.
    QStringList initial = expected(theme.MacroCenterBgColor, "0,0,0,1", theme.MacroListItemTextColor);
    // The template wraps every background in rgb(), while the fresh delay cell uses the word
    // transparent, so the placeholder is swapped out textually.
    initial[1].replace("rgb(0,0,0,1)", "transparent");
    QCOMPARE(sheets(), initial);
    row.setHighlight(true);
    QCOMPARE(sheets(), expected(theme.MacroListItemSelectedColor, theme.MacroListItemSelectedColor,
                                theme.MacroListItemTextColor));
    row.setSelected(true);
    // Selection changes only the text colour, on top of the highlight's backgrounds.
    QCOMPARE(sheets(), expected(theme.MacroListItemSelectedColor, theme.MacroListItemSelectedColor, theme.TextCheckedColor));
    row.setSelected(false);
    // Deselecting gives the delay cell the centre colour rather than transparent, so the row does
    // not return to its fresh look.
    QCOMPARE(sheets(), expected(theme.MacroCenterBgColor, theme.MacroCenterBgColor, theme.MacroListItemTextColor));
}

void TestMacroForm::eventRowDeleteButtonFollowsPointer()
{
    DCatchKeyAndMouseItem row("0123456789abcdef");
    // The row must be shown for isVisible to become true once the button appears.
    row.show();
    auto *button = row.findChild<QPushButton *>("pushButton_Delete");
    QVERIFY(button->isHidden());
    QVERIFY(row.findChild<QLabel *>("label_MarkNum")->isHidden());
    // Enter and Leave are sent straight to the row, so the check does not depend on where the real
    // cursor is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&row, &enter);
    QVERIFY(button->isVisible());
    QSignalSpy deletes(&row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent);
    button->click();
    // The delete button's click is passed on as the row's own delete signal, once per click.
    QCOMPARE(deletes.size(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&row, &leave);
    QVERIFY(button->isHidden());
}

void TestMacroForm::eventRowMirrors_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("turnedWhileShown");
    QTest::newRow("left to right") << Qt::LeftToRight << false;
    QTest::newRow("right to left") << Qt::RightToLeft << false;
    // Turning the direction after the row is shown checks that the row follows a live direction
    // change as well as one inherited at creation.
    QTest::newRow("turned right to left while shown") << Qt::RightToLeft << true;
}

// An event row right to left is its left-to-right self mirrored, as drawn:
// the column line stands between the delay and the event's icons, and
// the key's name beside its arrow (a name reads left to right and kept to
// the far side of its place, 214 px from the arrow).
void TestMacroForm::eventRowMirrors()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, turnedWhileShown);
    QWidget host;
    if (!turnedWhileShown)
        host.setLayoutDirection(direction);
    auto *layout = new QHBoxLayout(&host);
    // With no margins the row fills the 520 by 46 host, so its layout is the one measured.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new DCatchKeyAndMouseItem("0123456789abcdef", &host);
    layout->addWidget(row);
    row->setEventInfo(120, "key", 4, "A", "down");
    host.resize(520, 46);
    host.show();
    // The row is grabbed only after the window is exposed, so its layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    if (turnedWhileShown) {
        host.setLayoutDirection(direction);
        // Lets the direction change reach the row and its layout redo before the grab.
        QApplication::processEvents();
    }
    const bool rtl = direction == Qt::RightToLeft;
    QCOMPARE(row->isRightToLeft(), rtl);
    // grab() draws in row coordinates, and placed() maps each child into the same coordinates, so
    // pixel lookups line up with child rectangles.
    const QImage drawn = row->grab().toImage();
    const auto placed = [row](const char *name) {
        auto *w = row->findChild<QWidget *>(QLatin1String(name));
        return QRect(w->mapTo(row, QPoint()), w->size());
    };

    const QRect delay = placed("frame_2");
    const QRect event = placed("frame_3");
    // Left to right the delay cell lies left of the event cell; right to left it lies right of it.
    QCOMPARE(delay.center().x() > event.center().x(), rtl);
    QStringList faults;
    // Sampled at the delay cell's vertical centre, where the side border runs the cell's full
    // height.
    const int y = delay.center().y();
    const QColor line = themeColorInfo::colourOf(theme.MacroBorderColor);
    // The border belongs on the delay cell's edge that faces the event: its right edge left to
    // right, its left edge right to left; the opposite edge is the row's outer edge and must not
    // carry the line colour.
    const int facing = rtl ? delay.left() : delay.right();
    const int away = rtl ? delay.right() : delay.left();
    if (drawn.pixelColor(facing, y) != line)
        faults << QString("no line at %1, the delay's side facing the event (%2 there)")
                      .arg(facing).arg(drawn.pixelColor(facing, y).name());
    if (drawn.pixelColor(away, y) == line)
        faults << QString("a line at %1, the row's edge").arg(away);

    const QRect arrow = placed("pushButton_EventStatus");
    const QRect name = placed("label_CatchEventExplain");
    // inkColumns gives the first and last columns holding ink inside the name's rectangle; a
    // negative first means nothing was found.
    const auto [first, last] = inkColumns(drawn, name);
    QVERIFY2(first >= 0, "the key's name is drawn");
    // The gap counts the empty columns between the arrow and the nearest ink. For example, left to
    // right with the arrow ending at column 100 and ink starting at 112, the gap is 11, which
    // passes.
    const int gap = rtl ? arrow.left() - last - 1 : first - arrow.right() - 1;
    // The layout's spacing of 10 px and the letter's own side.
    if (gap < 0 || gap > 14)
        faults << QString("\"A\" drawn at %1..%2, its arrow at %3..%4: %5 px apart")
                      .arg(first).arg(last).arg(arrow.left()).arg(arrow.right()).arg(gap);
    // Faults are gathered rather than checked one by one, so a single run reports both the line
    // and the name placement.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void TestMacroForm::delayUnitAsThePropertyField_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("rowFirst"); // the row was made before the language was loaded
    // One row per key of the QtLinguist::Language enum, named after the key, with the row made
    // after loading.
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        QTest::newRow(languages.key(i)) << languages.value(i) << false;
    // The one row where the row exists and is shown before the language loads.
    QTest::newRow("Arabic, loaded over a shown row") << int(QtLinguist::Arabic) << true;
}

// A row's delay and the list's total read in the unit the property
// field's delay reads in, in every language, whole in the delay's cell;
// a row already shown takes a newly loaded language's unit. "MS" was
// left untranslated.
void TestMacroForm::delayUnitAsThePropertyField()
{
    QFETCH(int, language);
    QFETCH(bool, rowFirst);
    QtLinguist linguist;
    DMacroPage page;
    std::unique_ptr<DCatchKeyAndMouseItem> row;
    if (rowFirst) {
        row = std::make_unique<DCatchKeyAndMouseItem>("0123456789abcdef");
        row->setEventInfo(65535, "key", 4, "A", "down");
        row->show();
    }
    QVERIFY(linguist.loadLanguage(language));
    // Lets the language change events reach widgets that already exist, including the shown row.
    QApplication::processEvents();
    page.retranslate();
    if (!rowFirst) {
        row = std::make_unique<DCatchKeyAndMouseItem>("0123456789abcdef");
        row->setEventInfo(65535, "key", 4, "A", "down");
    }
    // The property field's delay unit is the reference every other delay text must match.
    const QString unit = page.findChild<QLabel *>("label_8")->text();
    QVERIFY(!unit.isEmpty());
    auto *delay = row->findChild<QLabel *>("label_DelayTime");
    QCOMPARE(delay->text(), "65535 " + unit);
    QCOMPARE(page.findChild<QLabel *>("label_TotalTime")->text(), "0 " + unit);
    // Polishing applies the style-sheet font first, so the measured width matches what is drawn.
    delay->ensurePolished();
    // The full text, such as "65535 " plus the unit, must fit in the delay cell's contents width,
    // with no eliding or clipping.
    QVERIFY2(delay->fontMetrics().horizontalAdvance(delay->text()) <= delay->contentsRect().width(),
             qPrintable(QString("\"%1\" is %2 px wide in a cell of %3")
                            .arg(delay->text())
                            .arg(delay->fontMetrics().horizontalAdvance(delay->text()))
                            .arg(delay->contentsRect().width())));
    // Puts English back so the tests run after this one compare against English texts.
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
}

namespace {
// Macro 3 "Old" holds one event, and macro 30 is named "3" with none, so a rename that matched the
// name instead of the index, or matched "3" inside "30", would touch the wrong node.
const QByteArray twoMacros = "<macro index=\"3\" name=\"Old\">\n"
                             "<item mark=\"0123456789abcdef\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
                             "</macro>\n<macro index=\"30\" name=\"3\" />\n";
}

// The row of macro 3 "Old" over a file that also holds a macro named "3".
struct RenameBench
{
    // Declared before the row, so the file and its xml outlive the row, which is given a pointer
    // to file.xml.
    MacroFileFixture file;
    DMacroListItem row;
    RenameBench()
    {
        file.writeMacros(twoMacros);
        // The row is bound to the file before it learns its index and name.
        row.setMacroFile(file.path, &file.xml);
        row.setMacroInfo("3", "Old");
    }
};

void TestMacroForm::renameWritesName()
{
    RenameBench bench;
    MacroFileFixture &file = bench.file;
    DMacroListItem &row = bench.row;
    QSignalSpy success(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
    // Opening the editor switches the row to page_ModifyName with the current name filled in.
    row.onMacroModifyNanme();
    auto *stack = row.findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
    QCOMPARE(row.findChild<QLineEdit *>("lineEdit_MacroName")->text(), QStringLiteral("Old"));
    row.findChild<QLineEdit *>("lineEdit_MacroName")->setText("Walk");
    row.findChild<QPushButton *>("pushButton_Save")->click();

    QCOMPARE(success.size(), 1);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Default"));
    QCOMPARE(row.findChild<QLabel *>("label_MacroName")->text(), QStringLiteral("Walk"));
    QCOMPARE(row.macroName(), QStringLiteral("Walk"));
    // Only the macro of that index; the one named "3" keeps its name.
    const xmlInterface::NodeList nodes = file.xml.SelectAllNodes(file.stdPath());
    QCOMPARE(nodes.size(), std::size_t(2));
    QCOMPARE(nodes[0], std::make_pair(std::string("3"), std::string("Walk")));
    QCOMPARE(nodes[1], std::make_pair(std::string("30"), std::string("3")));
    // Renaming keeps the macro's single event under index 3.
    QCOMPARE(file.items("3").size(), 1);
}

void TestMacroForm::renameEmptyKeepsFile()
{
    RenameBench bench;
    MacroFileFixture &file = bench.file;
    DMacroListItem &row = bench.row;
    const QByteArray before = file.read();
    QSignalSpy empty(&row, &DMacroListItem::sigModifyMacroItemNameIsEmpty);
    QSignalSpy success(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
    // A left double-click opens the same name editor as onMacroModifyNanme.
    QTest::mouseDClick(&row, Qt::LeftButton);
    row.findChild<QLineEdit *>("lineEdit_MacroName")->clear();
    row.findChild<QPushButton *>("pushButton_Save")->click();
    QCOMPARE(empty.size(), 1);
    QCOMPARE(success.size(), 0);
    QCOMPARE(row.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page_ModifyName"));
    // An empty name emits only the empty signal, keeps the editor open and leaves the file byte
    // for byte unchanged.
    QCOMPARE(file.read(), before);
}

void TestMacroForm::renameCancelKeepsNameAndFile()
{
    RenameBench bench;
    MacroFileFixture &file = bench.file;
    DMacroListItem &row = bench.row;
    const QByteArray before = file.read();
    row.onMacroModifyNanme();
    row.findChild<QLineEdit *>("lineEdit_MacroName")->setText("Other");
    row.findChild<QPushButton *>("pushButton_Cancel")->click();
    QCOMPARE(row.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page_Default"));
    QCOMPARE(row.findChild<QLabel *>("label_MacroName")->text(), QStringLiteral("Old"));
    QCOMPARE(file.read(), before);
    // Reopening shows the stored "Old", not the "Other" typed before cancelling.
    row.onMacroModifyNanme();
    QCOMPARE(row.findChild<QLineEdit *>("lineEdit_MacroName")->text(), QStringLiteral("Old"));
}

void TestMacroForm::renameCutsLongNameOnCharacterBoundary()
{
    RenameBench bench;
    MacroFileFixture &file = bench.file;
    DMacroListItem &row = bench.row;
    row.onMacroModifyNanme();
    // 60 three-byte characters: 15 fit in 47 bytes (45 bytes), the 16th would not.
    const QString pasted = QString(60, QChar(0x5B8F));
    row.findChild<QLineEdit *>("lineEdit_MacroName")->setText(pasted);
    // The line edit cuts the text as it is set, before any save.
    QCOMPARE(row.findChild<QLineEdit *>("lineEdit_MacroName")->text(), QString(15, QChar(0x5B8F)));
    row.findChild<QPushButton *>("pushButton_Save")->click();
    const xmlInterface::NodeList nodes = file.xml.SelectAllNodes(file.stdPath());
    QCOMPARE(QString::fromUtf8(nodes[0].second.c_str()), QString(15, QChar(0x5B8F)));
    // The stored name is followed directly by the attribute's closing quote, so no partial
    // character bytes were written.
    QVERIFY(file.read().contains(QString(15, QChar(0x5B8F)).toUtf8() + "\""));

    // Four-byte characters never split into halves.
    QCOMPARE(DMacroListItem::cutMacroName(QString::fromUtf8("\xF0\x9F\x98\x80").repeated(12)),
             QString::fromUtf8("\xF0\x9F\x98\x80").repeated(11));
    // One byte per character: 48 bytes are cut to the first 47.
    QCOMPARE(DMacroListItem::cutMacroName(QString(47, 'x') + "y"), QString(47, 'x'));
}

void TestMacroForm::menuDeleteHidesPopupAndEmits()
{
    DMacroListItem row;
    row.setMacroInfo("7", "Seven");
    row.resize(300, 45);
    row.show();
    QSignalSpy deletes(&row, &DMacroListItem::sigDeleteMacro);
    row.findChild<QPushButton *>("pushButton_MacroOperate")->click();
    ArrowWidget *popup = row.menuPopup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // The popup is 200 by 150, and its arrow sits at 93 with direction 0.
    QCOMPARE(popup->size(), QSize(200, 150));
    QCOMPARE(popup->getArrowPos(), 93);
    QCOMPARE(popup->getArrowDirection(), 0);
    auto *button = row.findChild<QPushButton *>("pushButton_MacroOperate");
    // The popup's point is the button's bottom centre raised 6 px, then moved left 100 and up 20.
    // For example, a 40 by 30 button at global (500, 300) anchors at (520, 324), placing the popup
    // at (420, 304).
    QCOMPARE(popup->pos(), button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6)) - QPoint(100, 20));

    auto *label = popup->findChild<QLabel *>("label_Delete");
    QVERIFY(label);
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
    // A press and release on the Delete label hides the popup and emits the macro's index and name
    // once.
    QVERIFY(!popup->isVisible());
    QCOMPARE(deletes.size(), 1);
    QCOMPARE(deletes.first(), (QVariantList{QStringLiteral("7"), QStringLiteral("Seven")}));
}

void TestMacroForm::operateButtonPressSelectsNothing()
{
    DMacroListItem row;
    row.setMacroInfo("7", "Seven");
    row.resize(300, 45);
    row.show();
    QSignalSpy clicks(&row, &DMacroListItem::sigMacroItemMouseClicked);
    QTest::mouseClick(row.findChild<QPushButton *>("pushButton_MacroOperate"), Qt::LeftButton);
    // Clicking the operate button opens the menu but does not select the row.
    QCOMPARE(clicks.size(), 0);
    // A press on the row's body at (20, 20) is what emits the row click.
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first(), (QVariantList{QStringLiteral("7"), QStringLiteral("Seven")}));
    // Hides the popup the earlier button click opened.
    row.menuPopup()->hide();
}

void TestMacroForm::rowLooks()
{
    DMacroListItem row;
    auto *frame = row.findChild<QFrame *>("frame_5");
    // Comparisons are exact strings, so the spacing differences between the three states' sheets
    // matter.
    QCOMPARE(frame->styleSheet(), QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1); }"
                                                 " QFrame#frame_5:hover{background-color: rgb(%2);}")
                                      .arg(theme.MacroBorderColor, theme.MacroListItemHoverColor));
    QCOMPARE(row.findChild<QLabel *>("label_MacroName")->styleSheet(),
             QStringLiteral("QLabel#label_MacroName{color: rgb(%1); font: bold 10pt \"%2\";}")
                 .arg(theme.MacroListItemTextColor, theme.TextFont));
    row.setSelected(true);
    // When selected, the hover rule becomes a plain background rule, so the row keeps the selected
    // colour whether or not the pointer is over it.
    QCOMPARE(frame->styleSheet(), QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);}"
                                                 " QFrame#frame_5{background-color: rgb(%2); }")
                                      .arg(theme.MacroBorderColor, theme.MacroListItemSelectedColor));
    row.setSelected(false);
    QCOMPARE(frame->styleSheet(), QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);}"
                                                 " QFrame#frame_5:hover{background-color: rgb(%2); }")
                                      .arg(theme.MacroBorderColor, theme.MacroListItemHoverColor));
    QVERIFY(row.findChild<QLabel *>("label_BindingStatus")->isHidden());
    // The binding status label starts hidden, and the row is 45 px tall.
    QCOMPARE(row.height(), 45);
}

void TestMacroForm::screenshots()
{
    MacroFileFixture file;
    // Macro 1 "Walk" gets four events from two marks, and macro 2 "Run" gets none.
    file.writeMacros("<macro index=\"1\" name=\"Walk\">\n" + macroItem("0123456789abcdef", 0, "key", 4, "A", "down")
                     + macroItem("0123456789abcdef", 120, "key", 4, "A", "up")
                     + macroItem("fedcba9876543210", 30, "mouse", 513, "Left Click Down", "down")
                     + macroItem("fedcba9876543210", 80, "mouse", 514, "Left Click Up", "up")
                     + "</macro>\n<macro index=\"2\" name=\"Run\" />\n");
    // A page with no file bound gives the empty picture.
    DMacroPage empty;
    empty.resize(1163, 659);
    empty.applyTheme();
    // The image is saved beside the test executable, and the check fails if it cannot be written.
    QVERIFY(empty.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("macro-form-empty.png")));

    DMacroPage page;
    page.setMacroFile(file.path, &file.xml);
    page.resize(1163, 659);
    page.applyTheme();
    QCOMPARE(page.macroRows().size(), 2);
    // Loading the file lists both macros and Walk's four events without any click.
    QCOMPARE(page.eventRowsInOrder().size(), 4);
    QVERIFY(page.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("macro-form-rows.png")));
}

// QTEST_MAIN builds the application object the widgets need, and the moc include supplies the
// meta-object code for the Q_OBJECT class in this .cpp.
QTEST_MAIN(TestMacroForm)
#include "tst_macroform.moc"
