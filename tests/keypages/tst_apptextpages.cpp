/*
 * Drives the application-path and text key pages through their buttons and checks what they write
 * into the profile held by KeyPageFixture. prepare points a page at a key code and key character,
 * and loadKeyFunction fills the editor from the stored item. pushButton_OK saves and emits
 * sigShoudUpdateKeyboard and sigCustomKeyInfoSaveSuccessful once for each real change.
 * ScriptedDialogProvider answers file dialogs with a scripted path and records each request.
 * Results are read back both through GetKeyItem and as raw profile text, so the encoding and the
 * saves that change nothing are checked byte for byte.
 */
#include "config/fixedText.h"
#include "keyfunction/keyPageFixture.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "widgets/ScriptedDialogProvider.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

namespace {

// "<operateType>:<Value>" of a key in profile 1; ":" when it has no item.
QString stored(KeyPageFixture &f, int keyDec)
{
    customKeyInfo info;
    fixedTextCopy(info.keyCode, "-1");
    f.xml.GetKeyItem(f.profile(), "1", QByteArray::number(keyDec).constData(), &info);
    return fixedTextRead(info.operateType) + ":" + fixedTextRead(info.Value);
}

QString makeProgram(const QTemporaryDir &dir, const QString &name)
{
    // Writes a small shell script, so the chosen path names a real regular file.
    const QString path = dir.path() + "/" + name;
    KeyPageFixture::write(path, "#!/bin/sh\n");
    return path;
}

// Typed as a person would, one key event per letter: QTest's own helpers
// know only ASCII.
void typeText(QWidget *editor, const QString &text)
{
    for (const QChar c : text) {
        // A line break is sent as Return with "\r" text. Any other character goes as Key_unknown
        // carrying the letter as the event text, which the editor inserts, so non-ASCII letters
        // arrive as typed.
        const Qt::Key key = c == QLatin1Char('\n') ? Qt::Key_Return : Qt::Key_unknown;
        const QString letter = c == QLatin1Char('\n') ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, letter);
        QCoreApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, letter);
        QCoreApplication::sendEvent(editor, &release);
    }
}

void clickOk(QWidget &page)
{
    page.findChild<QPushButton *>("pushButton_OK")->click();
}

// OK leaves the file byte for byte as it was and announces nothing.
bool okChangesNothing(QWidget &page, const KeyPageFixture &f)
{
    // The snapshot and the spies are taken before the click, so any write or signal that comes
    // from OK itself is caught.
    const QByteArray before = f.profileText();
    QSignalSpy update(&page, SIGNAL(sigShoudUpdateKeyboard(int)));
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    clickOk(page);
    return f.profileText() == before && update.isEmpty() && saved.isEmpty();
}

} // namespace

class TestAppTextPages : public QObject
{
    Q_OBJECT
private slots:
    void appPathRoundTrip();
    void appChoiceRefused_data();
    void appChoiceRefused();
    void appLoadTakesOverStoredPath();
    void appStoredPathGone();
    void textRoundTrip();
    void textSameForSecondKey();
    void textEmptyOrOtherKind();
    void textCutToField_data();
    void textCutToField();
};

void TestAppTextPages::appPathRoundTrip()
{
    KeyPageFixture f;
    // A Cyrillic and CJK name with a space checks that a non-ASCII path survives the dialog, the
    // editor and the file.
    const QString program = makeProgram(f.dir, QString::fromUtf8("Программа 工具"));
    ScriptedDialogProvider dialogs;
    dialogs.answerPath(program);
    DKeyWithAppPage page;
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    auto *box = page.findChild<QTextEdit *>("textEdit_appPath");
    // Because the box is read-only, a path can arrive only through the select button.
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->placeholderText(), QString::fromUtf8("App path：D:/Notawrix 3/Notawrix.exe"));
    page.findChild<QPushButton *>("pushButton_selectAppPath")->click();
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Exactly one request is made: an open dialog titled Select exe, starting at the desktop, with
    // filter App(*).
    QCOMPARE(dialogs.requests(), QStringList({"open|Select exe|" + desktop + "|App(*)"}));
    QCOMPARE(box->toPlainText(), program);

    QSignalSpy update(&page, SIGNAL(sigShoudUpdateKeyboard(int)));
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    clickOk(page);
    QCOMPARE(update.count(), 1);
    QCOMPARE(saved.count(), 1);
    // The app page stores kind 8, with the path as the value.
    QCOMPARE(stored(f, 30), "8:" + program);
    // The raw line pins the attribute order, the default repeatNum and mode, and the path as
    // UTF-8.
    QVERIFY(f.profileText().contains("<item keyCode=\"30\" keyChar=\"1\" operateType=\"8\" repeatNum=\"1\" mode=\"1\" Value=\""
                                     + program.toUtf8() + "\" />"));

    // Clearing first shows that the reload fills the box from the profile, not from leftover
    // widget text.
    box->clear();
    page.loadKeyFunction();
    QCOMPARE(box->toPlainText(), program);

    // Cancel after a new pick writes nothing.
    dialogs.answerPath(makeProgram(f.dir, "other"));
    page.findChild<QPushButton *>("pushButton_selectAppPath")->click();
    // The snapshot is taken after the new pick, so only Cancel is tested for writes.
    const QByteArray before = f.profileText();
    QSignalSpy cancelled(&page, SIGNAL(sigClickedCancel()));
    page.findChild<QPushButton *>("pushButton_Cancel")->click();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(f.profileText(), before);
}

