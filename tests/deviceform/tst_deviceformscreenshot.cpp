// Shows the device page form on a real X server and keeps pictures of it in
// the build folder (deviceform_*.png) for a person to look at.
#include "deviceFormHost.h"
#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "widgets/CustomButton.h"

#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Grabs the whole page on each call and reads the pixel at the point of w mapped into page
// coordinates, so colours drawn by parents and sheets are included.
QRgb colourAt(QWidget *page, QWidget *w, QPoint local)
{
    const QImage shot = page->grab().toImage();
    return shot.pixel(w->mapTo(page, local));
}

} // namespace

class TestDeviceFormScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void lightingPanel();
    void keyPanel();
    void noDevicePage();

private:
    static QString save(QWidget *page, const QString &name);
};

// Writes a grab of the page into the folder given by the DEVICEFORM_SHOT_DIR build macro; returns
// the file path, or an empty string when saving fails, which callers test with isEmpty.
QString TestDeviceFormScreenshot::save(QWidget *page, const QString &name)
{
    const QString path = QDir(QStringLiteral(DEVICEFORM_SHOT_DIR)).filePath(name);
    const QImage shot = page->grab().toImage();
    if (!shot.save(path))
        return QString();
    return path;
}

// Captions are set, Wave is selected and Neon is not, so the same point on both buttons compares
// the selected grey with the unselected one.
void TestDeviceFormScreenshot::lightingPanel()
{
    DeviceFormHost host;
    DDeviceButtonCatalogue::setButtonTexts(host.ui);
    host.ui.toolButton_Wave->setSelected(true);
    host.page.show();
    // qWaitForWindowExposed returns once the window is shown, so the grab sees laid-out widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&host.page));

    const QString path = save(&host.page, QStringLiteral("deviceform_lighting.png"));
    QVERIFY(!path.isEmpty());
    const QImage saved(path);
    // A grab is in device pixels, so the saved image is the logical page size times
    // devicePixelRatioF.
    QCOMPARE(saved.size(), host.page.size() * host.page.devicePixelRatioF());

    // top bar, side menu and a selected and an unselected mode button
    QCOMPARE(QColor(colourAt(&host.page, host.ui.frame_ConfigSelect, {4, 4})), QColor(255, 49, 53));
    QCOMPARE(QColor(colourAt(&host.page, host.ui.frame, {20, 200})), QColor(35, 35, 35));
    QCOMPARE(QColor(colourAt(&host.page, host.ui.toolButton_Wave, {190, 5})), QColor(25, 25, 25));
    QCOMPARE(QColor(colourAt(&host.page, host.ui.toolButton_Neon, {190, 5})), QColor(35, 35, 35));
}

// Switches the customisation column to the key page, selects OpenApp and checks the side-bar
// custom button, then counts strongly red pixels where the icon sits.
void TestDeviceFormScreenshot::keyPanel()
{
    DeviceFormHost host;
    DDeviceButtonCatalogue::setButtonTexts(host.ui);
    host.ui.stackedWidget_CustomAll->setCurrentWidget(host.ui.page_CustomKey);
    host.ui.toolButton_OpenApp->setSelected(true);
    host.ui.pushButton_Custom->setChecked(true);
    host.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.page));
    QVERIFY(!save(&host.page, QStringLiteral("deviceform_keys.png")).isEmpty());

    // the last key button, selected, draws its red "Sel" icon
    const QImage shot = host.page.grab().toImage();
    // The 16 x 16 icon box starts at (15, 11) inside the button; its top-left corner is mapped
    // into page coordinates before scanning.
    const QRect icon(host.ui.toolButton_OpenApp->mapTo(&host.page, QPoint(15, 11)), QSize(16, 16));
    int red = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            red += QColor(shot.pixel(x, y)).red() > 200 && QColor(shot.pixel(x, y)).green() < 100 ? 1 : 0;
    // More than five red pixels is enough to show the selected icon was drawn; no exact count or
    // shape is checked.
    QVERIFY(red > 5);
}

// Shows the no-device page of the keyboard area and checks that its picture fills frame_30 and
// that the tip label is visible.
void TestDeviceFormScreenshot::noDevicePage()
{
    DeviceFormHost host;
    host.ui.stackedWidget_KeyboardArea->setCurrentWidget(host.ui.page_TipShow);
    host.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.page));
    QVERIFY(!save(&host.page, QStringLiteral("deviceform_nodevice.png")).isEmpty());

    // the no-device picture fills its 160 px frame: its red stroke crosses the centre
    QCOMPARE(host.ui.frame_30->size(), QSize(160, 160));
    // Point (80, 80) is the centre of the 160 x 160 frame; a pixel with red above 200 and green
    // below 100 shows the picture is drawn there.
    const QColor centre(colourAt(&host.page, host.ui.frame_30, {80, 80}));
    QVERIFY2(centre.red() > 200 && centre.green() < 100, qPrintable(centre.name()));
    QVERIFY(host.ui.label_Tip->isVisible());
}

QTEST_MAIN(TestDeviceFormScreenshot)
#include "tst_deviceformscreenshot.moc"
