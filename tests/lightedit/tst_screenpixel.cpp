/*
 * Checks against a live screen that ScreenPixelReader returns the colour of the window under the
 * cursor, and that SVColorArea reports the on-screen pixel over its disc rather than its own
 * drawing. Each test puts a frameless, stay-on-top ColourWindow at fixed screen coordinates and
 * waits for it to show. It then moves the real cursor into that window and reads.
 */
#include "platform/ScreenPixelReader.h"
#include "ui/mainwidget/devicePage/lightEdit/SVColorArea.h"

#include <QSignalSpy>
#include <QtTest>

// Needs a real X server: the pixel is read back from the screen.
class TestScreenPixel : public QObject
{
    Q_OBJECT
private slots:
    void readsWindowUnderCursor_data();
    void readsWindowUnderCursor();
    void wheelPressReportsWhatIsShownOverIt();
};

namespace {

// A plain window of one colour, placed at a known spot of the screen.
class ColourWindow : public QWidget
{
public:
    ColourWindow(const QColor &colour, const QRect &geometry)
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, colour);
        setPalette(p);
        setGeometry(geometry);
    }
};

// Returns false when the window is not exposed within 5 seconds, so the caller's QVERIFY fails at
// once instead of reading a stale screen. The further 200 ms lets painting finish before pixels
// are read.
bool showAndSettle(QWidget &w)
{
    w.show();
    if (!QTest::qWaitForWindowExposed(&w, 5000))
        return false;
    QTest::qWait(200);
    return true;
}

} // namespace

void TestScreenPixel::readsWindowUnderCursor_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("low components") << QColor(10, 0, 255);
    QTest::newRow("grey") << QColor(128, 128, 128);
    QTest::newRow("odd mix") << QColor(201, 17, 99);
}

void TestScreenPixel::readsWindowUnderCursor()
{
    QFETCH(QColor, colour);
    ColourWindow window(colour, QRect(300, 200, 80, 60));
    QVERIFY(showAndSettle(window));
    QCursor::setPos(330, 230);
    ScreenPixelReader reader;
    // The comparison is retried for up to 5 seconds, because the fill may reach the screen after
    // the window reports exposure.
    QTRY_COMPARE_WITH_TIMEOUT(QColor(reader.pixelUnderCursor()), colour, 5000);
}

void TestScreenPixel::wheelPressReportsWhatIsShownOverIt()
{
    QWidget holder;
    holder.setWindowFlags(Qt::FramelessWindowHint);
    holder.setGeometry(100, 100, 160, 160);
    auto *wheel = new SVColorArea(&holder);
    QVERIFY(showAndSettle(holder));
    // Something drawn over the disc: the wheel reports it, not its own hue.
    ColourWindow cover(QColor(12, 34, 56), QRect(170, 170, 20, 20));
    QVERIFY(showAndSettle(cover));
    // With the holder at (100,100) and the wheel at its origin, screen point (180,180) is wheel
    // point (80,80), the disc centre, and it lies inside the cover window spanning 170 to 190.
    QCursor::setPos(180, 180);
    QTest::qWait(100);

    QSignalSpy rgb(wheel, &SVColorArea::sigGetRGB);
    QSignalSpy hex(wheel, &SVColorArea::sigGetHexRGB);
    wheel->print2();
    QCOMPARE(rgb.count(), 1);
    QCOMPARE(rgb.at(0), QVariantList({12, 34, 56}));
    // The hex text is upper case with two digits per component: 12, 34 and 56 become 0C, 22 and
    // 38.
    QCOMPARE(hex.at(0).at(0).toString(), QString("#0C2238"));
}

QTEST_MAIN(TestScreenPixel)
#include "tst_screenpixel.moc"