void TestAppTextPages::appChoiceRefused_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("nothing chosen") << "-";
    QTest::newRow("cancelled") << "";
    QTest::newRow("missing file") << "/no/such/program";
    QTest::newRow("a folder") << "<dir>";
}

// Only an existing file becomes the choice; without one OK writes nothing.
void TestAppTextPages::appChoiceRefused()
{
    QFETCH(QString, answer);
    KeyPageFixture f;
    ScriptedDialogProvider dialogs;
    DKeyWithAppPage page;
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    // "-" skips the dialog entirely. "<dir>" becomes the fixture's temporary folder, which exists
    // but is not a file. The empty answer acts as a cancelled dialog.
    if (answer != "-") {
        dialogs.answerPath(answer == "<dir>" ? f.dir.path() : answer);
        page.findChild<QPushButton *>("pushButton_selectAppPath")->click();
    }
    // A refused answer leaves the box empty instead of showing the rejected path.
    QVERIFY(page.findChild<QTextEdit *>("textEdit_appPath")->toPlainText().isEmpty());
    QVERIFY(okChangesNothing(page, f));
}

// A pick for one key never reaches another: loading a key takes over its
// stored program, or leaves no choice.
void TestAppTextPages::appLoadTakesOverStoredPath()
{
    KeyPageFixture f;
    const QString forA = makeProgram(f.dir, "a-tool");
    const QString forB = makeProgram(f.dir, "b-tool");
    f.addItem("31", "2", "8", forB.toUtf8().constData());
    f.addItem("32", "3", "6", "some text");
    ScriptedDialogProvider dialogs;
    dialogs.answerPath(forA);
    DKeyWithAppPage page;
    auto *box = page.findChild<QTextEdit *>("textEdit_appPath");
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    // The pick for key 30 is never confirmed with OK.
    page.findChild<QPushButton *>("pushButton_selectAppPath")->click();

    prepare(page, f, 31, "2");
    page.loadKeyFunction();
    // Loading key 31 replaces the unconfirmed pick with 31's stored path, so OK saves forB there
    // and key 30 stays without an item.
    QCOMPARE(box->toPlainText(), forB);
    clickOk(page);
    QCOMPARE(stored(f, 31), "8:" + forB);
    QCOMPARE(stored(f, 30), QString(":"));

    // A key of another kind shows an empty box and OK leaves it alone.
    prepare(page, f, 32, "3");
    page.loadKeyFunction();
    QVERIFY(box->toPlainText().isEmpty());
    QVERIFY(okChangesNothing(page, f));
}

void TestAppTextPages::appStoredPathGone()
{
    KeyPageFixture f;
    // The stored path points to no file.
    f.addItem("30", "1", "8", "/opt/gone/tool");
    DKeyWithAppPage page;
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    // The stored path is shown even though its file is gone, and since nothing changed, OK writes
    // nothing.
    QCOMPARE(page.findChild<QTextEdit *>("textEdit_appPath")->toPlainText(), QString("/opt/gone/tool"));
    QVERIFY(okChangesNothing(page, f));
}

