/*
 * Checks TextMoveWidget, a strip that moves a child QLabel across itself on each tick of a child
 * QTimer. Motion follows one of three styles: bounce, left-to-right or right-to-left. Most cases
 * stop that timer, found with findChild, and call updatePos by hand, so every tick steps the text
 * a known amount. fitStrip sizes the strip from the text's width in the strip's own font, which
 * sets the room the text has to bounce. The cases cover defaults and colours, bounce turning
 * points, the start positions that setText chooses, wrap-around, label sizing, unknown styles,
 * hover stopping and vertical centring.
 */
#include "widgets/TextMoveWidget.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QtTest>

// Lets QTest::addColumn and QFETCH carry the enum in data rows.
Q_DECLARE_METATYPE(TextMoveWidget::MoveStyle)

class TestTextMove : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void bounce_data();
    void bounce();
    void turnsWhenStripBecomesNarrower();
    void bounceKeepsTheDrawnTextInside();
    void directionSurvivesSetText();
    void startPositionBySetText_data();
    void startPositionBySetText();
    void leftToRight();
    void rightToLeft();
    void labelFollowsTextSize();
    void unknownStyleStandsStill();
    void stepAndInterval();
    void runsOnTimerAlsoWhenHidden();
    void hover_data();
    void hover();
    void fontAndVerticalPosition();

private:
    // A strip whose width is the text's width plus extra (negative: narrower).
    static void fitStrip(TextMoveWidget &w, const QString &text, int extra);
    // Measures in the strip's font, which can differ from the label's (see
    // bounceKeepsTheDrawnTextInside).
    static int textWidth(const TextMoveWidget &w) { return w.fontMetrics().horizontalAdvance(w.getText()); }
    static void ticks(TextMoveWidget &w, int count)
    {
        for (int i = 0; i < count; ++i)
            w.updatePos();
    }
    // findChild returns the first match, so these helpers rely on the widget holding one label and
    // one timer.
    static QLabel *label(TextMoveWidget &w) { return w.findChild<QLabel *>(); }
    static QTimer *timer(TextMoveWidget &w) { return w.findChild<QTimer *>(); }
};

void TestTextMove::fitStrip(TextMoveWidget &w, const QString &text, int extra)
{
    w.setText(text);
    // A negative extra makes the strip narrower than the text.
    w.resize(textWidth(w) + extra, 30);
}

void TestTextMove::defaults()
{
    TextMoveWidget w;
    QCOMPARE(w.getText(), QString("0123456789"));
    QCOMPARE(w.getStep(), 2);
    QCOMPARE(w.getInterval(), 20);
    QCOMPARE(w.getMouseHoverStop(), false);
    QCOMPARE(w.getMoveStyle(), TextMoveWidget::MoveStyleBounce);
    QCOMPARE(w.getForeground(), QColor(100, 184, 255, 255));
    QCOMPARE(w.getBackground(), QColor(22, 22, 22, 255));
    QVERIFY(w.autoFillBackground());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(22, 22, 22, 255));
    QCOMPARE(label(w)->palette().color(QPalette::WindowText), QColor(100, 184, 255, 255));
    // No layout: the label is placed only by the widget moving it.
    QVERIFY(!w.layout());
    QCOMPARE(label(w)->alignment(), Qt::AlignVCenter);
    QCOMPARE(label(w)->sizePolicy(), QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    QVERIFY(timer(w)->isActive());
    QCOMPARE(timer(w)->interval(), 20);

    w.setForeground(QColor(255, 200, 0, 255));
    // An alpha of 1 shows the background colour passes to the palette unchanged, alpha included.
    w.setBackground(QColor(0, 0, 0, 1));
    QCOMPARE(label(w)->palette().color(QPalette::WindowText), QColor(255, 200, 0, 255));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 0, 0, 1));
}

