/*
 * Drives a DMacroPage against a macro XML file written by MacroFileFixture. A
 * FakeLowLevelInputSource and a FakeTickClock are installed as the current input source and clock,
 * so the tests inject key and mouse events and choose their timestamps. Each test builds its page
 * through makePage, then presses buttons, emits row signals or injects input through key and
 * mouse. It reads the results back from the page's rows and from the file's items, which are split
 * into the mark and the rest. init installs fresh fakes before each test, and cleanup destroys the
 * page before removing them.
 */
#include "macroTestFixture.h"

#include "config/DDataManager.h"
#include "platform/FakeLowLevelInputSource.h"
#include "platform/FakeTickClock.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// The macro list, recording through a fake input source and clock, and the
// routing of keys while the page is not shown.
class TestMacroPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addPicksSmallestFreeIndex_data();
    void addPicksSmallestFreeIndex();
    void listOrderAndFirstSelected();
    void keyNamesOfShippedLayout_data();
    void keyNamesOfShippedLayout();
    void recordsKeyPairWithHoldTime();
    void delayModes_data();
    void delayModes();
    void downWithoutRoomForItsUpIsDropped();
    void mouseReleaseTakesItsOwnPressMark();
    void pendingPressOfEarlierRecordingIsForgotten();
    void unknownKeyRecordedWithoutCaption();
    void refusedHookLeavesPageIdle();
    void clearKeepsEmptyMacro();
    void renameOfSelectedMacroIsKeptByClear();
    void macroNamedLikeAnIndexIsNotThatIndex();
    void deleteSelectedSelectsFirst();
    void nonXmlFileListsNothingAndWritesNothing();
    void columnWidths_data();
    void columnWidths();
    void keysGoToDevicePageWhileNotCurrent_data();
    void keysGoToDevicePageWhileNotCurrent();
    void keyEditsTakeKeysWhileCurrent();

private:
    // Held by pointer so init can give every test a fresh source, which it registers as the
    // current one.
    std::unique_ptr<FakeLowLevelInputSource> source;
    // Reused across tests. init sets it back to 5000, so recorded delays depend only on the gaps
    // passed to key and mouse, not on earlier tests.
    FakeTickClock clock;
    std::unique_ptr<MacroFileFixture> file;
    // Reset first in cleanup, while the source and clock it may still use are registered.
    std::unique_ptr<DMacroPage> page;

    // Marks the page current before loading, which keeps it recording.
    // keysGoToDevicePageWhileNotCurrent clears that flag afterwards to test forwarding.
    void makePage(const QByteArray &macros)
    {
        file->writeMacros(macros);
        page.reset(new DMacroPage);
        page->setMacroFile(file->path, &file->xml);
        page->setCurrentPage(true);
        page->loadMacroList();
    }
    // The clock moves before the injection, so heldMs is the gap since the previous event. The
    // flag is 0 for a press and 0x80 for a release. For example, key(0x41, true, 300) then
    // key(0x41, false, 120) saves the up with delay 120, while the first event of a recording is
    // saved with 0.
    void key(quint32 vk, bool down, int heldMs = 0)
    {
        clock.advance(quint32(heldMs));
        source->injectKey(vk, down ? 0u : 0x80u);
    }
    // Same as key: afterMs is the gap before this message, and the pointer position is always (10,
    // 10).
    void mouse(unsigned message, int afterMs = 0)
    {
        clock.advance(quint32(afterMs));
        source->injectMouse(message, QPoint(10, 10));
    }
    // Looks up a descendant of page by object name, so the tests depend on the object names used
    // in the page's UI.
    template <typename T>
    T *child(const char *name) { return page->findChild<T *>(QString::fromLatin1(name)); }
    // "delay type keyCode codeName operate" per item, the marks checked apart.
    QStringList itemsWithoutMarks(const char *index)
    {
        QStringList out;
        // Drops the first '/' field of each item, so a line "mark/0/key/4/A/down" becomes
        // "0/key/4/A/down".
        for (const QString &line : file->items(index))
            out << line.section('/', 1);
        return out;
    }
    QStringList marks(const char *index)
    {
        QStringList out;
        // Keeps only the first '/' field, the mark shared by a press and its release.
        for (const QString &line : file->items(index))
            out << line.section('/', 0, 0);
        return out;
    }
};

void TestMacroPage::initTestCase()
{
    // Sends QStandardPaths to test locations before the theme config is read, so the user's own
    // files are not touched.
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->loadThemeConfig(0);
}