void TestAppTextPages::textRoundTrip()
{
    KeyPageFixture f;
    DKeyWithTextPage page;
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    auto *editor = page.findChild<QTextEdit *>("textEdit_keyText");
    const QString text = QString::fromUtf8("Grüße\nстрока 世界");
    typeText(editor, text);
    QCOMPARE(page.getText(), text);
    QSignalSpy update(&page, SIGNAL(sigShoudUpdateKeyboard(int)));
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    clickOk(page);
    QCOMPARE(update.count(), 1);
    QCOMPARE(saved.count(), 1);
    // The line break is written as the character reference &#x0A; inside the attribute and reads
    // back as "\n".
    QVERIFY(f.profileText().contains("<item keyCode=\"30\" keyChar=\"1\" operateType=\"6\" repeatNum=\"1\" mode=\"1\" "
                                     "Value=\"" + QString::fromUtf8("Grüße&#x0A;строка 世界").toUtf8() + "\" />"));
    QCOMPARE(stored(f, 30), "6:" + text);

    // OK again without a change writes nothing.
    QVERIFY(okChangesNothing(page, f));

    // Clearing and reloading shows that the text comes back from the profile.
    editor->clear();
    page.loadKeyFunction();
    QCOMPARE(editor->toPlainText(), text);
    QCOMPARE(page.getText(), text);

    QSignalSpy cancelled(&page, SIGNAL(sigClickedCancel()));
    page.findChild<QPushButton *>("pushButton_Cancel")->click();
    QCOMPARE(cancelled.count(), 1);
    // Cancel emits sigClickedCancel but leaves the editor's text in place.
    QCOMPARE(editor->toPlainText(), text);
}

void TestAppTextPages::textSameForSecondKey()
{
    KeyPageFixture f;
    DKeyWithTextPage page;
    auto *editor = page.findChild<QTextEdit *>("textEdit_keyText");
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    editor->setPlainText("abc");
    clickOk(page);
    prepare(page, f, 31, "2");
    page.loadKeyFunction();
    // Loading key 31, which has no item, empties the editor instead of keeping key 30's text.
    QVERIFY(editor->toPlainText().isEmpty());
    editor->setPlainText("abc");
    QSignalSpy saved(&page, SIGNAL(sigCustomKeyInfoSaveSuccessful()));
    clickOk(page);
    // The same text stored on another key still counts as a change for this key, so exactly one
    // save happens.
    QCOMPARE(saved.count(), 1);
    QCOMPARE(stored(f, 30), QString("6:abc"));
    QCOMPARE(stored(f, 31), QString("6:abc"));
}

void TestAppTextPages::textEmptyOrOtherKind()
{
    KeyPageFixture f;
    // Key 30 holds an application path of kind 8, which the text page does not show.
    f.addItem("30", "1", "8", "/usr/bin/true");
    DKeyWithTextPage page;
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    auto *editor = page.findChild<QTextEdit *>("textEdit_keyText");
    QVERIFY(editor->toPlainText().isEmpty());
    QCOMPARE(editor->placeholderText(), QString("Enter text ..."));
    // OK with an empty editor writes nothing, so the item of the other kind stays intact.
    QVERIFY(okChangesNothing(page, f));
    // The same text as a program path is still a change of kind.
    editor->setPlainText("/usr/bin/true");
    clickOk(page);
    // Text equal to the stored path still replaces kind 8 with kind 6.
    QCOMPARE(stored(f, 30), QString("6:/usr/bin/true"));
}

void TestAppTextPages::textCutToField_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("keptUnits");
    // Each row keeps whole characters within 5119 UTF-8 bytes: 5119 × 1, 2559 × 2 = 5118, 1706 × 3
    // = 5118 and 1279 × 4 = 5116, and one more character would go past that. The last row already
    // sits at that limit and loses nothing.
    QTest::newRow("ASCII") << "a" << 6000 << 5119;
    QTest::newRow("two-byte letters") << QString::fromUtf8("é") << 3000 << 2559;
    QTest::newRow("three-byte letters") << QString::fromUtf8("世") << 2000 << 1706;
    QTest::newRow("four-byte letters") << QString::fromUtf8("😀") << 1500 << 1279;
    QTest::newRow("exactly full") << QString::fromUtf8("世") << 1706 << 1706;
}

// The editor keeps at most what the stored field gives back, cut between
// characters, so the key holds exactly what the editor shows.
void TestAppTextPages::textCutToField()
{
    QFETCH(QString, unit);
    QFETCH(int, repeat);
    QFETCH(int, keptUnits);
    KeyPageFixture f;
    DKeyWithTextPage page;
    prepare(page, f, 30, "1");
    page.loadKeyFunction();
    auto *editor = page.findChild<QTextEdit *>("textEdit_keyText");
    // The cut happens on setPlainText itself, before any save.
    editor->setPlainText(unit.repeated(repeat));
    const QString expected = unit.repeated(keptUnits);
    QCOMPARE(editor->toPlainText(), expected);
    QCOMPARE(page.getText(), expected);
    QVERIFY(expected.toUtf8().size() <= DKeyWithTextPage::maxTextBytes);
    clickOk(page);
    // The value saved to the key equals the cut text, not the longer input.
    QCOMPARE(stored(f, 30), "6:" + expected);
    // What was saved is what the key holds: OK again finds nothing new.
    QVERIFY(okChangesNothing(page, f));
}

QTEST_MAIN(TestAppTextPages)
#include "tst_apptextpages.moc"
