/*
 * Checks that the main window builds its macro page only when the macro button is first clicked or
 * macroPage() is called, and that such a page is wired to the device page and styled as one made
 * with the window. initTestCase points the XDG data and config homes into a temporary directory,
 * installs the emulated HID backend and the fake low-level input source, and writes a macro file
 * holding one macro; cleanupTestCase unsets both instances. Each test gives the window a fresh
 * fake device notifier before making it.
 */
#include "config/DDataManager.h"
#include "device/HidBackend.h"
#include "platform/FakeDeviceNotifier.h"
#include "platform/FakeLowLevelInputSource.h"
#include "tests/emulator/HidEmuBackend.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "testFile.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// The main window makes its macro page when the user first opens it; the
// page then behaves as one made with the window.
class tst_lazymacropage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void madeOnceOnFirstOpen();
    void signalsReachDevicePage();
    void capturedKeysReachDevicePage_data();
    void capturedKeysReachDevicePage();
    void themeChosenBeforeOpenReachesPage();

private:
    // Kept for the whole run so the XDG homes and the macro file written into them stay valid.
    QTemporaryDir m_home;
    HidEmuBackend m_backend;
    FakeLowLevelInputSource m_source;
};

namespace {

// The shared data manager loads the theme first, so the window reads the new theme when asked to
// apply it.
void chooseTheme(DMainWidget &window, int index)
{
    DDataManager::getInstance()->loadThemeConfig(index);
    window.onChangAppTheme(index);
}

// Gathers the page's own sheet, then objectName=styleSheet for each descendant in findChildren
// order, so two pages compare sheet by sheet.
QStringList sheetsOf(const QWidget *page)
{
    // Rows that a reload replaced go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList sheets{page->styleSheet()};
    for (const QWidget *w : page->findChildren<QWidget *>())
        sheets << w->objectName() + QLatin1Char('=') + w->styleSheet();
    return sheets;
}

} // namespace

void tst_lazymacropage::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    HidBackend::setInstance(&m_backend);
    LowLevelInputSource::setCurrent(&m_source);
    const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + "/zandroMacro.xml";
    QDir().mkpath(DDataManager::getInstance()->getUserConfigDir());
    QVERIFY(writeWholeFile(macroPath, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                                      "    <macro index=\"1\" name=\"Walk\" />\n</Parameters>\n"));
}

void tst_lazymacropage::cleanupTestCase()
{
    LowLevelInputSource::setCurrent(nullptr);
    HidBackend::setInstance(nullptr);
}

void tst_lazymacropage::madeOnceOnFirstOpen()
{
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing the window alone makes no macro page.
    QVERIFY(window.findChildren<DMacroPage *>().isEmpty());

    // Leaving pages that are not the macro page makes nothing.
    window.findChild<QPushButton *>("pushButton_Device")->click();
    window.findChild<QPushButton *>("pushButton_Home")->click();
    // Device and Home clicks leave the count at zero.
    QVERIFY(window.findChildren<DMacroPage *>().isEmpty());

    window.findChild<QPushButton *>("pushButton_Macro")->click();
    const QList<DMacroPage *> made = window.findChildren<DMacroPage *>();
    // The first Macro click makes exactly one page, shown and current inside page_Macro.
    QCOMPARE(made.size(), 1);
    DMacroPage *page = made.first();
    QVERIFY(page->isVisible());
    QVERIFY(page->isPageCurrent());
    QCOMPARE(window.findChild<QStackedWidget *>("stackedWidget_Main")->currentWidget()->objectName(),
             QString("page_Macro"));
    QCOMPARE(page->parentWidget()->objectName(), QString("page_Macro"));

    window.findChild<QPushButton *>("pushButton_Home")->click();
    QVERIFY(!page->isPageCurrent());
    window.findChild<QPushButton *>("pushButton_Macro")->click();
    // A second Macro click reuses the same page, and macroPage() returns it instead of making
    // another.
    QCOMPARE(window.findChildren<DMacroPage *>(), made);
    QCOMPARE(window.macroPage(), page);
}

