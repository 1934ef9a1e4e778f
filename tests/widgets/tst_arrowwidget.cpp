/*
 * Tests for a pop-up bubble with an arrow on its top or bottom edge. The static helpers boxRect
 * and arrowPolygon give the geometry; painting, margins and pixel checks confirm that widgets draw
 * and lay out to that geometry. The pop-up takes its fill colour from the theme loaded in
 * DDataManager when it is built, so tests load a theme before construction and go back to theme 0
 * afterwards. A CompositingCheck instance is installed around show() because the pop-up asks it at
 * each showing whether to draw opaque and masked or translucent with a shadow.
 */
#include "config/DDataManager.h"
#include "platform/FakeCompositingCheck.h"
#include "widgets/ArrowWidget.h"
#include "widgets/popupLookRows.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QtTest>

// QTest::addColumn and QFETCH need QMargins registered as a metatype for the contentMargins rows.
Q_DECLARE_METATYPE(QMargins)

class TestArrowWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void shape_data();
    void shape();
    void painting_data();
    void painting();
    void contentMargins_data();
    void contentMargins();
    void windowSetup();
    void hidesWhenAnotherWindowTakesActivation();
    void staysOpenWhenClickedInside();
    void escapeHides();
    void colourFromThemeAtConstruction();
    void opaqueWithoutCompositing_data();
    void opaqueWithoutCompositing();
    void compositingAskedAtEveryShowing();
    void offscreenScreenComposes();
    void placedBesideItsControl_data();
    void placedBesideItsControl();

private:
    // Draws the pop-up into a transparent image, with the pop-up's graphics effect left disabled
    // afterwards.
    static QImage render(ArrowWidget &popup);
};

void TestArrowWidget::initTestCase()
{
    // Theme 0 gives the fill (50, 50, 50, 255) that the painting and margin tests expect.
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->loadThemeConfig(0);
}

QImage TestArrowWidget::render(ArrowWidget &popup)
{
    // The shadow would blur the edges under test; the bubble alone is drawn.
    popup.graphicsEffect()->setEnabled(false);
    QImage image(popup.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Without the DrawWindowBackground flag, only what the pop-up paints and its children reach
    // the image, so pixels it leaves alone keep alpha 0.
    popup.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void TestArrowWidget::shape_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("arrowPos");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPolygon>("arrow");

    // Arrow up, 200 x 120: the box is inset 15 on the sides and bottom and 25 on top, giving x
    // 15..184 and y 25..104. The arrow's base runs from arrowPos 93 to 93 + 15 = 108 on the box's
    // top edge, and its tip is at 93 + 7 = 100, y 15.
    QTest::newRow("up, profile entry menu") << 0 << QSize(200, 120) << 93 << QRect(QPoint(15, 25), QPoint(184, 104))
                                            << QPolygon({QPoint(93, 25), QPoint(100, 15), QPoint(108, 25)});
    // Arrow down: the box is inset 15 on all sides, y 15..104. The arrow's base sits one row below
    // it at y 105, and its tip is at the window's bottom edge, y 120.
    QTest::newRow("down, same size") << 1 << QSize(200, 120) << 93 << QRect(QPoint(15, 15), QPoint(184, 104))
                                     << QPolygon({QPoint(93, 105), QPoint(100, 120), QPoint(108, 105)});
    QTest::newRow("down, swatch delete") << 1 << QSize(60, 60) << 23 << QRect(15, 15, 30, 30)
                                         << QPolygon({QPoint(23, 45), QPoint(30, 60), QPoint(38, 45)});
    QTest::newRow("up, explanation panel") << 0 << QSize(460, 510) << 403 << QRect(15, 25, 430, 470)
                                           << QPolygon({QPoint(403, 25), QPoint(410, 15), QPoint(418, 25)});
    QTest::newRow("up, more operations") << 0 << QSize(240, 220) << 113 << QRect(15, 25, 210, 180)
                                         << QPolygon({QPoint(113, 25), QPoint(120, 15), QPoint(128, 25)});
    QTest::newRow("down, key tip") << 1 << QSize(200, 90) << 90 << QRect(15, 15, 170, 60)
                                   << QPolygon({QPoint(90, 75), QPoint(97, 90), QPoint(105, 75)});
    QTest::newRow("down, default position") << 1 << QSize(210, 90) << 50 << QRect(15, 15, 180, 60)
                                            << QPolygon({QPoint(50, 75), QPoint(57, 90), QPoint(65, 75)});
    // Any direction other than 0 or 1, including 2 here and -1 below, gives the even 15-pixel
    // inset and an empty polygon.
    QTest::newRow("other direction has no arrow") << 2 << QSize(200, 120) << 93 << QRect(15, 15, 170, 90) << QPolygon();
    QTest::newRow("negative direction has no arrow") << -1 << QSize(100, 100) << 93 << QRect(15, 15, 70, 70) << QPolygon();
}

void TestArrowWidget::shape()
{
    QFETCH(int, direction);
    QFETCH(QSize, size);
    QFETCH(int, arrowPos);
    QFETCH(QRect, box);
    QFETCH(QPolygon, arrow);

    // Only the static helpers are checked here, so no widget is built.
    QCOMPARE(ArrowWidget::boxRect(direction, size.width(), size.height()), box);
    QCOMPARE(ArrowWidget::arrowPolygon(direction, size.width(), size.height(), arrowPos), arrow);
}

void TestArrowWidget::painting_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("arrowPos");
    QTest::addColumn<QPoint>("insideArrow");
    QTest::addColumn<QPoint>("besideArrow");

    // A 200 x 120 popup: box interior, the band around it and the arrow.
    QTest::newRow("up") << 0 << 93 << QPoint(100, 19) << QPoint(85, 19);
    // The inside point is at the arrow's tip column (93 + 7 = 100), a few rows into the arrow. The
    // beside point is level with it but left of the arrow's base, in the transparent band.
    QTest::newRow("down") << 1 << 93 << QPoint(100, 114) << QPoint(85, 114);
    // Moving the arrow to 30 puts its tip column at 37, and the old tip column 100 becomes clear.
    QTest::newRow("up, arrow moved") << 0 << 30 << QPoint(37, 19) << QPoint(100, 19);
    // With no arrow the box starts at 15, 15, so (20, 20) is body and (100, 10) is in the empty
    // top band.
    QTest::newRow("no arrow") << 5 << 93 << QPoint(20, 20) << QPoint(100, 10);
}

