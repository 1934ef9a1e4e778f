/*
 * Drives BasicColorArea, a palette of fixed preset swatches above a row of numbered custom slots,
 * through its accessors and simulated mouse clicks. Each custom slot shows either an add button or
 * a swatch, and the helper rowText flattens that row into one string so a single comparison checks
 * the whole layout. The tests cover the preset colours per mode, the empty row, filling, refusing
 * and deleting slots, the right-click delete popup and where it appears, clearing, and the colour
 * a left click reports. Every test calls setMode right after construction, because the row length
 * and the preset list both depend on the mode.
 */
#include "ui/mainwidget/devicePage/lightEdit/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/BasicColorItem.h"
#include "ui/mainwidget/devicePage/lightEdit/deleteBasicColorItemTool.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestBasicColorArea : public QObject
{
    Q_OBJECT
private slots:
    void presetColours_data();
    void presetColours();
    void emptyRow_data();
    void emptyRow();
    void fillAndDelete();
    void addClickOnlyAsks_data();
    void addClickOnlyAsks();
    void refusedSlots_data();
    void refusedSlots();
    void rightClickOnPresetOpensNothing();
    void deletePopupPlacement();
    void clearRestoresEverySlot();
    void customSwatchClickReportsColour();
};

namespace {

// The custom row as text: "+k" an add button of slot k, "ck" a swatch of slot k.
QString rowText(const BasicColorArea &palette)
{
    QStringList parts;
    // Walks the row in the order customRowWidgets gives, so the string shows where each swatch
    // sits and not only which slots are filled.
    for (QWidget *w : palette.customRowWidgets()) {
        if (auto *item = qobject_cast<BasicColorItem *>(w)) {
            parts << QString("c%1").arg(item->getIndex());
            continue;
        }
        // Slots 0 to 8 cover the nine-slot row of mode 1. A widget that is neither a swatch nor
        // one of these add buttons adds nothing to the string.
        for (int slot = 0; slot < 9; ++slot) {
            if (palette.addButton(slot) == w)
                parts << QString("+%1").arg(slot);
        }
    }
    return parts.join(' ');
}

// Returns the swatch filling the given slot, or nullptr while that slot still shows its add
// button.
BasicColorItem *swatchOf(const BasicColorArea &palette, int slot)
{
    for (BasicColorItem *item : palette.customItems()) {
        if (item->getIndex() == slot)
            return item;
    }
    return nullptr;
}

// The mode 1 row with all nine slots empty.
const QString fullRow1 = "+0 +1 +2 +3 +4 +5 +6 +7 +8";

} // namespace

void TestBasicColorArea::presetColours_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QColor>>("colours");

    // Mode 0 expects ten presets, with (255, 0, 255) and then (128, 0, 255) before blue. Mode 1
    // expects nine: it drops (255, 0, 255) and puts blue before (128, 0, 255).
    QTest::newRow("mode 0") << 0
                            << QList<QColor>{{255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
                                             {255, 0, 255}, {128, 0, 255}, {0, 0, 255}, {0, 0, 0}, {255, 255, 255}};
    QTest::newRow("mode 1") << 1
                            << QList<QColor>{{255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
                                             {0, 0, 255}, {128, 0, 255}, {0, 0, 0}, {255, 255, 255}};
}

void TestBasicColorArea::presetColours()
{
    QFETCH(int, mode);
    QFETCH(QList<QColor>, colours);

    BasicColorArea palette;
    palette.setMode(mode);
    // The spy is attached after setMode, so only the clicks below are counted.
    QSignalSpy picked(&palette, &BasicColorArea::colorItemSelcSignal);
    QCOMPARE(palette.presetItems().size(), colours.size());
    for (BasicColorItem *item : palette.presetItems())
        QTest::mouseClick(item, Qt::LeftButton);
    QList<QColor> got;
    for (const QList<QVariant> &args : picked)
        got << args.at(0).value<QColor>();
    QCOMPARE(got, colours);
    // Presets carry index -1, which keeps them apart from custom slots, numbered from 0.
    QCOMPARE(palette.presetItems().first()->getIndex(), -1);
}

void TestBasicColorArea::emptyRow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("row");
    // An empty row is all add buttons: five slots in mode 0 and nine in mode 1.
    QTest::newRow("mode 0") << 0 << "+0 +1 +2 +3 +4";
    QTest::newRow("mode 1") << 1 << fullRow1;
}

