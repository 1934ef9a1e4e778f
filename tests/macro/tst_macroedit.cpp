/*
 * Exercises the macro page's event editor on a real DMacroPage bound to a temporary macro file.
 * The tests select, insert, modify, move and delete event rows, and export and import macros. Each
 * test writes a file, builds a fresh page with makePage, then acts through named child widgets or
 * by emitting a row's signal. It then compares the file's items, read back through xmlInterface,
 * with the rows the page shows, so file and screen must agree in order and content. Folder and
 * file choices come from ChosenPaths, and the result the user would see is read from the page's
 * toast. init and cleanup replace the input source, the file and the page for every test.
 */
#include "chosenPaths.h"
#include "macroTestFixture.h"

#include "config/DDataManager.h"
#include "platform/FakeLowLevelInputSource.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroFileDialogs.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "widgets/CbNotice.h"
#include "widgets/ScriptedDialogProvider.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

#include <memory>

namespace {
// Each mark is 16 hex digits shared by the down and the up of one pair; these two fixed marks let
// tests tell the original pairs from newly inserted ones.
const char *const markA = "aaaaaaaaaaaaaaaa";
const char *const markL = "1111111111111111";

// Four rows: A down, A up, left down, left up.
QByteArray fourEvents()
{
    // The delays add up to 10 + 20 + 30 + 40 = 100, the total that the delete test starts from.
    return macroItem(markA, 10, "key", 4, "A", "down") + macroItem(markA, 20, "key", 4, "A", "up")
        + macroItem(markL, 30, "mouse", 513, "Left Click Down", "down")
        + macroItem(markL, 40, "mouse", 514, "Left Click Up", "up");
}
}

// Editing the event list of the selected macro; import and export.
class TestMacroEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selectionMarksPartner();
    void insertPlacesPair_data();
    void insertPlacesPair();
    void insertAfterDeleteAboveLandsBesideSelection();
    void insertGuards();
    void toastLeavesTheEmptyCaptionFree();
    void insertAtLimit();
    void modifyMouseUpChangesPartner();
    void modifyKeyChangesBothCodesOneDelay();
    void modifiedDelayIsClamped();
    void moveBesidePartnerDoesNothing();
    void moveSwapsRowsAndItems();
    void deleteRemovesPairAndDelays_data();
    void deleteRemovesPairAndDelays();
    void exportWritesOneMacro();
    void exportNameStaysInFolder();
    void exportCancelled();
    void importTakesHighestMacroOfFile();
    void importRejectsNonMacroFile();
    void importDropsBadEventsWithPartners();
    void textsRoundTrip();
    void exportDuringRecordingLosesNothing();

private:
    std::unique_ptr<FakeLowLevelInputSource> source;
    std::unique_ptr<MacroFileFixture> file;
    std::unique_ptr<DMacroPage> page;
    // Points at the object makePage hands to the page, so a test can set the folder or file the
    // next dialog will return.
    ChosenPaths *dialogs = nullptr;
    std::unique_ptr<QTemporaryDir> exchange;

    // The file is written before the page is bound to it and loads its list, so the rows shown
    // come from the given macros.
    void makePage(const QByteArray &macros)
    {
        file->writeMacros(macros);
        page.reset(new DMacroPage);
        page->setMacroFile(file->path, &file->xml);
        dialogs = new ChosenPaths;
        page->setFileDialogs(dialogs);
        page->setCurrentPage(true);
        page->loadMacroList();
    }
    template <typename T>
    T *child(const char *name) { return page->findChild<T *>(QString::fromLatin1(name)); }
    // Positions count rows in the order shown, the same order as the file's items.
    void clickRow(int position) { QTest::mousePress(page->eventRowsInOrder().at(position), Qt::LeftButton); }
    // A key typed while a key edit has the capture.
    void captureKey(int vk) { page->onKeyboardRecviveStream(vk, 1, 0); }
    QString toast() { return page->findChild<CbNotice *>()->getNoticeText(); }
    // Uses the same six-field, slash-joined format as MacroFileFixture::items, so comparing the
    // two lists checks that screen and file agree.
    QStringList shownRows()
    {
        QStringList out;
        for (DCatchKeyAndMouseItem *row : page->eventRowsInOrder())
            out << QStringList{row->getMark(), row->getDelay(), row->getType(), row->getKeyCode(), row->getCodeName(),
                               row->getOperateExplain()}
                       .join('/');
        return out;
    }
};

