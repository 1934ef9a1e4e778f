#include "widgets/FocusRing.h"
#include "widgets/KeyboardFocus.h"

#include <QHBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// Keyboard use: Tab walks the controls in reading order whatever order they
// were made in, Return acts as a click, and only focus from the keyboard
// shows the ring.
class TestKeyboardFocus : public QObject
{
    Q_OBJECT
private slots:
    void tabWalksInReadingOrder_data();
    void tabWalksInReadingOrder();
    void tabWalksEveryButtonOfASet();
    void returnClicks();
    void ringOnlyForKeyboardFocus();
    void scrolledIntoView();
    void textBoxKeepsTab();
    void dialogTellsItselfOfFocus();
};

namespace {

// A row of two columns (a1 a2 | b1 b2) above a row c1 c2, the widgets made
// in a scrambled order so that Qt's own order (creation) differs.
struct Form
{
    QWidget window;
    QMap<QString, QPushButton *> buttons;

    explicit Form(Qt::LayoutDirection direction)
    {
        window.setLayoutDirection(direction);
        auto *outer = new QVBoxLayout(&window);
        auto *columns = new QHBoxLayout;
        auto *a = new QWidget(&window);
        auto *b = new QWidget(&window);
        auto *colA = new QVBoxLayout(a);
        auto *colB = new QVBoxLayout(b);
        auto *row = new QHBoxLayout;
        for (const char *name : {"c2", "b2", "a2", "c1", "b1", "a1"}) {
            QWidget *parent = name[0] == 'a' ? a : name[0] == 'b' ? b : &window;
            auto *button = new QPushButton(QString::fromLatin1(name), parent);
            button->setObjectName(QString::fromLatin1(name));
            buttons.insert(QString::fromLatin1(name), button);
        }
        colA->addWidget(buttons["a1"]);
        colA->addWidget(buttons["a2"]);
        colB->addWidget(buttons["b1"]);
        colB->addWidget(buttons["b2"]);
        columns->addWidget(a);
        columns->addWidget(b);
        row->addWidget(buttons["c1"]);
        row->addWidget(buttons["c2"]);
        outer->addLayout(columns);
        outer->addLayout(row);
        window.resize(300, 200);
    }
};

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (QWidget *w : widgets)
        out << w->objectName();
    return out;
}

} // namespace

void TestKeyboardFocus::tabWalksInReadingOrder_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("left to right") << Qt::LeftToRight << QStringList{"a1", "a2", "b1", "b2", "c1", "c2"};
    QTest::newRow("right to left") << Qt::RightToLeft << QStringList{"a1", "a2", "b1", "b2", "c1", "c2"};
}

void TestKeyboardFocus::tabWalksInReadingOrder()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QStringList, order);
    KeyboardFocus::instance();
    Form form(direction);
    form.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    // Right to left, the first column is the one at the right.
    if (direction == Qt::RightToLeft)
        QVERIFY(form.buttons["a1"]->mapTo(&form.window, QPoint()).x() > form.buttons["b1"]->mapTo(&form.window, QPoint()).x());
    QCOMPARE(names(KeyboardFocus::readingOrder(&form.window)), order);

    // Qt focuses the first control it made (c2) on showing the window; the
    // first Tab still goes to the first control in reading order.
    QCOMPARE(QApplication::focusWidget(), form.buttons["c2"]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, order + QStringList{order.first()});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.last());
    // With nothing focused, Shift+Tab starts at the last control.
    QApplication::focusWidget()->clearFocus();
    QVERIFY(!QApplication::focusWidget());
    QTest::keyClick(&form.window, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.last());
}

