/*
 * Tests a flow layout that places items in rows in the layout direction and starts a new row when
 * the next item does not fit. Most cases build a parentless FlowLayout, set its spacing and
 * margins, fill it with fixed-size items through fill, and compare the result of heightForWidth,
 * setGeometry or the size hints with worked numbers. Other cases check how a spacing of -1 falls
 * back to a parent layout or the widget style, and how item ownership passes between the layout
 * and the caller through takeAt and the destructor.
 */
#include "widgets/FlowLayout.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>
#include <QtTest>

// An item of a fixed size that reports its own deletion.
class SizedItem : public QSpacerItem
{
public:
    // Fixed policies make the size hint exactly w by h; when deleted is given, the destructor
    // increments it so tests can count deletions.
    SizedItem(int w, int h, int *deleted = nullptr)
        : QSpacerItem(w, h, QSizePolicy::Fixed, QSizePolicy::Fixed)
        , deletedCount(deleted)
    {
    }
    ~SizedItem() override
    {
        if (deletedCount)
            ++*deletedCount;
    }

private:
    // Not owned, and it must outlive the item.
    int *deletedCount;
};

typedef QList<QSize> SizeList;
Q_DECLARE_METATYPE(QMargins)

class TestFlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void heightForWidth_data();
    void heightForWidth();
    void placesItems_data();
    void placesItems();
    void rightToLeftFillsFromTheRight();
    void minimumSize_data();
    void minimumSize();
    void spacingFromOwner();
    void spacingFromStyleWithinAWidget();
    void indexBounds();
    void insertAt();
    void deletesItemsItOwns();
    void layoutProperties();

private:
    // The layout keeps each new item; these items count no deletions.
    static void fill(FlowLayout &layout, const SizeList &sizes)
    {
        for (const QSize &s : sizes)
            layout.addItem(new SizedItem(s.width(), s.height()));
    }
};

void TestFlowLayout::heightForWidth_data()
{
    QTest::addColumn<SizeList>("sizes");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    const SizeList three{{100, 40}, {100, 40}, {100, 40}};
    const QMargins none(0, 0, 0, 0);
    QTest::newRow("empty, no margins") << SizeList() << 10 << none << 300 << 0;
    // An empty layout still reports its top and bottom margins: 7 + 5 = 12.
    QTest::newRow("empty, top and bottom margins") << SizeList() << 10 << QMargins(1, 7, 2, 5) << 300 << 12;
    QTest::newRow("three in one row, wide") << three << 10 << none << 400 << 40;
    QTest::newRow("three in one row at 330") << three << 10 << none << 330 << 40;
    // Three items need 100 + 10 + 100 + 10 + 100 = 320, and a row fits only if the width exceeds
    // that by at least one pixel, so 321 fits but 320 wraps, giving 40 + 10 + 40 = 90.
    QTest::newRow("three in one row at 321") << three << 10 << none << 321 << 40;
    QTest::newRow("third wraps at 320") << three << 10 << none << 320 << 90;
    QTest::newRow("two in a row at 211") << three << 10 << none << 211 << 90;
    // Two items need 210, so at 210 each item takes its own row: 3 * 40 + 2 * 10 = 140.
    QTest::newRow("one per row at 210") << three << 10 << none << 210 << 140;
    QTest::newRow("one per row, narrow") << three << 10 << none << 50 << 140;
    QTest::newRow("zero spacing wraps at 300") << three << 0 << none << 300 << 80;
    QTest::newRow("zero spacing fits at 301") << three << 0 << none << 301 << 40;
    // The left margin adds 30 to the 320, so 350 wraps (90 + top 2 = 92) and 351 fits (42).
    QTest::newRow("left margin narrows the row") << three << 10 << QMargins(30, 2, 0, 0) << 350 << 92;
    QTest::newRow("left margin, one more pixel") << three << 10 << QMargins(30, 2, 0, 0) << 351 << 42;
    QTest::newRow("right margin narrows too") << three << 10 << QMargins(0, 0, 5, 0) << 325 << 90;
    QTest::newRow("bottom margin added") << three << 10 << QMargins(0, 0, 0, 8) << 400 << 48;
    // 50 + 5 + 50 = 105 fits in 120 but a third item does not; rows take heights 30 and 20, so 30
    // + 5 + 20 = 55.
    QTest::newRow("rows take their tallest item") << SizeList{{50, 10}, {50, 30}, {50, 20}} << 5 << none << 120 << 55;
    // An item wider than the width is still placed, alone on its row.
    QTest::newRow("wide first item stands alone") << SizeList{{500, 30}} << 10 << none << 100 << 30;
    QTest::newRow("wide item, then a small one") << SizeList{{500, 30}, {50, 20}} << 10 << none << 100 << 60;
    // The wide item wraps after the small one rather than overflowing their shared row: 20 + 10 +
    // 30 = 60.
    QTest::newRow("small item, then a wide one") << SizeList{{50, 20}, {500, 30}} << 10 << none << 100 << 60;
}