// Loads a theme once so rows get stylesheet colours that selectionMarksPartner can compare with
// getThemeColor.
void TestMacroEdit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestMacroEdit::init()
{
    source.reset(new FakeLowLevelInputSource);
    // Each test gets a fresh fake source installed as current, so hooks set by one test do not
    // carry over.
    LowLevelInputSource::setCurrent(source.get());
    file.reset(new MacroFileFixture);
    exchange.reset(new QTemporaryDir);
}

void TestMacroEdit::cleanup()
{
    // The page is destroyed first, while the input source it records from still exists.
    page.reset();
    LowLevelInputSource::setCurrent(nullptr);
    source.reset();
    file.reset();
}

void TestMacroEdit::selectionMarksPartner()
{
    makePage("<macro index=\"1\" name=\"M\">\n" + fourEvents() + "</macro>\n");
    QList<DCatchKeyAndMouseItem *> rows = page->eventRowsInOrder();
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    // Takes the text between "background-color: rgb(" and the next ")", so a sheet with rgb(10,
    // 20, 30) yields "10, 20, 30", comparable with the theme's colour strings.
    auto background = [](DCatchKeyAndMouseItem *row) {
        return row->findChild<QFrame *>("frame")->styleSheet().section("background-color: rgb(", 1).section(')', 0, 0);
    };
    auto textColour = [](DCatchKeyAndMouseItem *row) {
        return row->findChild<QLabel *>("label_DelayTime")->styleSheet().section("color: rgb(", 1).section(')', 0, 0);
    };
    // Selecting A up (row 1) fills the edits with its delay 20 and key A. Both rows of the A pair
    // get the selected background, but only the clicked row gets the checked text colour. The
    // unrelated row 2 keeps the centre background.
    clickRow(1);
    QCOMPARE(child<QLineEdit>("lineEdit_DelayNum")->text(), QStringLiteral("20"));
    QCOMPARE(child<QLineEdit>("lineEdit_PressKey")->text(), QStringLiteral("A"));
    QCOMPARE(background(rows[1]), theme.MacroListItemSelectedColor);
    QCOMPARE(textColour(rows[1]), theme.TextCheckedColor);
    QCOMPARE(background(rows[0]), theme.MacroListItemSelectedColor);
    QCOMPARE(textColour(rows[0]), theme.MacroListItemTextColor);
    QCOMPARE(background(rows[2]), theme.MacroCenterBgColor);
    // Clicking left up moves the highlight to the mouse pair, clears it from the A pair and checks
    // the mouse and left-button radio buttons.
    clickRow(3);
    QVERIFY(child<QRadioButton>("radioButton_1left")->isChecked());
    QVERIFY(child<QRadioButton>("radioButton_MouseEvent")->isChecked());
    QCOMPARE(background(rows[0]), theme.MacroCenterBgColor);
    QCOMPARE(background(rows[2]), theme.MacroListItemSelectedColor);
}

void TestMacroEdit::insertPlacesPair_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("after");
    QTest::addColumn<int>("landsAt");
    // landsAt is where the new down lands, with its up right after it. After row 3 it lands at 4.
    // Before row 0 it lands at 0. After row 1, the A up, it lands at 2, between the two old pairs.
    QTest::newRow("after the last") << 3 << true << 4;
    QTest::newRow("before the first") << 0 << false << 0;
    QTest::newRow("after the second") << 1 << true << 2;
}