void tst_lazymacropage::signalsReachDevicePage()
{
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    // macroPage() makes the page without any click; the forwarding checks below need it to exist.
    DMacroPage *page = window.macroPage();
    QVERIFY(page);
    QCOMPARE(window.findChildren<DMacroPage *>().size(), 1);
    QSignalSpy listChanged(window.devicePage(), &DDevicePage::sigMacroListHaveChangedSendToDevice);
    QSignalSpy stream(window.devicePage(), &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
    // The page's signals, emitted directly, must arrive once at the device page's counterparts
    // with the same arguments.
    emit page->sigMacroListHaveChanged("1", "Walk");
    emit page->sigHookKeyboardRecviveStream(4, 1, 0);
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(listChanged.at(0), (QList<QVariant>{QString("1"), QString("Walk")}));
    QCOMPARE(stream.count(), 1);
    QCOMPARE(stream.at(0), (QList<QVariant>{4, 1, 0}));
}

void tst_lazymacropage::capturedKeysReachDevicePage_data()
{
    QTest::addColumn<bool>("macroPageMade");
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<int>("hookFlags");
    QTest::addColumn<QVariantList>("handedOn"); // dataFrom, HID usage, press
    // Virtual key 0x42 becomes usage 5; flag 0x80 turns a press into a release; Enter, key 13,
    // becomes usage 88 with flag 1 and 40 without.
    QTest::newRow("B, no macro page yet") << false << 0x42 << 0 << QVariantList{0, 5, 1};
    QTest::newRow("B released, no macro page yet") << false << 0x42 << 0x80 << QVariantList{0, 5, 0};
    QTest::newRow("keypad Enter, no macro page yet") << false << 13 << 1 << QVariantList{0, 88, 1};
    QTest::newRow("main Enter, no macro page yet") << false << 13 << 0 << QVariantList{0, 40, 1};
    QTest::newRow("B, macro page made") << true << 0x42 << 0 << QVariantList{0, 5, 1};
}

// A key captured for the remap page reaches the device page once, as a HID
// usage, whether or not the macro page was ever opened.
void tst_lazymacropage::capturedKeysReachDevicePage()
{
    QFETCH(bool, macroPageMade);
    QFETCH(int, virtualKey);
    QFETCH(int, hookFlags);
    QFETCH(QVariantList, handedOn);
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    // macroPage() makes the page here, and setCurrentPage(false) leaves it not current.
    if (macroPageMade)
        window.macroPage()->setCurrentPage(false);
    QCOMPARE(window.findChildren<DMacroPage *>().size(), macroPageMade ? 1 : 0);
    auto *remap = window.devicePage()->findChild<DChangeKeyPage *>();
    // The remap capture hook must be installed for the fake source's key to be captured.
    QVERIFY(remap->findChild<WindowsHookInterface *>()->installHook(WindowsHookInterface::KeyRemapCapture));
    QSignalSpy stream(window.devicePage(), &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
    // The hook answers 1 for a key it captured.
    QCOMPARE(m_source.injectKey(quint32(virtualKey), quint32(hookFlags)), LRESULT(1));
    QCOMPARE(stream.count(), 1);
    QCOMPARE(stream.at(0), handedOn);
    remap->findChild<WindowsHookInterface *>()->uninstallHook();
}

void tst_lazymacropage::themeChosenBeforeOpenReachesPage()
{
    QStringList madeFirst;
    {
        DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
        DMainWidget window;
        // The first window's page is made before any theme choice and then restyled to theme 1;
        // madeFirst records how an early page looks under theme 1.
        const QStringList firstTheme = sheetsOf(window.macroPage());
        chooseTheme(window, 1);
        madeFirst = sheetsOf(window.macroPage());
        QVERIFY(madeFirst != firstTheme);
        // Theme 0 is put back so the second window starts as the first did.
        chooseTheme(window, 0);
    }
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    DMainWidget window;
    // Theme 1 is chosen while no page exists yet; the page made afterwards must match the restyled
    // early one.
    chooseTheme(window, 1);
    QVERIFY(window.findChildren<DMacroPage *>().isEmpty());
    QCOMPARE(sheetsOf(window.macroPage()), madeFirst);
    chooseTheme(window, 0);
}

QTEST_MAIN(tst_lazymacropage)
#include "tst_lazymacropage.moc"
