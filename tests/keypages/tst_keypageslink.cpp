/*
 * Saves four keys through the three key-function pages against an emulated keyboard link, then
 * presses them and checks the link's HID answers, the clipboard and the launched program. prepare
 * binds a page to the bench's store and profile and loads the key's stored function, so one page
 * object can be edited for several keys in turn. A recording launcher stands in for program starts
 * while the test runs and is unset at its end.
 */
#include "link/LinkTestSupport.h"

#include "platform/RecordingProgramLauncher.h"
#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "widgets/ScriptedDialogProvider.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

namespace {

template<typename Page>
void prepare(Page &page, LinkBench &bench, int keyDec, const QString &caption)
{
    page.setDeviceAndStore(nullptr, bench.store());
    page.setKeyInfo(keyDec, caption);
    page.setXmlFiles(bench.configDir() + "/zandroMacro.xml", bench.profilePath());
    page.loadKeyFunction();
}

} // namespace

// Keys saved through the pages, pressed on the emulated keyboard: the link
// answers with what the stored Values mean.
class TestKeyPagesLink : public QObject
{
    Q_OBJECT
private slots:
    void savedKeysAreCarriedOut();
};

void TestKeyPagesLink::savedKeysAreCarriedOut()
{
    LinkBench bench(HidEmuFirmware::Keyboard);
    RecordingProgramLauncher launcher;
    ProgramLauncher::setInstance(&launcher);
    ScriptedDialogProvider dialogs;

    DHotKeyPage shortcut;
    prepare(shortcut, bench, 4, "A"); // Show desktop, the default
    shortcut.findChild<QPushButton *>("pushButton_OK")->click();
    prepare(shortcut, bench, 5, "B");
    shortcut.findChild<QRadioButton *>("radioButton_Paste")->click(); // "Stick"
    shortcut.findChild<QPushButton *>("pushButton_OK")->click();

    DKeyWithTextPage text;
    prepare(text, bench, 6, "C");
    const QString typed = QString::fromUtf8("Grüße\n世界");
    text.findChild<QTextEdit *>("textEdit_keyText")->setPlainText(typed);
    text.findChild<QPushButton *>("pushButton_OK")->click();

    DKeyWithAppPage app;
    prepare(app, bench, 7, "D");
    const QString program = bench.configDir() + "/tool";
    // Opening for writing creates the file, so the chosen path exists; the temporary QFile closes
    // it at once.
    QFile(program).open(QIODevice::WriteOnly);
    // The scripted provider answers the next file dialog with this path, so the select button
    // needs no user.
    dialogs.answerPath(program);
    app.findChild<QPushButton *>("pushButton_selectAppPath")->click();
    app.findChild<QPushButton *>("pushButton_OK")->click();

    QVERIFY(bench.open());
    // A different text beforehand shows that pressing key 6 is what put the typed text on the
    // clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Reports from opening the link are dropped, so written() holds only the answers to the
    // presses below.
    bench.clear();
    const QList<QByteArray> expected{
        sixKey(0x08, {7}), sixKey(0),  // Left GUI + d
        sixKey(0x01, {25}), sixKey(0), // Left Ctrl + v
        sixKey(0x01, {25}), sixKey(0), // the text, pasted
        sixKey(0), sixKey(0),          // the program key types nothing
    };
    // Each usage is pressed, then released with an empty report; usages 4 to 7 are the keys saved
    // above.
    for (unsigned char key : {4, 5, 6, 7}) {
        bench.inject(sixKey(0, {key}));
        bench.inject(sixKey(0));
    }
    QVERIFY(bench.waitWritten(expected.size(), 5000));
    QCOMPARE(describe(bench.written()), describe(expected));
    QCOMPARE(QGuiApplication::clipboard()->text(), typed);
    QCOMPARE(launcher.launched(), QStringList{program});
    ProgramLauncher::setInstance(nullptr);
}

QTEST_MAIN(TestKeyPagesLink)
#include "tst_keypageslink.moc"