void TestMacroEdit::insertPlacesPair()
{
    QFETCH(int, clicked);
    QFETCH(bool, after);
    QFETCH(int, landsAt);
    makePage("<macro index=\"1\" name=\"M\">\n" + fourEvents() + "</macro>\n");
    QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
    clickRow(clicked);
    // Virtual key 0x42 is shown as B and stored as key code 5.
    captureKey(0x42);
    QCOMPARE(child<QLineEdit>("lineEdit_PressKey")->text(), QStringLiteral("B"));
    child<QRadioButton>(after ? "radioButton_InsertAfter" : "radioButton_InsertBefore")->setChecked(true);
    child<QPushButton>("pushButton_InsertMacro")->click();

    const QStringList items = file->items("1");
    QCOMPARE(items.size(), 6);
    QCOMPARE(items, shownRows());
    const QString mark = items[landsAt].section('/', 0, 0);
    // The new pair gets a fresh mark shared by its two items, and both items get a delay of 0.
    QVERIFY(mark != markA && mark != markL);
    QCOMPARE(items[landsAt], mark + "/0/key/5/B/down");
    QCOMPARE(items[landsAt + 1], mark + "/0/key/5/B/up");
    QCOMPARE(toast(), QStringLiteral("Insert successful"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first(), (QVariantList{QStringLiteral("1"), QStringLiteral("M")}));
}

void TestMacroEdit::insertAfterDeleteAboveLandsBesideSelection()
{
    makePage("<macro index=\"1\" name=\"M\">\n" + fourEvents() + "</macro>\n");
    clickRow(2);                       // left down
    // Deleting the A pair shifts the selected left down from position 2 to 0.
    page->eventRowsInOrder().at(0)->findChild<QPushButton *>("pushButton_Delete")->click();  // the A pair above
    captureKey(0x43);
    // With no insert mode chosen, the C pair (key code 6) lands right after the selected row at
    // its new position 0, that is at 1 and 2, not after the old position 2.
    child<QPushButton>("pushButton_InsertMacro")->click();
    const QStringList items = file->items("1");
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0].section('/', 1), QStringLiteral("30/mouse/513/Left Click Down/down"));
    QCOMPARE(items[1].section('/', 1), QStringLiteral("0/key/6/C/down"));
    QCOMPARE(items[2].section('/', 1), QStringLiteral("0/key/6/C/up"));
    QCOMPARE(items[3].section('/', 1), QStringLiteral("40/mouse/514/Left Click Up/up"));
    QCOMPARE(items, shownRows());
}

// A toast over the empty event list must not hide its "Record is empty".
void TestMacroEdit::toastLeavesTheEmptyCaptionFree()
{
    // An empty macro element leaves the list empty, so the caption label_14 is shown.
    makePage("<macro index=\"1\" name=\"M\">\n</macro>\n");
    page->resize(1280, 660);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto *empty = child<QLabel>("label_14");
    QTRY_VERIFY(empty->isVisible());
    child<QPushButton>("pushButton_InsertMacro")->click();
    auto *notice = page->findChild<CbNotice *>();
    QTRY_VERIFY(notice->isVisible());
    // Computes the rectangle of the caption's text itself, not the whole label, from its font,
    // alignment and contents rectangle, then maps it to page coordinates for the overlap test.
    const QFontMetrics fm(empty->font());
    const QRect text = QStyle::alignedRect(empty->layoutDirection(), empty->alignment(),
                                           fm.size(0, empty->text()), empty->contentsRect());
    const QRect shownText(empty->mapTo(page.get(), text.topLeft()), text.size());
    QVERIFY2(!notice->geometry().intersects(shownText),
             qPrintable(QString("toast %1,%2 %3x%4 over the caption at %5,%6")
                            .arg(notice->x()).arg(notice->y()).arg(notice->width()).arg(notice->height())
                            .arg(shownText.x()).arg(shownText.y())));
    // Still over the page, across its middle.
    QVERIFY(page->rect().contains(notice->geometry()));
    // Allows one pixel for rounding when centring.
    QVERIFY(qAbs(notice->geometry().center().x() - page->rect().center().x()) <= 1);
}

void TestMacroEdit::insertGuards()
{
    makePage("<macro index=\"1\" name=\"M\">\n" + fourEvents() + "</macro>\n");
    const QByteArray before = file->read();
    // With no row selected, the location message appears. With a row but no key, the key message
    // appears. Neither case writes the file.
    child<QPushButton>("pushButton_InsertMacro")->click();
    QCOMPARE(toast(), QStringLiteral("Please select a specific location first"));
    clickRow(0);
    child<QPushButton>("pushButton_InsertMacro")->click();
    QCOMPARE(toast(), QStringLiteral("Please enter a key"));
    QCOMPARE(file->read(), before);
    // A mouse pair needs no key.
    child<QRadioButton>("radioButton_Mouse")->click();
    child<QRadioButton>("radioButton_MouseRight")->setChecked(true);
    child<QPushButton>("pushButton_InsertMacro")->click();
    QCOMPARE(file->items("1")[1].section('/', 1), QStringLiteral("0/mouse/516/Right Click Down/down"));
    QCOMPARE(file->items("1")[2].section('/', 1), QStringLiteral("0/mouse/517/Right Click Up/up"));
}

