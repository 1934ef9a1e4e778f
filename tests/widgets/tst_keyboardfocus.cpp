#include "widgets/FocusRing.h"
#include "widgets/KeyGridFocus.h"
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
#include <QToolButton>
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
    void nothingToSeeIsNoStop();
    void focusParkedOutOfSightComesBack();
    void focusFirstOfAnArea();
    void keyGridIsOneStop();
    void arrowKeysGoByPlace_data();
    void arrowKeysGoByPlace();
    void keyGridPressesOnlyAKeySeenMarked();
    void keyGridWiderThanItsRoom_data();
    void keyGridWiderThanItsRoom();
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

// A control without area (a place holder of a layout) cannot be seen, nor
// can anything inside it: neither is a stop.
void TestKeyboardFocus::nothingToSeeIsNoStop()
{
    QWidget window;
    auto *before = new QPushButton(QStringLiteral("Before"), &window);
    before->setObjectName(QStringLiteral("before"));
    before->setGeometry(10, 10, 80, 30);
    auto *empty = new QPushButton(&window);
    empty->setObjectName(QStringLiteral("empty"));
    empty->setGeometry(10, 50, 0, 0);
    auto *folded = new QWidget(&window);
    folded->setGeometry(10, 60, 80, 0);
    auto *inside = new QPushButton(QStringLiteral("Inside"), folded);
    inside->setObjectName(QStringLiteral("inside"));
    inside->setGeometry(0, 0, 80, 30);
    auto *after = new QPushButton(QStringLiteral("After"), &window);
    after->setObjectName(QStringLiteral("after"));
    after->setGeometry(10, 100, 80, 30);
    window.resize(120, 140);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(names(KeyboardFocus::readingOrder(&window)), (QStringList{"before", "after"}));
}

// The program may give the focus to a control nobody can see (a page it
// fills before showing it), and Qt hands it on from there in its own order:
// a keyboard user's focus comes back to the control they had, ringed.
void TestKeyboardFocus::focusParkedOutOfSightComesBack()
{
    KeyboardFocus *focus = KeyboardFocus::instance();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *first = new QPushButton(QStringLiteral("First"), &window);
    auto *chosen = new QPushButton(QStringLiteral("Chosen"), &window);
    auto *other = new QPushButton(QStringLiteral("Other"), &window);
    auto *page = new QWidget(&window);
    auto *box = new QTextEdit(page);
    for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(chosen), static_cast<QWidget *>(other), page})
        column->addWidget(w);
    page->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chosen);
    QTRY_VERIFY(focus->ring());

    // Parked out of sight, then handed on by Qt to another control.
    box->setFocus();
    QCOMPARE(QApplication::focusWidget(), box);
    other->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), chosen);
    QVERIFY(focus->ring());
    QCOMPARE(focus->ring()->target(), chosen);
    // Tab goes on from there.
    QTest::keyClick(chosen, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), other);

    // A pointer user's focus is left where the program puts it.
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(!focus->ring());
    box->setFocus();
    QTest::qWait(20);
    QCOMPARE(QApplication::focusWidget(), box);
}

void TestKeyboardFocus::focusFirstOfAnArea()
{
    KeyboardFocus *focus = KeyboardFocus::instance();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *outside = new QPushButton(QStringLiteral("Outside"), &window);
    auto *area = new QWidget(&window);
    auto *row = new QHBoxLayout(area);
    auto *right = new QPushButton(QStringLiteral("Right"), area);
    auto *left = new QPushButton(QStringLiteral("Left"), area);
    row->addWidget(left);
    row->addWidget(right);
    column->addWidget(outside);
    column->addWidget(area);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(focus->focusFirst(area));
    QCOMPARE(QApplication::focusWidget(), left);
    QTRY_VERIFY(focus->ring());
    QCOMPARE(focus->ring()->target(), left);
    QVERIFY(!focus->focusFirst(new QWidget(&window)));
    QCOMPARE(QApplication::focusWidget(), left);
}

namespace {

// Keys laid out as on a keyboard: a top row with a gap, a full row, a wide
// key below.
//   Esc     F1 F2
//   `  1  2  3
//     [ Space ]
struct KeyGrid
{
    QWidget window;
    QWidget *view = nullptr;
    QMap<QString, QToolButton *> keys;
    KeyGridFocus *grid = nullptr;

