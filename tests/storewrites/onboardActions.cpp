// The keyboard's on-board memory: the switch into on-board mode, its
// configurations, key edits, fast layouts and the download.
#include "storewrites/storeWriteBench.h"

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardDownload.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardLayouts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// Runs the configuration actions in an order each one relies on: the rename acts on the
// configuration just added, the import is answered with Travel.xml in the outside folder (the name
// the rename gave), and the delete comes last. Every step is held to the default expectation that
// it changes a file.
void runConfigActions(StoreWriteBench &bench, DOnboardConfigs *configs)
{
    DDevicePage &page = bench.page();
    bench.measure(QStringLiteral("on-board config add"), [&] { configs->onProfileCreateNew(); });
    bench.measure(QStringLiteral("on-board config rename"), [&] {
        configs->onProfileModifyName();
        // The name box is filled only when it is found; without it, the save runs with whatever
        // name the box already held.
        if (auto *edit = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_OnboardModifyProfileName")))
            edit->setText(QStringLiteral("Travel"));
        configs->onOnboardSave();
    });
    bench.measure(QStringLiteral("on-board config export"), [&] {
        // The path answer is set before the export is called, so the file dialog the export opens
        // is answered with the outside folder.
        bench.dialogs().answerPath(bench.outsideFolder());
        configs->onProfileExport();
    });
    bench.measure(QStringLiteral("on-board config import"), [&] {
        bench.dialogs().answerPath(bench.outsideFolder() + QStringLiteral("/Travel.xml"));
        configs->onProfileImport();
    });
    bench.measure(QStringLiteral("on-board config restore"), [&] { configs->onProfileRestore(); });
    bench.measure(QStringLiteral("on-board config delete"), [&] { configs->onProfileDelete(); });
}

void runKeyAndLayoutActions(StoreWriteBench &bench)
{
    DDevicePage &page = bench.page();
    // Both widgets are looked up once. If either is missing, found records a fault and none of the
    // key or layout actions are made.
    auto *editor = page.findChild<DOnboardKeyEditor *>();
    auto *layouts = page.findChild<DOnboardLayouts *>();
    if (!bench.found(editor && layouts, QStringLiteral("the on-board key editor and layouts")))
        return;
    bench.measure(QStringLiteral("on-board key assignment OK"), [&] {
        editor->onOnboardKeyboardClicked(20, QStringLiteral("Q"));
        // Calls the page's slot by name with index 6. The media page's second radio button is
        // checked only when it has at least two; with no media page the list stays empty.
        QMetaObject::invokeMethod(&page, "onCurIndexChanged_Key", Q_ARG(int, 6));
        auto *media = page.findChild<DMultimediaPage *>();
        const QList<QRadioButton *> choices = media ? media->findChildren<QRadioButton *>() : QList<QRadioButton *>();
        if (choices.size() > 1)
            choices.at(1)->setChecked(true);
        // click returns at once on a null area, so a missing multimedia page leaves this action
        // without a write, and the Changes expectation reports that.
        StoreWriteBench::click(media, "pushButton_OK");
    });
    bench.measure(QStringLiteral("on-board key emptied"), [&] {
        editor->onOnboardKeyboardClicked(26, QStringLiteral("W"));
        editor->onEmptyForKey();
    });
    bench.measure(QStringLiteral("on-board fast layout (Dvorak)"), [&] { layouts->onConfigDvorak(); });
    bench.measure(QStringLiteral("on-board clean layer"), [&] {
        // The yes answer is given first, so the confirmation that the clean asks for is accepted.
        bench.dialogs().answerYesNo(true);
        layouts->onConfigCleanLayer();
    });
    bench.measure(QStringLiteral("on-board FN1 key"), [&] {
        editor->onOnboardKeyboardClicked(20, QStringLiteral("Q"));
        StoreWriteBench::click(&page, "pushButton_Fn1Key");
    });
}

// The download is held to ChangesNothing: sending the on-board data to the device must leave every
// watched file alone.
void runDownload(StoreWriteBench &bench)
{
    DDevicePage &page = bench.page();
    auto *download = page.findChild<DOnboardDownload *>();
    bench.measure(
        QStringLiteral("on-board download"),
        [&] {
            // The spy exists before the click, so a finished signal sent during the click itself
            // is caught. The loop runs the event loop in 50 ms turns until the spy holds a signal
            // or 20 seconds pass, so a device that never answers still ends the wait.
            QSignalSpy finished(download, SIGNAL(sigFinished(bool)));
            StoreWriteBench::click(&page, "toolButton_OnboardDownload");
            QElapsedTimer clock;
            clock.start();
            while (finished.isEmpty() && clock.elapsed() < 20000)
                StoreWriteBench::settle(50);
        },
        StoreWriteBench::ChangesNothing);
}

} // namespace

// Runs only on the keyboard, and only once its page has loaded. Each later step works on the state
// the one before it left.
void runOnboardActions(StoreWriteBench &bench)
{
    if (!bench.showKeyboard())
        return;
    DDevicePage &page = bench.page();
    // The first switch into on-board mode is expected to write, with 600 ms to settle. The switch
    // back to app mode and the second switch into on-board mode that follow are held to changing
    // nothing.
    bench.measure(
        QStringLiteral("on-board mode, first time"), [&] { StoreWriteBench::click(&page, "pushButton_OnboardMode"); },
        StoreWriteBench::Changes, 600);
    auto *configs = page.findChild<DOnboardConfigs *>();
    if (!bench.found(configs, QStringLiteral("the on-board configurations")))
        return;
    runConfigActions(bench, configs);
    runKeyAndLayoutActions(bench);
    runDownload(bench);
    bench.measure(
        QStringLiteral("app mode"), [&] { StoreWriteBench::click(&page, "pushButton_AppMode"); },
        StoreWriteBench::ChangesNothing, 600);
    bench.measure(
        QStringLiteral("on-board mode again"), [&] { StoreWriteBench::click(&page, "pushButton_OnboardMode"); },
        StoreWriteBench::ChangesNothing, 600);
    bench.measure(QStringLiteral("on-board factory restore"), [&] {
        bench.dialogs().answerYesNo(true);
        StoreWriteBench::click(&page, "toolButton_RestoreFactorySettings");
    });
    // The closing switch is arranged, not measured. Its writes are still counted under this step's
    // name and held to the rule of an action that stores nothing.
    bench.arrange(QStringLiteral("app mode again"), [&] { StoreWriteBench::click(&page, "pushButton_AppMode"); });
}
