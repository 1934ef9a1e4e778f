// The keyboard's own actions: key assignments, lighting, custom light
// layouts, colour swatches and the key locks.
#include "storewrites/storeWriteBench.h"

#include "tests/emulator/HidEmuDevice.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customLight/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A key chosen on the key view and a function chosen from the menu, as the
// user picks them before the function's OK.
void pickKey(DDevicePage &page, int keyDec, const char *caption, int menuEntry)
{
    // The page's slots are called by name through Qt's meta-object system, in the order the user
    // causes them: the key first, then the menu entry for that key.
    QMetaObject::invokeMethod(
        &page, "onKeyboardClicked", Q_ARG(int, keyDec), Q_ARG(QString, QString::fromLatin1(caption)));
    // Each caller then clicks OK on the page it expects that entry to show: 5 with
    // DKeyDisablePage, 1 with DMacroCmdPage, 10 with DChangProfilePage and 0 with
    // DResetDefaultPage.
    QMetaObject::invokeMethod(&page, "onCurIndexChanged_Key", Q_ARG(int, menuEntry));
}

// The order matters: the "nothing changed" OK repeats the assignment made just before it, and the
// profile switch needs the second profile that the step before it adds.
void runKeyActions(StoreWriteBench &bench)
{
    DDevicePage &page = bench.page();
    bench.measure(QStringLiteral("key assignment OK"), [&] {
        pickKey(page, 4, "A", 5);
        StoreWriteBench::click(page.findChild<DKeyDisablePage *>(), "pushButton_OK");
    });
    // The same OK on an unchanged assignment is held to ChangesNothing, so any write it makes is a
    // fault.
    bench.measure(
        QStringLiteral("key assignment OK, nothing changed"),
        [&] { StoreWriteBench::click(page.findChild<DKeyDisablePage *>(), "pushButton_OK"); },
        StoreWriteBench::ChangesNothing);
    bench.measure(QStringLiteral("key assignment OK, a macro"), [&] {
        pickKey(page, 5, "B", 1);
        StoreWriteBench::click(page.findChild<DMacroCmdPage *>(), "pushButton_OK");
    });
    // A second profile for the switch to go to.
    bench.arrange(QStringLiteral("second profile added"), [&] { StoreWriteBench::click(&page, "pushButton_Add"); });
    bench.measure(QStringLiteral("key assignment OK, profile switch"), [&] {
        pickKey(page, 6, "C", 10);
        auto *target = page.findChild<DChangProfilePage *>();
        // The last entry of the combo is the profile the step just added; if the combo is not
        // found, the choice is left as it was and OK is still clicked.
        if (auto *profiles = target ? target->findChild<QComboBox *>(QStringLiteral("comboBox_Profile")) : nullptr)
            profiles->setCurrentIndex(profiles->count() - 1);
        StoreWriteBench::click(target, "pushButton_OK");
    });
    bench.measure(QStringLiteral("key back to default"), [&] {
        // Key B, bound to the macro two measures earlier, is set back to default through entry 0.
        pickKey(page, 5, "B", 0);
        StoreWriteBench::click(page.findChild<DResetDefaultPage *>(), "pushButton_OK");
    });
    bench.measure(QStringLiteral("key lock (Alt+Tab)"), [&] {
        // Entry 0 of the operate menu is expected to show the performance page that holds the key
        // locks; the click toggles the Alt+Tab lock.
        QMetaObject::invokeMethod(&page, "onCurIndexChangedOperate", Q_ARG(int, 0));
        StoreWriteBench::click(page.findChild<DPerformancePage *>(), "checkBox_disableALT_TAB");
    });
    // The key pressed on the keyboard: App mode carries out the switch.
    bench.measure(QStringLiteral("profile switch by its key"), [&] {
        // The report carries code 6, the same number that pickKey gave the profile switch above;
        // the empty report then lets the key go.
        bench.keyboard()->inject(HidEmuDevice::keyReport(0, {0x06}));
        bench.keyboard()->inject(HidEmuDevice::keyReport(0, {}), 30);
    });
}