    KeyGrid()
    {
        auto *before = new QPushButton(QStringLiteral("Before"), &window);
        before->setObjectName(QStringLiteral("before"));
        before->setGeometry(10, 10, 80, 30);
        view = new QWidget(&window);
        view->setObjectName(QStringLiteral("view"));
        view->setFocusPolicy(Qt::StrongFocus);
        view->setGeometry(10, 50, 160, 130);
        const struct { const char *name; QRect place; } layout[] = {
            {"Esc", {0, 0, 30, 30}},   {"F1", {50, 0, 30, 30}},  {"F2", {80, 0, 30, 30}},
            {"`", {0, 40, 30, 30}},    {"1", {30, 40, 30, 30}},  {"2", {60, 40, 30, 30}},
            {"3", {90, 40, 30, 30}},   {"Space", {30, 80, 80, 30}},
        };
        for (const auto &key : layout) {
            auto *button = new QToolButton(view);
            button->setObjectName(QString::fromLatin1(key.name));
            button->setText(button->objectName());
            button->setFocusPolicy(Qt::NoFocus);
            button->setGeometry(key.place);
            keys.insert(button->objectName(), button);
        }
        grid = new KeyGridFocus(view, [this] {
            QList<QAbstractButton *> all;
            for (QToolButton *key : qAsConst(keys))
                all << key;
            return all;
        });
        auto *after = new QPushButton(QStringLiteral("After"), &window);
        after->setObjectName(QStringLiteral("after"));
        after->setGeometry(10, 190, 80, 30);
        window.resize(200, 230);
    }
};

} // namespace

// The keys are no stops; the view is one, with the ring round its first key.
void TestKeyboardFocus::keyGridIsOneStop()
{
    KeyboardFocus *focus = KeyboardFocus::instance();
    KeyGrid grid;
    grid.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&grid.window));
    QCOMPARE(names(KeyboardFocus::readingOrder(&grid.window)), (QStringList{"before", "view", "after"}));
    QTest::mouseClick(grid.window.findChild<QPushButton *>(QStringLiteral("before")), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grid.view);
    QTRY_VERIFY(focus->ring());
    QToolButton *esc = grid.keys.value(QStringLiteral("Esc"));
    QCOMPARE(grid.grid->current(), esc);
    QCOMPARE(FocusRing::partOf(grid.view), esc);
    const QRect escPlace(esc->mapTo(&grid.window, QPoint()), esc->size());
    QCOMPARE(focus->ring()->geometry(),
             escPlace.adjusted(-FocusRing::gap, -FocusRing::gap, FocusRing::gap, FocusRing::gap));
    QTest::keyClick(grid.view, Qt::Key_Right);
    QToolButton *f1 = grid.keys.value(QStringLiteral("F1"));
    const QRect f1Place(f1->mapTo(&grid.window, QPoint()), f1->size());
    QTRY_COMPARE(focus->ring()->geometry(),
                 f1Place.adjusted(-FocusRing::gap, -FocusRing::gap, FocusRing::gap, FocusRing::gap));
    QTest::keyClick(grid.view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("after"));
}

void TestKeyboardFocus::arrowKeysGoByPlace_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("to"); // empty: no key that way
    QTest::newRow("right along the row") << "Esc" << int(Qt::Key_Right) << "F1";
    QTest::newRow("left along the row") << "F2" << int(Qt::Key_Left) << "F1";
    QTest::newRow("down to the nearest below") << "F1" << int(Qt::Key_Down) << "2";
    QTest::newRow("up to the nearest above") << "3" << int(Qt::Key_Up) << "F2";
    QTest::newRow("up across the gap") << "1" << int(Qt::Key_Up) << "F1";
    QTest::newRow("down onto the wide key") << "1" << int(Qt::Key_Down) << "Space";
    QTest::newRow("down beside the wide key") << "`" << int(Qt::Key_Down) << "Space";
    QTest::newRow("up from the wide key") << "Space" << int(Qt::Key_Up) << "2";
    QTest::newRow("the row's end") << "3" << int(Qt::Key_Right) << "";
    QTest::newRow("the top edge") << "Esc" << int(Qt::Key_Up) << "";
    QTest::newRow("the bottom edge") << "Space" << int(Qt::Key_Down) << "";
}

void TestKeyboardFocus::arrowKeysGoByPlace()
{
    QFETCH(QString, from);
    QFETCH(int, arrow);
    QFETCH(QString, to);
    KeyGrid grid;
    QList<QAbstractButton *> keys;
    for (QToolButton *key : qAsConst(grid.keys))
        keys << key;
    QAbstractButton *next = KeyGridFocus::neighbour(keys, grid.keys.value(from), arrow, grid.view);
    QCOMPARE(next ? next->objectName() : QString(), to);
}