void TestTextMove::bounce_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("tickCount");
    QTest::addColumn<int>("x");

    // Strip 140 wider than the text: right to 140 (the text's end on the
    // strip's edge), never past it, back to 0.
    QTest::newRow("fits, first tick") << 140 << 1 << 2;
    // With a step of 2 from x = 0, 70 ticks reach 140, the text's end on the strip's edge.
    QTest::newRow("fits, last fitting step") << 140 << 70 << 140;
    // Tick 71 would pass the edge, so it turns and steps back to 138.
    QTest::newRow("fits, turns at the edge") << 140 << 71 << 138;
    QTest::newRow("fits, moving left") << 140 << 72 << 136;
    QTest::newRow("fits, back at 2") << 140 << 139 << 2;
    // From 140 at tick 70, 70 more ticks of -2 reach 0 at tick 140.
    QTest::newRow("fits, back at 0") << 140 << 140 << 0;
    QTest::newRow("fits, turned right") << 140 << 141 << 2;
    QTest::newRow("fits, second swing's edge") << 140 << 210 << 140;
    QTest::newRow("fits, second turn") << 140 << 211 << 138;
    // Strip 139 wider: the step that would pass the edge stops on it.
    QTest::newRow("fits, odd room, stops on the edge") << 139 << 70 << 139;
    QTest::newRow("fits, odd room, turned") << 139 << 71 << 137;
    // Text 100 wider than the strip: 10 before the first letter, 10 after the last.
    QTest::newRow("wider, reaches 10") << -100 << 5 << 10;
    QTest::newRow("wider, turned left") << -100 << 6 << 8;
    // From 10 at tick 5, 60 ticks of -2 reach -110, which is -100 - 10.
    QTest::newRow("wider, reaches -110") << -100 << 65 << -110;
    QTest::newRow("wider, turned right") << -100 << 66 << -108;
    QTest::newRow("wider, back at 10") << -100 << 125 << 10;
    QTest::newRow("wider, turned left again") << -100 << 126 << 8;
    // Exactly as wide: fits, with no room to move, so it stays put.
    QTest::newRow("as wide, first tick") << 0 << 1 << 0;
    QTest::newRow("as wide, second tick") << 0 << 2 << 0;
    QTest::newRow("as wide, third tick") << 0 << 3 << 0;
}

void TestTextMove::bounce()
{
    QFETCH(int, extra);
    QFETCH(int, tickCount);
    QFETCH(int, x);

    TextMoveWidget w;
    timer(w)->stop();
    fitStrip(w, "Do not unplug the device", extra);
    QCOMPARE(w.getTextX(), 0);
    ticks(w, tickCount);
    QCOMPARE(w.getTextX(), x);
    // updatePos places the label at (textX, textY), so the label follows the stored position.
    QCOMPARE(label(w)->pos(), QPoint(x, w.getTextY()));
}

void TestTextMove::turnsWhenStripBecomesNarrower()
{
    TextMoveWidget w;
    timer(w)->stop();
    fitStrip(w, "If the firmware is being upgraded", 140);
    ticks(w, 25);
    // 25 ticks x 2 = 50.
    QCOMPARE(w.getTextX(), 50);
    // At x = 50 the narrowed strip leaves the text beyond its right limit, so the next tick steps
    // left to 48 instead of right to 52.
    w.resize(textWidth(w) - 20, 30);
    w.updatePos();
    QCOMPARE(w.getTextX(), 48);
}

// The label draws the text in its own font, which a style sheet may make
// bolder than the strip's: a text that fits in that font swings from end
// to end of the strip and never past the right one (it ran past by the
// difference, measured in the strip's font).
void TestTextMove::bounceKeepsTheDrawnTextInside()
{
    QWidget window;
    // The window's sheet makes only the label bold, so the label draws wider than textWidth
    // measures.
    window.setStyleSheet(QStringLiteral("QLabel{font-weight: bold;}"));
    auto *w = new TextMoveWidget(&window);
    timer(*w)->stop();
    w->setText("If the firmware is being upgraded, do not unplug the device!");
    // Showing polishes the label, so its font metrics include the bold weight before drawn is
    // measured.
    window.show();
    const int drawn = label(*w)->fontMetrics().horizontalAdvance(w->getText());
    QVERIFY(drawn > textWidth(*w));
    // A room of 31 needs about 16 ticks per swing, so 100 ticks reach both ends several times.
    w->resize(drawn + 31, 40);
    int leftmost = w->width();
    int rightmost = 0;
    for (int tick = 0; tick < 100; ++tick) {
        w->updatePos();
        leftmost = qMin(leftmost, label(*w)->x());
        rightmost = qMax(rightmost, label(*w)->x() + drawn);
    }
    QCOMPARE(leftmost, 0);
    // The drawn text's right end touches the edge exactly, so bouncing uses the label's own width.
    QCOMPARE(rightmost, w->width());
}

void TestTextMove::directionSurvivesSetText()
{
    TextMoveWidget w;
    timer(w)->stop();
    fitStrip(w, "a text much wider than its strip", -100);
    // Five ticks reach 10, then 25 ticks left give 10 - 50 = -40.
    ticks(w, 30); // turned at 10, now moving left
    QCOMPARE(w.getTextX(), -40);
    w.setText(w.getText());
    // setText moves the text back to 0, yet the next tick goes to -2, so the leftward direction is
    // kept.
    QCOMPARE(w.getTextX(), 0);
    w.updatePos();
    QCOMPARE(w.getTextX(), -2);
}

