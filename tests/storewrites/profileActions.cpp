// The profile panel's actions, on the keyboard and on the mouse.
#include "storewrites/storeWriteBench.h"

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/profiles/profileListItem.h"
#include "widgets/ArrowWidget.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The profile panel's own widgets: other parts of the page reuse the names.
QWidget *panel(DDevicePage &page)
{
    // The panel is found through the parent of its modify page; without that page, the whole
    // device page is searched.
    auto *modify = page.findChild<QWidget *>(QStringLiteral("page_profileModify"));
    return modify ? modify->parentWidget() : static_cast<QWidget *>(&page);
}

// Looks in the panel first, so a name that is also used elsewhere on the page reaches the panel's
// own button. Any button of that name on the page is clicked only when the panel has none, and
// when no button has the name, nothing happens.
void click(DDevicePage &page, const char *name)
{
    QWidget *area = panel(page);
    if (auto *button = area->findChild<QAbstractButton *>(QString::fromLatin1(name)))
        button->click();
    else if (auto *anywhere = page.findChild<QAbstractButton *>(QString::fromLatin1(name)))
        anywhere->click();
}

// A QTextEdit of that name is preferred. A QPlainTextEdit is tried only when there is none, and
// with neither the text stays as it was.
void setText(DDevicePage &page, const char *name, const QString &text)
{
    if (auto *edit = page.findChild<QTextEdit *>(QString::fromLatin1(name)))
        edit->setPlainText(text);
    else if (auto *plain = page.findChild<QPlainTextEdit *>(QString::fromLatin1(name)))
        plain->setPlainText(text);
}

// The rows of the profile list, opened as the user opens it.
QList<profileListItem *> profileRows(DDevicePage &page)
{
    // A left press on the current profile's name opens the list, and 100 ms of event loop lets it
    // lay out. Only rows visible within the page are kept, so hidden items do not count.
    StoreWriteBench::press(page.findChild<QLabel *>(QStringLiteral("label_currentProfileName")));
    StoreWriteBench::settle(100);
    QList<profileListItem *> rows;
    for (profileListItem *row : page.findChildren<profileListItem *>()) {
        if (row->isVisibleTo(&page))
            rows << row;
    }
    return rows;
}

profileListItem *rowOf(DDevicePage &page, const QString &index)
{
    // The list is reopened on each lookup, and the index is compared as a string. Returns null
    // when no visible row has it.
    for (profileListItem *row : profileRows(page)) {
        if (row->getProfileIndex() == index)
            return row;
    }
    return nullptr;
}

void chooseRow(DDevicePage &page, const QString &index)
{
    // Emits the row's own click signal with its index and name, so the page reacts as it does to
    // that row being clicked. A missing row turns the action into a no-op.
    if (profileListItem *row = rowOf(page, index))
        emit row->sigProfileItemMouseClicked(row->getProfileIndex(), row->getProfileName());
}

// Runs the same sequence for either device, and each row is named with the device first, e.g.
// "keyboard profile add". The steps depend on their order: two adds, a switch to "2", a rename and
// export that act on "2", an import answered with Renamed.xml, and deletes of "3" and then "2"
// before the switch to "4".
void runPanelActions(StoreWriteBench &bench, const QString &device)
{
    DDevicePage &page = bench.page();
    const auto name = [&](const char *action) { return device + QLatin1Char(' ') + QLatin1String(action); };

    bench.measure(name("profile add"), [&] { click(page, "pushButton_Add"); });
    bench.measure(name("profile add again"), [&] { click(page, "pushButton_Add"); });
    bench.measure(name("profile switch"), [&] { chooseRow(page, QStringLiteral("2")); });
    bench.measure(name("profile rename"), [&] {
        setText(page, "textEdit_profileName", QStringLiteral("Renamed"));
        click(page, "pushButton_OK");
    });
    // A second OK with nothing edited must write no file.
    bench.measure(
        name("profile OK, nothing changed"), [&] { click(page, "pushButton_OK"); }, StoreWriteBench::ChangesNothing);

    const QString program = bench.outsideFolder() + QStringLiteral("/game");
    // Made once, for the keyboard: the mouse's turn finds it.
    bench.arrange(name("program to link made"), [&] {
        // Opening write-only creates the empty file, and the temporary QFile closes it at the end
        // of the statement.
        if (!QFile::exists(program))
            QFile(program).open(QIODevice::WriteOnly);
    });
    bench.measure(name("linked program"), [&] {
        // The path answer is set before the browse click, so its dialog returns the program's
        // path; the OK that follows is meant to store the link.
        bench.dialogs().answerPath(program);
        click(page, "pushButton_selectAppPath");
        click(page, "pushButton_OK");
    });
    bench.measure(name("profile export"), [&] {
        bench.dialogs().answerPath(bench.outsideFolder());
        // The export starts from the row's signal, with the row found again through the reopened
        // list.
        if (profileListItem *row = rowOf(page, QStringLiteral("2")))
            emit row->sigExportProfileChildList(row->getProfileIndex(), row->getProfileName());
    });
    bench.measure(name("profile import"), [&] {
        bench.dialogs().answerPath(bench.outsideFolder() + QStringLiteral("/Renamed.xml"));
        click(page, "pushButton_Import");
    });
    bench.measure(name("profile reset"), [&] {
        bench.dialogs().answerYesNo(true);
        // The restore button of the performance view.
        QMetaObject::invokeMethod(
            &page, device == QLatin1String("mouse") ? "onResetoreMouseCurrentProfile" : "onResetoreCurrentProfile");
    });
    bench.measure(name("profile delete, not current"), [&] {
        if (profileListItem *row = rowOf(page, QStringLiteral("3")))
            emit row->sigDeleteProfile(row->getProfileIndex(), row->getProfileName());
    });
    // By this point "2" is the profile switched to earlier, so this covers deleting the current
    // profile, after "3" covered a profile that is not current.
    bench.measure(name("profile delete, current"), [&] {
        if (profileListItem *row = rowOf(page, QStringLiteral("2")))
            emit row->sigDeleteProfile(row->getProfileIndex(), row->getProfileName());
    });
    bench.measure(name("profile switch back"), [&] { chooseRow(page, QStringLiteral("4")); });
    // Choosing the row that is already current must change nothing.
    bench.measure(
        name("profile switch to current"), [&] { chooseRow(page, QStringLiteral("4")); },
        StoreWriteBench::ChangesNothing);
    // Removed as an arranged step, so the next device's run does not find this run's file at the
    // path its import is answered with.
    bench.arrange(
        name("export removed"), [&] { QFile::remove(bench.outsideFolder() + QStringLiteral("/Renamed.xml")); });
}

} // namespace

// Each device runs only when its page loads; a page that fails to load has already been recorded
// through found inside showKeyboard or showMouse.
void runProfileActions(StoreWriteBench &bench)
{
    if (bench.showKeyboard())
        runPanelActions(bench, QStringLiteral("keyboard"));
    if (bench.showMouse())
        runPanelActions(bench, QStringLiteral("mouse"));
}