// A new source and file fixture for every test; the page is created later by makePage.
void TestMacroPage::init()
{
    source.reset(new FakeLowLevelInputSource);
    LowLevelInputSource::setCurrent(source.get());
    TickClock::setCurrent(&clock);
    clock.set(5000);
    file.reset(new MacroFileFixture);
}

void TestMacroPage::cleanup()
{
    // Destroys the page, then clears the registered clock and source before freeing the source, so
    // no current pointer is left dangling.
    page.reset();
    TickClock::setCurrent(nullptr);
    LowLevelInputSource::setCurrent(nullptr);
    source.reset();
    file.reset();
}

// Each row gives the indices already in the file, the index Add must choose, and the order of the
// list afterwards. "after 10" expects numeric order, with 10 before 11 and after 9.
void TestMacroPage::addPicksSmallestFreeIndex_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("added");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("none") << QList<int>{} << 1 << QStringList{"1"};
    QTest::newRow("gap at 4") << QList<int>{1, 2, 3, 5} << 4 << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("1 free") << QList<int>{2, 3} << 1 << QStringList{"1", "2", "3"};
    QTest::newRow("after 10") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 11
                              << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
}

void TestMacroPage::addPicksSmallestFreeIndex()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, added);
    QFETCH(QStringList, listed);

    QByteArray macros;
    for (int i : existing)
        macros += QStringLiteral("<macro index=\"%1\" name=\"M%1\" />\n").arg(i).toUtf8();
    makePage(macros);
    // Add runs on a page whose first macro, index 1 in every row, is selected.
    child<QPushButton>("pushButton_Add")->click();

    // Appended last, the macros before it untouched.
    QStringList elements;
    // Collects every macro start tag in file order. The comparison then requires the new element
    // to come last, named Macro<n>, even when n fills a gap: with 1, 2, 3 and 5, Macro4 is written
    // after M5 but listed between 3 and 5.
    QRegularExpressionMatchIterator it = QRegularExpression("<macro [^>]*>").globalMatch(QString::fromUtf8(file->read()));
    while (it.hasNext())
        elements << it.next().captured(0);
    QStringList expected;
    for (int i : existing)
        expected << QStringLiteral("<macro index=\"%1\" name=\"M%1\" />").arg(i);
    expected << QStringLiteral("<macro index=\"%1\" name=\"Macro%1\" />").arg(added);
    QCOMPARE(elements, expected);

    QStringList shown;
    for (DMacroListItem *row : page->macroRows())
        shown << row->macroIndex();
    QCOMPARE(shown, listed);
    QCOMPARE(page->selectedMacroIndex(), listed.first());
}