void TestBasicColorArea::emptyRow()
{
    QFETCH(int, mode);
    QFETCH(QString, row);
    BasicColorArea palette;
    palette.setMode(mode);
    QCOMPARE(rowText(palette), row);
}

void TestBasicColorArea::fillAndDelete()
{
    BasicColorArea palette;
    palette.setMode(1);
    // The palette is shown so that isVisible on the add buttons and on the popup reports real
    // visibility.
    palette.show();
    QSignalSpy deleted(&palette, &BasicColorArea::sigDeleteColor);

    // Slot 2 is filled before slot 0 to check that a swatch takes its slot's place in the row,
    // whatever the order of adding.
    QVERIFY(palette.addCustomColor(2, 1, 2, 3));
    QVERIFY(palette.addCustomColor(0, 4, 5, 6));
    QCOMPARE(rowText(palette), QString("c0 +1 c2 +3 +4 +5 +6 +7 +8"));
    // A filled slot hides its add button instead of removing it, so the button can return after a
    // delete.
    QVERIFY(!palette.addButton(2)->isVisible());

    BasicColorItem *two = swatchOf(palette, 2);
    QVERIFY(two);
    QCOMPARE(two->getColor(), QColor(1, 2, 3));
    // A right click on a custom swatch creates and shows the delete popup. Its
    // deleteBasicColorItemTool child holds the confirming button.
    QTest::mouseClick(two, Qt::RightButton);
    QVERIFY(palette.deletePopup());
    QVERIFY(palette.deletePopup()->isVisible());
    auto *tool = palette.deletePopup()->findChild<deleteBasicColorItemTool *>();
    QVERIFY(tool);
    QTest::mouseClick(tool->button(), Qt::LeftButton);

    // One confirm emits sigDeleteColor once, with the slot number. It also hides the popup and
    // shows the slot's add button again.
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toInt(), 2);
    QVERIFY(!palette.deletePopup()->isVisible());
    QCOMPARE(rowText(palette), QString("c0 +1 +2 +3 +4 +5 +6 +7 +8"));
    QVERIFY(palette.addButton(2)->isVisible());
    QCOMPARE(palette.customItems().size(), 1);
    // The slot can be filled again.
    QVERIFY(palette.addCustomColor(2, 7, 8, 9));
    QCOMPARE(rowText(palette), QString("c0 +1 c2 +3 +4 +5 +6 +7 +8"));
}

void TestBasicColorArea::addClickOnlyAsks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("slot");
    QTest::newRow("mode 0, first") << 0 << 0;
    QTest::newRow("mode 0, last") << 0 << 4;
    QTest::newRow("mode 1, middle") << 1 << 3;
    QTest::newRow("mode 1, last") << 1 << 8;
}

void TestBasicColorArea::addClickOnlyAsks()
{
    QFETCH(int, mode);
    QFETCH(int, slot);
    BasicColorArea palette;
    palette.setMode(mode);
    palette.show();
    // The row is captured before the click so the test can show the click changed nothing. The add
    // button only asks, through sigAddColor with its slot, and the slot stays empty until
    // addCustomColor fills it.
    const QString before = rowText(palette);
    QSignalSpy asked(&palette, &BasicColorArea::sigAddColor);
    QTest::mouseClick(palette.addButton(slot), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toInt(), slot);
    QCOMPARE(rowText(palette), before);
    QVERIFY(palette.customItems().isEmpty());
}

void TestBasicColorArea::refusedSlots_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("slot");
    QTest::newRow("negative") << 1 << -1;
    QTest::newRow("past mode 1") << 1 << 9;
    // Slot 5 is one past the last slot of the five-slot mode 0 row.
    QTest::newRow("past mode 0") << 0 << 5;
    QTest::newRow("far out") << 1 << 1000;
    QTest::newRow("already filled") << 1 << 4;
}

