/*
 * Checks the side-light LED button and the gradient build-up widgets by rendering them into images
 * and by sending mouse events straight to them. sideLightButtonCustom holds a color, an index, a
 * valid status and a stored position, and it paints a glow that fades along its longer side.
 * ColorBuildUpToolArea accepts a list of stops, creates one ColorBuildUpSlider handle per stop and
 * emits sigUpdataColorBuildUp with the positions and colors. A handle is dragged by a press, moves
 * and a release, in that order. buildUpColorShowArea paints a horizontal gradient from parallel
 * lists of positions and colors.
 */
#include "ui/mainwidget/devicePage/lightEdit/ColorBuildUpSlider.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorBuildUpToolArea.h"
#include "ui/mainwidget/devicePage/lightEdit/buildUpColorShowArea.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

// The side-light bar and the gradient build-up widgets.
class tst_lightwidgets : public QObject
{
    Q_OBJECT
private slots:
    void sideLightDefaults();
    void sideLightFade_data();
    void sideLightFade();
    void sideLightSquareDrawsNothing();
    void buildUpStops_data();
    void buildUpStops();
    void buildUpRefusesTooFewStops_data();
    void buildUpRefusesTooFewStops();
    void buildUpDrag_data();
    void buildUpDrag();
    void buildUpDragEndsOnRelease();
    void buildUpRightButtonDoesNotSelect();
    void showAreaPaint();
    void showAreaUnequalLists();
};

namespace {

// The image starts fully transparent, so any pixel the widget doesn't paint keeps alpha 0.
QImage render(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Each stop gets a hue of i*50 mod 360 (stop 2 gets 100), so the stop colors differ and their
// order can be checked.
QList<colorBuildUpStop> stops(int count)
{
    QList<colorBuildUpStop> out;
    for (int i = 0; i < count; ++i)
        out << colorBuildUpStop{QColor(255, 255, 255), QColor::fromHsv(i * 50 % 360, 255, 255)};
    return out;
}

// Presses, moves and releases the way a user drags a handle: the handle gets
// the press and, holding the mouse, the moves it does not use itself.
void pressHandle(ColorBuildUpSlider *slider, Qt::MouseButton button = Qt::LeftButton)
{
    // (5,5) lies inside the 10 by 20 handle, so the press lands on it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
    QApplication::sendEvent(slider, &press);
}

void moveHandleTo(ColorBuildUpSlider *slider, int barX)
{
    // Converts a bar x into handle-local coordinates. For example, the third handle sits at 68, so
    // bar x 25 becomes local x -43.
    const QPointF local(barX - slider->x(), 5);
    // No button changes, but the left button is reported as held, as it is during a drag.
    QMouseEvent move(QEvent::MouseMove, local, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
}

void releaseHandle(ColorBuildUpSlider *slider)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &release);
}

} // namespace

void tst_lightwidgets::sideLightDefaults()
{
    QWidget parent;
    sideLightButtonCustom button(&parent);
    // Default color is half-transparent black, and the default valid status is 0.
    QCOMPARE(button.getColor(), QColor(0, 0, 0, 128));
    QCOMPARE(button.getValidStatus(), 0);
    button.setGeometry(40, 50, 10, 10);
    // setPosition stores a separate point and doesn't move the widget, which stays where
    // setGeometry put it.
    button.setPosition(300, 400);
    QCOMPARE(button.pos(), QPoint(40, 50));
    QCOMPARE(button.getPosition(), QPoint(300, 400));
    button.setIndexAndValidStatus(7, 1);
    QCOMPARE(button.getIndex(), 7);
    QCOMPARE(button.getValidStatus(), 1);
    button.setSize(70, 10);
    QCOMPARE(button.size(), QSize(70, 10));
}

void tst_lightwidgets::sideLightFade_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QPoint>("middle");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QPoint>("acrossMiddle");

    // Middle and acrossMiddle get full glow; start and end lie on the long axis, where the glow
    // fades.
    QTest::newRow("horizontal red") << QSize(30, 6) << QColor(255, 0, 0, 255)
                                    << QPoint(15, 3) << QPoint(0, 3) << QPoint(29, 3) << QPoint(15, 0);
    QTest::newRow("vertical fades along y") << QSize(6, 30) << QColor(255, 0, 0, 255)
                                            << QPoint(3, 15) << QPoint(3, 0) << QPoint(3, 29) << QPoint(0, 15);
    QTest::newRow("default dark glow") << QSize(30, 6) << QColor(0, 0, 0, 128)
                                       << QPoint(15, 3) << QPoint(0, 3) << QPoint(29, 3) << QPoint(15, 5);
}

