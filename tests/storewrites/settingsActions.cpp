// The settings dialog's changes: theme, language, auto start, the tray
// boxes and the background image.
#include "storewrites/storeWriteBench.h"

#include "platform/FakeSystemTray.h"
#include "ui/firmware/DFirmwareUpgrade.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>

namespace {

// A null dialog or a missing box does nothing. click toggles the box just as a user's click does.
void clickBox(QWidget *dialog, const char *name)
{
    if (auto *box = dialog ? dialog->findChild<QCheckBox *>(QString::fromLatin1(name)) : nullptr)
        box->click();
}

} // namespace

void runSettingsActions(StoreWriteBench &bench)
{
    // A desktop with a tray, where the tray boxes can be changed.
    static FakeSystemTray tray(true);
    // The static fake tray is installed for the whole part and is unset again at the end.
    SystemTray::setInstance(&tray);
    // Firmware dialogs go through a runner that only shows them, and show returns at once, so no
    // dialog blocks the actions.
    DFirmwareUpgrade::setDialogRunner([](QDialog *dialog) { dialog->show(); });
    DSettingsDia *dialog = nullptr;
    bench.measure(
        QStringLiteral("settings opened"),
        [&] {
            // The dialog pointer is taken from the window's children after the click. Opening the
            // settings must write nothing.
            bench.window().findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"))->click();
            dialog = bench.window().findChild<DSettingsDia *>();
        },
        StoreWriteBench::ChangesNothing);
    if (!bench.found(dialog, QStringLiteral("the settings dialog")))
        return;
    auto *theme = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));
    auto *language = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    // The theme flips 1 to 0 and any other index to 1, so each run changes it. The language does
    // the same between 3 and 1.
    bench.measure(
        QStringLiteral("theme"), [&] { theme->setCurrentIndex(theme->currentIndex() == 1 ? 0 : 1); },
        StoreWriteBench::Changes, 600);
    bench.measure(
        QStringLiteral("language"), [&] { language->setCurrentIndex(language->currentIndex() == 3 ? 1 : 3); },
        StoreWriteBench::Changes, 600);
    // The first start switched it on; on a desktop without an autostart
    // folder the folder is made with the entry.
    bench.arrange(QStringLiteral("autostart folder removed"),
        [] { QDir(StoreWriteBench::configFolder() + QStringLiteral("/autostart")).removeRecursively(); });
    // Three clicks in turn toggle the box off, on and off again, each measured on its own; the
    // second runs after the autostart folder was removed.
    bench.measure(QStringLiteral("auto start switched off, no entry"), [&] { clickBox(dialog, "checkBox_AutoStart"); });
    bench.measure(QStringLiteral("auto start switched on, no folder"), [&] { clickBox(dialog, "checkBox_AutoStart"); });
    bench.measure(QStringLiteral("auto start switched off"), [&] { clickBox(dialog, "checkBox_AutoStart"); });
    bench.measure(QStringLiteral("close to tray"), [&] { clickBox(dialog, "checkBox_Close"); });
    bench.measure(QStringLiteral("minimize to tray"), [&] { clickBox(dialog, "checkBox_Minimize"); });
    bench.measure(
        QStringLiteral("background image"), [&] { clickBox(dialog, "checkBox_UsingBgImage"); },
        StoreWriteBench::Changes, 600);
    bench.measure(
        QStringLiteral("settings closed"),
        [&] {
            if (auto *close = dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")))
                close->click();
        },
        StoreWriteBench::ChangesNothing);
    // The tray is unset, so nothing after this part reaches the static fake.
    SystemTray::setInstance(nullptr);
}
