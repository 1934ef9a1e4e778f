// The mouse's own actions: DPI levels, report rate, button assignments and
// lighting.
#include "storewrites/storeWriteBench.h"

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"

#include <QAbstractButton>
#include <QSlider>

namespace {

// A slider dragged to value and let go, as the pointer does it.
void drag(QSlider *slider, int value)
{
    // A missing slider does nothing, which leaves an empty window.
    if (!slider)
        return;
    // Holding the slider down while the value is set, and then letting it go, makes QSlider emit
    // sliderPressed and sliderReleased around the change, as a drag does.
    slider->setSliderDown(true);
    slider->setValue(value);
    slider->setSliderDown(false);
}

void runDpiActions(StoreWriteBench &bench)
{
    DDevicePage &page = bench.page();
    auto *view = page.findChild<DmouseConfigView *>();
    if (!bench.found(view, QStringLiteral("the DPI view")))
        return;
    const QList<DDpiConfigListItem *> rows = view->getItems();
    // Levels 1 and 2 are used below, so at least three rows are needed.
    if (!bench.found(rows.size() >= 3, QStringLiteral("three DPI levels")))
        return;
    // Choosing level 1 only selects it for editing; the drag that follows changes its value.
    bench.measure(
        QStringLiteral("DPI level chosen for editing"), [&] { rows.at(1)->triggerMouseClicked(); },
        StoreWriteBench::ChangesNothing);
    bench.measure(QStringLiteral("DPI level value"),
        [&] { drag(view->findChild<QSlider *>(QStringLiteral("horizontalSlider_X")), 30); });
    // Level 1 becomes the level the mouse uses.
    bench.measure(QStringLiteral("DPI level in use"), [&] { rows.at(1)->triggerSetToMouse(); });
    // Clearing level 2's check box switches that level off.
    bench.measure(
        QStringLiteral("DPI level switched off"), [&] { StoreWriteBench::click(rows.at(2), "checkBox_Select"); });
    // onGetRGB is called by name with the colour 10, 200, 30, as the colour picker would send it.
    bench.measure(QStringLiteral("DPI level colour"),
        [&] { QMetaObject::invokeMethod(view, "onGetRGB", Q_ARG(int, 10), Q_ARG(int, 200), Q_ARG(int, 30)); });
}

void runRateAndButtonActions(StoreWriteBench &bench)
{
    DDevicePage &page = bench.page();
    auto *performance = page.findChild<DMousePerformanceView *>();
    // The view's signal is emitted directly with index 1, as a change of the rate would emit it;
    // with no view the window stays empty.
    bench.measure(QStringLiteral("report rate"), [&] {
        if (performance)
            emit performance->sigCurIndexChanged_MouseRateNumIndex(1);
    });
    bench.measure(QStringLiteral("mouse button assignment OK"), [&] {
        // Mouse button 4 with menu entry 5 goes through the same disable page OK as the keyboard's
        // key assignment.
        QMetaObject::invokeMethod(&page, "onMouseButtonClicked", Q_ARG(int, 4));
        QMetaObject::invokeMethod(&page, "onCurIndexChanged_Key", Q_ARG(int, 5));
        StoreWriteBench::click(page.findChild<DKeyDisablePage *>(), "pushButton_OK");
    });
}

void runMouseLightActions(StoreWriteBench &bench)
{
    DDevicePage &page = bench.page();
    // The 200 ms settle lets the lighting page build before its editor and zone page are looked
    // up.
    bench.arrange(QStringLiteral("mouse lighting shown"), [&] {
        StoreWriteBench::click(&page, "pushButton_Led");
        StoreWriteBench::settle(200);
    });
    auto *editor = page.findChild<ColorWheelTool *>();
    auto *zones = page.findChild<DMouseLightPage *>();
    bench.measure(
        QStringLiteral("mouse light effect click"), [&] { StoreWriteBench::click(&page, "toolButton_Breath"); });
    bench.measure(QStringLiteral("mouse light colour"), [&] { editor->onColorItemSelcSignal(QColor(40, 50, 60)); });
    bench.measure(QStringLiteral("mouse light OK"), [&] { StoreWriteBench::click(editor, "pushButton_OK"); });
    bench.measure(
        QStringLiteral("mouse scroll light follows"), [&] { StoreWriteBench::click(zones, "pushButton_LinkScroll"); });
    bench.measure(QStringLiteral("mouse light off"), [&] { StoreWriteBench::click(&page, "pushButton_LightOnOff"); });
    bench.measure(QStringLiteral("mouse light on"), [&] { StoreWriteBench::click(&page, "pushButton_LightOnOff"); });
}

} // namespace

// Nothing is measured when the mouse cannot be shown; DPI, then rate and buttons, then lighting
// run in order on one page.
void runMouseActions(StoreWriteBench &bench)
{
    if (!bench.showMouse())
        return;
    runDpiActions(bench);
    runRateAndButtonActions(bench);
    runMouseLightActions(bench);
}
