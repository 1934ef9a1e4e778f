/*
 * Checks that the soft keyboard page makes its key caps only when it is first seen, makes them
 * once, and remakes them on a reload while shown. Before that, loadKeyboardInfo still fills the
 * key-name map and emits the loaded signal, and a theme applied early still reaches caps made
 * later. stackedPage puts the page behind another widget of a stack, so switching the stack hides
 * and shows it.
 */
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"

#include <QStackedWidget>
#include <QtTest>

// The soft keyboard's caps are made when the page is first seen; until then
// the page still gives the key names and announces its load.
class tst_lazysoftkeyboard : public QObject
{
    Q_OBJECT
private slots:
    void capsWaitForFirstShow();
    void capsMadeOnceAndClickable();
    void themeBeforeCapsReachesThem();
    void reloadWhileShownRebuilds();
};

namespace {

int capCount(const QWidget &page)
{
    return page.findChildren<SoftKeyboardButCustom *>().size();
}

// A soft keyboard page behind another page of a stack, as in the window.
struct stackedPage
{
    // Declared first so it exists when the two pages are made; other is made with the stack as
    // parent, and addWidget gives the stack the page as well.
    QStackedWidget stack;
    QWidget *other = new QWidget(&stack);
    DSoftKeyboardPage *page = new DSoftKeyboardPage;
    stackedPage()
    {
        stack.addWidget(other);
        stack.addWidget(page);
    }
};

} // namespace

void tst_lazysoftkeyboard::capsWaitForFirstShow()
{
    stackedPage stacked;
    QStackedWidget &stack = stacked.stack;
    QWidget *other = stacked.other;
    DSoftKeyboardPage *page = stacked.page;
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));

    QSignalSpy loaded(page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    QVERIFY(page->loadKeyboardInfo());
    QCOMPARE(loaded.count(), 1);
    // The map holds 107 names, while the page makes 103 caps below.
    QCOMPARE(page->getKeyNameMap().size(), 107);
    QCOMPARE(page->getKeyNameMap().value(41), QStringLiteral("Esc"));
    // Loading while hidden makes no caps.
    QCOMPARE(capCount(*page), 0);

    stack.setCurrentWidget(page);
    // Making the page current shows it, and the caps are made then.
    QCOMPARE(capCount(*page), 103);
    SoftKeyboardButCustom *esc = nullptr;
    for (SoftKeyboardButCustom *cap : page->findChildren<SoftKeyboardButCustom *>())
        if (cap->getKeyDec() == 41)
            esc = cap;
    QVERIFY(esc);
    QVERIFY(esc->isVisible());
    QCOMPARE(esc->geometry(), QRect(1, 1, 29, 23));
    QCOMPARE(esc->font().family(), page->getIconFont().family());
}

void tst_lazysoftkeyboard::capsMadeOnceAndClickable()
{
    stackedPage stacked;
    QStackedWidget &stack = stacked.stack;
    QWidget *other = stacked.other;
    DSoftKeyboardPage *page = stacked.page;
    QVERIFY(page->loadKeyboardInfo());
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));

    stack.setCurrentWidget(page);
    // Copy of the map, to show that a hide and a show keep the same cap objects.
    const QMap<int, SoftKeyboardButCustom *> caps = page->getKeyButtonMap();
    QCOMPARE(caps.size(), 103);
    stack.setCurrentWidget(other);
    stack.setCurrentWidget(page);
    QCOMPARE(capCount(*page), 103);
    QCOMPARE(page->getKeyButtonMap(), caps);

    QSignalSpy clicked(page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    // Usage 4 is the A cap; the signal carries the usage and the key's name.
    QTest::mouseClick(caps.value(4), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 4);
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("A"));
}

void tst_lazysoftkeyboard::themeBeforeCapsReachesThem()
{
    // One page has its caps before the theme is set, the other only after:
    // both must end up looking the same.
    DSoftKeyboardPage early;
    DSoftKeyboardPage late;
    QVERIFY(early.loadKeyboardInfo());
    QVERIFY(late.loadKeyboardInfo());
    // The early page is never shown, yet asking for its button map makes its 103 caps.
    QCOMPARE(early.getKeyButtonMap().size(), 103);
    early.applyTheme();
    late.applyTheme();
    // The late page still has no caps after its theme; its caps are made by the getKeyButtonMap
    // call below.
    QCOMPARE(capCount(late), 0);

    const QMap<int, SoftKeyboardButCustom *> earlyCaps = early.getKeyButtonMap();
    const QMap<int, SoftKeyboardButCustom *> lateCaps = late.getKeyButtonMap();
    QCOMPARE(lateCaps.keys(), earlyCaps.keys());
    for (int usage : earlyCaps.keys()) {
        QCOMPARE(lateCaps.value(usage)->styleSheet(), earlyCaps.value(usage)->styleSheet());
        QCOMPARE(lateCaps.value(usage)->text(), earlyCaps.value(usage)->text());
    }
}

void tst_lazysoftkeyboard::reloadWhileShownRebuilds()
{
    DSoftKeyboardPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.loadKeyboardInfo());
    QCOMPARE(capCount(page), 103);
    QVERIFY(page.loadKeyboardInfo());
    // Caps replaced by the reload are deleted later; running the deferred deletes first leaves
    // only the new ones to count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(capCount(page), 103);
    QCOMPARE(page.getKeyButtonMap().size(), 103);
    for (SoftKeyboardButCustom *cap : page.getKeyButtonMap())
        QVERIFY(cap->isVisible());
}

QTEST_MAIN(tst_lazysoftkeyboard)
#include "tst_lazysoftkeyboard.moc"
