#include "pageTour.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/homePage/DHomeDeviceListItem.h"
#include "widgets/FocusRing.h"
#include "widgets/KeyboardFocus.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The device page from the keyboard alone: a device chosen on the home page
// with Tab and Return, then every view of the page walked with Tab. Each
// stop shows the ring, and an on-screen keyboard is one stop whose keys the
// arrow keys reach.
class TestKeyboardWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyStopShowsTheRing_data();
    void everyStopShowsTheRing();
    void arrowKeysWalkTheKeyView();

private:
    QTemporaryDir m_home;
};

namespace {

QWidget *focus()
{
    return QApplication::focusWidget();
}

QString pathOf(const QWidget *w)
{
    QStringList names;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        names.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return names.join(QLatin1Char('/'));
}

void press(int key)
{
    QWidget *target = focus();
    QTest::keyClick(target ? target : QApplication::activeWindow(), Qt::Key(key));
    PageTour::settle();
}

// Where the ring should lie: round the focused control, or round the part
// of it (the key) the arrow keys reached, as much as its parents show.
QRect shownPlace(QWidget *w)
{
    QWidget *window = w->window();
    QRect shown(w->mapTo(window, QPoint()), w->size());
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint()), p->size());
    return shown;
}

// Empty when the focused control shows the ring round it; what is wrong
// otherwise.
QString ringFault(QWidget *focused)
{
    FocusRing *ring = KeyboardFocus::instance()->ring();
    if (!ring)
        return QStringLiteral("%1: no ring").arg(pathOf(focused));
    QWidget *round = FocusRing::partOf(focused) ? FocusRing::partOf(focused) : focused;
    const QRect shown = shownPlace(round);
    if (shown.isEmpty())
        return QStringLiteral("%1: not to be seen").arg(pathOf(focused));
    if (ring->target() != focused || !ring->geometry().contains(shown))
        return QStringLiteral("%1: the ring lies elsewhere %2 %3 %4").arg(pathOf(focused), pathOf(ring->target())).arg(ring->geometry().x()).arg(shown.x());
    return QString();
}

// A key of an on-screen keyboard, or a segment of its side light.
bool isKeyPart(const QWidget *w)
{
    return qobject_cast<const keyboardButCustom *>(w) || qobject_cast<const SoftKeyboardButCustom *>(w)
           || qobject_cast<const sideLightButtonCustom *>(w);
}

bool isKeyView(const QWidget *w)
{
    return qobject_cast<const keyboardPage *>(w) || qobject_cast<const DOnboardPage *>(w)
           || qobject_cast<const DSoftKeyboardPage *>(w);
}

// Tab until the named control has the focus, then Return, as a user would
// reach it; false when Tab never gets there or the press does nothing. A
// button shows itself pressed for a moment first: the press is done once
// the button has clicked.
bool reachAndPress(const QString &name)
{
    for (int i = 0; i < 80; ++i) {
        press(Qt::Key_Tab);
        QWidget *at = focus();
        if (!at || at->objectName() != name)
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(at)) {
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            press(Qt::Key_Return);
            if (clicked.isEmpty() && !clicked.wait(10000))
                return false;
            PageTour::settle();
        } else {
            press(Qt::Key_Return);
        }
        return true;
    }
    return false;
}

} // namespace

void TestKeyboardWalk::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
}

void TestKeyboardWalk::everyStopShowsTheRing_data()
{
    // The device chosen (its number among the emulated devices), the
    // controls to reach and press, and the on-screen keyboards then shown.
    QTest::addColumn<int>("device");
    QTest::addColumn<QStringList>("reach");
    QTest::addColumn<QStringList>("keyViews");
    QTest::newRow("key view") << 0 << QStringList() << QStringList{"keyboardPage"};
    QTest::newRow("soft keyboard") << 0 << QStringList{"pushButton_SoftKeyboard"}
                                   << QStringList{"keyboardPage", "DSoftKeyboardPage"};
    QTest::newRow("lighting view") << 0 << QStringList{"pushButton_Led"} << QStringList{"keyboardPage"};
    QTest::newRow("custom lighting") << 0 << QStringList{"pushButton_Led", "toolButton_CustomLed"}
                                     << QStringList{"keyboardPage"};
    QTest::newRow("on-board view") << 0 << QStringList{"pushButton_OnboardMode"}
                                   << QStringList{"DOnboardPage", "DSoftKeyboardPage"};
    QTest::newRow("mouse view") << 1 << QStringList() << QStringList();
    QTest::newRow("mouse DPI") << 1 << QStringList{"pushButton_MouseDpiConfig"} << QStringList();
    QTest::newRow("mouse lighting") << 1 << QStringList{"pushButton_Led"} << QStringList();
}

