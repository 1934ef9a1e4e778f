/*
 * Tests SVColorArea's mouse handling with a FakeScreenPixelReader injected, so the sampled colour
 * is fixed and each read is counted. The 160 by 160 wheel has a disc around (80,80). A press in
 * the disc reads exactly one pixel, emits it as RGB and hex, and returns the ring knob to 0. A
 * press elsewhere moves the ring knob instead and reads nothing. The knob's value runs from 0 to
 * 100 round the ring, and a drag keeps the mode chosen by its press. Paints report the knob
 * through sigMoveingStatus.
 */
#include "platform/FakeScreenPixelReader.h"
#include "ui/mainwidget/devicePage/lightEdit/SVColorArea.h"

#include <QSignalSpy>
#include <QtTest>

class TestSVColorArea : public QObject
{
    Q_OBJECT
private slots:
    void pressKind_data();
    void pressKind();
    void sampleReported_data();
    void sampleReported();
    void ringValue_data();
    void ringValue();
    void dragFromDiscNeverMovesKnob();
    void dragFromRingFollowsCursor();
    void movingStatusOnPaint();
    void pressSignalsInOrder();
    void fixedSize();
};

namespace {

QPoint press(SVColorArea &wheel, QPoint at)
{
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, at);
    return at;
}

} // namespace

void TestSVColorArea::pressKind_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("inDisc");

    // Distances are measured from (80,80), and the disc is strictly inside radius 60. For example,
    // (116,128) is 36 across and 48 down, exactly 60, and counts as outside, while (115,128) is
    // about 59.4 and counts as inside.
    QTest::newRow("centre") << QPoint(80, 80) << true;
    QTest::newRow("distance 59.4") << QPoint(115, 128) << true;
    QTest::newRow("distance exactly 60 (36, 48)") << QPoint(116, 128) << false;
    QTest::newRow("distance exactly 60 straight right") << QPoint(140, 80) << false;
    QTest::newRow("distance 59 straight left") << QPoint(21, 80) << true;
    QTest::newRow("corner") << QPoint(1, 1) << false;
}

void TestSVColorArea::pressKind()
{
    QFETCH(QPoint, at);
    QFETCH(bool, inDisc);

    SVColorArea wheel;
    FakeScreenPixelReader reader;
    reader.setPixel(qRgb(1, 2, 3));
    wheel.setPixelReader(&reader);
    QSignalSpy samples(&wheel, &SVColorArea::sigGetRGB);

    press(wheel, at);
    QCOMPARE(wheel.pressInDisc(), inDisc);
    // A press reads at most one pixel, and only in the disc.
    QCOMPARE(reader.reads(), inDisc ? 1 : 0);
    QCOMPARE(samples.count(), inDisc ? 1 : 0);
}

void TestSVColorArea::sampleReported_data()
{
    QTest::addColumn<QRgb>("pixel");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("hex");

    QTest::newRow("leading zeros") << qRgb(10, 0, 255) << 10 << 0 << 255 << "#0A00FF";
    QTest::newRow("mixed") << qRgb(171, 205, 239) << 171 << 205 << 239 << "#ABCDEF";
    QTest::newRow("black") << qRgb(0, 0, 0) << 0 << 0 << 0 << "#000000";
    // A pixel the reader cannot read is reported as white.
    QTest::newRow("unreadable reads white") << ScreenPixelReader::unreadable << 255 << 255 << 255 << "#FFFFFF";
}

void TestSVColorArea::sampleReported()
{
    QFETCH(QRgb, pixel);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, hex);

    SVColorArea wheel;
    FakeScreenPixelReader reader;
    reader.setPixel(pixel);
    wheel.setPixelReader(&reader);
    QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
    QSignalSpy text(&wheel, &SVColorArea::sigGetHexRGB);

    // (70,90) is about 14 pixels from the centre, well inside the disc.
    press(wheel, QPoint(70, 90));
    QCOMPARE(rgb.count(), 1);
    QCOMPARE(rgb.at(0), QVariantList({r, g, b}));
    QCOMPARE(text.count(), 1);
    QCOMPARE(text.at(0).at(0).toString(), hex);
}

void TestSVColorArea::ringValue_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // The value grows counter-clockwise from the top: a quarter turn to the left gives 25, and
    // just right of the top wraps to near 100. The rows agree with angles measured about (79,79).
    // (29,129) is 50 left and 50 below that point, 135 degrees round, and 135/360 of 100 gives
    // 37.5.
    QTest::newRow("left") << QPoint(0, 79) << 25.0 << 25.0;
    QTest::newRow("bottom") << QPoint(79, 159) << 50.0 << 50.0;
    QTest::newRow("right") << QPoint(159, 79) << 75.0 << 75.0;
    QTest::newRow("just left of the top") << QPoint(78, 0) << 0.0 << 1.0;
    QTest::newRow("just right of the top") << QPoint(80, 0) << 99.0 << 100.0;
    QTest::newRow("ring, lower left") << QPoint(29, 129) << 37.5 << 37.5;
}

