/*
 * Checks QtCustomShadowEffect three ways: its default distance, blur radius and colour, the
 * rectangle it reports for a given source, and the pixels of a scene it paints. TunedShadowEffect
 * writes the two reach members directly, so the data-driven bounds rows can try other distances
 * and radii. renderWith paints one red square carrying the effect into a transparent image. The
 * pixel checks then probe inside the square, just past its right and bottom edges, and well beyond
 * the effect's reach.
 */
#include "widgets/QtCustomShadowEffect.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QtTest>

// The effect's reach is fixed at construction; a subclass sets other values.
class TunedShadowEffect : public QtCustomShadowEffect
{
public:
    // Assigns after the base constructor has set the defaults, so these values replace 4 and 10.
    TunedShadowEffect(double distance, double blurRadius)
    {
        m_distance = distance;
        m_blurRadius = blurRadius;
    }
};

class TestShadowEffect : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void boundingRect_data();
    void boundingRect();
    void drawsShadowAroundSource();
    void noReachDrawsSourceOnly();

private:
    // A red 60 x 40 square at (70, 80) in a transparent 200 x 200 scene,
    // carrying the effect.
    static QImage renderWith(QGraphicsEffect *effect);
};

void TestShadowEffect::defaults()
{
    QtCustomShadowEffect effect;
    QCOMPARE(effect.distance(), 4.0);
    QCOMPARE(effect.blurRadius(), 10.0);
    QCOMPARE(effect.shadowColor(), QColor(0, 0, 0, 80));
}

void TestShadowEffect::boundingRect_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("blurRadius");
    QTest::addColumn<QRectF>("source");
    QTest::addColumn<QRectF>("bounds");

    // Each row expects the source grown by distance plus blurRadius on every side. Here 4 + 10 =
    // 14, so (0,0,100,50) becomes (-14,-14) with size 100+28 by 50+28.
    QTest::newRow("defaults grow by 14") << 4.0 << 10.0 << QRectF(0, 0, 100, 50) << QRectF(-14, -14, 128, 78);
    QTest::newRow("defaults, offset source") << 4.0 << 10.0 << QRectF(20, 30, 10, 10) << QRectF(6, 16, 38, 38);
    // 1.5 + 2 = 3.5 of growth a side, so the 10 x 10 source becomes 17 x 17 at (-3.5,-3.5).
    QTest::newRow("fractional reach") << 1.5 << 2.0 << QRectF(0, 0, 10, 10) << QRectF(-3.5, -3.5, 17, 17);
    QTest::newRow("no reach") << 0.0 << 0.0 << QRectF(5, 5, 10, 10) << QRectF(5, 5, 10, 10);
    // A sum of -8 + 3 = -5 is below zero, and the expected rect is the source unchanged rather
    // than smaller.
    QTest::newRow("negative reach never shrinks") << -8.0 << 3.0 << QRectF(5, 5, 10, 10) << QRectF(5, 5, 10, 10);
}

void TestShadowEffect::boundingRect()
{
    QFETCH(double, distance);
    QFETCH(double, blurRadius);
    QFETCH(QRectF, source);
    QFETCH(QRectF, bounds);

    TunedShadowEffect effect(distance, blurRadius);
    QCOMPARE(effect.boundingRectFor(source), bounds);
}

QImage TestShadowEffect::renderWith(QGraphicsEffect *effect)
{
    QGraphicsScene scene(0, 0, 200, 200);
    auto *square = scene.addRect(70, 80, 60, 40, Qt::NoPen, Qt::red);
    // The item takes ownership of the effect, which is why callers pass a freshly allocated one.
    square->setGraphicsEffect(effect);

    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Source and target rects are equal, so each scene unit lands on exactly one image pixel.
    scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    painter.end();
    return image;
}

void TestShadowEffect::drawsShadowAroundSource()
{
    const QImage image = renderWith(new QtCustomShadowEffect);

    // The source itself, unchanged.
    QCOMPARE(image.pixelColor(100, 100), QColor(Qt::red));
    // The square covers x 70..129 and y 80..119, so these two probes are its first and last
    // pixels.
    QCOMPARE(image.pixelColor(70, 80), QColor(Qt::red));
    QCOMPARE(image.pixelColor(129, 119), QColor(Qt::red));

    // Just past the right and bottom edges: translucent black, never more
    // than the shadow colour's alpha.
    for (const QPoint &p : {QPoint(132, 100), QPoint(100, 122), QPoint(132, 122)}) {
        const QColor c = image.pixelColor(p);
        // The upper bound of 80 is the default shadow colour's alpha, checked in defaults.
        QVERIFY2(c.alpha() > 0 && c.alpha() <= 80, qPrintable(QString::number(c.alpha())));
        QCOMPARE(c.red(), 0);
        QCOMPARE(c.green(), 0);
        QCOMPARE(c.blue(), 0);
    }
    // Beyond the effect's reach nothing is drawn.
    QCOMPARE(image.pixelColor(70 + 60 + 20, 100).alpha(), 0);
    // 120 + 20 = 140 lies past the 14-unit reach measured from the square's bottom edge, as the x
    // probe above does for the right edge.
    QCOMPARE(image.pixelColor(100, 80 + 40 + 20).alpha(), 0);
    QCOMPARE(image.pixelColor(5, 5).alpha(), 0);
}

void TestShadowEffect::noReachDrawsSourceOnly()
{
    // -10 + 10 gives zero reach, so any non-transparent pixel outside the square fails.
    const QImage image = renderWith(new TunedShadowEffect(-10.0, 10.0));
    QCOMPARE(image.pixelColor(100, 100), QColor(Qt::red));
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // QRect(70,80,60,40) contains exactly the square's pixels, x 70..129 and y 80..119.
            const bool inSource = QRect(70, 80, 60, 40).contains(x, y);
            if (!inSource && image.pixelColor(x, y).alpha() != 0)
                QFAIL(qPrintable(QString("shadow pixel at %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestShadowEffect)
#include "tst_shadoweffect.moc"