void TestKeyboardWalk::everyStopShowsTheRing()
{
    QFETCH(int, device);
    QFETCH(QStringList, reach);
    QFETCH(QStringList, keyViews);
    KeyboardFocus::instance();
    PageTour tour;
    QVERIFY(tour.start());
    QWidget *window = tour.window.get();
    tour.click(QStringLiteral("pushButton_Home"));
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Home: Tab to the device's card, Return.
    const QString devicePath = HidEmuBackend::pathOf(tour.backend.device(device));
    DHomeDeviceListItem *card = nullptr;
    for (int i = 0; i < 30 && !card; ++i) {
        press(Qt::Key_Tab);
        QVERIFY2(ringFault(focus()).isEmpty(), qPrintable(ringFault(focus())));
        auto *shown = qobject_cast<DHomeDeviceListItem *>(focus());
        if (shown && shown->hidPath() == devicePath)
            card = shown;
    }
    QVERIFY(card);
    press(Qt::Key_Return);
    QWidget *devicePage = tour.find(QStringLiteral("page_Device"));
    QVERIFY(devicePage->isVisible());
    // The focus is on the page's first control, ringed, and stays there
    // while the page loads the device.
    const QList<QWidget *> order = KeyboardFocus::readingOrder(devicePage);
    QVERIFY(!order.isEmpty());
    for (int i = 0; i < 10; ++i)
        PageTour::settle();
    QCOMPARE(focus(), order.first());
    QVERIFY2(ringFault(focus()).isEmpty(), qPrintable(ringFault(focus())));

    for (const QString &name : qAsConst(reach)) {
        QVERIFY2(reachAndPress(name), qPrintable(name));
        // A view is laid out once it shows.
        for (int i = 0; i < 5; ++i)
            PageTour::settle();
    }

    // Once round the window: every stop ringed, no key a stop of its own,
    // the key view one stop.
    QWidget *first = focus();
    QStringList faults;
    QStringList viewsMet;
    int stops = 0;
    do {
        press(Qt::Key_Tab);
        QWidget *at = focus();
        QVERIFY(at);
        const QString fault = ringFault(at);
        if (!fault.isEmpty())
            faults << fault;
        if (isKeyPart(at))
            faults << QStringLiteral("%1: a part of a key view is a stop of its own").arg(pathOf(at));
        if (isKeyView(at))
            viewsMet << QString::fromLatin1(at->metaObject()->className());
        QVERIFY2(++stops < 200, "Tab never comes round");
    } while (focus() != first);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // Each one stop, in reading order.
    QCOMPARE(viewsMet, keyViews);
}

// Inside the key view the arrow keys go from key to key by where they lie,
// the ring goes with them, and Return picks the key as a click does.
void TestKeyboardWalk::arrowKeysWalkTheKeyView()
{
    PageTour tour;
    QVERIFY(tour.start());
    QVERIFY(tour.click(QStringLiteral("pushButton_Device")));
    QVERIFY(tour.selectDevice(0));
    QApplication::setActiveWindow(tour.window.get());
    QVERIFY(QTest::qWaitForWindowActive(tour.window.get()));
    auto *view = tour.window->findChild<keyboardPage *>();
    QVERIFY(view && view->isVisible());
    // Tab to the view.
    for (int i = 0; i < 80 && focus() != view; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), view);
    QVERIFY2(ringFault(view).isEmpty(), qPrintable(ringFault(view)));
    auto *start = qobject_cast<keyboardButCustom *>(FocusRing::partOf(view));
    QVERIFY(start);
    // The first key of the top row: Escape.
    QCOMPARE(start->getKeyDec(), 41);

    // Right along the top row, down into the row below, left back.
    const auto keyAt = [view] { return qobject_cast<keyboardButCustom *>(FocusRing::partOf(view)); };
    press(Qt::Key_Right);
    QCOMPARE(keyAt()->getKeyDec(), 58); // F1
    QVERIFY(ringFault(view).isEmpty());
    const QRect f1 = keyAt()->geometry();
    // Down from F1: the key of the number row below it.
    press(Qt::Key_Down);
    QCOMPARE(keyAt()->getRow(), 1);
    QVERIFY(qAbs(keyAt()->geometry().center().x() - f1.center().x()) < keyAt()->width());
    const QRect below = keyAt()->geometry();
    press(Qt::Key_Left);
    QCOMPARE(keyAt()->getRow(), 1);
    QVERIFY(keyAt()->geometry().right() < below.left());
    // Up from there, past the gap in the top row, lands on the key above.
    press(Qt::Key_Up);
    QCOMPARE(keyAt()->getRow(), 0);

    QSignalSpy picked(view, &keyboardPage::sigKeyboardClicked);
    keyboardButCustom *chosen = keyAt();
    press(Qt::Key_Return);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toInt(), chosen->getKeyDec());
    QCOMPARE(view->getCurrentKey(), chosen);
    QCOMPARE(focus(), view);
}

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboardwalk.moc"
