/*
 * Tests dragShowArea, which paints a translucent band while the left button is dragged over it and
 * emits sigDragArea with the press and release points when the left button is released. Mouse
 * events are built by the private helpers and delivered synchronously with
 * QApplication::sendEvent, so no window has to be shown or exposed. render paints the widget into
 * a transparent image, and the tests read pixel alpha to tell band from empty space. A fill alpha
 * of 100 marks the band's inside. Each test presses, optionally moves and releases, then checks
 * the signal spies and the rendered pixels.
 */
#include "widgets/dragShowArea.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

// Type of the "moves" column; it may be empty, as in the click-without-moving row.
typedef QList<QPoint> PointList;

// Translucent pixels pass through premultiplied form: a step or two of
// rounding in each colour component.
static bool near(const QColor &actual, const QColor &expected, bool withAlpha = true)
{
    // Each colour channel may differ by up to 2 while alpha must match exactly. Passing withAlpha
    // false compares colour only, for antialiased outline pixels whose coverage varies.
    return qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2
        && qAbs(actual.blue() - expected.blue()) <= 2
        && (!withAlpha || actual.alpha() == expected.alpha());
}

class TestDragShowArea : public QObject
{
    Q_OBJECT
private slots:
    void reportsPressAndReleasePoints_data();
    void reportsPressAndReleasePoints();
    void bandDuringDrag_data();
    void bandDuringDrag();
    void bandClampedToContents();
    void clickWithoutMoveDrawsNothing();
    void otherButtonsDoNotPressOrRelease();
    void releaseWithoutItsPressDragsNothing_data();
    void releaseWithoutItsPressDragsNothing();
    void bandColour();

private:
    static void send(QWidget &w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // The global position is derived from the local one, so the event is consistent wherever
        // the widget sits.
        QMouseEvent event(type, pos, w.mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    }
    static void press(QWidget &w, const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
    {
        // A press of b also lists b among the held buttons, as a real press would.
        send(w, QEvent::MouseButtonPress, p, b, b);
    }
    static void move(QWidget &w, const QPoint &p, Qt::MouseButtons held = Qt::LeftButton)
    {
        // A move names no button of its own; held says which buttons are down during it.
        send(w, QEvent::MouseMove, p, Qt::NoButton, held);
    }
    static void release(QWidget &w, const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
    {
        // A release reports no buttons held, even when another button is still logically down.
        send(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
    }
    static QImage render(QWidget &w)
    {
        // Filled with transparent pixels first, so any nonzero alpha can only come from the
        // widget's own painting; the flags omit the window background.
        QImage image(w.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // Returns true only when every pixel has zero alpha, meaning nothing was painted.
    static bool blank(const QImage &image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return false;
        return true;
    }
};

void TestDragShowArea::reportsPressAndReleasePoints_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<PointList>("moves");
    QTest::addColumn<QPoint>("end");

    // The signal carries the raw press and release points: not reordered into top-left and
    // bottom-right, and not clamped to the widget (750 is past the 700 width, and -20,-30 lie
    // above and left).
    QTest::newRow("down and right") << QPoint(10, 10) << PointList{{30, 20}, {60, 40}} << QPoint(60, 40);
    QTest::newRow("up and left, not sorted") << QPoint(60, 40) << PointList{{10, 10}} << QPoint(10, 10);
    QTest::newRow("release outside, not clamped") << QPoint(600, 20) << PointList{{750, 30}} << QPoint(750, 30);
    QTest::newRow("release above and left") << QPoint(5, 5) << PointList{{-20, -30}} << QPoint(-20, -30);
    QTest::newRow("click without moving") << QPoint(33, 44) << PointList() << QPoint(33, 44);
}

void TestDragShowArea::reportsPressAndReleasePoints()
{
    QFETCH(QPoint, start);
    QFETCH(PointList, moves);
    QFETCH(QPoint, end);

    dragShowArea area;
    area.resize(700, 200);
    QSignalSpy spy(&area, &dragShowArea::sigDragArea);
    QSignalSpy pressSpy(&area, &dragShowArea::sigDragAreaMousePress);

    press(area, start);
    for (const QPoint &p : moves)
        move(area, p);
    // Moves alone emit nothing; the rectangle is only reported on release.
    QCOMPARE(spy.count(), 0);
    release(area, end);

    QCOMPARE(spy.count(), 1);
    // Order is start x, start y, end x, end y.
    QCOMPARE(spy.at(0), (QList<QVariant>{start.x(), start.y(), end.x(), end.y()}));
    QCOMPARE(pressSpy.count(), 0);
}

void TestDragShowArea::bandDuringDrag_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");

    // For example, in "up and right" the band spans x 10..60 and y 10..40, so (55,15) is inside
    // and (65,15) is just to its right.
    QTest::newRow("down and right") << QPoint(10, 10) << QPoint(60, 40) << QPoint(30, 25) << QPoint(70, 50);
    QTest::newRow("up and left") << QPoint(60, 40) << QPoint(10, 10) << QPoint(30, 25) << QPoint(5, 5);
    QTest::newRow("up and right") << QPoint(10, 40) << QPoint(60, 10) << QPoint(55, 15) << QPoint(65, 15);
}

void TestDragShowArea::bandDuringDrag()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, current);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);

    dragShowArea area;
    area.resize(200, 100);
    press(area, start);
    // A press alone draws no band.
    QVERIFY(blank(render(area)));
    move(area, current);
    const QImage during = render(area);
    // Default band fill is (255,49,53) at alpha 100.
    QVERIFY(near(during.pixelColor(inside), QColor(255, 49, 53, 100)));
    QCOMPARE(during.pixelColor(outside).alpha(), 0);

    release(area, current);
    QVERIFY(blank(render(area)));
}

void TestDragShowArea::bandClampedToContents()
{
    dragShowArea area;
    area.resize(700, 100);
    // Contents end at 600: the band stops there even when the pointer does not.
    area.setContentsMargins(0, 0, 100, 40);
    QSignalSpy spy(&area, &dragShowArea::sigDragArea);
    press(area, QPoint(500, 10));
    move(area, QPoint(750, 90));
    const QImage image = render(area);
    QCOMPARE(image.pixelColor(590, 50).alpha(), 100);
    QCOMPARE(image.pixelColor(650, 30).alpha(), 0);
    QCOMPARE(image.pixelColor(550, 80).alpha(), 0);

    // Clamped at the contents' top-left as well, so the band now runs from (0,0) to the press
    // point and (2,2) is inside.
    move(area, QPoint(-40, -40));
    const QImage back = render(area);
    QCOMPARE(back.pixelColor(2, 2).alpha(), 100);

    release(area, QPoint(750, 90));
    // Clamping affects drawing only; the signal still reports 750,90.
    QCOMPARE(spy.at(0), (QList<QVariant>{500, 10, 750, 90}));
}

void TestDragShowArea::clickWithoutMoveDrawsNothing()
{
    dragShowArea area;
    area.resize(100, 100);
    QSignalSpy spy(&area, &dragShowArea::sigDragArea);
    press(area, QPoint(20, 30));
    QVERIFY(blank(render(area)));
    release(area, QPoint(20, 30));
    QVERIFY(blank(render(area)));
    QCOMPARE(spy.count(), 1);
    // A click reports a degenerate rectangle with the same point twice.
    QCOMPARE(spy.at(0), (QList<QVariant>{20, 30, 20, 30}));
}

void TestDragShowArea::otherButtonsDoNotPressOrRelease()
{
    dragShowArea area;
    area.resize(200, 100);
    QSignalSpy spy(&area, &dragShowArea::sigDragArea);

    press(area, QPoint(10, 10));
    release(area, QPoint(10, 10));
    QCOMPARE(spy.count(), 1);

    // A right press during a left drag neither moves the start point nor
    // ends the band.
    press(area, QPoint(10, 10));
    press(area, QPoint(150, 80), Qt::RightButton);
    move(area, QPoint(60, 40), Qt::LeftButton | Qt::RightButton);
    const QImage band = render(area);
    QCOMPARE(band.pixelColor(30, 25).alpha(), 100);
    // (100,60) lies outside the band from (10,10) to (60,40), showing the right press at (150,80)
    // did not become the start point.
    QCOMPARE(band.pixelColor(100, 60).alpha(), 0);
    release(area, QPoint(60, 40), Qt::RightButton);
    // A middle release with no middle press is ignored too.
    release(area, QPoint(60, 40), Qt::MiddleButton);
    QCOMPARE(spy.count(), 1);
    // The band looks the same after the non-left releases as before them.
    QCOMPARE(band.pixelColor(30, 25).alpha(), render(area).pixelColor(30, 25).alpha());

    // The left release reports from the left press.
    release(area, QPoint(70, 70));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1), (QList<QVariant>{10, 10, 70, 70}));
    QVERIFY(blank(render(area)));
}