void TestTextMove::startPositionBySetText_data()
{
    QTest::addColumn<TextMoveWidget::MoveStyle>("style");
    QTest::addColumn<QString>("expected");

    // The expected strings are tags resolved into start positions after setText.
    QTest::newRow("bounce starts at 0") << TextMoveWidget::MoveStyleBounce << "zero";
    QTest::newRow("left to right starts left of the strip") << TextMoveWidget::MoveStyleLeftToRight << "minus label";
    QTest::newRow("right to left starts at the right edge") << TextMoveWidget::MoveStyleRightToLeft << "width";
}

void TestTextMove::startPositionBySetText()
{
    QFETCH(TextMoveWidget::MoveStyle, style);
    QFETCH(QString, expected);

    TextMoveWidget w;
    timer(w)->stop();
    w.resize(300, 30);
    w.show();
    // After show, the label is sized to its size hint.
    QCOMPARE(label(w)->width(), label(w)->sizeHint().width());
    // One bounce tick from 0 puts x at 2.
    w.updatePos();
    w.setMoveStyle(style);
    // The style alone does not move the text.
    QCOMPARE(w.getTextX(), 2);
    w.setText("upgrade");
    // The tags map to a bounce start of 0, a left-to-right start one label width left of the
    // strip, and a right-to-left start at the strip's width of 300.
    const int start = expected == "zero" ? 0 : expected == "width" ? 300 : -label(w)->width();
    QCOMPARE(w.getTextX(), start);
}

void TestTextMove::leftToRight()
{
    TextMoveWidget w;
    timer(w)->stop();
    w.resize(200, 30);
    w.show();
    w.setMoveStyle(TextMoveWidget::MoveStyleLeftToRight);
    w.setText("scrolling");
    const int t = textWidth(w);
    const int startX = -label(w)->width();
    QCOMPARE(w.getTextX(), startX);
    ticks(w, 10);
    // Ten ticks of the default step of 2 add 20.
    QCOMPARE(w.getTextX(), startX + 20);
    QCOMPARE(label(w)->pos(), QPoint(startX + 20, w.getTextY()));

    // It leaves on the right: the first x past the strip is still stepped to...
    int guard = 0;
    // The guard caps the loop at 1000 ticks in case the text never passes 200.
    while (w.getTextX() <= 200 && guard++ < 1000)
        w.updatePos();
    // A step of 2 can overshoot 200 by at most 2.
    QVERIFY(w.getTextX() > 200 && w.getTextX() <= 202);
    // ...and the next tick brings it in again from the left.
    w.updatePos();
    // Wrap-around uses the text width t, not the label width used at start, then applies one step.
    QCOMPARE(w.getTextX(), -t + 2);
}

void TestTextMove::rightToLeft()
{
    TextMoveWidget w;
    timer(w)->stop();
    w.resize(200, 30);
    w.show();
    w.setMoveStyle(TextMoveWidget::MoveStyleRightToLeft);
    w.setText("scrolling");
    const int t = textWidth(w);
    QCOMPARE(w.getTextX(), 200);
    ticks(w, 10);
    // Ten ticks of 2 leftward from 200 give 180.
    QCOMPARE(w.getTextX(), 180);

    int guard = 0;
    while (w.getTextX() >= -t && guard++ < 1000)
        w.updatePos();
    QVERIFY(w.getTextX() < -t && w.getTextX() >= -t - 2);
    w.updatePos();
    // Once the text is fully past the left edge, the next tick restarts at 200 and steps once to
    // 198.
    QCOMPARE(w.getTextX(), 198);
}

void TestTextMove::labelFollowsTextSize()
{
    TextMoveWidget w;
    timer(w)->stop();
    w.resize(100, 30);
    w.setText("short");
    w.show();
    QCOMPARE(label(w)->size(), label(w)->sizeHint());
    w.setText("a much longer text than the first one");
    // setText resizes the label to its new size hint, wide enough for the whole text.
    QCOMPARE(label(w)->size(), label(w)->sizeHint());
    QVERIFY(label(w)->width() >= label(w)->fontMetrics().horizontalAdvance(w.getText()));
    const int before = label(w)->width();
    // setTextFont also resizes the label, and the 20 pt font makes it wider.
    w.setTextFont("DejaVu Sans", 20);
    QVERIFY(label(w)->width() > before);
    QCOMPARE(label(w)->size(), label(w)->sizeHint());
}

