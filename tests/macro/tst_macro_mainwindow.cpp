/*
 * Builds the whole main window over an emulated HID backend and a fake low-level input source,
 * then opens the macro page and starts a recording. It injects one key down and up, then leaves
 * the page in one of four ways set by the data rows. After leaving, the recording must be stopped
 * and the keyboard hook removed. The pair must also be written once to the user's macro file, and
 * the page's change signal must fire once with the macro's index and name. XDG variables point
 * config and data into a temporary home, so the macro file is looked up under it.
 */
#include "config/DDataManager.h"
#include "device/HidBackend.h"
#include "platform/FakeDeviceNotifier.h"
#include "platform/FakeLowLevelInputSource.h"
#include "tests/emulator/HidEmuBackend.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// What the main window does to a running recording when the user leaves
// the macro page: the recording stops and what was recorded is saved.
class TestMacroMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void leavingStopsAndSaves_data();
    void leavingStopsAndSaves();

private:
    QTemporaryDir m_home;
    HidEmuBackend m_backend;
    FakeLowLevelInputSource m_source;
};

void TestMacroMainWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    HidBackend::setInstance(&m_backend);
    LowLevelInputSource::setCurrent(&m_source);
}

void TestMacroMainWindow::cleanupTestCase()
{
    LowLevelInputSource::setCurrent(nullptr);
    HidBackend::setInstance(nullptr);
}

void TestMacroMainWindow::leavingStopsAndSaves_data()
{
    QTest::addColumn<QString>("leaveBy");
    QTest::newRow("home page") << "pushButton_Home";
    QTest::newRow("device page") << "pushButton_Device";
    // This row holds an index rather than a button name; the test hands it to onCurIndexChanged
    // directly.
    QTest::newRow("linkage page") << "13";
    QTest::newRow("minimize") << "pushButton_Min";
}

void TestMacroMainWindow::leavingStopsAndSaves()
{
    QFETCH(QString, leaveBy);
    // The file is rewritten for every data row with one empty macro, index 1 named Walk, so each
    // row starts from the same state.
    const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + "/zandroMacro.xml";
    QDir().mkpath(DDataManager::getInstance()->getUserConfigDir());
    {
        QFile f(macroPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                "    <macro index=\"1\" name=\"Walk\" />\n</Parameters>\n");
    }
    // Called before the window is constructed.
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    window.show();
    window.findChild<QPushButton *>("pushButton_Macro")->click();
    DMacroPage *page = window.macroPage();
    QSignalSpy changed(page, &DMacroPage::sigMacroListHaveChanged);
    // No recording is running yet, so this call starts one.
    page->startOrStopRecord();
    QVERIFY(page->isRecording());
    QVERIFY(m_source.isHookSet(WH_KEYBOARD_LL));
    // A flag of 0 gives the down and 0x80 gives the up, as the checked counts below show.
    m_source.injectKey(0x41, 0);
    m_source.injectKey(0x41, 0x80);

    // Names that start with pushButton are clicked as buttons; the remaining row goes through the
    // index handler.
    if (leaveBy.startsWith("pushButton"))
        window.findChild<QPushButton *>(leaveBy)->click();
    else
        window.onCurIndexChanged(leaveBy.toInt());

    QVERIFY(!page->isRecording());
    QVERIFY(!m_source.isHookSet(WH_KEYBOARD_LL));
    QFile f(macroPath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // A count of exactly one for each direction shows the pair was saved once, not again on a
    // second stop.
    QCOMPARE(text.count("type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\""), 1);
    QCOMPARE(text.count("type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\""), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first(), (QVariantList{QStringLiteral("1"), QStringLiteral("Walk")}));
}

QTEST_MAIN(TestMacroMainWindow)
#include "tst_macro_mainwindow.moc"
