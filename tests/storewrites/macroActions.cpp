// The macro page's actions, with a keyboard key that plays the macro, so
// that a change to the macro reaches the profile's copy of it as well.
#include "storewrites/storeWriteBench.h"

#include "macro/chosenPaths.h"

#include "platform/FakeLowLevelInputSource.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Only a row visible within the page counts, so a hidden row with the same name is passed over;
// nullptr when no row matches.
DMacroListItem *macroRow(DMacroPage &page, const QString &name)
{
    for (DMacroListItem *row : page.findChildren<DMacroListItem *>()) {
        if (row->macroName() == name && row->isVisibleTo(&page))
            return row;
    }
    return nullptr;
}

// Key B of the keyboard plays the macro: its copy lives in the profile.
void bindKeyToMacro(StoreWriteBench &bench)
{
    // The device page is shown first so that its key picks and macro page reach the keyboard's
    // profile.
    DDevicePage &page = bench.page();
    bench.window().findChild<QAbstractButton *>(QStringLiteral("pushButton_Device"))->click();
    QMetaObject::invokeMethod(&page, "onKeyboardClicked", Q_ARG(int, 5), Q_ARG(QString, QStringLiteral("B")));
    // Entry 1 shows the macro page, the same pairing the keyboard's key actions use.
    QMetaObject::invokeMethod(&page, "onCurIndexChanged_Key", Q_ARG(int, 1));
    StoreWriteBench::click(page.findChild<DMacroCmdPage *>(), "pushButton_OK");
    // The 200 ms settle lets the assignment finish before the caller goes back to the macro page.
    StoreWriteBench::settle(200);
}

void typeKey(StoreWriteBench &bench, quint32 vk)
{
    // vk is injected twice through the bench's input source, with flags 0 and then 0x80, one after
    // the other.
    bench.input().injectKey(vk, 0);
    bench.input().injectKey(vk, 0x80);
}

} // namespace

void runMacroActions(StoreWriteBench &bench)
{
    if (!bench.showKeyboard())
        return;
    DMacroPage &page = bench.macroPage();
    // The chosen paths stand in for the file dialogs, so export and import use the folder and file
    // the measures set below.
    auto *dialogs = new ChosenPaths;
    page.setFileDialogs(dialogs);
    const auto showMacroPage
        = [&] { bench.window().findChild<QAbstractButton *>(QStringLiteral("pushButton_Macro"))->click(); };
    showMacroPage();
    // The new macro is Macro1, the name that the measures below look it up by.
    bench.measure(QStringLiteral("macro add"), [&] { StoreWriteBench::click(&page, "pushButton_Add"); });
    bench.arrange(QStringLiteral("a key bound to the macro"), [&] {
        bindKeyToMacro(bench);
        showMacroPage();
        // Binding switched to the device page, so the macro page is shown again and Macro1 is
        // pressed to select it for recording.
        StoreWriteBench::press(macroRow(page, QStringLiteral("Macro1")));
    });

    bench.measure(QStringLiteral("macro record"), [&] {
        // startOrStopRecord toggles, so the two typed keys between the calls become the recorded
        // events.
        page.startOrStopRecord();
        typeKey(bench, 0x41);
        typeKey(bench, 0x42);
        page.startOrStopRecord();
    });
    // value() gives nullptr past the end of the event rows, so a missing row reaches press or
    // click as null.
    const auto eventRow = [&](int n) { return page.eventRowsInOrder().value(n, nullptr); };
    bench.measure(QStringLiteral("macro event modify"), [&] {
        StoreWriteBench::press(eventRow(0));
        if (auto *delay = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_DelayNum")))
            delay->setText(QStringLiteral("75"));
        StoreWriteBench::click(&page, "pushButton_ModifyMacro");
    });
    bench.measure(QStringLiteral("macro event insert"), [&] {
        StoreWriteBench::press(eventRow(1));
        // A key is fed in as if received, and Insert puts it at the selected row 1.
        page.onKeyboardRecviveStream(0x43, 1, 0);
        StoreWriteBench::click(&page, "pushButton_InsertMacro");
    });
    bench.measure(QStringLiteral("macro event move"), [&] {
        StoreWriteBench::press(eventRow(2));
        StoreWriteBench::click(&page, "pushButton_MoveUp");
    });
    bench.measure(
        QStringLiteral("macro event delete"), [&] { StoreWriteBench::click(eventRow(0), "pushButton_Delete"); });
    bench.measure(QStringLiteral("macro rename"), [&] {
        DMacroListItem *row = macroRow(page, QStringLiteral("Macro1"));
        if (!bench.found(row, QStringLiteral("the macro Macro1")))
            return;
        // After the rename the macro is called Combo; the measures below find it only by that name
        // and do nothing if the rename failed.
        row->onMacroModifyNanme();
        if (auto *edit = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName")))
            edit->setText(QStringLiteral("Combo"));
        row->onSaveNameClicked();
    });
    bench.measure(QStringLiteral("macro export"), [&] {
        // Export writes into the outside folder, and import then reads Combo.xml from there, so
        // import depends on export having run.
        dialogs->directory = bench.outsideFolder();
        if (DMacroListItem *row = macroRow(page, QStringLiteral("Combo")))
            row->onMacroExport();
    });
    bench.measure(QStringLiteral("macro import"), [&] {
        dialogs->file = bench.outsideFolder() + QStringLiteral("/Combo.xml");
        StoreWriteBench::click(&page, "pushButton_Import");
    });
    // Clear works on the selected macro, so Combo is pressed first.
    bench.measure(QStringLiteral("macro clear"), [&] {
        StoreWriteBench::press(macroRow(page, QStringLiteral("Combo")));
        StoreWriteBench::click(&page, "pushButton_ClearMacroLst");
    });
    bench.measure(QStringLiteral("macro delete"), [&] {
        if (DMacroListItem *row = macroRow(page, QStringLiteral("Combo")))
            row->onMacroDelete();
    });
}