void TestArrowWidget::painting()
{
    QFETCH(int, direction);
    QFETCH(int, arrowPos);
    QFETCH(QPoint, insideArrow);
    QFETCH(QPoint, besideArrow);

    ArrowWidget popup(direction);
    popup.setFixedSize(200, 120);
    popup.setArrowPos(arrowPos);
    const QImage image = render(popup);

    // Theme 0's colour, in place since initTestCase.
    const QColor fill(50, 50, 50, 255);
    QCOMPARE(image.pixelColor(100, 60), fill);
    QCOMPARE(image.pixelColor(insideArrow), fill);
    QCOMPARE(image.pixelColor(besideArrow).alpha(), 0);
    // The shadow band stays clear on every side.
    QCOMPARE(image.pixelColor(7, 60).alpha(), 0);
    QCOMPARE(image.pixelColor(192, 60).alpha(), 0);
    // The band is checked on the side away from the arrow: y 7 above a downward arrow, y 112 below
    // an upward one.
    QCOMPARE(image.pixelColor(100, direction == 1 ? 7 : 112).alpha(), 0);
}

void TestArrowWidget::contentMargins_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QMargins>("margins");

    // The layout margins equal the box's insets, so content never overlaps the arrow.
    QTest::newRow("arrow on top") << 0 << QMargins(15, 25, 15, 15);
    QTest::newRow("arrow at bottom") << 1 << QMargins(15, 15, 15, 15);
    QTest::newRow("no arrow") << 3 << QMargins(15, 15, 15, 15);
}

void TestArrowWidget::contentMargins()
{
    QFETCH(int, direction);
    QFETCH(QMargins, margins);

    ArrowWidget popup(direction);
    popup.setFixedSize(200, 150);
    auto *content = new QLabel("tip");
    popup.setContentWidget(content);

    auto *layout = qobject_cast<QHBoxLayout *>(popup.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), margins);
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), content);
    QCOMPARE(content->parentWidget(), &popup);

    popup.show();
    // Width 200 - 15 - 15 = 170. For the arrow on top, height 150 - 25 - 15 = 110.
    QCOMPARE(content->geometry(), QRect(margins.left(), margins.top(), 170, 150 - margins.top() - margins.bottom()));
}