// Qt leaves Tab to one button of a button group or of a set of radio
// buttons and takes it from the others once one is focused; Tab still
// walks each of them, and a group of buttons without focus stays out.
void TestKeyboardFocus::tabWalksEveryButtonOfASet()
{
    KeyboardFocus::instance();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    QButtonGroup tabs;
    QButtonGroup pointerOnly;
    QStringList expected;
    for (const char *name : {"tab1", "tab2", "tab3", "radio1", "radio2", "skipped", "after"}) {
        QAbstractButton *button = name[0] == 'r' ? static_cast<QAbstractButton *>(new QRadioButton(&window))
                                                 : new QPushButton(&window);
        button->setObjectName(QString::fromLatin1(name));
        column->addWidget(button);
        if (name[0] == 't') {
            button->setCheckable(true);
            button->setFocusPolicy(Qt::TabFocus);
            tabs.addButton(button);
        } else if (name[0] == 's') {
            button->setCheckable(true);
            button->setFocusPolicy(Qt::NoFocus);
            pointerOnly.addButton(button);
        }
        if (name[0] != 's')
            expected << QString::fromLatin1(name);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList walked;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
}

void TestKeyboardFocus::returnClicks()
{
    KeyboardFocus::instance();
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Go"), &window);
    auto *card = new QWidget(&window);
    card->setGeometry(0, 40, 80, 40);
    card->setFocusPolicy(Qt::StrongFocus);
    KeyboardFocus::clickOnReturn(card);
    int cardPresses = 0;
    struct Presses : QObject {
        int *count;
        explicit Presses(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                ++*count;
            return false;
        }
    } presses(&cardPresses);
    card->installEventFilter(&presses);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QSignalSpy clicked(button, &QPushButton::clicked);
    // Qt focuses the button on showing the window; Return does not act on
    // a focus the user has not seen.
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 0);
    card->setFocus(Qt::TabFocusReason);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    QTRY_COMPARE(clicked.count(), 1);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(clicked.count(), 2);
    card->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card, Qt::Key_Return);
    QCOMPARE(cardPresses, 1);
    // Other keys pass by.
    QTest::keyClick(card, Qt::Key_A);
    QCOMPARE(cardPresses, 1);
}

void TestKeyboardFocus::ringOnlyForKeyboardFocus()
{
    KeyboardFocus *focus = KeyboardFocus::instance();
    focus->setRingColor(QColor(0, 200, 255));
    QWidget window;
    window.setStyleSheet(QStringLiteral("QWidget{background:rgb(30,30,30);}"
                                        "QPushButton{background:rgb(60,60,60);border:none;color:white;}"));
    auto *first = new QPushButton(QStringLiteral("One"), &window);
    first->setGeometry(20, 20, 100, 30);
    auto *second = new QPushButton(QStringLiteral("Two"), &window);
    second->setGeometry(20, 80, 100, 30);
    window.resize(200, 140);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QImage before = window.grab().toImage();

    // From the keyboard: a ring round the control, in the colour given.
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QTRY_VERIFY(focus->ring());
    FocusRing *ring = focus->ring();
    QCOMPARE(ring->target(), second);
    QVERIFY(ring->geometry().contains(second->geometry()));
    QVERIFY(ring->geometry().adjusted(FocusRing::gap, FocusRing::gap, -FocusRing::gap, -FocusRing::gap)
            == second->geometry());
    const QImage ringed = window.grab().toImage();
    QCOMPARE(ringed.pixelColor(second->x() - FocusRing::gap + 1, second->geometry().center().y()), QColor(0, 200, 255));
    // The ring lies round the control, which looks as it did (the style's
    // own focus frame is not drawn over it); the other control looks as
    // before, and so does all beyond the ring.
    QCOMPARE(ringed.copy(second->geometry()), before.copy(second->geometry()));
    QCOMPARE(ringed.copy(first->geometry()), before.copy(first->geometry()));
    QCOMPARE(ringed.copy(0, ring->geometry().bottom() + 1, 200, 140 - ring->geometry().bottom() - 1),
             before.copy(0, ring->geometry().bottom() + 1, 200, 140 - ring->geometry().bottom() - 1));

    // The ring follows its control.
    second->move(30, 90);
    QTRY_COMPARE(ring->geometry().topLeft(), QPoint(30 - FocusRing::gap, 90 - FocusRing::gap));

    // The focused control hidden, Qt hands the focus on and the ring goes
    // with it.
    auto *third = new QPushButton(QStringLiteral("Three"), &window);
    third->setGeometry(20, 140, 100, 30);
    third->show();
    second->hide();
    QCOMPARE(QApplication::focusWidget(), third);
    QTRY_COMPARE(ring->target(), third);
    QTRY_VERIFY(focus->ring());
    second->show();

    // From the pointer: no ring.
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(!focus->ring());
    // Nor when Qt hands the pointer user's focus on.
    first->hide();
    QVERIFY(QApplication::focusWidget() != first);
    QTest::qWait(20);
    QVERIFY(!focus->ring());
    first->show();
    QCOMPARE(window.grab().toImage().copy(QRect(0, 0, 200, 140)).pixelColor(second->x() - FocusRing::gap + 1, second->geometry().center().y()),
             QColor(30, 30, 30));
}