// Return presses the key the ring is round, as a click does; a view focused
// by the pointer presses nothing until an arrow key has shown the ring, and
// the key last clicked is where the arrows go on from.
void TestKeyboardFocus::keyGridPressesOnlyAKeySeenMarked()
{
    KeyboardFocus *focus = KeyboardFocus::instance();
    KeyGrid grid;
    QStringList pressed;
    for (QToolButton *key : qAsConst(grid.keys))
        connect(key, &QToolButton::clicked, &grid.window, [&pressed, key] { pressed << key->objectName(); });
    grid.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&grid.window));

    // By the pointer: focus, no ring.
    QTest::mouseClick(grid.view, Qt::LeftButton, {}, QPoint(150, 120));
    QCOMPARE(QApplication::focusWidget(), grid.view);
    QVERIFY(!focus->ring());
    QTest::keyClick(grid.view, Qt::Key_Return);
    QVERIFY(pressed.isEmpty());
    // The first arrow shows the ring where the keyboard is, the next moves it.
    grid.grid->setCurrent(grid.keys.value(QStringLiteral("2")));
    QTest::keyClick(grid.view, Qt::Key_Right);
    QTRY_VERIFY(focus->ring());
    QCOMPARE(grid.grid->current()->objectName(), QStringLiteral("2"));
    QTest::keyClick(grid.view, Qt::Key_Right);
    QCOMPARE(grid.grid->current()->objectName(), QStringLiteral("3"));
    QTest::keyClick(grid.view, Qt::Key_Return);
    QCOMPARE(pressed, QStringList{"3"});
    QTest::keyClick(grid.view, Qt::Key_Space);
    QCOMPARE(pressed, (QStringList{"3", "3"}));
    // Keys with a modifier pass by.
    QTest::keyClick(grid.view, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(grid.grid->current()->objectName(), QStringLiteral("3"));
    QCOMPARE(QApplication::focusWidget(), grid.view);
}

void TestKeyboardFocus::keyGridWiderThanItsRoom_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("left to right") << int(Qt::LeftToRight);
    QTest::newRow("right to left") << int(Qt::RightToLeft);
}

// A keyboard in a scroll area narrower than it: the key the keyboard's
// focus reaches is scrolled into sight, after Tab, after each arrow, and
// after the first arrow that shows the ring again once the user has
// scrolled the key away. Right to left the area starts at the keyboard's
// right end, away from its first key.
void TestKeyboardFocus::keyGridWiderThanItsRoom()
{
    QFETCH(int, direction);
    KeyboardFocus *focus = KeyboardFocus::instance();
    KeyGrid grid;
    grid.window.setLayoutDirection(Qt::LayoutDirection(direction));
    auto *area = new QScrollArea(&grid.window);
    area->setGeometry(10, 50, 70, 150);
    grid.view->setFixedSize(120, 115);
    area->setWidget(grid.view);
    grid.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&grid.window));
    const QRect room = area->viewport()->rect();
    const auto inSight = [&](const QString &name) {
        const QToolButton *key = grid.keys.value(name);
        return room.contains(QRect(key->mapTo(area->viewport(), QPoint()), key->size()));
    };
    QCOMPARE(inSight(QStringLiteral("Esc")), direction == Qt::LeftToRight);

    QTest::mouseClick(grid.window.findChild<QPushButton *>(QStringLiteral("before")), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grid.view);
    QCOMPARE(grid.grid->current()->objectName(), QStringLiteral("Esc"));
    QVERIFY(inSight(QStringLiteral("Esc")));
    for (const char *next : {"F1", "F2"}) {
        QTest::keyClick(grid.view, Qt::Key_Right);
        QCOMPARE(grid.grid->current()->objectName(), QString::fromLatin1(next));
        QVERIFY2(inSight(QString::fromLatin1(next)), next);
    }
    QTest::keyClick(grid.view, Qt::Key_Down);
    QCOMPARE(grid.grid->current()->objectName(), QStringLiteral("3"));
    QVERIFY(inSight(QStringLiteral("3")));
    QTRY_VERIFY(focus->ring());

    // Clicked with the pointer, then scrolled away by hand: the first arrow
    // shows the ring round the key clicked, and brings it back into sight.
    QToolButton *three = grid.keys.value(QStringLiteral("3"));
    QTest::mouseClick(grid.window.findChild<QPushButton *>(QStringLiteral("before")), Qt::LeftButton);
    QTest::mouseClick(grid.view, Qt::LeftButton, {}, three->geometry().center());
    grid.grid->setCurrent(three);
    QCOMPARE(QApplication::focusWidget(), grid.view);
    QVERIFY(!focus->ring());
    QScrollBar *bar = area->horizontalScrollBar();
    bar->setValue(direction == Qt::LeftToRight ? bar->minimum() : bar->maximum());
    QVERIFY(!inSight(QStringLiteral("3")));
    QTest::keyClick(grid.view, Qt::Key_Right);
    QCOMPARE(grid.grid->current(), three);
    QVERIFY(inSight(QStringLiteral("3")));
    QTRY_VERIFY(focus->ring());
}

QTEST_MAIN(TestKeyboardFocus)
#include "tst_keyboardfocus.moc"