void TestArrowWidget::windowSetup()
{
    QWidget owner;
    ArrowWidget popup(0, &owner);
    // Defaults when no arrow position is set.
    QCOMPARE(popup.getArrowPos(), 50);
    QCOMPARE(popup.getArrowDirection(), 0);
    QVERIFY(popup.isWindow());
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(popup.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup.windowFlags() & Qt::WindowStaysOnTopHint);
    // The tolerance of one 255th lets the check pass if the opacity comes back rounded to an 8-bit
    // step.
    QVERIFY(qAbs(popup.windowOpacity() - 0.9) <= 1.0 / 255);

    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(popup.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->offset(), QPointF(0, 0));
    QCOMPARE(shadow->color(), QColor(Qt::gray));
    QCOMPARE(shadow->blurRadius(), 15.0);

    popup.setFixedSize(200, 120);
    QCOMPARE(popup.minimumSize(), QSize(200, 120));
    QCOMPARE(popup.maximumSize(), QSize(200, 120));
    popup.setArrowPos(93);
    QCOMPARE(popup.getArrowPos(), 93);
}

void TestArrowWidget::hidesWhenAnotherWindowTakesActivation()
{
    QWidget other;
    // Owned by other, which deletes it at the end; the QPointer shows whether it was deleted
    // early.
    QPointer<ArrowWidget> popup = new ArrowWidget(0, &other);
    popup->setFixedSize(200, 120);
    popup->show();
    popup->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), popup.data());

    other.show();
    other.activateWindow();
    // Polled, because deactivation arrives through the event loop.
    QTRY_VERIFY(!popup->isVisible());
    // Hidden, not deleted: the owner still holds it.
    QVERIFY(popup);
}

void TestArrowWidget::staysOpenWhenClickedInside()
{
    ArrowWidget popup(1);
    popup.setFixedSize(200, 120);
    auto *content = new QLabel("tip");
    popup.setContentWidget(content);
    popup.show();
    popup.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &popup);

    QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(100, 60));
    QTest::mouseClick(content, Qt::LeftButton);
    // Lets any handling queued by the clicks run before visibility is checked.
    QCoreApplication::processEvents();
    QVERIFY(popup.isVisible());
}

void TestArrowWidget::escapeHides()
{
    ArrowWidget popup(0);
    popup.setFixedSize(200, 120);
    popup.show();
    popup.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &popup);
    QTest::keyClick(&popup, Qt::Key_Escape);
    // Checked at once, without polling: Escape must hide the pop-up during the key event itself.
    QVERIFY(!popup.isVisible());
}

void TestArrowWidget::colourFromThemeAtConstruction()
{
    DDataManager *dm = DDataManager::getInstance();
    dm->loadThemeConfig(0);
    ArrowWidget black(0);
    QCOMPARE(black.getBgColor(), QColor(50, 50, 50, 255));

    // Theme 2's fill is (20, 45, 100, 255).
    dm->loadThemeConfig(2);
    ArrowWidget blue(1);
    QCOMPARE(blue.getBgColor(), QColor(20, 45, 100, 255));
    // An existing popup keeps the colour it was built with.
    QCOMPARE(black.getBgColor(), QColor(50, 50, 50, 255));
    black.setFixedSize(100, 100);
    // In a 100 x 100 upward pop-up the box spans x 15..84 and y 25..84, so (50, 60) is body.
    QCOMPARE(render(black).pixelColor(50, 60), QColor(50, 50, 50, 255));

    // Restores theme 0 for the test functions that follow.
    dm->loadThemeConfig(0);
}

void TestArrowWidget::opaqueWithoutCompositing_data()
{
    addPopupLookRows();
}