void TestSVColorArea::ringValue()
{
    QFETCH(QPoint, at);
    QFETCH(double, low);
    QFETCH(double, high);

    SVColorArea wheel;
    FakeScreenPixelReader reader;
    wheel.setPixelReader(&reader);
    press(wheel, at);
    QVERIFY2(wheel.ringValue() >= low && wheel.ringValue() <= high, qPrintable(QString::number(wheel.ringValue())));
    // Ring presses never sample the screen.
    QCOMPARE(reader.reads(), 0);
}

void TestSVColorArea::dragFromDiscNeverMovesKnob()
{
    SVColorArea wheel;
    FakeScreenPixelReader reader;
    wheel.setPixelReader(&reader);
    // Knob away from its start first, so that only a disc press can bring it back.
    press(wheel, QPoint(0, 79));
    QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(0, 79));
    QCOMPARE(wheel.ringValue(), 25.0);

    press(wheel, QPoint(80, 80));
    QCOMPARE(wheel.ringValue(), 0.0);
    // The moves go over the ring, past the disc edge and outside the widget with the button held.
    // None of them moves the knob, and none reads a pixel.
    for (const QPoint &p : {QPoint(79, 159), QPoint(140, 80), QPoint(159, 79), QPoint(300, 300)}) {
        QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&wheel, &move);
    }
    QCOMPARE(wheel.ringValue(), 0.0);
    QCOMPARE(reader.reads(), 1);
}

void TestSVColorArea::dragFromRingFollowsCursor()
{
    SVColorArea wheel;
    FakeScreenPixelReader reader;
    wheel.setPixelReader(&reader);
    press(wheel, QPoint(0, 79));
    QMouseEvent move(QEvent::MouseMove, QPoint(79, 159), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&wheel, &move);
    QCOMPARE(wheel.ringValue(), 50.0);
    // Outside the widget the knob still follows the direction of the cursor.
    QMouseEvent far(QEvent::MouseMove, QPoint(400, 79), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&wheel, &far);
    QCOMPARE(wheel.ringValue(), 75.0);
    // Ring drags sample nothing either.
    QCOMPARE(reader.reads(), 0);
}

void TestSVColorArea::movingStatusOnPaint()
{
    SVColorArea wheel;
    FakeScreenPixelReader reader;
    wheel.setPixelReader(&reader);
    QSignalSpy status(&wheel, &SVColorArea::sigMoveingStatus);

    wheel.grab();
    QCOMPARE(status.count(), 1);
    // Each paint emits the ring value and its angle in negative degrees, that value times 3.6: 25
    // gives -90 and 50 gives -180. takeLast keeps only the newest emission after each grab.
    QCOMPARE(status.takeFirst(), QVariantList({0, 0}));

    press(wheel, QPoint(0, 79));
    wheel.grab();
    QCOMPARE(status.takeLast(), QVariantList({25, -90}));

    press(wheel, QPoint(79, 159));
    wheel.grab();
    QCOMPARE(status.takeLast(), QVariantList({50, -180}));

    press(wheel, QPoint(80, 80));
    wheel.grab();
    QCOMPARE(status.takeLast(), QVariantList({0, 0}));
}

void TestSVColorArea::pressSignalsInOrder()
{
    SVColorArea wheel;
    FakeScreenPixelReader reader;
    reader.setPixel(qRgb(10, 0, 255));
    wheel.setPixelReader(&reader);
    QStringList order;
    connect(&wheel, &SVColorArea::sigMouseIsPress, this,
            [&](bool down) { order << QString("press %1").arg(down); });
    connect(&wheel, &SVColorArea::svChangedSignal, this,
            [&](int h, int s, int v) { order << QString("sv %1 %2 %3").arg(h).arg(s).arg(v); });
    connect(&wheel, &SVColorArea::sigGetRGB, this, [&](int, int, int) { order << "rgb"; });
    connect(&wheel, &SVColorArea::sigGetHexRGB, this, [&](const QString &t) { order << t; });

    // Setting the hue emits svChanged at once with saturation and value still 0.
    wheel.hueChangedSlot(7);
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(70, 100));
    QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(70, 100));
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(0, 79));
    QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(0, 79));

    // A disc press emits press-true, then the new hue, saturation and value, then the sampled
    // colour as RGB and hex, and press-false on release. A ring press emits only the press and
    // release signals.
    QCOMPARE(order, QStringList({"sv 7 0 0", "press 1", "sv 7 70 155", "rgb", "#0A00FF", "press 0",
                                 "press 1", "press 0"}));
}

void TestSVColorArea::fixedSize()
{
    SVColorArea wheel;
    wheel.resize(400, 300);
    // The size stays fixed at 160 by 160 whatever resize asks, which the coordinates in the other
    // tests rely on.
    QCOMPARE(wheel.size(), QSize(160, 160));
}

QTEST_MAIN(TestSVColorArea)
#include "tst_svcolorarea.moc"