void TestMacroEdit::insertAtLimit()
{
    // Twenty pairs make 40 events, the limit. Each mark is 0x1000000000000000 + i in hex, for
    // example "1000000000000003" for i = 3, so every mark is unique and 16 digits long.
    QByteArray items;
    for (int i = 0; i < 20; ++i) {
        const QByteArray mark = QByteArray::number(0x1000000000000000ull + quint64(i), 16);
        items += macroItem(mark.constData(), 1, "key", 5, "B", "down") + macroItem(mark.constData(), 1, "key", 5, "B", "up");
    }
    makePage("<macro index=\"1\" name=\"M\">\n" + items + "</macro>\n");
    const QByteArray before = file->read();
    clickRow(0);
    captureKey(0x41);
    child<QPushButton>("pushButton_InsertMacro")->click();
    // The insert is refused whole: the file is byte-for-byte the same and 40 rows remain.
    QCOMPARE(toast(), QStringLiteral("The record of events has reached the limit"));
    QCOMPARE(file->read(), before);
    QCOMPARE(page->eventRowsInOrder().size(), 40);
}

void TestMacroEdit::modifyMouseUpChangesPartner()
{
    makePage("<macro index=\"1\" name=\"M\">\n" + fourEvents() + "</macro>\n");
    QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
    // Changing the selected left up to the centre button rewrites both rows of the pair, 519 and
    // 520, keeping their delays of 30 and 40. The A pair stays as it was.
    clickRow(3);
    child<QRadioButton>("radioButton_2center")->setChecked(true);
    child<QPushButton>("pushButton_ModifyMacro")->click();
    const QStringList items = file->items("1");
    QCOMPARE(items[2], QString(markL) + "/30/mouse/519/Center Click Down/down");
    QCOMPARE(items[3], QString(markL) + "/40/mouse/520/Center Click Up/up");
    QCOMPARE(items.mid(0, 2), (QStringList{QString(markA) + "/10/key/4/A/down", QString(markA) + "/20/key/4/A/up"}));
    QCOMPARE(items, shownRows());
    QCOMPARE(toast(), QStringLiteral("Modify successful"));
    QCOMPARE(changed.size(), 1);
}

void TestMacroEdit::modifyKeyChangesBothCodesOneDelay()
{
    makePage("<macro index=\"1\" name=\"M\">\n" + fourEvents() + "</macro>\n");
    clickRow(0);
    // Both A rows become key code 29, name Z, but only the selected row's delay becomes 7. The
    // total is 7 + 20 + 30 + 40 = 97, shown as "97 MS".
    captureKey(0x5A);   // Z, into the property edit
    child<QLineEdit>("lineEdit_DelayNum")->setText("7");
    child<QPushButton>("pushButton_ModifyMacro")->click();
    const QStringList items = file->items("1");
    QCOMPARE(items[0], QString(markA) + "/7/key/29/Z/down");
    QCOMPARE(items[1], QString(markA) + "/20/key/29/Z/up");
    QCOMPARE(items, shownRows());
    QCOMPARE(page->totalDelay(), 7 + 20 + 30 + 40);
    QCOMPARE(child<QLabel>("label_TotalTime")->text(), QStringLiteral("97 MS"));
}

void TestMacroEdit::modifiedDelayIsClamped()
{
    makePage("<macro index=\"1\" name=\"M\">\n" + fourEvents() + "</macro>\n");
    clickRow(1);
    // The value 99999 is clamped to 65535 in the file, the row label and the edit. The total
    // becomes 10 + 65535 + 30 + 40 = 65615.
    child<QLineEdit>("lineEdit_DelayNum")->setText("99999");
    child<QPushButton>("pushButton_ModifyMacro")->click();
    QCOMPARE(file->items("1")[1], QString(markA) + "/65535/key/4/A/up");
    QCOMPARE(page->eventRowsInOrder().at(1)->findChild<QLabel *>("label_DelayTime")->text(), QStringLiteral("65535 MS"));
    QCOMPARE(child<QLineEdit>("lineEdit_DelayNum")->text(), QStringLiteral("65535"));
    QCOMPARE(page->totalDelay(), 10 + 65535 + 30 + 40);
}

