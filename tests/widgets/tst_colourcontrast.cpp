#include "widgets/ColourContrast.h"

#include <QtTest>

// The contrast the program reckons for colours it chooses between (the
// ink on a lit key, the selection of Qt's dialogs) against the ratios the
// accessibility guidelines publish for well-known pairs.
class TestColourContrast : public QObject
{
    Q_OBJECT
private slots:
    void knownRatios_data();
    void knownRatios();
};

void TestColourContrast::knownRatios_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio"); // as published, to two places
    const QColor white(Qt::white);
    QTest::newRow("black on white") << QColor(Qt::black) << white << 21.0;
    QTest::newRow("white on black, either way round") << white << QColor(Qt::black) << 21.0;
    QTest::newRow("one colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
    QTest::newRow("#777777 on white, just short of 4.5") << QColor(0x77, 0x77, 0x77) << white << 4.48;
    QTest::newRow("#767676 on white, the lightest grey past 4.5") << QColor(0x76, 0x76, 0x76) << white << 4.54;
    QTest::newRow("#595959 on white") << QColor(0x59, 0x59, 0x59) << white << 7.0;
    QTest::newRow("red on white") << QColor(Qt::red) << white << 4.0;
    QTest::newRow("green on white") << QColor(0, 255, 0) << white << 1.37;
    QTest::newRow("blue on white") << QColor(Qt::blue) << white << 8.59;
}

void TestColourContrast::knownRatios()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QCOMPARE(qRound(ColourContrast::ratio(a.rgb(), b.rgb()) * 100), qRound(ratio * 100));
    QCOMPARE(qRound(ColourContrast::ratio(b.rgb(), a.rgb()) * 100), qRound(ratio * 100));
}

QTEST_MAIN(TestColourContrast)
#include "tst_colourcontrast.moc"