void TestFlowLayout::heightForWidth()
{
    QFETCH(SizeList, sizes);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);
    QFETCH(int, width);
    QFETCH(int, height);

    // The last two arguments are the horizontal and vertical spacing, as spacingFromOwner shows;
    // the margins are then set separately.
    FlowLayout layout(0, spacing, spacing);
    layout.setContentsMargins(margins);
    fill(layout, sizes);
    QCOMPARE(layout.heightForWidth(width), height);
}

void TestFlowLayout::placesItems_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QList<QRect>>("geometries");

    // Items 100x40, 60x20, 100x40, 80x60 with spacing 10 and margins (5, 3, 0, 0).
    QTest::newRow("one row") << QRect(0, 0, 500, 300)
                             << QList<QRect>{{5, 3, 100, 40}, {115, 3, 60, 20}, {185, 3, 100, 40}, {295, 3, 80, 60}};
    // At 300 the fourth item would end at 375, so it wraps to x = 5 and y = 3 + 40 + 10 = 53; the
    // 60x20 item keeps y = 3, so items sit at the top of their row.
    QTest::newRow("two rows, top aligned") << QRect(0, 0, 300, 300)
                                           << QList<QRect>{{5, 3, 100, 40}, {115, 3, 60, 20}, {185, 3, 100, 40}, {5, 53, 80, 60}};
    // Every place moves by the area's offset (20, 10).
    QTest::newRow("offset area") << QRect(20, 10, 300, 300)
                                 << QList<QRect>{{25, 13, 100, 40}, {135, 13, 60, 20}, {205, 13, 100, 40}, {25, 63, 80, 60}};
}

void TestFlowLayout::placesItems()
{
    QFETCH(QRect, area);
    QFETCH(QList<QRect>, geometries);

    FlowLayout layout(0, 10, 10);
    layout.setContentsMargins(5, 3, 0, 0);
    fill(layout, SizeList{{100, 40}, {60, 20}, {100, 40}, {80, 60}});
    layout.setGeometry(area);
    QCOMPARE(layout.geometry(), area);
    for (int i = 0; i < geometries.size(); ++i)
        QCOMPARE(layout.itemAt(i)->geometry(), geometries.at(i));
}

// The same items as above in a widget laid out right to left: each row
// starts at the right edge, the margins keep their sides.
void TestFlowLayout::rightToLeftFillsFromTheRight()
{
    QWidget owner;
    owner.setLayoutDirection(Qt::RightToLeft);
    auto *layout = new FlowLayout(&owner, 0, 10, 10);
    layout->setContentsMargins(5, 3, 0, 0);
    fill(*layout, SizeList{{100, 40}, {60, 20}, {100, 40}, {80, 60}});
    layout->setGeometry(QRect(0, 0, 300, 300));
    // Each row starts at the right edge, 300 - 100 = 200, then 200 - 10 - 60 = 130 and 130 - 10 -
    // 100 = 20; the fourth wraps to 300 - 80 = 220 with y = 53.
    const QList<QRect> expected{{200, 3, 100, 40}, {130, 3, 60, 20}, {20, 3, 100, 40}, {220, 53, 80, 60}};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(layout->itemAt(i)->geometry(), expected.at(i));
}