void TestTextMove::unknownStyleStandsStill()
{
    TextMoveWidget w;
    timer(w)->stop();
    w.resize(200, 30);
    w.show();
    w.updatePos();
    const QPoint before = label(w)->pos();
    // 7 names no listed style, so ticks leave both the position and the label untouched.
    w.setMoveStyle(static_cast<TextMoveWidget::MoveStyle>(7));
    ticks(w, 5);
    // 2 is the position set by the bounce tick before the style change.
    QCOMPARE(w.getTextX(), 2);
    QCOMPARE(label(w)->pos(), before);
}

void TestTextMove::stepAndInterval()
{
    TextMoveWidget w;
    timer(w)->stop();
    fitStrip(w, "abc", 200);
    w.setStep(5);
    ticks(w, 3);
    // With 200 of room the text does not turn within 3 ticks, so x = 3 x 5 = 15.
    QCOMPARE(w.getTextX(), 15);

    w.setInterval(35);
    QCOMPARE(w.getInterval(), 35);
    // setInterval passes the new period on to the running timer.
    QCOMPARE(timer(w)->interval(), 35);
}

void TestTextMove::runsOnTimerAlsoWhenHidden()
{
    TextMoveWidget w;
    // The timer is left running and the widget never shown; 2000 of width keeps the text from
    // turning before x reaches 20.
    w.resize(2000, 30);
    QVERIFY(!w.isVisible());
    QElapsedTimer clock;
    clock.start();
    // Ten ticks of 20 ms cannot take much less than 200 ms.
    QTRY_VERIFY_WITH_TIMEOUT(w.getTextX() >= 20, 5000);
    // 150 instead of 200 leaves slack for timer granularity.
    QVERIFY2(clock.elapsed() >= 150, qPrintable(QString::number(clock.elapsed())));
    // Steps of 2 from 0 keep x even.
    QCOMPARE(w.getTextX() % 2, 0);
}

void TestTextMove::hover_data()
{
    QTest::addColumn<bool>("hoverStop");
    QTest::newRow("stops while hovered") << true;
    QTest::newRow("moves on while hovered") << false;
}

void TestTextMove::hover()
{
    QFETCH(bool, hoverStop);

    TextMoveWidget w;
    timer(w)->stop();
    // 100 of room means six ticks of 2 reach only 12, well short of the turn.
    fitStrip(w, "hover me", 100);
    w.setMouseHoverStop(hoverStop);
    w.show();

    QEvent enter(QEvent::Enter);
    // The event is sent straight to the widget, so no real pointer is needed.
    QApplication::sendEvent(&w, &enter);
    ticks(w, 3);
    // When hovering stops the motion, x stays at 0; otherwise three ticks give 6.
    QCOMPARE(w.getTextX(), hoverStop ? 0 : 6);
    QCOMPARE(label(w)->font().underline(), hoverStop);
    QCOMPARE(w.cursor().shape(), hoverStop ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // WA_SetCursor shows an explicit cursor was set only in the stopping case.
    QCOMPARE(w.testAttribute(Qt::WA_SetCursor), hoverStop);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    ticks(w, 3);
    // After Leave the motion resumes, adding 6 to whatever position the hover left.
    QCOMPARE(w.getTextX(), hoverStop ? 6 : 12);
    QCOMPARE(label(w)->font().underline(), false);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

void TestTextMove::fontAndVerticalPosition()
{
    TextMoveWidget w;
    timer(w)->stop();
    w.setTextFont("Microsoft Yahei", 14);
    QCOMPARE(w.font().family(), QString("Microsoft Yahei"));
    QCOMPARE(w.font().pointSize(), 14);
    // setTextFont also gives the label a sheet that makes its text bold at the same size.
    QCOMPARE(label(w)->styleSheet(), QString("font: bold 14pt \"Microsoft Yahei\""));

    w.resize(300, 61);
    w.show();
    // textY centres a line vertically with integer division; for a font 20 pixels high, (61 - 20)
    // / 2 = 20.
    QCOMPARE(w.getTextY(), (61 - QFontMetrics(w.font()).height()) / 2);
    w.updatePos();
    QCOMPARE(label(w)->pos(), QPoint(2, w.getTextY()));

    // Hovered with the underline on, the label keeps the sheet's size.
    w.setMouseHoverStop(true);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&w, &enter);
    // Applies the label's style sheet so the font read next reflects it.
    label(w)->ensurePolished();
    QVERIFY(label(w)->font().underline());
    // Turning the underline on while hovered keeps the sheet's 14 pt size.
    QCOMPARE(label(w)->font().pointSize(), 14);
}

QTEST_MAIN(TestTextMove)
#include "tst_textmove.moc"