void tst_lightwidgets::sideLightFade()
{
    QFETCH(QSize, size);
    QFETCH(QColor, color);
    QFETCH(QPoint, middle);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QPoint, acrossMiddle);

    sideLightButtonCustom button;
    button.setSize(size.width(), size.height());
    button.setColor(color);
    const QImage image = render(&button);

    for (const QPoint &p : {middle, acrossMiddle}) {
        const QColor c = image.pixelColor(p);
        // Alpha must be within 12 of the color's alpha. For the half-transparent default that
        // means 116 to 140.
        QVERIFY2(qAbs(c.alpha() - color.alpha()) <= 12, qPrintable(QString::number(c.alpha())));
        if (color.alpha() == 255)
            QCOMPARE(c.red(), 255);
        QCOMPARE(c.green(), 0);
        QCOMPARE(c.blue(), 0);
    }
    // Both ends fade out to (nearly) nothing.
    QVERIFY(image.pixelColor(start).alpha() <= 20);
    QVERIFY(image.pixelColor(end).alpha() <= 20);
    // Half way to an end, half the glow.
    const QPoint quarter = (start + middle) / 2;
    const int alpha = image.pixelColor(quarter).alpha();
    QVERIFY2(alpha > color.alpha() / 4 && alpha < color.alpha() * 3 / 4, qPrintable(QString::number(alpha)));
}

void tst_lightwidgets::sideLightSquareDrawsNothing()
{
    // With equal sides, the button paints no pixel at all.
    sideLightButtonCustom button;
    button.resize(10, 10);
    button.setColor(QColor(255, 0, 0));
    const QImage image = render(&button);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y).alpha(), 0);
}

void tst_lightwidgets::buildUpStops_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<QList<int>>("handleX");

    // Positions are i/(count-1), and handle x is the position times (width - 12), truncated. On a
    // 185-wide bar 0.2*173 gives 34; on a 100-wide bar 0.5*88 gives 44.
    QTest::newRow("editor bar, six stops") << 185 << 6 << QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1.0}
                                           << QList<int>{0, 34, 68, 102, 136, 170};
    QTest::newRow("two stops") << 185 << 2 << QList<double>{0, 1.0} << QList<int>{0, 173};
    QTest::newRow("three stops, odd width") << 100 << 3 << QList<double>{0, 0.5, 1.0} << QList<int>{0, 44, 88};
}

void tst_lightwidgets::buildUpStops()
{
    QFETCH(int, width);
    QFETCH(int, count);
    QFETCH(QList<double>, positions);
    QFETCH(QList<int>, handleX);

    ColorBuildUpToolArea bar;
    bar.resize(width, 65);
    // The spy is connected before the stops are set, so the emission from setBuildUpStops is
    // counted.
    QSignalSpy spy(&bar, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    const QList<colorBuildUpStop> given = stops(count);
    QVERIFY(bar.setBuildUpStops(given, count));

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QList<double>>(), positions);
    QList<QColor> colors;
    for (const colorBuildUpStop &s : given)
        colors << s.stopColor;
    QCOMPARE(spy.at(0).at(1).value<QList<QColor>>(), colors);
    for (int j = 0; j < count; ++j) {
        ColorBuildUpSlider *slider = bar.getSlider(j);
        QVERIFY(slider);
        QCOMPARE(slider->getIndex(), j);
        // Every handle is 10 by 20 at y 12.
        QCOMPARE(slider->geometry(), QRect(handleX.at(j), 12, 10, 20));
        QCOMPARE(slider->getStopColor(), given.at(j).stopColor);
    }
}

void tst_lightwidgets::buildUpRefusesTooFewStops_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("count");

    // Setting stops is refused for fewer than 2 stops, a negative count or a count larger than the
    // list. A refusal emits nothing and creates no handles.
    QTest::newRow("one stop") << 1 << 1;
    QTest::newRow("no stop") << 0 << 0;
    QTest::newRow("negative count") << 3 << -1;
    QTest::newRow("count beyond the stops given") << 2 << 5;
}

void tst_lightwidgets::buildUpRefusesTooFewStops()
{
    QFETCH(int, given);
    QFETCH(int, count);
    ColorBuildUpToolArea bar;
    bar.resize(185, 65);
    QSignalSpy spy(&bar, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    QVERIFY(!bar.setBuildUpStops(stops(given), count));
    QCOMPARE(spy.count(), 0);
    QVERIFY(bar.getPositions().isEmpty());
    QVERIFY(bar.findChildren<ColorBuildUpSlider *>().isEmpty());
    // Painting with no stops must simply complete.
    render(&bar);   // painting an empty bar is harmless
}

void tst_lightwidgets::buildUpDrag_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("moves");

    // On a 185-wide bar the span is 173, and a drag is applied only for 0 < x < 173; both ends are
    // refused.
    QTest::newRow("inside") << 25 << true;
    QTest::newRow("just inside the right end") << 172 << true;
    QTest::newRow("left edge") << 0 << false;
    QTest::newRow("left of the bar") << -5 << false;
    QTest::newRow("span end") << 173 << false;
    QTest::newRow("past the span") << 180 << false;
    QTest::newRow("past the bar") << 190 << false;
}