// A control below a scroll area's fold is scrolled into view when Tab
// reaches it, and the ring goes round the part the area shows.
void TestKeyboardFocus::scrolledIntoView()
{
    KeyboardFocus *focus = KeyboardFocus::instance();
    QWidget window;
    auto *area = new QScrollArea(&window);
    area->setGeometry(10, 10, 160, 100);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    QList<QPushButton *> rows;
    for (int i = 0; i < 8; ++i) {
        rows << new QPushButton(QStringLiteral("Row %1").arg(i), list);
        rows.last()->setFixedHeight(40);
        column->addWidget(rows.last());
    }
    area->setWidget(list);
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QRect viewport(area->viewport()->mapTo(&window, QPoint()), area->viewport()->size());

    QTest::mouseClick(rows.first(), Qt::LeftButton);
    for (int i = 1; i < rows.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rows.at(i));
        const QRect row(rows.at(i)->mapTo(&window, QPoint()), rows.at(i)->size());
        QVERIFY2(viewport.contains(row), qPrintable(QStringLiteral("row %1 out of view").arg(i)));
        QTRY_VERIFY(focus->ring());
        QTRY_COMPARE(focus->ring()->geometry(), row.adjusted(-FocusRing::gap, -FocusRing::gap, FocusRing::gap, FocusRing::gap));
    }
    // Scrolled back by hand: the ring keeps to what the area shows of it,
    // and goes when none of it shows.
    area->verticalScrollBar()->setValue(rows.last()->y() - viewport.height() + 20);
    QTRY_COMPARE(focus->ring()->geometry().bottom(), viewport.bottom() + FocusRing::gap);
    area->verticalScrollBar()->setValue(0);
    QTRY_VERIFY(!focus->ring());
}

// A text box that takes tab characters keeps Tab; one set to pass it on
// hands the focus on.
void TestKeyboardFocus::textBoxKeepsTab()
{
    KeyboardFocus::instance();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *edit = new QTextEdit(&window);
    auto *after = new QPushButton(QStringLiteral("After"), &window);
    column->addWidget(edit);
    column->addWidget(after);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->toPlainText(), QStringLiteral("\t"));
    edit->setTabChangesFocus(true);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QCOMPARE(edit->toPlainText(), QStringLiteral("\t"));
}

// A dialog shown with nothing in it to focus sends itself a focus event
// "by Tab": no ring goes round the dialog (its parent lies outside it).
void TestKeyboardFocus::dialogTellsItselfOfFocus()
{
    KeyboardFocus *focus = KeyboardFocus::instance();
    QWidget window;
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QDialog dialog(&window);
    new QLabel(QStringLiteral("Nothing to focus"), &dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!focus->ring());
}

QTEST_MAIN(TestKeyboardFocus)
#include "tst_keyboardfocus.moc"