// With no compositing manager the screen shows a window's transparent pixels
// black: the bubble is then opaque up to its rounded corners and the window
// is cut to its shape, so every pixel the screen shows is the theme's.
void TestArrowWidget::opaqueWithoutCompositing()
{
    QFETCH(int, theme);
    QFETCH(int, direction);
    // Reports no compositing manager, so show() makes the pop-up opaque and masked.
    FakeCompositingCheck none(false);
    CompositingCheck::setInstance(&none);
    DDataManager::getInstance()->loadThemeConfig(theme);
    ArrowWidget popup(direction);
    // The pop-up has already taken its colour, so theme 0 is restored at once, before any check
    // can return early.
    DDataManager::getInstance()->loadThemeConfig(0);
    popup.setFixedSize(200, 120);
    popup.setArrowPos(93);
    popup.show();
    // Removed right after show(), while none still exists, so no failed check can leave a
    // destroyed object installed.
    CompositingCheck::setInstance(nullptr);

    QVERIFY(popup.drawsOpaque());
    QVERIFY(!popup.graphicsEffect()->isEnabled());
    const QColor fill = popup.getBgColor();
    QVERIFY(fill != QColor(Qt::black));
    const QRegion shown = popup.mask();
    const QImage image = popup.grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (shown.contains(QPoint(x, y)))
                QVERIFY2(image.pixelColor(x, y) == fill, qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
    }
    // The body is kept into its rounded corners, the band around it cut away.
    const QRect box = ArrowWidget::boxRect(direction, 200, 120);
    // Points two pixels inside each of the box's corners fall inside the rounded outline and must
    // stay in the mask.
    for (const QPoint &inCorner : {box.topLeft() + QPoint(2, 2), box.topRight() + QPoint(-2, 2),
                                   box.bottomLeft() + QPoint(2, -2), box.bottomRight() + QPoint(-2, -2)})
        QVERIFY2(shown.contains(inCorner), qPrintable(QString("corner %1,%2").arg(inCorner.x()).arg(inCorner.y())));
    // Just outside the box's top-left corner, and the side bands at x 7 and x 192, are cut away.
    QVERIFY(!shown.contains(box.topLeft() - QPoint(1, 1)));
    QVERIFY(!shown.contains(QPoint(7, 60)));
    QVERIFY(!shown.contains(QPoint(192, 60)));
    // The arrow is part of the shape.
    QVERIFY(shown.contains(direction == 0 ? QPoint(100, 19) : QPoint(100, 112)));
}

// Compositing can be turned on and off while the program runs: each showing
// looks again, also of a pop-up shown before.
void TestArrowWidget::compositingAskedAtEveryShowing()
{
    FakeCompositingCheck check(false);
    CompositingCheck::setInstance(&check);
    ArrowWidget popup(0);
    popup.setFixedSize(200, 120);
    popup.show();
    // One query per show() call.
    QCOMPARE(check.asked(), 1);
    QVERIFY(popup.drawsOpaque());
    QVERIFY(!popup.mask().isEmpty());

    popup.hide();
    check.setRunning(true);
    popup.show();
    QCOMPARE(check.asked(), 2);
    QVERIFY(!popup.drawsOpaque());
    QVERIFY(popup.mask().isEmpty());
    QVERIFY(popup.graphicsEffect()->isEnabled());
    // Rounded: the box's corner pixel is left to the compositing manager.
    QImage translucent = render(popup);
    // The upward box's top-left corner pixel (15, 25) is antialiased by the rounding, so it is
    // less than fully opaque.
    QVERIFY(translucent.pixelColor(15, 25).alpha() < 255);

    popup.hide();
    check.setRunning(false);
    popup.show();
    QVERIFY(popup.drawsOpaque());
    QVERIFY(!popup.graphicsEffect()->isEnabled());
    CompositingCheck::setInstance(nullptr);
}

// Offscreen the window images are blended onto the screen image, as a
// compositing manager does: the pop-ups keep their translucent look.
void TestArrowWidget::offscreenScreenComposes()
{
    // The result relies on the offscreen platform, so the test fails plainly on any other
    // platform.
    QCOMPARE(QGuiApplication::platformName(), QString("offscreen"));
    ArrowWidget popup(1);
    popup.setFixedSize(200, 120);
    // The installed check reports compositing both before the pop-up has a window (nullptr) and
    // for its window once shown.
    QVERIFY(CompositingCheck::instance()->isRunning(nullptr));
    popup.show();
    QVERIFY(CompositingCheck::instance()->isRunning(popup.windowHandle()));
    QVERIFY(!popup.drawsOpaque());
    QVERIFY(popup.mask().isEmpty());
}