// Lighting is shown as a step, and the 200 ms settle lets the page build before the editor is
// looked up once and reused by every measure below.
void runLightActions(StoreWriteBench &bench)
{
    DDevicePage &page = bench.page();
    bench.arrange(QStringLiteral("lighting shown"), [&] {
        StoreWriteBench::click(&page, "pushButton_Led");
        StoreWriteBench::settle(200);
    });
    ColorWheelTool *editor = page.findChild<ColorWheelTool *>();
    bench.measure(QStringLiteral("light effect click"), [&] { StoreWriteBench::click(&page, "toolButton_Breath"); });
    bench.measure(QStringLiteral("light effect OK"), [&] { StoreWriteBench::click(editor, "pushButton_OK"); });
    bench.measure(
        QStringLiteral("light effect OK, nothing changed"), [&] { StoreWriteBench::click(editor, "pushButton_OK"); },
        StoreWriteBench::ChangesNothing);
    // The colour OK that follows is held to ChangesNothing, so whatever choosing a colour stores
    // has to be stored inside this window.
    bench.measure(QStringLiteral("light colour change"), [&] { editor->onColorItemSelcSignal(QColor(10, 20, 30)); });
    bench.measure(
        QStringLiteral("light colour OK"), [&] { StoreWriteBench::click(editor, "pushButton_OK"); },
        StoreWriteBench::ChangesNothing);
    // The swatch added at index 0 is the one deleted in the next measure, so the swatches end as
    // they began.
    bench.measure(
        QStringLiteral("colour swatch add"), [&] { QMetaObject::invokeMethod(editor, "onAddColor", Q_ARG(int, 0)); });
    bench.measure(QStringLiteral("colour swatch delete"),
        [&] { QMetaObject::invokeMethod(editor, "onDeleteColor", Q_ARG(int, 0)); });
    // Switching to the side light is a step, so its writes are not counted against the side light
    // effect.
    bench.arrange(QStringLiteral("side light shown"), [&] { StoreWriteBench::click(&page, "pushButton_SideLed"); });
    bench.measure(
        QStringLiteral("side light effect click"), [&] { StoreWriteBench::click(&page, "toolButton_SideBreath"); });
    bench.measure(QStringLiteral("side light OK"), [&] { StoreWriteBench::click(editor, "pushButton_OK"); });
    // Off and on click the same button; each is its own window, so each toggle's writes are
    // counted apart, as are the two synchronize clicks.
    bench.measure(QStringLiteral("light off"), [&] { StoreWriteBench::click(&page, "pushButton_LightOnOff"); });
    bench.measure(QStringLiteral("light on"), [&] { StoreWriteBench::click(&page, "pushButton_LightOnOff"); });
    bench.measure(
        QStringLiteral("light synchronize on"), [&] { StoreWriteBench::click(&page, "checkBox_LightSynchronize"); });
    bench.measure(
        QStringLiteral("light synchronize off"), [&] { StoreWriteBench::click(&page, "checkBox_LightSynchronize"); });
}

// Both buttons are clicked so the custom tab shows even after other pages; the 200 ms settle comes
// before the rows are looked up, and found ends this part when there is none.
void runCustomLayoutActions(StoreWriteBench &bench)
{
    DDevicePage &page = bench.page();
    bench.arrange(QStringLiteral("custom layouts shown"), [&] {
        StoreWriteBench::click(&page, "pushButton_Led");
        StoreWriteBench::click(&page, "toolButton_CustomLed");
        StoreWriteBench::settle(200);
    });
    const QList<DCustomLightListItem *> rows = page.findChildren<DCustomLightListItem *>();
    if (!bench.found(!rows.isEmpty(), QStringLiteral("a custom layout row")))
        return;
    DCustomLightListItem *row = rows.first();
    ColorWheelTool *editor = page.findChild<ColorWheelTool *>();
    // Pressing a row only chooses the layout, so it is held to ChangesNothing.
    bench.measure(
        QStringLiteral("custom layout chosen"), [&] { StoreWriteBench::press(row); }, StoreWriteBench::ChangesNothing);
    bench.measure(QStringLiteral("custom layout colour"), [&] { editor->onColorItemSelcSignal(QColor(200, 10, 10)); });
    bench.measure(QStringLiteral("custom layout OK"), [&] { StoreWriteBench::click(editor, "pushButton_OK"); });
    bench.measure(QStringLiteral("custom layout in use"), [&] { StoreWriteBench::click(row, "checkBox"); });
    bench.measure(QStringLiteral("custom layout rename"), [&] {
        // The double click at (2,2) inside the row opens its name editor; the text is set straight
        // in the line edit and Save stores it.
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row, &twice);
        if (auto *edit = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_CustomItemName")))
            edit->setText(QStringLiteral("Evening"));
        StoreWriteBench::click(row, "pushButton_Save");
    });
}

} // namespace

// Nothing is measured when the keyboard cannot be shown; the three parts run in order on one page,
// and the key actions leave a second profile behind.
void runKeyboardActions(StoreWriteBench &bench)
{
    if (!bench.showKeyboard())
        return;
    runKeyActions(bench);
    runLightActions(bench);
    runCustomLayoutActions(bench);
}
