/*
 * Checks DDeviceListItem, the fixed 190×30 entry of the device list. It covers how setInfo turns a
 * model code into product and device names through DDataManager's maps, which picture the kind
 * selects, and where the device name starts being elided. It also covers which mouse actions emit
 * sigDeviceItemPressed and how applyTheme builds the marker and entry style sheets. Each case
 * builds its own item. initTestCase fills the maps once, in test mode, and elideBoundary and
 * presses later replace the like-name map for the cases after them.
 */
#include "config/DDataManager.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

QLabel *label(DDeviceListItem &item, const char *name)
{
    return item.findChild<QLabel *>(name);
}

QFrame *marker(DDeviceListItem &item)
{
    return item.findChild<QFrame *>("frame");
}

// A text whose advance in font is exactly width pixels, built from runs of
// two characters; empty when no such text is found.
QString textOfWidth(const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    const QString chars = QStringLiteral("abcdefghijklmnopqrstuvwxyzMW");
    // Tries lengths from 1 to 60, every ordered pair of the 28 characters and every split point k.
    // A run such as k copies of 'a' followed by n−k copies of 'W' mixes two advances, so it can
    // reach widths that a single repeated character skips. The first text whose advance equals
    // width wins.
    for (int n = 1; n <= 60; ++n) {
        for (QChar a : chars) {
            for (QChar b : chars) {
                for (int k = 0; k <= n; ++k) {
                    const QString text = QString(k, a) + QString(n - k, b);
                    if (metrics.horizontalAdvance(text) == width)
                        return text;
                }
            }
        }
    }
    return QString();
}

// The font the entry's name label really draws with.
QFont nameFont()
{
    // The font is read from a live item after setInfo, because the item sets its label's font
    // itself (the names case expects 12 points), so a default font could measure differently from
    // what is drawn.
    DDeviceListItem probe;
    probe.setInfo(1, 2, "p", "m", "p", "PROBE", 0, "c");
    return probe.findChild<QLabel *>("label_DeviceName")->font();
}

} // namespace

class TestDeviceListItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void names_data();
    void names();
    void pictures_data();
    void pictures();
    void elideBoundary_data();
    void elideBoundary();
    void presses_data();
    void presses();
    void doubleClickReportsOnce();
    void pictureButtonReportsOnRelease();
    void markerAndTheme();
};

void TestDeviceListItem::initTestCase()
{
    // Test mode sends DDataManager's folders to test locations, so the cases never touch a real
    // user's profiles.
    QStandardPaths::setTestModeEnabled(true);
    DDataManager *data = DDataManager::getInstance();
    // EMPTYLIKE maps to an empty like-name, which the names case expects to fall back to the code
    // itself.
    data->setLikeNameMap({{"VR43RGB", "VR43 RGB"}, {"MQ70", "MQ70 Mouse"}, {"EMPTYLIKE", ""}});
    data->setProductNameMap({{"VR43RGB", "Braxolt"}, {"MQ70", "Braxolt"}});
}

void TestDeviceListItem::construction()
{
    DDeviceListItem item;
    QCOMPARE(item.size(), QSize(190, 30));
    QCOMPARE(item.minimumSize(), QSize(190, 30));
    QCOMPARE(item.maximumSize(), QSize(190, 30));
    // The selection marker starts hidden, and no path, no kind and no eliding are set before
    // setInfo.
    QVERIFY(marker(item)->isHidden());
    // Clicked or reached with Tab.
    QCOMPARE(int(item.focusPolicy()), int(Qt::ClickFocus | Qt::TabFocus));
    QCOMPARE(item.contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(item.getHidPath().isEmpty());
    QCOMPARE(item.getType(), 0);
    QVERIFY(!item.isNameElided());

    // A long name does not stretch the entry.
    item.setInfo(0x0416, 0xB23C, "/dev/hidraw3", "maker", "product", QString(80, QLatin1Char('W')), 0, "NUC121");
    QCOMPARE(item.size(), QSize(190, 30));
}

void TestDeviceListItem::names_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("productShown");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("toolTip");
    // The tool tip is the product name, a space and the device name. With no product name it still
    // starts with the space, as in " ZZ999".
    QTest::newRow("both names") << "VR43RGB" << true << "Braxolt" << "VR43 RGB" << "Braxolt VR43 RGB";
    QTest::newRow("mouse") << "MQ70" << true << "Braxolt" << "MQ70 Mouse" << "Braxolt MQ70 Mouse";
    // A code found in neither map is shown as it stands, and the product label is hidden.
    QTest::newRow("in neither map") << "ZZ999" << false << "" << "ZZ999" << " ZZ999";
    QTest::newRow("empty like-name") << "EMPTYLIKE" << false << "" << "EMPTYLIKE" << " EMPTYLIKE";
}