void TestFlowLayout::minimumSize_data()
{
    QTest::addColumn<SizeList>("sizes");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QSize>("minimum");

    // With no items the size stays QSize(-1, -1); the margins are added to it, so 5 + 5 gives 9.
    QTest::newRow("empty, margin 0") << SizeList() << QMargins(0, 0, 0, 0) << QSize(-1, -1);
    QTest::newRow("empty, margin 5") << SizeList() << QMargins(5, 5, 5, 5) << QSize(9, 9);
    // The widest item and the tallest item count, plus the margins: 100 + 8 = 108 and 60 + 8 = 68.
    QTest::newRow("largest item in each direction") << SizeList{{100, 40}, {30, 60}} << QMargins(4, 4, 4, 4)
                                                    << QSize(108, 68);
    QTest::newRow("uneven margins count in full") << SizeList{{100, 40}, {30, 60}} << QMargins(30, 2, 0, 0)
                                                  << QSize(130, 62);
}

void TestFlowLayout::minimumSize()
{
    QFETCH(SizeList, sizes);
    QFETCH(QMargins, margins);
    QFETCH(QSize, minimum);

    FlowLayout layout(0, 10, 10);
    layout.setContentsMargins(margins);
    fill(layout, sizes);
    QCOMPARE(layout.minimumSize(), minimum);
    // For these items the size hint equals the minimum size.
    QCOMPARE(layout.sizeHint(), minimum);
}

void TestFlowLayout::spacingFromOwner()
{
    // Without a parent, -1 has nothing to fall back on and stays -1.
    FlowLayout loose(0, -1, -1);
    QCOMPARE(loose.effectiveHorizontalSpacing(), -1);
    QCOMPARE(loose.effectiveVerticalSpacing(), -1);

    FlowLayout fixed(0, 4, 9);
    QCOMPARE(fixed.effectiveHorizontalSpacing(), 4);
    QCOMPARE(fixed.effectiveVerticalSpacing(), 9);

    // Zero is a real spacing and does not trigger a fallback.
    FlowLayout zero(0, 0, 0);
    QCOMPARE(zero.effectiveHorizontalSpacing(), 0);

    QWidget host;
    auto *outer = new QHBoxLayout(&host);
    outer->setSpacing(13);
    // Once added to the outer layout, a spacing of -1 takes the parent layout's spacing of 13 for
    // both directions.
    auto *nested = new FlowLayout(0, -1, -1);
    outer->addLayout(nested);
    QCOMPARE(nested->effectiveHorizontalSpacing(), 13);
    QCOMPARE(nested->effectiveVerticalSpacing(), 13);
}

void TestFlowLayout::spacingFromStyleWithinAWidget()
{
    QWidget host;
    auto *layout = new FlowLayout(&host, -1, -1, -1);
    const int h = host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host);
    const int v = host.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &host);
    QVERIFY(h > 0 && v > 0);
    QCOMPARE(layout->effectiveHorizontalSpacing(), h);
    QCOMPARE(layout->effectiveVerticalSpacing(), v);

    // A negative margin on a top-level layout is the style's margin.
    const int m = host.style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &host);
    // An empty layout's height is its top and bottom margins; the expected value takes the bottom
    // margin equal to the top one.
    QCOMPARE(layout->heightForWidth(300), 2 * m);

    // Widgets as items: the second starts one style spacing after the first.
    auto *a = new QWidget(&host);
    a->setFixedSize(50, 20);
    auto *b = new QWidget(&host);
    b->setFixedSize(50, 20);
    layout->addWidget(a);
    layout->addWidget(b);
    // Zero margins put the first widget at x = 0, so the second starts exactly at 50 + h.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setGeometry(QRect(0, 0, 300, 100));
    QCOMPARE(b->geometry(), QRect(50 + h, 0, 50, 20));
    QCOMPARE(layout->heightForWidth(100 + h + 1), 20);
    // Both widgets need 100 + h and one more pixel; at exactly 100 + h the second wraps, giving 20
    // + v + 20.
    QCOMPARE(layout->heightForWidth(100 + h), 40 + v);
}