void TestDragShowArea::releaseWithoutItsPressDragsNothing_data()
{
    QTest::addColumn<bool>("pressedBefore"); // a whole left click came first
    QTest::addColumn<int>("otherButton"); // a Qt::MouseButton pressed and released on it
    QTest::newRow("nothing pressed on the area") << false << int(Qt::NoButton);
    QTest::newRow("after a finished click") << true << int(Qt::NoButton);
    QTest::newRow("after a right click") << true << int(Qt::RightButton);
}

// The press went to another widget (the home page's card that opened the
// page now under the pointer): the release and the moves before it draw no
// band and report no rectangle.
void TestDragShowArea::releaseWithoutItsPressDragsNothing()
{
    QFETCH(bool, pressedBefore);
    QFETCH(int, otherButton);
    // The column holds an int, turned back into a button here.
    const auto otherPress = Qt::MouseButton(otherButton);
    dragShowArea area;
    area.resize(200, 100);
    QSignalSpy spy(&area, &dragShowArea::sigDragArea);
    if (pressedBefore) {
        press(area, QPoint(5, 5));
        release(area, QPoint(5, 5));
    }
    if (otherPress != Qt::NoButton) {
        press(area, QPoint(5, 5), otherPress);
        release(area, QPoint(5, 5), otherPress);
    }
    // Discards the emission from the preliminary whole click so only the stray release is counted.
    spy.clear();
    // Left is reported held, but this area never received that press.
    move(area, QPoint(120, 70));
    QVERIFY(blank(render(area)));
    release(area, QPoint(120, 70));
    QCOMPARE(spy.count(), 0);
    QVERIFY(blank(render(area)));

    // The next press of its own drags as ever.
    press(area, QPoint(20, 20));
    release(area, QPoint(40, 30));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{20, 20, 40, 30}));
}

void TestDragShowArea::bandColour()
{
    dragShowArea area;
    area.resize(100, 60);
    // Only the colour is set; the fill keeps alpha 100.
    area.setDragAreaColor(0, 128, 255);
    press(area, QPoint(10, 10));
    move(area, QPoint(60, 40));
    const QImage image = render(area);
    QVERIFY(near(image.pixelColor(30, 25), QColor(0, 128, 255, 100)));
    // Just outside the fill only the outline's edge covers the pixel.
    const QColor edge = image.pixelColor(9, 25);
    QVERIFY(edge.alpha() > 0);
    QVERIFY(near(edge, QColor(0, 128, 255), false));
    // On the border the outline adds to the fill.
    QVERIFY(image.pixelColor(10, 25).alpha() > 100);
    QVERIFY(near(image.pixelColor(10, 25), QColor(0, 128, 255), false));
}

QTEST_MAIN(TestDragShowArea)
#include "tst_dragshowarea.moc"
