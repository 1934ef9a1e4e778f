#include "widgets/PopupPlacement.h"

#include <QtTest>

// Where a pop-up opens beside its control, on a 1920 x 1080 screen whose top
// 40 pixels a panel takes. The shapes are those of the program's pop-ups:
// the 460 x 510 explanation panel below a 30 x 30 "?" button, its tip 410
// from its left end; a 200 x 90 key tip above a 40 x 40 key; a 200 x 150
// menu overlapping its button's bottom by 26 pixels.
class TestPopupPlacement : public QObject
{
    Q_OBJECT
private slots:
    void place_data();
    void place();
    void mirroredAboutTheControl_data();
    void mirroredAboutTheControl();
};

namespace {

const QRect kAvailable(0, 40, 1920, 1040);

PopupPlacement::Request request(const QSize &size, const QRect &control, const QPoint &meet, int tipX, bool below,
                                Qt::LayoutDirection direction)
{
    PopupPlacement::Request r;
    r.size = size;
    r.anchor = control;
    r.meet = meet;
    r.tipX = tipX;
    r.below = below;
    r.tipMargin = 28;
    r.direction = direction;
    r.available = kAvailable;
    return r;
}

PopupPlacement::Request explanationAt(const QPoint &button, Qt::LayoutDirection direction)
{
    return request(QSize(460, 510), QRect(button, QSize(30, 30)), QPoint(15, 30), 410, true, direction);
}

PopupPlacement::Request keyTipAt(const QPoint &key, Qt::LayoutDirection direction)
{
    return request(QSize(200, 90), QRect(key, QSize(40, 40)), QPoint(20, 0), 97, false, direction);
}

PopupPlacement::Request menuAt(const QPoint &button, Qt::LayoutDirection direction)
{
    return request(QSize(200, 150), QRect(button, QSize(30, 30)), QPoint(15, 4), 100, true, direction);
}

} // namespace

Q_DECLARE_METATYPE(PopupPlacement::Request)

void TestPopupPlacement::place_data()
{
    QTest::addColumn<PopupPlacement::Request>("request");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("tipX");
    QTest::addColumn<bool>("below");

    const auto ltr = Qt::LeftToRight;
    const auto rtl = Qt::RightToLeft;
    QTest::newRow("explanation, room everywhere") << explanationAt({1000, 100}, ltr) << QRect(605, 130, 460, 510) << 410 << true;
    QTest::newRow("explanation mirrored") << explanationAt({1000, 100}, rtl) << QRect(965, 130, 460, 510) << 50 << true;
    // The fault users met: right to left the "?" sits at the window's left,
    // near the screen's left edge.
    QTest::newRow("explanation mirrored at the left edge") << explanationAt({20, 100}, rtl) << QRect(0, 130, 460, 510) << 35 << true;
    QTest::newRow("explanation at the left edge") << explanationAt({100, 100}, ltr) << QRect(0, 130, 460, 510) << 115 << true;
    QTest::newRow("explanation at the right edge") << explanationAt({1860, 100}, ltr) << QRect(1460, 130, 460, 510) << 415 << true;
    // Pushed in so far that the tip would leave the box's straight edge: it
    // stops at the end of it.
    QTest::newRow("explanation mirrored at the right edge") << explanationAt({1885, 100}, rtl) << QRect(1460, 130, 460, 510) << 432 << true;
    QTest::newRow("explanation, no room below") << explanationAt({1000, 700}, ltr) << QRect(605, 190, 460, 510) << 410 << false;
    // Too tall for either side: the roomier one, pushed back onto the screen.
    QTest::newRow("explanation, room nowhere") << explanationAt({1000, 545}, rtl) << QRect(965, 570, 460, 510) << 50 << true;
    QTest::newRow("key tip") << keyTipAt({600, 500}, ltr) << QRect(523, 410, 200, 90) << 97 << false;
    QTest::newRow("key tip mirrored") << keyTipAt({600, 500}, rtl) << QRect(517, 410, 200, 90) << 103 << false;
    // Above it would run under the panel.
    QTest::newRow("key tip under the panel") << keyTipAt({600, 60}, ltr) << QRect(523, 100, 200, 90) << 97 << true;
    QTest::newRow("key tip in a corner") << keyTipAt({1900, 60}, rtl) << QRect(1720, 100, 200, 90) << 172 << true;
    QTest::newRow("menu overlapping its button") << menuAt({700, 300}, ltr) << QRect(615, 304, 200, 150) << 100 << true;
    // Opened above, it overlaps the button's top by as much.
    QTest::newRow("menu at the bottom") << menuAt({700, 1000}, ltr) << QRect(615, 876, 200, 150) << 100 << false;
    QTest::newRow("menu at the bottom mirrored") << menuAt({700, 1000}, rtl) << QRect(615, 876, 200, 150) << 100 << false;

    PopupPlacement::Request wide = menuAt({700, 300}, rtl);
    wide.size = QSize(2400, 150);
    QTest::newRow("wider than the screen") << wide << QRect(0, 304, 2400, 150) << 715 << true;
    PopupPlacement::Request noScreen = explanationAt({20, 100}, rtl);
    noScreen.available = QRect();
    QTest::newRow("no screen to keep to") << noScreen << QRect(-15, 130, 460, 510) << 50 << true;
}

void TestPopupPlacement::place()
{
    QFETCH(PopupPlacement::Request, request);
    QFETCH(QRect, geometry);
    QFETCH(int, tipX);
    QFETCH(bool, below);

    const PopupPlacement::Result placed = PopupPlacement::place(request);
    QCOMPARE(placed.geometry, geometry);
    QCOMPARE(placed.tipX, tipX);
    QCOMPARE(placed.below, below);
    if (request.available.isValid() && request.size.width() <= request.available.width())
        QVERIFY(request.available.contains(placed.geometry));
}

void TestPopupPlacement::mirroredAboutTheControl_data()
{
    QTest::addColumn<PopupPlacement::Request>("request");
    QTest::newRow("explanation") << explanationAt({800, 100}, Qt::LeftToRight);
    QTest::newRow("key tip") << keyTipAt({800, 500}, Qt::LeftToRight);
    QTest::newRow("menu") << menuAt({800, 500}, Qt::LeftToRight);
}

// Away from the screen's edges the right-to-left pop-up is the mirror image
// of the left-to-right one about the control: what reached past the
// control's left side reaches as far past its right side.
void TestPopupPlacement::mirroredAboutTheControl()
{
    QFETCH(PopupPlacement::Request, request);
    const PopupPlacement::Result ltr = PopupPlacement::place(request);
    request.direction = Qt::RightToLeft;
    const PopupPlacement::Result rtl = PopupPlacement::place(request);

    const QRect &control = request.anchor;
    QCOMPARE(rtl.geometry.top(), ltr.geometry.top());
    QCOMPARE(rtl.geometry.size(), ltr.geometry.size());
    QCOMPARE(rtl.geometry.right() - control.right(), control.left() - ltr.geometry.left());
    QCOMPARE(rtl.tipX, request.size.width() - ltr.tipX);
}

QTEST_MAIN(TestPopupPlacement)
#include "tst_popupplacement.moc"