void TestDeviceListItem::names()
{
    QFETCH(QString, model);
    QFETCH(bool, productShown);
    QFETCH(QString, productName);
    QFETCH(QString, deviceName);
    QFETCH(QString, toolTip);
    DDeviceListItem item;
    // The HID path carries an interface suffix; getHidPath must return it unchanged.
    item.setInfo(0x0416, 0xB23C, "/dev/hidraw3#vid_0416&pid_B23C&mi_02", "maker", "prod", model, 0, "NUC121");
    QCOMPARE(!label(item, "label_ProductName")->isHidden(), productShown);
    QCOMPARE(item.getProductName(), productName);
    QCOMPARE(item.getDeviceName(), deviceName);
    QCOMPARE(label(item, "label_DeviceName")->text(), deviceName);
    if (productShown)
        QCOMPARE(label(item, "label_ProductName")->text(), productName);
    QCOMPARE(label(item, "label_DeviceName")->toolTip(), toolTip);
    QCOMPARE(label(item, "label_ProductName")->toolTip(), toolTip);
    QCOMPARE(item.getHidPath(), QString("/dev/hidraw3#vid_0416&pid_B23C&mi_02"));
    QCOMPARE(item.getHidName(), model);
    QCOMPARE(item.getChipName(), QString("NUC121"));
    QCOMPARE(label(item, "label_DeviceName")->font().pointSize(), 12);
    QCOMPARE(label(item, "label_ProductName")->font().pointSize(), 12);
}

void TestDeviceListItem::pictures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("sheet");
    const QString keyboard = "QPushButton{border-image:url(:/images/softKeyboardDef.png);}";
    QTest::newRow("keyboard") << 0 << keyboard;
    QTest::newRow("mouse") << 1 << "QPushButton{border-image:url(:/images/MouseDef.png);}";
    // Only kind 1 switches to the mouse picture; kind 7 keeps the keyboard one, like kind 0.
    QTest::newRow("other kind keeps the keyboard") << 7 << keyboard;
}

void TestDeviceListItem::pictures()
{
    QFETCH(int, type);
    QFETCH(QString, sheet);
    DDeviceListItem item;
    item.setInfo(1, 2, "p", "m", "p", "VR43RGB", type, "c");
    auto *logo = item.findChild<QPushButton *>("pushButton_DeviceLogo");
    QCOMPARE(logo->styleSheet(), sheet);
    QCOMPARE(item.getType(), type);
    // The named pictures are in the resources and fit the button.
    const QString file = sheet.section("url(", 1).section(')', 0, 0);
    const QImage picture(file);
    QVERIFY2(!picture.isNull(), qPrintable(file));
    QCOMPARE(picture.size(), QSize(25, 28));
}

void TestDeviceListItem::elideBoundary_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("elided");
    // The boundary is inclusive: a name of exactly 150 px is already elided, while 149 px is shown
    // whole.
    QTest::newRow("149 px") << 149 << false;
    QTest::newRow("exactly 150 px") << 150 << true;
    QTest::newRow("151 px") << 151 << true;
}

void TestDeviceListItem::elideBoundary()
{
    QFETCH(int, width);
    QFETCH(bool, elided);
    const QString name = textOfWidth(nameFont(), width);
    QVERIFY2(!name.isEmpty(), "no text of that width in the label's font");
    // The built text becomes LONGNAME's display name; this replaces the map for the cases that
    // follow.
    DDataManager::getInstance()->setLikeNameMap({{"LONGNAME", name}});
    DDeviceListItem item;
    item.setInfo(1, 2, "p", "m", "p", "LONGNAME", 0, "c");
    QLabel *shown = label(item, "label_DeviceName");
    // Re-measures the name in the label's own font, so a font that differs from nameFont fails
    // here rather than moving the boundary.
    QCOMPARE(QFontMetrics(shown->font()).horizontalAdvance(name), width);
    QCOMPARE(item.isNameElided(), elided);
    if (elided) {
        QVERIFY(shown->text() != name);
        // An elided name ends in the ellipsis U+2026 and fits within 150 px, while getDeviceName
        // and the tool tip keep the full text.
        QVERIFY(shown->text().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(shown->font()).horizontalAdvance(shown->text()) <= 150);
    } else {
        QCOMPARE(shown->text(), name);
    }
    // The tool tip keeps the whole name whatever is shown.
    QCOMPARE(shown->toolTip(), QStringLiteral(" ") + name);
    QCOMPARE(item.getDeviceName(), name);
}