void tst_lightwidgets::buildUpDrag()
{
    QFETCH(int, x);
    QFETCH(bool, moves);

    ColorBuildUpToolArea bar;
    bar.resize(185, 65);
    QVERIFY(bar.setBuildUpStops(stops(6), 6));
    QSignalSpy spy(&bar, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    ColorBuildUpSlider *third = bar.getSlider(2);

    pressHandle(third);
    QVERIFY(third->isSelected());
    moveHandleTo(third, x);

    if (moves) {
        // Only the dragged stop changes, to x/173; x 25 gives about 0.1445.
        const QList<double> expected{0, 0.2, x / 173.0, 0.6, 0.8, 1.0};
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QList<double>>(), expected);
        QCOMPARE(bar.getPositions(), expected);
        QCOMPARE(third->geometry(), QRect(x, 12, 10, 20));
        // The area reports handle 2 as dragged while the button is held.
        QCOMPARE(bar.getDraggedIndex(), 2);
    } else {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(bar.getPositions(), (QList<double>{0, 0.2, 0.4, 0.6, 0.8, 1.0}));
        QCOMPARE(third->geometry(), QRect(68, 12, 10, 20));
    }
}

void tst_lightwidgets::buildUpDragEndsOnRelease()
{
    ColorBuildUpToolArea bar;
    bar.resize(185, 65);
    QVERIFY(bar.setBuildUpStops(stops(6), 6));
    ColorBuildUpSlider *second = bar.getSlider(1);
    QSignalSpy selected(second, &ColorBuildUpSlider::sigSelectSliderStatus);
    QSignalSpy spy(&bar, &ColorBuildUpToolArea::sigUpdataColorBuildUp);

    pressHandle(second);
    moveHandleTo(second, 50);
    releaseHandle(second);
    // The handle signals true on press and false on release, and after release no handle is
    // dragged.
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(0).at(0).toBool(), true);
    QCOMPARE(selected.at(1).at(0).toBool(), false);
    QCOMPARE(bar.getDraggedIndex(), -1);

    // A move after release is ignored: the position stays at 50/173 and no second update is sent.
    moveHandleTo(second, 90);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bar.getPositions().at(1), 50 / 173.0);
    // A handle may pass its neighbours; the stops are not sorted again.
    pressHandle(second);
    moveHandleTo(second, 150);
    QCOMPARE(bar.getPositions(), (QList<double>{0, 150 / 173.0, 0.4, 0.6, 0.8, 1.0}));
}

void tst_lightwidgets::buildUpRightButtonDoesNotSelect()
{
    ColorBuildUpToolArea bar;
    bar.resize(185, 65);
    QVERIFY(bar.setBuildUpStops(stops(3), 3));
    QSignalSpy spy(&bar, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    // A right press neither selects the handle nor lets the next move drag it.
    pressHandle(bar.getSlider(1), Qt::RightButton);
    QVERIFY(!bar.getSlider(1)->isSelected());
    moveHandleTo(bar.getSlider(1), 40);
    QCOMPARE(spy.count(), 0);
}

void tst_lightwidgets::showAreaPaint()
{
    buildUpColorShowArea strip;
    strip.resize(100, 20);
    // The background is translucent, so the strip paints nothing before a gradient is set.
    QVERIFY(strip.testAttribute(Qt::WA_TranslucentBackground));
    QImage empty = render(&strip);
    QCOMPARE(empty.pixelColor(50, 10).alpha(), 0);

    strip.setColorBuildUp({0, 1}, {QColor(Qt::red), QColor(Qt::blue)});
    QVERIFY(strip.isBuildUpSet());
    const QImage image = render(&strip);
    // Red at x 0 and blue at x 99 each read at least 252, with the middle near 127 red, in the
    // top, middle and bottom rows.
    for (int y : {0, 10, 19}) {
        // Pixel centres sit half a pixel inside the ends.
        QVERIFY(image.pixelColor(0, y).red() >= 252);
        QVERIFY(image.pixelColor(0, y).blue() < 5);
        QVERIFY(image.pixelColor(99, y).blue() >= 252);
        QVERIFY(image.pixelColor(99, y).red() < 5);
        QVERIFY(qAbs(image.pixelColor(50, y).red() - 127) < 6);
    }
}

void tst_lightwidgets::showAreaUnequalLists()
{
    buildUpColorShowArea strip;
    strip.resize(100, 20);
    // With three positions and one color the strip still paints; its right end reads pure green.
    strip.setColorBuildUp({0, 0.5, 1}, {QColor(Qt::green)});
    const QImage one = render(&strip);
    QCOMPARE(one.pixelColor(99, 10), QColor(Qt::green));
    // With one position and two colors, the middle reads pure red.
    strip.setColorBuildUp({0}, {QColor(Qt::red), QColor(Qt::blue)});
    const QImage other = render(&strip);
    QCOMPARE(other.pixelColor(50, 10), QColor(Qt::red));
    // With both lists empty, the strip paints nothing.
    strip.setColorBuildUp({}, {});
    QCOMPARE(render(&strip).pixelColor(50, 10).alpha(), 0);
}

// Uses a full application, because these widgets are created and rendered.
QTEST_MAIN(tst_lightwidgets)
#include "tst_lightwidgets.moc"