void TestMacroEdit::moveBesidePartnerDoesNothing()
{
    makePage("<macro index=\"1\" name=\"M\">\n" + fourEvents() + "</macro>\n");
    const QByteArray before = file->read();
    QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
    clickRow(1);
    // An up moved above its own down, a down moved below its own up, the first row moved up and
    // the last row moved down are all no-ops. The file is unchanged and no change signal fires.
    child<QPushButton>("pushButton_MoveUp")->click();
    clickRow(2);
    child<QPushButton>("pushButton_MoveDown")->click();
    clickRow(0);
    child<QPushButton>("pushButton_MoveUp")->click();   // already first
    clickRow(3);
    child<QPushButton>("pushButton_MoveDown")->click(); // already last
    QCOMPARE(file->read(), before);
    QCOMPARE(changed.size(), 0);
}

void TestMacroEdit::moveSwapsRowsAndItems()
{
    makePage("<macro index=\"1\" name=\"M\">\n" + fourEvents() + "</macro>\n");
    clickRow(2);                                        // left down above A up? no: below A up
    child<QPushButton>("pushButton_MoveUp")->click();   // left down before A up
    child<QPushButton>("pushButton_MoveUp")->click();   // and before A down
    // After two moves the order is left down, A down, A up, left up; a down may pass rows of
    // another pair.
    const QStringList items = file->items("1");
    QCOMPARE(items, shownRows());
    QCOMPARE(items[0].section('/', 5), QStringLiteral("down"));
    QCOMPARE(items[0].section('/', 0, 0), QString(markL));
    QCOMPARE(items[1].section('/', 0, 0), QString(markA));
    QCOMPARE(items[2].section('/', 0, 0), QString(markA));
    // The selection followed the moved row, so MoveDown takes left down back to position 1,
    // between A down and A up.
    child<QPushButton>("pushButton_MoveDown")->click();
    QCOMPARE(file->items("1")[1].section('/', 0, 0), QString(markL));
    QCOMPARE(file->items("1"), shownRows());
}

void TestMacroEdit::deleteRemovesPairAndDelays_data()
{
    QTest::addColumn<int>("row");
    // Deleting either the down or the up of the mouse pair removes both items and their delays, so
    // 100 becomes 10 + 20 = 30.
    QTest::newRow("down") << 2;
    QTest::newRow("up") << 3;
}

void TestMacroEdit::deleteRemovesPairAndDelays()
{
    QFETCH(int, row);
    makePage("<macro index=\"1\" name=\"M\">\n" + fourEvents() + "</macro>\n");
    QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
    QCOMPARE(page->totalDelay(), 100);
    page->eventRowsInOrder().at(row)->findChild<QPushButton *>("pushButton_Delete")->click();
    QCOMPARE(file->items("1"), (QStringList{QString(markA) + "/10/key/4/A/down", QString(markA) + "/20/key/4/A/up"}));
    QCOMPARE(shownRows(), file->items("1"));
    QCOMPARE(page->totalDelay(), 30);
    QCOMPARE(child<QLabel>("label_TotalTime")->text(), QStringLiteral("30 MS"));
    QCOMPARE(changed.size(), 1);
}