void TestBasicColorArea::refusedSlots()
{
    QFETCH(int, mode);
    QFETCH(int, slot);
    BasicColorArea palette;
    palette.setMode(mode);
    // Slot 4 is filled first in every case. This makes the "already filled" row a duplicate, and
    // it gives the refused call an existing swatch it must leave alone.
    QVERIFY(palette.addCustomColor(4, 9, 9, 9));
    const QString before = rowText(palette);
    // A refused add returns false and changes neither the row nor the colour of the swatch already
    // stored.
    QVERIFY(!palette.addCustomColor(slot, 1, 1, 1));
    QCOMPARE(rowText(palette), before);
    QCOMPARE(palette.customItems().size(), 1);
    QCOMPARE(palette.customItems().first()->getColor(), QColor(9, 9, 9));
}

void TestBasicColorArea::rightClickOnPresetOpensNothing()
{
    BasicColorArea palette;
    palette.setMode(1);
    palette.show();
    QSignalSpy picked(&palette, &BasicColorArea::colorItemSelcSignal);
    QTest::mouseClick(palette.presetItems().at(3), Qt::RightButton);
    // A right click on a preset creates no popup, so deletePopup stays null, and the click reports
    // no colour either.
    QVERIFY(!palette.deletePopup());
    QCOMPARE(picked.count(), 0);
    QCOMPARE(rowText(palette), fullRow1);
}

void TestBasicColorArea::deletePopupPlacement()
{
    BasicColorArea palette;
    palette.setMode(1);
    palette.move(200, 300);
    palette.show();
    // Waiting for exposure makes mapToGlobal and the popup position use the window's real place on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    palette.addCustomColor(5, 1, 1, 1);
    // Lets the layout give the new swatch its geometry before its position is read.
    QApplication::processEvents();
    BasicColorItem *item = swatchOf(palette, 5);
    QTest::mouseClick(item, Qt::RightButton);
    ArrowWidget *popup = palette.deletePopup();
    QVERIFY(popup);
    QCOMPARE(popup->size(), QSize(60, 60));
    QCOMPARE(popup->getArrowPos(), 23);
    QCOMPARE(popup->getArrowDirection(), int(ArrowWidget::ArrowDown));
    // The arrow's tip (23 + 7, 60) lands on the middle of the swatch's top edge.
    QCOMPARE(popup->pos() + QPoint(30, 60), item->mapToGlobal(QPoint(6, 0)));
}

void TestBasicColorArea::clearRestoresEverySlot()
{
    BasicColorArea palette;
    palette.setMode(1);
    palette.show();
    // Clearing a row that has no swatches leaves it as the full set of add buttons.
    palette.clearCustomColors();
    QCOMPARE(rowText(palette), fullRow1);

    // The slots are filled out of order, yet the row string below still lists them by slot.
    for (int slot : {7, 1, 8, 0, 4})
        QVERIFY(palette.addCustomColor(slot, slot, 0, 0));
    QCOMPARE(rowText(palette), QString("c0 c1 +2 +3 c4 +5 +6 c7 c8"));
    QSignalSpy deleted(&palette, &BasicColorArea::sigDeleteColor);
    palette.clearCustomColors();
    QCOMPARE(rowText(palette), fullRow1);
    for (int slot = 0; slot < 9; ++slot)
        QVERIFY(palette.addButton(slot)->isVisible());
    QVERIFY(palette.customItems().isEmpty());
    // Clearing removes the swatches without reporting any of them through sigDeleteColor.
    QCOMPARE(deleted.count(), 0);
}

void TestBasicColorArea::customSwatchClickReportsColour()
{
    BasicColorArea palette;
    palette.setMode(0);
    palette.show();
    palette.addCustomColor(3, 17, 34, 51);
    QSignalSpy picked(&palette, &BasicColorArea::colorItemSelcSignal);
    QTest::mouseClick(swatchOf(palette, 3), Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).value<QColor>(), QColor(17, 34, 51));
    // A left click on a custom swatch reports its colour and does not open the delete popup.
    QVERIFY(!palette.deletePopup());
}

QTEST_MAIN(TestBasicColorArea)
#include "tst_basiccolorarea.moc"
