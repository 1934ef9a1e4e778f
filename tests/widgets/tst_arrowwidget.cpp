#include "config/DDataManager.h"
#include "widgets/ArrowWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QtTest>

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

private:
    static QImage render(ArrowWidget &popup);
};

void TestArrowWidget::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->loadThemeConfig(0);
}

QImage TestArrowWidget::render(ArrowWidget &popup)
{
    // The shadow would blur the edges under test; the bubble alone is drawn.
    popup.graphicsEffect()->setEnabled(false);
    QImage image(popup.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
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

    QTest::newRow("up, profile entry menu") << 0 << QSize(200, 120) << 93 << QRect(QPoint(15, 25), QPoint(184, 104))
                                            << QPolygon({QPoint(93, 25), QPoint(100, 15), QPoint(108, 25)});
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
    QTest::newRow("down") << 1 << 93 << QPoint(100, 114) << QPoint(85, 114);
    QTest::newRow("up, arrow moved") << 0 << 30 << QPoint(37, 19) << QPoint(100, 19);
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

    const QColor fill(50, 50, 50, 255);
    QCOMPARE(image.pixelColor(100, 60), fill);
    QCOMPARE(image.pixelColor(insideArrow), fill);
    QCOMPARE(image.pixelColor(besideArrow).alpha(), 0);
    // The shadow band stays clear on every side.
    QCOMPARE(image.pixelColor(7, 60).alpha(), 0);
    QCOMPARE(image.pixelColor(192, 60).alpha(), 0);
    QCOMPARE(image.pixelColor(100, direction == 1 ? 7 : 112).alpha(), 0);
}

void TestArrowWidget::contentMargins_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QMargins>("margins");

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
    QCOMPARE(content->geometry(), QRect(margins.left(), margins.top(), 170, 150 - margins.top() - margins.bottom()));
}

void TestArrowWidget::windowSetup()
{
    QWidget owner;
    ArrowWidget popup(0, &owner);
    QCOMPARE(popup.getArrowPos(), 50);
    QCOMPARE(popup.getArrowDirection(), 0);
    QVERIFY(popup.isWindow());
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(popup.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup.windowFlags() & Qt::WindowStaysOnTopHint);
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
    QPointer<ArrowWidget> popup = new ArrowWidget(0, &other);
    popup->setFixedSize(200, 120);
    popup->show();
    popup->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), popup.data());

    other.show();
    other.activateWindow();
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
    QVERIFY(!popup.isVisible());
}

void TestArrowWidget::colourFromThemeAtConstruction()
{
    DDataManager *dm = DDataManager::getInstance();
    dm->loadThemeConfig(0);
    ArrowWidget black(0);
    QCOMPARE(black.getBgColor(), QColor(50, 50, 50, 255));

    dm->loadThemeConfig(2);
    ArrowWidget blue(1);
    QCOMPARE(blue.getBgColor(), QColor(0, 128, 255, 255));
    // An existing popup keeps the colour it was built with.
    QCOMPARE(black.getBgColor(), QColor(50, 50, 50, 255));
    black.setFixedSize(100, 100);
    QCOMPARE(render(black).pixelColor(50, 60), QColor(50, 50, 50, 255));

    dm->loadThemeConfig(0);
}

QTEST_MAIN(TestArrowWidget)
#include "tst_arrowwidget.moc"