void TestMacroEdit::exportWritesOneMacro()
{
    // Row 1 is the macro with index 3. Export writes a file named after the macro, holding only
    // that macro under a profileIndex 1 root. It changes nothing in the page's own file, so no
    // change signal fires.
    makePage("<macro index=\"1\" name=\"One\" />\n<macro index=\"3\" name=\"Macro3\">\n" + fourEvents() + "</macro>\n");
    dialogs->directory = exchange->path();
    QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
    emit page->macroRows().at(1)->sigExportMacroChildList("3", "Macro3");
    const QString target = exchange->filePath("Macro3.xml");
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Items are indented eight spaces inside a macro indented four, one element per line.
    QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                          "    <macro index=\"3\" name=\"Macro3\">\n";
    for (const QByteArray &line : fourEvents().split('\n'))
        if (!line.isEmpty())
            expected += "        " + line + "\n";
    expected += "    </macro>\n</Parameters>\n";
    QCOMPARE(f.readAll(), expected);
    f.close();
    QCOMPARE(toast(), QStringLiteral("Export macro successful"));
    QCOMPARE(changed.size(), 0);

    // A second export asks before it replaces the file: "No" keeps it as
    // it was, "Yes" replaces it.
    file->writeMacros("<macro index=\"3\" name=\"Macro3\">\n" + macroItem(markA, 5, "key", 4, "A", "down")
                      + macroItem(markA, 5, "key", 4, "A", "up") + "</macro>\n");
    ScriptedDialogProvider answers;
    // Each request is recorded as one string joined by '|': the kind, title, text and button
    // labels.
    answers.answerYesNo(false);
    emit page->macroRows().at(1)->sigExportMacroChildList("3", "Macro3");
    QCOMPARE(answers.requests(),
             QStringList{"question|Tip|Macro3.xml already exists. Do you want to replace it?|Yes|No"});
    // Reads the exported file rather than the page's own file.
    MacroFileFixture reread;
    reread.path = target;
    QCOMPARE(reread.items("3").size(), 4);
    answers.answerYesNo(true);
    emit page->macroRows().at(1)->sigExportMacroChildList("3", "Macro3");
    // Replacing writes over the same file, so the folder holds just Macro3.xml and no second copy.
    QCOMPARE(reread.items("3").size(), 2);
    QCOMPARE(QDir(exchange->path()).entryList(QDir::Files), QStringList{"Macro3.xml"});
}

