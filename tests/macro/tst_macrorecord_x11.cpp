/*
 * Records with DMacroPage on a real X server, with input synthesised by running xdotool, so
 * capture goes through the desktop's own hook rather than a fake source. init writes a
 * single-macro file, shows the page at a fixed size and position, waits until it is exposed and
 * loads the list. Because events arrive asynchronously, each test polls the row count with a
 * timeout before stopping, then reads the saved items from the file. cleanup stops any recording
 * still running before the page is destroyed.
 */
#include "macroTestFixture.h"

#include "config/DDataManager.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// Recording through the desktop's real capture under a private X server,
// typed and clicked through XTEST (xdotool).
class TestMacroRecordX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heldKeyGivesPairWithHoldTime();
    void clickAwayFromRecordButton();
    void enterKeysRecordTheirUsages();
    void stoppingByTheButtonAddsNoMouseRows();

private:
    std::unique_ptr<MacroFileFixture> file;
    std::unique_ptr<DMacroPage> page;

    // Each xdotool run blocks until it exits and must exit with 0.
    static void xdotool(const QStringList &args)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
    }
    QStringList items() { return file->items("1"); }
    int rows() { return page->eventRowsInOrder().size(); }
};

void TestMacroRecordX11::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A missing xdotool fails the run outright instead of skipping.
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QFAIL("xdotool is needed to type through XTEST");
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server");
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestMacroRecordX11::init()
{
    file.reset(new MacroFileFixture);
    file->writeMacros("<macro index=\"1\" name=\"Walk\" />\n");
    page.reset(new DMacroPage);
    page->setMacroFile(file->path, &file->xml);
    page->setCurrentPage(true);
    // A fixed size at the origin keeps the screen coordinates used by the tests at known places on
    // the page.
    page->resize(1163, 659);
    page->move(0, 0);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->loadMacroList();
    // Park the pointer away from the record button.
    xdotool({"mousemove", "600", "300"});
    QTest::qWait(100);
}

void TestMacroRecordX11::cleanup()
{
    // Stops a recording left running by a failed test, so capture is released before the page
    // goes.
    if (page && page->isRecording())
        page->startOrStopRecord();
    page.reset();
    file.reset();
}

void TestMacroRecordX11::heldKeyGivesPairWithHoldTime()
{
    QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
    page->startOrStopRecord();
    QVERIFY(page->isRecording());
    // Two runs of xdotool, so the press reaches the page before the release is sent.
    xdotool({"keydown", "a"});
    // Waiting for the press row ensures the release comes after the 300 ms hold.
    QTRY_COMPARE_WITH_TIMEOUT(rows(), 1, 5000);
    QTest::qWait(300);
    xdotool({"keyup", "a"});
    QTRY_COMPARE_WITH_TIMEOUT(rows(), 2, 5000);
    page->startOrStopRecord();

    const QStringList saved = items();
    QCOMPARE(saved.size(), 2);
    const QString mark = saved[0].section('/', 0, 0);
    QVERIFY2(QRegularExpression("^[0-9a-f]{16}$").match(mark).hasMatch(), qPrintable(mark));
    QCOMPARE(saved[1].section('/', 0, 0), mark);
    QCOMPARE(saved[0].section('/', 1), QStringLiteral("0/key/4/A/down"));
    const int held = saved[1].section('/', 1, 1).toInt();
    // The bounds leave room for scheduling around the 300 ms wait while still proving the hold
    // time was measured.
    QVERIFY2(held >= 250 && held <= 3000, qPrintable(saved[1]));
    QCOMPARE(saved[1].section('/', 2), QStringLiteral("key/4/A/up"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first(), (QVariantList{QStringLiteral("1"), QStringLiteral("Walk")}));
}

void TestMacroRecordX11::clickAwayFromRecordButton()
{
    page->startOrStopRecord();
    // A single left click yields a down and an up that share one mark.
    xdotool({"mousemove", "700", "200", "click", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(rows(), 2, 5000);
    page->startOrStopRecord();
    const QStringList saved = items();
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved[0].section('/', 2), QStringLiteral("mouse/513/Left Click Down/down"));
    QCOMPARE(saved[1].section('/', 2), QStringLiteral("mouse/514/Left Click Up/up"));
    QCOMPARE(saved[0].section('/', 0, 0), saved[1].section('/', 0, 0));
}

void TestMacroRecordX11::enterKeysRecordTheirUsages()
{
    page->startOrStopRecord();
    // Return and KP_Enter must give different usages, 40 and 88.
    xdotool({"key", "Return", "KP_Enter"});
    QTRY_COMPARE_WITH_TIMEOUT(rows(), 4, 5000);
    page->startOrStopRecord();
    QStringList got;
    for (const QString &line : items())
        got << line.section('/', 2);
    QCOMPARE(got, (QStringList{"key/40/Enter/down", "key/40/Enter/up", "key/88/Num Enter/down", "key/88/Num Enter/up"}));
}

void TestMacroRecordX11::stoppingByTheButtonAddsNoMouseRows()
{
    // Starts and stops recording by clicking the record frame itself. Neither click may leave
    // mouse rows, so only B's pair is saved and the label returns to Record.
    auto *button = page->findChild<QFrame *>("frame_Record");
    const QPoint centre = button->mapToGlobal(button->rect().center());
    xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    QTest::qWait(200);
    xdotool({"click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(page->isRecording(), 5000);
    xdotool({"key", "b"});
    QTRY_COMPARE_WITH_TIMEOUT(rows(), 2, 5000);
    // Past the double-click interval, so the second click is a press again.
    QTest::qWait(QApplication::doubleClickInterval() + 300);
    xdotool({"click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(!page->isRecording(), 5000);
    QTest::qWait(200);
    QStringList got;
    for (const QString &line : items())
        got << line.section('/', 2);
    QCOMPARE(got, (QStringList{"key/5/B/down", "key/5/B/up"}));
    QCOMPARE(page->findChild<QLabel *>("label")->text(), QStringLiteral("Record"));
}

QTEST_MAIN(TestMacroRecordX11)
#include "tst_macrorecord_x11.moc"