void TestDeviceListItem::presses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("where");
    QTest::newRow("left on the entry") << int(Qt::LeftButton) << "";
    QTest::newRow("right on the entry") << int(Qt::RightButton) << "";
    QTest::newRow("middle on the entry") << int(Qt::MiddleButton) << "";
    QTest::newRow("left on the name") << int(Qt::LeftButton) << "label_DeviceName";
    QTest::newRow("right on the product") << int(Qt::RightButton) << "label_ProductName";
}

void TestDeviceListItem::presses()
{
    QFETCH(int, button);
    QFETCH(QString, where);
    // Resets the map, because elideBoundary left LONGNAME as its only entry.
    DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}});
    DDeviceListItem item;
    item.setInfo(1, 2, "p", "m", "p", "VR43RGB", 0, "c");
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QSignalSpy pressed(&item, &DDeviceListItem::sigDeviceItemPressed);
    QWidget *target = where.isEmpty() ? static_cast<QWidget *>(&item) : item.findChild<QWidget *>(where);
    // (3,3) lands on the entry's own area near its corner. On a child label the centre is used, so
    // a press on a label must still reach the item.
    const QPoint at = where.isEmpty() ? QPoint(3, 3) : target->rect().center();
    QTest::mousePress(target, Qt::MouseButton(button), Qt::NoModifier, at);
    // Every button emits on press, and the release adds nothing, so the count stays at 1.
    QCOMPARE(pressed.count(), 1);
    QTest::mouseRelease(target, Qt::MouseButton(button), Qt::NoModifier, at);
    QCOMPARE(pressed.count(), 1);
}

void TestDeviceListItem::doubleClickReportsOnce()
{
    DDeviceListItem item;
    item.setInfo(1, 2, "p", "m", "p", "VR43RGB", 0, "c");
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QSignalSpy pressed(&item, &DDeviceListItem::sigDeviceItemPressed);
    // As a window system delivers it: the second press comes as the double click.
    QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(&item, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseDClick(&item, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(&item, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // The first press emits, and the double click that follows must not emit a second time.
    QCOMPARE(pressed.count(), 1);
}

void TestDeviceListItem::pictureButtonReportsOnRelease()
{
    DDeviceListItem item;
    item.setInfo(1, 2, "p", "m", "p", "VR43RGB", 1, "c");
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    auto *logo = item.findChild<QPushButton *>("pushButton_DeviceLogo");
    QSignalSpy pressed(&item, &DDeviceListItem::sigDeviceItemPressed);
    QTest::mousePress(logo, Qt::LeftButton, Qt::NoModifier, logo->rect().center());
    // The picture button behaves like a QPushButton click: nothing on press, one report on release
    // inside it, and none when released outside.
    QCOMPARE(pressed.count(), 0);
    QTest::mouseRelease(logo, Qt::LeftButton, Qt::NoModifier, logo->rect().center());
    QCOMPARE(pressed.count(), 1);
    // Released away from the picture: no click.
    QTest::mousePress(logo, Qt::LeftButton, Qt::NoModifier, logo->rect().center());
    QTest::mouseRelease(logo, Qt::LeftButton, Qt::NoModifier, QPoint(-40, -40));
    QCOMPARE(pressed.count(), 1);
}

void TestDeviceListItem::markerAndTheme()
{
    DDataManager *data = DDataManager::getInstance();
    // Theme 1 is loaded so that the colours the sheets are built from are non-empty.
    data->loadThemeConfig(1);
    const themeColorInfo theme = data->getThemeColor();
    QVERIFY(!theme.DeviceListItemHorizontalBgColor.isEmpty());
    DDeviceListItem item;
    item.setMarkerVisible(true);
    QVERIFY(item.isMarkerVisible());
    item.setMarkerVisible(false);
    QVERIFY(!item.isMarkerVisible());
    // applyTheme builds the marker sheet from the horizontal background colour, and the entry
    // sheet from the hover and text colours. The marker's visibility does not enter either sheet.
    item.applyTheme();
    QCOMPARE(marker(item)->styleSheet(),
             QString("QFrame#frame{ background-color: rgb(%1); }").arg(theme.DeviceListItemHorizontalBgColor));
    QCOMPARE(item.findChild<QFrame *>("frame_Device")->styleSheet(),
             QString("QFrame#frame_Device:hover{ background-color: rgb(%1); }QLabel{ color: rgb(%2); }")
                 .arg(theme.DeviceListItemHoverBgColor, theme.TextDefaultColor));
    QCOMPARE(label(item, "label_DeviceName")->font().pointSize(), 12);
}

QTEST_MAIN(TestDeviceListItem)
#include "tst_devicelistitem.moc"