void TestFlowLayout::indexBounds()
{
    FlowLayout layout(0, 1, 1);
    fill(layout, SizeList{{1, 1}, {2, 2}});
    QCOMPARE(layout.count(), 2);
    // Out-of-range indexes return null from both itemAt and takeAt and leave the count unchanged.
    QVERIFY(!layout.itemAt(-1));
    QVERIFY(!layout.itemAt(2));
    QVERIFY(!layout.takeAt(2));
    QVERIFY(!layout.takeAt(-1));
    QCOMPARE(layout.count(), 2);

    // takeAt hands the item to the caller, who deletes it; later items move down one index.
    QLayoutItem *taken = layout.takeAt(0);
    QCOMPARE(taken->sizeHint(), QSize(1, 1));
    delete taken;
    QCOMPARE(layout.count(), 1);
    QCOMPARE(layout.itemAt(0)->sizeHint(), QSize(2, 2));
}

void TestFlowLayout::insertAt()
{
    QWidget host;
    auto *layout = new FlowLayout(&host, 0, 0, 0);
    auto *first = new QWidget(&host);
    auto *last = new QWidget(&host);
    auto *middle = new QWidget(&host);
    layout->addWidget(first);
    layout->addWidget(last);
    // Inserts before the item at index 1; middle is already a child of host.
    layout->insertWidgetAt(1, middle);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget(), first);
    QCOMPARE(layout->itemAt(1)->widget(), middle);
    QCOMPARE(layout->itemAt(2)->widget(), last);
    QCOMPARE(middle->parentWidget(), &host);

    // A widget that is not yet a child is not adopted.
    QWidget stranger;
    layout->insertWidgetAt(0, &stranger);
    QVERIFY(stranger.parentWidget() == nullptr);
    QCOMPARE(layout->itemAt(0)->widget(), &stranger);
    // Deletes only the item that wraps the widget; the widget itself lives on the stack.
    delete layout->takeAt(0);

    // Indexes outside the list land at its ends.
    auto *front = new SizedItem(1, 1);
    auto *back = new SizedItem(2, 2);
    // Indexes below zero or past the end are clamped, so five items remain in total.
    layout->insertItemAt(-5, front);
    layout->insertItemAt(99, back);
    QCOMPARE(layout->count(), 5);
    QCOMPARE(layout->itemAt(0), front);
    QCOMPARE(layout->itemAt(4), back);
}

void TestFlowLayout::deletesItemsItOwns()
{
    int deleted = 0;
    QWidget host;
    auto *child = new QWidget(&host);
    {
        FlowLayout layout(0, 1, 1);
        layout.addItem(new SizedItem(1, 1, &deleted));
        layout.addItem(new SizedItem(1, 1, &deleted));
        layout.addItem(new SizedItem(1, 1, &deleted));
        layout.addItem(new QWidgetItem(child));
        // Taking an item out of the layout and deleting it counts once.
        delete layout.takeAt(1);
        QCOMPARE(deleted, 1);
    }
    // The layout's destructor deletes the two SizedItems it still holds.
    QCOMPARE(deleted, 3);
    // The widgets themselves stay with their parent.
    QCOMPARE(host.findChildren<QWidget *>().size(), 1);
}

void TestFlowLayout::layoutProperties()
{
    FlowLayout layout(0, 1, 1);
    // The layout does not expand in either direction, and it reports height-for-width so that
    // parents ask for heights.
    QCOMPARE(layout.expandingDirections(), Qt::Orientations());
    QVERIFY(layout.hasHeightForWidth());
}

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