void TestMacroPage::listOrderAndFirstSelected()
{
    // Written in the order 10, 2, 1. The list sorts by index, and the first row, One, has no
    // items, so the empty page is shown.
    makePage("<macro index=\"10\" name=\"Ten\" />\n<macro index=\"2\" name=\"Two\">\n"
             + macroItem("0123456789abcdef", 0, "key", 4, "A", "down") + "</macro>\n"
             "<macro index=\"1\" name=\"One\" />\n");
    QStringList names;
    for (DMacroListItem *row : page->macroRows())
        names << row->macroName();
    QCOMPARE(names, (QStringList{"One", "Two", "Ten"}));
    QCOMPARE(page->selectedMacroName(), QStringLiteral("One"));
    QCOMPARE(child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_isEmpty"));

    // Pressing the second row selects index 2, shows its single item and switches to the list
    // view.
    QTest::mousePress(page->macroRows().at(1), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(page->selectedMacroIndex(), QStringLiteral("2"));
    QCOMPARE(page->eventRowsInOrder().size(), 1);
    QCOMPARE(child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_catchList"));
}

// Virtual key, usage and caption for each row. The key of each of the two Enter rows is looked up
// only as the row gives it, while 13 itself has no usage (-1) and no name.
void TestMacroPage::keyNamesOfShippedLayout_data()
{
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("name");
    QTest::newRow("quote") << 222 << 52 << "' \"";
    QTest::newRow("backslash") << 220 << 49 << "\\|";
    QTest::newRow("main enter") << 999 << 40 << "Enter";
    QTest::newRow("keypad enter") << 998 << 88 << "Num Enter";
    QTest::newRow("a") << 65 << 4 << "A";
    QTest::newRow("no plain enter") << 13 << -1 << "";
}

void TestMacroPage::keyNamesOfShippedLayout()
{
    QFETCH(int, vk);
    QFETCH(int, usage);
    QFETCH(QString, name);
    // A page with no macro file is enough for these lookups.
    DMacroPage page;
    QCOMPARE(page.vkUsage(vk), usage);
    QCOMPARE(page.vkName(vk), name);
}

void TestMacroPage::recordsKeyPairWithHoldTime()
{
    makePage("<macro index=\"1\" name=\"Walk\" />\n");
    // Must fire exactly once, when recording stops, with the macro's index and name.
    QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
    page->startOrStopRecord();
    QVERIFY(page->isRecording());
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Stop"));
    QVERIFY(!child<QFrame>("frame_Center")->isEnabled());
    // Trace: A down is the first event and is saved with delay 0. A up is saved with 120. Enter
    // down, with no extended flag, is main Enter (usage 40) at 40. The extended release is
    // dropped. Enter up is at 10, so the total is 170.
    key(0x41, true, 300);
    key(0x41, false, 120);
    key(0x0D, true, 40);          // main Enter
    source->injectKey(0x0D, 0x81); // keypad Enter's release: no press, not recorded
    key(0x0D, false, 10);
    QCOMPARE(page->eventRowsInOrder().size(), 4);
    QCOMPARE(page->totalDelay(), 120 + 40 + 10);
    // Stopping writes the recorded items into macro 1 and returns the page to idle.
    page->startOrStopRecord();

    QVERIFY(!page->isRecording());
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Record"));
    QVERIFY(child<QFrame>("frame_Center")->isEnabled());
    QCOMPARE(itemsWithoutMarks("1"), (QStringList{"0/key/4/A/down", "120/key/4/A/up", "40/key/40/Enter/down",
                                                  "10/key/40/Enter/up"}));
    // A press and its release share one 16-digit hex mark, and each pair gets a new one.
    const QStringList m = marks("1");
    QVERIFY(QRegularExpression("^[0-9a-f]{16}$").match(m[0]).hasMatch());
    QCOMPARE(m[1], m[0]);
    QCOMPARE(m[3], m[2]);
    QVERIFY(m[2] != m[0]);
    // Also checks the attribute order of a saved item in the raw XML.
    QVERIFY(file->read().contains("<item mark=\"" + m[0].toLatin1()
                                  + "\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first(), (QVariantList{QStringLiteral("1"), QStringLiteral("Walk")}));
    // The recording buffer is emptied once it has been saved.
    QVERIFY(page->recordedItems().empty());
    // The rows were rebuilt from the file.
    QCOMPARE(page->eventRowsInOrder().size(), 4);
}

// The same input is recorded in every row: A down after 500 (first, so 0), A up after 70000
// (capped at 65535 in recorded mode), then a left press after 10 and its release after 20. In
// default mode, every delay is the typed value capped at 65535, and 0 when the text is empty or
// not a number. No-delay mode ignores the text.
void TestMacroPage::delayModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QStringList>("delays");
    QTest::newRow("recorded") << "radioButton_RecordDelay" << "100" << QStringList{"0", "65535", "10", "20"};
    QTest::newRow("default over limit") << "radioButton_DefaultDelay" << "70000"
                                        << QStringList{"65535", "65535", "65535", "65535"};
    QTest::newRow("default empty") << "radioButton_DefaultDelay" << "" << QStringList{"0", "0", "0", "0"};
    QTest::newRow("default not a number") << "radioButton_DefaultDelay" << "x1" << QStringList{"0", "0", "0", "0"};
    QTest::newRow("default 25") << "radioButton_DefaultDelay" << "25" << QStringList{"25", "25", "25", "25"};
    QTest::newRow("none") << "radioButton_NoDelay" << "100" << QStringList{"0", "0", "0", "0"};
}

void TestMacroPage::delayModes()
{
    QFETCH(QString, mode);
    QFETCH(QString, defaultText);
    QFETCH(QStringList, delays);
    makePage("<macro index=\"1\" name=\"Walk\" />\n");
    // findChild is used directly because the row gives the name as a QString.
    page->findChild<QRadioButton *>(mode)->click();
    child<QLineEdit>("lineEdit_DefaultDelayNum")->setText(defaultText);
    page->startOrStopRecord();
    key(0x41, true, 500);
    key(0x41, false, 70000);
    mouse(513, 10);
    mouse(514, 20);
    page->startOrStopRecord();
    QStringList got;
    for (const QString &line : itemsWithoutMarks("1"))
        got << line.section('/', 0, 0);
    QCOMPARE(got, delays);
    int total = 0;
    // The page's total must equal the sum of the saved delays, whichever mode produced them.
    for (const QString &d : delays)
        total += d.toInt();
    QCOMPARE(page->totalDelay(), total);
}

void TestMacroPage::downWithoutRoomForItsUpIsDropped()
{
    QByteArray items;
    // 19 pairs give 38 rows, two short of the 40 that the asserts below allow.
    for (int i = 0; i < 19; ++i) {
        // 0x1000000000000000 + i printed in hex always has 16 digits, so each pair gets a
        // distinct, well-formed mark.
        const QByteArray mark = QByteArray::number(0x1000000000000000ull + quint64(i), 16);
        items += macroItem(mark.constData(), 5, "key", 5, "B", "down") + macroItem(mark.constData(), 5, "key", 5, "B", "up");
    }
    makePage("<macro index=\"1\" name=\"Full\">\n" + items + "</macro>\n");
    QCOMPARE(page->eventRowsInOrder().size(), 38);
    page->startOrStopRecord();
    // Trace: A's press takes row 39 and keeps row 40 for its release. B's press, which has no room
    // for its release, is dropped, and so is B's unpaired release. A's release is saved with delay
    // 30, the sum of the three 10 ms gaps since A's press.
    key(0x41, true, 10);   // A: its pair fills rows 39 and 40
    key(0x42, true, 10);   // B pressed while A is held: no room for B's up
    key(0x42, false, 10);
    key(0x41, false, 10);
    key(0x43, true, 10);   // C: list full
    key(0x43, false, 10);
    page->startOrStopRecord();
    const QStringList all = itemsWithoutMarks("1");
    QCOMPARE(all.size(), 40);
    // Only the A pair is added after the 38 existing rows.
    QCOMPARE(all.mid(38), (QStringList{"0/key/4/A/down", "30/key/4/A/up"}));
}

void TestMacroPage::mouseReleaseTakesItsOwnPressMark()
{
    makePage("<macro index=\"1\" name=\"Walk\" />\n");
    page->startOrStopRecord();
    // Key and mouse pairs interleave, yet each release must take the mark of its own press.
    key(0x41, true);
    mouse(513, 10);
    key(0x41, false, 10);
    mouse(514, 10);
    mouse(517, 10);  // a release whose press was not recorded
    page->startOrStopRecord();
    QCOMPARE(itemsWithoutMarks("1"), (QStringList{"0/key/4/A/down", "10/mouse/513/Left Click Down/down",
                                                  "10/key/4/A/up", "10/mouse/514/Left Click Up/up"}));
    const QStringList m = marks("1");
    // The two A items share a mark, the two mouse items share another, and the two marks differ.
    QCOMPARE(m[2], m[0]);
    QCOMPARE(m[3], m[1]);
    QVERIFY(m[0] != m[1]);
}

// A recording appends to the items already saved. The first run saves A's press alone, and the
// second run drops A's release because its press belongs to the earlier run.
void TestMacroPage::pendingPressOfEarlierRecordingIsForgotten()
{
    makePage("<macro index=\"1\" name=\"Walk\" />\n");
    page->startOrStopRecord();
    key(0x41, true);
    page->startOrStopRecord();   // stopped with A held
    page->startOrStopRecord();
    key(0x41, false, 10);        // no press of this recording to pair with
    key(0x42, true, 10);
    key(0x42, false, 10);
    page->startOrStopRecord();
    // B's press is the second run's first event, so it is saved with delay 0 even though 20 ms
    // have passed.
    QCOMPARE(itemsWithoutMarks("1"), (QStringList{"0/key/4/A/down", "0/key/5/B/down", "10/key/5/B/up"}));
}

// 0xFF has no entry in the layout. It is still recorded as a pair, with usage -1 and an empty
// caption.
void TestMacroPage::unknownKeyRecordedWithoutCaption()
{
    makePage("<macro index=\"1\" name=\"Walk\" />\n");
    page->startOrStopRecord();
    key(0xFF, true);
    key(0xFF, false, 5);
    page->startOrStopRecord();
    QCOMPARE(itemsWithoutMarks("1"), (QStringList{"0/key/-1//down", "5/key/-1//up"}));
}

void TestMacroPage::refusedHookLeavesPageIdle()
{
    makePage("<macro index=\"1\" name=\"Walk\" />\n");
    const QByteArray before = file->read();
    // Makes the source refuse the next low-level keyboard hook, so start must fail and leave the
    // page idle with the file unchanged.
    source->failNextSetHook(WH_KEYBOARD_LL, 5);
    page->startOrStopRecord();
    QVERIFY(!page->isRecording());
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Record"));
    QVERIFY(child<QFrame>("frame_Center")->isEnabled());
    QCOMPARE(file->read(), before);

    // Nor does a page without a macro start.
    makePage("");
    // An empty file gives no selected macro, and start refuses.
    page->startOrStopRecord();
    QVERIFY(!page->isRecording());
}

void TestMacroPage::clearKeepsEmptyMacro()
{
    // Two items with delays 40 and 60, so the total label starts at 100 MS.
    makePage("<macro index=\"2\" name=\"Two\">\n" + macroItem("0123456789abcdef", 40, "key", 4, "A", "down")
             + macroItem("0123456789abcdef", 60, "key", 4, "A", "up") + "</macro>\n");
    QCOMPARE(child<QLabel>("label_TotalTime")->text(), QStringLiteral("100 MS"));
    QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
    // Clear removes the items but keeps the macro as a self-closing element, shows the empty page
    // and emits the change signal once.
    child<QPushButton>("pushButton_ClearMacroLst")->click();
    QCOMPARE(file->items("2"), QStringList());
    QVERIFY(file->read().contains("<macro index=\"2\" name=\"Two\" />"));
    QCOMPARE(child<QLabel>("label_TotalTime")->text(), QStringLiteral("0 MS"));
    QCOMPARE(child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_isEmpty"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first(), (QVariantList{QStringLiteral("2"), QStringLiteral("Two")}));
}

// Renames the row through its inline editor, then checks that Clear writes the macro back under
// the new name.
void TestMacroPage::renameOfSelectedMacroIsKeptByClear()
{
    makePage("<macro index=\"1\" name=\"Old\" />\n");
    DMacroListItem *row = page->macroRows().first();
    row->onMacroModifyNanme();
    row->findChild<QLineEdit *>("lineEdit_MacroName")->setText("New");
    row->findChild<QPushButton *>("pushButton_Save")->click();
    QCOMPARE(page->selectedMacroName(), QStringLiteral("New"));
    child<QPushButton>("pushButton_ClearMacroLst")->click();
    QVERIFY(file->read().contains("<macro index=\"1\" name=\"New\" />"));
}

void TestMacroPage::macroNamedLikeAnIndexIsNotThatIndex()
{
    // Index 30 is named "3". The list sorts 3 before 30, so index 3 is selected and its A item is
    // shown.
    makePage("<macro index=\"30\" name=\"3\">\n" + macroItem("1111111111111111", 0, "key", 5, "B", "down")
             + macroItem("1111111111111111", 0, "key", 5, "B", "up") + "</macro>\n"
             "<macro index=\"3\" name=\"Three\">\n" + macroItem("2222222222222222", 0, "key", 4, "A", "down")
             + macroItem("2222222222222222", 0, "key", 4, "A", "up") + "</macro>\n");
    QCOMPARE(page->selectedMacroIndex(), QStringLiteral("3"));
    QCOMPARE(page->eventRowsInOrder().first()->getCodeName(), QStringLiteral("A"));
    // Clear matches the selected macro by index, so index 30 keeps both items.
    child<QPushButton>("pushButton_ClearMacroLst")->click();
    QCOMPARE(file->items("3"), QStringList());
    QCOMPARE(file->items("30").size(), 2);
}

// Deleting the selected first macro removes it from the list and the file and selects the next
// remaining macro, Two, loading its row. sigMacroListHaveChanged is not emitted.
void TestMacroPage::deleteSelectedSelectsFirst()
{
    makePage("<macro index=\"1\" name=\"One\" />\n<macro index=\"2\" name=\"Two\">\n"
             + macroItem("2222222222222222", 0, "key", 4, "A", "down") + "</macro>\n");
    QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
    DMacroListItem *first = page->macroRows().first();
    emit first->sigDeleteMacro("1", "One");
    QCOMPARE(page->macroRows().size(), 1);
    QCOMPARE(page->selectedMacroIndex(), QStringLiteral("2"));
    QCOMPARE(page->eventRowsInOrder().size(), 1);
    QVERIFY(!file->read().contains("name=\"One\""));
    QCOMPARE(changed.size(), 0);
}

void TestMacroPage::nonXmlFileListsNothingAndWritesNothing()
{
    // Content that cannot be parsed as XML: the page lists nothing, and Add and Clear must leave
    // the bytes unchanged.
    file->write("this is not a macro file <");
    page.reset(new DMacroPage);
    page->setMacroFile(file->path, &file->xml);
    page->loadMacroList();
    QVERIFY(page->macroRows().isEmpty());
    QCOMPARE(child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_isEmpty"));
    child<QPushButton>("pushButton_Add")->click();
    child<QPushButton>("pushButton_ClearMacroLst")->click();
    QCOMPARE(file->read(), QByteArray("this is not a macro file <"));
}

// Exact maximum widths for the two side columns and the centre column at two page widths.
void TestMacroPage::columnWidths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("centre");
    QTest::newRow("1000") << 1000 << 280 << 440;
    QTest::newRow("999") << 999 << 277 << 435;
}

void TestMacroPage::columnWidths()
{
    QFETCH(int, width);
    QFETCH(int, side);
    QFETCH(int, centre);
    DMacroPage page;
    page.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    page.setMinimumSize(0, 0);
    page.resize(width, 600);
    page.show();
    QCOMPARE(page.width(), width);
    QCOMPARE(page.findChild<QFrame *>("frame_Left")->maximumWidth(), side);
    QCOMPARE(page.findChild<QFrame *>("frame_Right")->maximumWidth(), side);
    QCOMPARE(page.findChild<QFrame *>("frame_Center")->maximumWidth(), centre);
}

// Virtual key, extended flag and expected usage. With the extended flag, 0x0D gives keypad Enter
// (88) rather than main Enter (40).
void TestMacroPage::keysGoToDevicePageWhileNotCurrent_data()
{
    QTest::addColumn<quint32>("vk");
    QTest::addColumn<quint32>("extended");
    QTest::addColumn<int>("usage");
    QTest::newRow("a") << 0x41u << 0u << 4;
    QTest::newRow("main enter") << 0x0Du << 0u << 40;
    QTest::newRow("keypad enter") << 0x0Du << 1u << 88;
    QTest::newRow("unknown") << 0xFFu << 0u << -1;
}

// When the page is not current, each key is forwarded through sigHookKeyboardRecviveStream as (0,
// usage, 1) on press and (0, usage, 0) on release, and nothing is recorded.
void TestMacroPage::keysGoToDevicePageWhileNotCurrent()
{
    QFETCH(quint32, vk);
    QFETCH(quint32, extended);
    QFETCH(int, usage);
    // A key page's capture object, built before the macro page.
    auto other = std::make_unique<WindowsHookInterface>();
    makePage("<macro index=\"1\" name=\"Walk\" />\n");
    page->setCurrentPage(false);
    QSignalSpy forwarded(page.get(), &DMacroPage::sigHookKeyboardRecviveStream);
    // The other object's capture is installed after the page exists, and the page must still
    // forward both keys.
    QCOMPARE(other->installHook(WindowsHookInterface::KeyRemapCapture), 1);
    source->injectKey(vk, extended);
    source->injectKey(vk, extended | 0x80);
    other->uninstallHook();
    QCOMPARE(forwarded.size(), 2);
    QCOMPARE(forwarded.at(0), (QVariantList{0, usage, 1}));
    QCOMPARE(forwarded.at(1), (QVariantList{0, usage, 0}));
    QVERIFY(page->eventRowsInOrder().isEmpty());
}

// While the page is current and its key edit has focus, a global hook is installed. The captured
// key fills lineEdit_PressKey with its caption and is not forwarded.
void TestMacroPage::keyEditsTakeKeysWhileCurrent()
{
    makePage("<macro index=\"1\" name=\"Walk\" />\n");
    page->show();
    page->activateWindow();
    auto *edit = child<QLineEdit>("lineEdit_EnterKey");
    // The focus events are sent directly, so the edit's focus handlers run whether or not the
    // window really receives focus.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(edit, &in);
    QVERIFY(WindowsHookInterface::isHookInstalled());
    QSignalSpy forwarded(page.get(), &DMacroPage::sigHookKeyboardRecviveStream);
    source->injectKey(0xDE, 0);
    QCOMPARE(child<QLineEdit>("lineEdit_PressKey")->text(), QStringLiteral("' \""));
    QCOMPARE(forwarded.size(), 0);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
    // Losing focus removes the hook again.
    QVERIFY(!WindowsHookInterface::isHookInstalled());
}

QTEST_MAIN(TestMacroPage)
#include "tst_macropage.moc"