void TestMacroEdit::exportNameStaysInFolder()
{
    // The name "../x" must not put a file outside the chosen folder. The outer folder stays empty,
    // and the inner folder gets one file with no '/' in its name.
    makePage("<macro index=\"1\" name=\"../x\">\n" + fourEvents() + "</macro>\n");
    QTemporaryDir outer;
    QVERIFY(QDir(outer.path()).mkdir("inner"));
    dialogs->directory = outer.filePath("inner");
    emit page->macroRows().at(0)->sigExportMacroChildList("1", "../x");
    QCOMPARE(QDir(outer.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    const QStringList written = QDir(outer.filePath("inner")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(written.size(), 1);
    QVERIFY(!written.first().contains('/'));
    QCOMPARE(toast(), QStringLiteral("Export macro successful"));

    // A folder that cannot be written reports the failure.
    dialogs->directory = outer.filePath("missing");
    emit page->macroRows().at(0)->sigExportMacroChildList("1", "../x");
    QCOMPARE(toast(), QStringLiteral("Export macro failed"));
}

void TestMacroEdit::exportCancelled()
{
    makePage("<macro index=\"1\" name=\"One\" />\n");
    // An empty folder from the dialog counts as cancelling.
    dialogs->directory.clear();
    emit page->macroRows().at(0)->sigExportMacroChildList("1", "One");
    QCOMPARE(toast(), QStringLiteral("Please select save directory first"));
}

void TestMacroEdit::importTakesHighestMacroOfFile()
{
    // Existing indexes are 1, 2 and 10, so the imported macro becomes index 11. It takes the
    // events of the file's highest macro, index 10. It is named after the file name up to its
    // first dot: "my.macro.xml" gives "my".
    makePage("<macro index=\"1\" name=\"One\" />\n<macro index=\"2\" name=\"Two\" />\n<macro index=\"10\" name=\"Ten\" />\n");
    MacroFileFixture source;
    source.path = exchange->filePath("my.macro.xml");
    source.writeMacros("<macro index=\"10\" name=\"High\">\n" + fourEvents() + "</macro>\n"
                       "<macro index=\"2\" name=\"Low\">\n" + macroItem("2222222222222222", 1, "key", 5, "B", "down")
                       + macroItem("2222222222222222", 1, "key", 5, "B", "up") + "</macro>\n");
    dialogs->file = source.path;
    QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
    child<QPushButton>("pushButton_Import")->click();
    const xmlInterface::NodeList nodes = file->xml.SelectAllNodes(file->stdPath());
    QCOMPARE(nodes.size(), std::size_t(4));
    QCOMPARE(nodes.back(), std::make_pair(std::string("11"), std::string("my")));
    QCOMPARE(file->items("11"), source.items("10"));
    // The selection stays on macro 1, and no change signal fires for the selected macro.
    QCOMPARE(page->selectedMacroIndex(), QStringLiteral("1"));
    QCOMPARE(page->macroRows().size(), 4);
    QCOMPARE(toast(), QStringLiteral("Import macro successful"));
    QCOMPARE(changed.size(), 0);
}

void TestMacroEdit::importRejectsNonMacroFile()
{
    makePage("<macro index=\"1\" name=\"One\" />\n");
    const QByteArray before = file->read();
    // Text that is not XML, and a valid root with no macro, both give the failure toast and leave
    // the page's file byte-for-byte as it was.
    QFile junk(exchange->filePath("junk.xml"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("no xml here <<");
    junk.close();
    dialogs->file = junk.fileName();
    child<QPushButton>("pushButton_Import")->click();
    QCOMPARE(toast(), QStringLiteral("Import macro failed"));
    QCOMPARE(file->read(), before);

    MacroFileFixture empty;
    empty.path = exchange->filePath("empty.xml");
    empty.writeMacros("");
    dialogs->file = empty.path;
    child<QPushButton>("pushButton_Import")->click();
    QCOMPARE(toast(), QStringLiteral("Import macro failed"));
    QCOMPARE(file->read(), before);

    // Deeper than the parser's stack: refused before it, no crash.
    MacroFileFixture deep;
    deep.path = exchange->filePath("deep.xml");
    deep.writeMacros("<macro index=\"1\" name=\"m\">" + QByteArray("<a>").repeated(100000)
                     + QByteArray("</a>").repeated(100000) + "</macro>\n");
    dialogs->file = deep.path;
    child<QPushButton>("pushButton_Import")->click();
    QCOMPARE(toast(), QStringLiteral("Import macro failed"));
    QCOMPARE(file->read(), before);
}

void TestMacroEdit::importDropsBadEventsWithPartners()
{
    // The file starts with a root and no macros, so the import becomes macro 1. It is named after
    // the file "Walk", not after the macro's "ignored" attribute.
    makePage("");
    QByteArray items;
    const char *const good[] = {"0000000000000001", "0000000000000002"};
    items += macroItem(good[0], 5, "key", 4, "A", "down") + macroItem(good[0], 6, "key", 4, "A", "up");
    // Lacks codeName: goes, and its partner with it.
    items += "<item mark=\"00000000000000b1\" delay=\"1\" type=\"key\" keyCode=\"5\" operateExplain=\"down\" />\n"
             + macroItem("00000000000000b1", 1, "key", 5, "B", "up");
    // Each pair from here on has one bad field or partner: a delay of 70000, key code 300, mouse
    // codes 515 and 516 named X, type wheel, a mark that is not 16 hex digits, direction "press",
    // or a lone up. None of them may reach the result.
    items += macroItem("00000000000000b2", 70000, "key", 5, "B", "down") + macroItem("00000000000000b2", 1, "key", 5, "B", "up");
    items += macroItem("00000000000000b3", 1, "key", 300, "B", "down") + macroItem("00000000000000b3", 1, "key", 300, "B", "up");
    items += macroItem("00000000000000b4", 1, "mouse", 515, "X", "down") + macroItem("00000000000000b4", 1, "mouse", 516, "X", "up");
    items += macroItem("00000000000000b5", 1, "wheel", 4, "B", "down") + macroItem("00000000000000b5", 1, "wheel", 4, "B", "up");
    items += macroItem("NOT-A-MARK", 1, "key", 5, "B", "down") + macroItem("NOT-A-MARK", 1, "key", 5, "B", "up");
    items += macroItem("00000000000000b6", 1, "key", 5, "B", "press") + macroItem("00000000000000b6", 1, "key", 5, "B", "up");
    items += macroItem("00000000000000b7", 1, "key", 5, "B", "up");  // an up without its down
    items += macroItem(good[1], 7, "mouse", 519, "Center Click Down", "down")
             + macroItem(good[1], 8, "mouse", 520, "Center Click Up", "up");
    // More pairs than one macro holds: only whole pairs up to 40 events.
    for (int i = 0; i < 25; ++i) {
        const QByteArray mark = QByteArray::number(0x3000000000000000ull + quint64(i), 16);
        items += macroItem(mark.constData(), 1, "key", 6, "C", "down") + macroItem(mark.constData(), 1, "key", 6, "C", "up");
    }
    MacroFileFixture source;
    source.path = exchange->filePath("Walk.xml");
    source.writeMacros("<macro index=\"4\" name=\"ignored\">\n" + items + "</macro>\n");
    dialogs->file = source.path;
    child<QPushButton>("pushButton_Import")->click();

    const QStringList got = file->items("1");
    QCOMPARE(got.size(), 40);
    QCOMPARE(got.mid(0, 4), (QStringList{QString(good[0]) + "/5/key/4/A/down", QString(good[0]) + "/6/key/4/A/up",
                                         QString(good[1]) + "/7/mouse/519/Center Click Down/down",
                                         QString(good[1]) + "/8/mouse/520/Center Click Up/up"}));
    for (const QString &line : got.mid(4))
        QVERIFY2(line.section('/', 1, 4) == "1/key/6/C", qPrintable(line));
    QCOMPARE(got.last().section('/', 5), QStringLiteral("up"));
    // front is the new macro, because the page's file had none before the import.
    QCOMPARE(QString::fromUtf8(file->xml.SelectAllNodes(file->stdPath()).front().second.c_str()), QStringLiteral("Walk"));
}

void TestMacroEdit::textsRoundTrip()
{
    // The name mixes &, <, a double quote, an apostrophe and a non-ASCII character. The file
    // stores it escaped, and the page must show it decoded.
    const QString name = QString::fromUtf8("A&B<\"q\"'\xE5\xAE\x8F");
    makePage("<macro index=\"1\" name=\"A&amp;B&lt;&quot;q&quot;&apos;\xE5\xAE\x8F\">\n"
             + QByteArray(macroItem(markA, 0, "key", 4, "&<\"\xE5\xAE\x8F", "down") + macroItem(markA, 0, "key", 4, "&<\"\xE5\xAE\x8F", "up"))
                   .replace("&<\"", "&amp;&lt;&quot;")
             + "</macro>\n");
    QCOMPARE(page->macroRows().size(), 1);
    QCOMPARE(page->macroRows().first()->macroName(), name);
    QCOMPARE(page->eventRowsInOrder().first()->getCodeName(), QString::fromUtf8("&<\"\xE5\xAE\x8F"));
    dialogs->directory = exchange->path();
    // Export uses the decoded name as the file name, special characters included.
    emit page->macroRows().first()->sigExportMacroChildList("1", name);
    const QStringList written = QDir(exchange->path()).entryList(QDir::Files);
    QCOMPARE(written, QStringList{name + ".xml"});
    dialogs->file = exchange->filePath(written.first());
    child<QPushButton>("pushButton_Import")->click();
    const xmlInterface::NodeList nodes = file->xml.SelectAllNodes(file->stdPath());
    QCOMPARE(nodes.size(), std::size_t(2));
    // The name holds no dot, so the imported macro's name is the whole file name without ".xml".
    QCOMPARE(QString::fromUtf8(nodes[1].second.c_str()), QFileInfo(written.first()).fileName().section('.', 0, 0));
    QCOMPARE(file->items("2"), file->items("1"));
}

void TestMacroEdit::exportDuringRecordingLosesNothing()
{
    // Macro 1 is selected and recording. Exporting macro 2 and importing the file again in the
    // middle of recording must not drop the A pair recorded before. The B pair comes after it,
    // giving 4 + 4 = 8 items, with A down at 4 and B up at 7.
    makePage("<macro index=\"1\" name=\"One\">\n" + fourEvents() + "</macro>\n<macro index=\"2\" name=\"Two\" />\n");
    dialogs->directory = exchange->path();
    page->startOrStopRecord();
    source->injectKey(0x41, 0);
    source->injectKey(0x41, 0x80);
    emit page->macroRows().at(1)->sigExportMacroChildList("2", "Two");
    dialogs->file = exchange->filePath("Two.xml");
    child<QPushButton>("pushButton_Import")->click();
    source->injectKey(0x42, 0);
    source->injectKey(0x42, 0x80);
    page->startOrStopRecord();
    const QStringList items = file->items("1");
    QCOMPARE(items.size(), 8);
    QCOMPARE(items[4].section('/', 2), QStringLiteral("key/4/A/down"));
    QCOMPARE(items[7].section('/', 2), QStringLiteral("key/5/B/up"));
}

QTEST_MAIN(TestMacroEdit)
#include "tst_macroedit.moc"