void TestArrowWidget::placedBesideItsControl_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<Qt::LayoutDirection>("layout");
    QTest::addColumn<QPoint>("buttonAt"); // on the offscreen screen of 800 x 600
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("drawnArrowPos");
    QTest::addColumn<int>("drawnDirection");

    // The explanation panel's shape: 460 x 510, arrow at 403, under a 30 x 30
    // button; the button's place is given as laid out left to right.
    QTest::newRow("below, left to right") << 0 << Qt::LeftToRight << QPoint(500, 20) << QRect(105, 50, 460, 510) << 403
                                          << 0;
    // The button is mirrored to x 800 - 500 - 30 = 270, so its offset point is 285. The arrow is
    // mirrored too: 460 - 410 = 50, so the tip is at 50 and drawnArrowPos is 43. The pop-up's x is
    // 285 - 50 = 235, while getArrowPos still reports 403.
    QTest::newRow("below, right to left") << 0 << Qt::RightToLeft << QPoint(500, 20) << QRect(235, 50, 460, 510) << 43
                                          << 0;
    // The mirrored button is at x 10. Placing by the tip would give x 25 - 50 = -25, so the pop-up
    // is held at x 0 and the arrow moves to 21, putting its tip at 28, inside the button's 10..39.
    QTest::newRow("right to left at the left edge") << 0 << Qt::RightToLeft << QPoint(760, 20) << QRect(0, 50, 460, 510)
                                                    << 21 << 0;
    // Below the button, at 590, there is no room for 510 rows, so the pop-up goes above it: y 560
    // - 510 = 50, with the arrow turned down.
    QTest::newRow("at the bottom, flipped") << 0 << Qt::LeftToRight << QPoint(500, 560) << QRect(105, 50, 460, 510)
                                            << 403 << 1;
    // Above a button at y 0 there is no room, so the pop-up goes below it: y 0 + 30 = 30, with the
    // arrow turned up.
    QTest::newRow("arrow down, flipped at the top") << 1 << Qt::RightToLeft << QPoint(500, 0) << QRect(235, 30, 460, 510)
                                                    << 43 << 0;
}

void TestArrowWidget::placedBesideItsControl()
{
    QFETCH(int, direction);
    QFETCH(Qt::LayoutDirection, layout);
    QFETCH(QPoint, buttonAt);
    QFETCH(QRect, geometry);
    QFETCH(int, drawnArrowPos);
    QFETCH(int, drawnDirection);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setLayoutDirection(layout);
    window.setGeometry(0, 0, 800, 600);
    auto *button = new QWidget(&window);
    button->setGeometry(QStyle::visualRect(layout, window.rect(), QRect(buttonAt, QSize(30, 30))));
    window.show();
    auto *content = new QLabel("content");
    ArrowWidget popup(direction);
    popup.setFixedSize(460, 510);
    popup.setArrowPos(403);
    popup.setContentWidget(content);
    // For the left-to-right case, 15 is added to the button's left edge: 500 + 15 = 515, which is
    // the tip's x. The pop-up's x is then 515 - (403 + 7) = 105. The y offset, 30 for an arrow on
    // top, puts the pop-up's top at the button's bottom edge: 20 + 30 = 50.
    popup.placeBeside(button, QPoint(15, direction == 0 ? 30 : 0));
    popup.show();

    QCOMPARE(popup.geometry(), geometry);
    QCOMPARE(popup.getArrowPos(), 403);
    QCOMPARE(popup.drawnArrowPos(), drawnArrowPos);
    QCOMPARE(popup.getArrowDirection(), drawnDirection);
    // The content keeps clear of the arrow on whichever side it went.
    QCOMPARE(qobject_cast<QHBoxLayout *>(popup.layout())->contentsMargins(),
             drawnDirection == 0 ? QMargins(15, 25, 15, 15) : QMargins(15, 15, 15, 15));
    // The arrow's tip points into the button.
    const QPoint tip = popup.mapToGlobal(QPoint(drawnArrowPos + 7, drawnDirection == 0 ? 15 : 509));
    const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    QVERIFY(tip.x() >= buttonRect.left() && tip.x() <= buttonRect.right());
}

QTEST_MAIN(TestArrowWidget)
#include "tst_arrowwidget.moc"
