#include "app/QtLinguist.h"
#include "pageTour.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "widgets/FocusRing.h"
#include "widgets/KeyboardFocus.h"

#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The window as narrow as a 1024 x 768 screen lets it be, the on-board
// editor open with its key panel beside the key view: the view is wider
// than the room left to it. Every key of it, the number pad's too, can
// still be brought into sight, clicked, and reached with the arrow keys.
class TestNarrowWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void onboardKeysWithinReach_data();
    void onboardKeysWithinReach();

private:
    QTemporaryDir m_home;
};

namespace {

QWidget *focus()
{
    return QApplication::focusWidget();
}

void press(int key)
{
    QTest::keyClick(focus() ? focus() : QApplication::activeWindow(), Qt::Key(key));
    PageTour::settle();
}

QRect placeIn(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint()), w->size());
}

// What the window shows of a widget: as much of it as its parents show.
QRect shownPlace(const QWidget *w)
{
    const QWidget *window = w->window();
    QRect shown = placeIn(w, window) & window->rect();
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= placeIn(p, window);
    return shown;
}

QString nameOf(const SoftKeyboardButCustom *cap)
{
    return QStringLiteral("key %1 (%2)").arg(cap->getKeyDec()).arg(cap->getKeyCharacter());
}

// Empty when the whole key is in sight and a click on its middle lands on
// it; what is wrong otherwise.
QString outOfReach(SoftKeyboardButCustom *cap)
{
    QWidget *window = cap->window();
    const QRect place = placeIn(cap, window);
    if (shownPlace(cap) != place)
        return QStringLiteral("%1 at %2..%3 is not whole in sight")
            .arg(nameOf(cap)).arg(place.left()).arg(place.right());
    QWidget *hit = window->childAt(place.center());
    if (hit != cap && !cap->isAncestorOf(hit))
        return QStringLiteral("%1 lies under %2").arg(nameOf(cap), hit ? hit->metaObject()->className() : "nothing");
    return QString();
}

// Drags the bars of the scroll areas round the key, as a user would, until
// the key is in sight; false when no bar a user can see scrolls it there.
bool scrollTo(SoftKeyboardButCustom *cap)
{
    for (QWidget *w = cap->parentWidget(); w; w = w->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area)
            continue;
        QScrollBar *bar = area->horizontalScrollBar();
        if (!bar->isVisible())
            continue;
        for (int value = bar->minimum(); value <= bar->maximum(); value += qMax(1, bar->singleStep())) {
            bar->setValue(value);
            if (shownPlace(cap) == placeIn(cap, cap->window()))
                break;
        }
        PageTour::settle();
        return outOfReach(cap).isEmpty();
    }
    return false;
}

// The sum of the channels' differences between the bar's handle and the
// groove beside it, as drawn with the bar at its start.
int handleStandsOut(QScrollBar *bar)
{
    bar->setValue(bar->minimum());
    PageTour::settle();
    const QRect handle = PageTour::handleOf(bar);
    const QImage drawn = bar->window()->grab(placeIn(bar, bar->window())).toImage();
    // The groove on the side of the handle with more of it (right to left
    // the bar starts at the right end).
    const bool right = bar->width() - handle.right() > handle.left();
    const int beside = right ? handle.right() + 4 : handle.left() - 4;
    const QColor onHandle = drawn.pixelColor(handle.center());
    const QColor groove = drawn.pixelColor(qBound(0, beside, drawn.width() - 1), handle.center().y());
    return qAbs(onHandle.red() - groove.red()) + qAbs(onHandle.green() - groove.green())
           + qAbs(onHandle.blue() - groove.blue());
}

} // namespace

void TestNarrowWindow::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
}

void TestNarrowWindow::onboardKeysWithinReach_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("narrowest"); // else the window's usual size, where the view fits
    const int english = QtLinguist::English;
    // The keyboards with a number pad, at the right end of their view.
    QTest::newRow("H661RGB") << "H661RGB" << 0 << english << true;
    QTest::newRow("VR43RGB") << "VR43RGB" << 0 << english << true;
    QTest::newRow("PX52JDRGB") << "PX52JDRGB" << 0 << english << true;
    // The bar in each theme.
    QTest::newRow("H661RGB, Light") << "H661RGB" << 1 << english << true;
    QTest::newRow("H661RGB, Blue") << "H661RGB" << 2 << english << true;
    QTest::newRow("H661RGB, Pink") << "H661RGB" << 3 << english << true;
    QTest::newRow("H661RGB, right to left") << "H661RGB" << 0 << int(QtLinguist::Arabic) << true;
    QTest::newRow("H661RGB, usual width") << "H661RGB" << 0 << english << false;
}

void TestNarrowWindow::onboardKeysWithinReach()
{
    QFETCH(QString, model);
    QFETCH(int, theme);
    QFETCH(int, language);
    QFETCH(bool, narrowest);
    PageTour::useTheme(theme);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(language));
    const auto backToEnglish = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    KeyboardFocus::instance();
    PageTour tour("keyboard:" + model);
    QVERIFY(tour.start());
    QWidget *window = tour.window.get();
    const QSize narrow = DMainWidget::minimumSizeFor(QSize(1024, 768));
    QCOMPARE(narrow, QSize(1024, 715));
    window->resize(narrowest ? narrow : QSize(1280, 715));
    PageTour::settle();
    QVERIFY(tour.click(QStringLiteral("pushButton_Device")));
    QVERIFY(tour.selectDevice(0));
    QVERIFY(tour.click(QStringLiteral("pushButton_Custom")));
    QVERIFY(tour.click(QStringLiteral("pushButton_OnboardMode")));
    for (int i = 0; i < 5; ++i)
        PageTour::settle();
    QCOMPARE(window->width(), narrowest ? 1024 : 1280);
    auto *view = window->findChild<DOnboardPage *>();
    QVERIFY(view && view->isVisible());
    QVERIFY(tour.find(QStringLiteral("frame_Custom"))->isVisible());

    QList<SoftKeyboardButCustom *> caps;
    for (SoftKeyboardButCustom *cap : view->getKeyButtonList())
        if (cap->isVisibleTo(view) && !cap->size().isEmpty())
            caps << cap;
    QVERIFY(caps.size() >= 98);
    const auto rightEdge = [view](const QWidget *cap) { return placeIn(cap, view).right(); };
    SoftKeyboardButCustom *rightmost =
        *std::max_element(caps.cbegin(), caps.cend(),
                          [&](const QWidget *a, const QWidget *b) { return rightEdge(a) < rightEdge(b); });

    // The room the view stands in, if it is a scroll area's.
    auto *room = qobject_cast<QScrollArea *>(view->parentWidget() ? view->parentWidget()->parentWidget() : nullptr);
    if (!narrowest) {
        // Room enough: the whole view in sight, and no bar.
        QCOMPARE(shownPlace(view), placeIn(view, window));
        QVERIFY(!room || (!room->horizontalScrollBar()->isVisible() && !room->verticalScrollBar()->isVisible()));
    } else {
        // The number pad does not fit beside the panel: unless it scrolls,
        // it is cut off.
        QVERIFY(shownPlace(view).width() < view->width());
    }

    // By the keyboard: Tab to the view, then along each row to its end
    // with the right arrow and down to the next; the key reached is always
    // whole in sight, and the walk comes to the right end.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (int i = 0; i < 120 && focus() != view; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), view);
    const auto reached = [view] { return qobject_cast<SoftKeyboardButCustom *>(FocusRing::partOf(view)); };
    QVERIFY(reached());
    QStringList faults;
    QSet<SoftKeyboardButCustom *> walked;
    const auto inSight = [&](SoftKeyboardButCustom *cap) {
        if (shownPlace(cap) != placeIn(cap, window))
            faults << QStringLiteral("%1 reached out of sight").arg(nameOf(cap));
        walked << cap;
    };
    inSight(reached());
    for (int row = 0; row < 12; ++row) {
        for (SoftKeyboardButCustom *was = nullptr; was != reached();) {
            was = reached();
            press(Qt::Key_Right);
            inSight(reached());
        }
        SoftKeyboardButCustom *end = reached();
        press(Qt::Key_Down);
        if (reached() == end)
            break;
        inSight(reached());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    const bool cameToTheEnd = std::any_of(walked.cbegin(), walked.cend(), [&](const QWidget *cap) {
        return rightEdge(cap) == rightEdge(rightmost);
    });
    QVERIFY(cameToTheEnd);
    // The ring lies round the key reached.
    FocusRing *ring = KeyboardFocus::instance()->ring();
    QVERIFY(ring);
    QVERIFY(ring->geometry().contains(shownPlace(reached())));

    // By the pointer: each key brought into sight with the bar, whole and
    // nothing over it.
    faults.clear();
    for (SoftKeyboardButCustom *cap : qAsConst(caps)) {
        if (outOfReach(cap).isEmpty())
            continue;
        if (!scrollTo(cap))
            faults << outOfReach(cap);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    if (narrowest) {
        QVERIFY(room);
        const int standsOut = handleStandsOut(room->horizontalScrollBar());
        QVERIFY2(standsOut >= 90, qPrintable(QStringLiteral("the bar's handle stands out by %1").arg(standsOut)));
    }
    QVERIFY(scrollTo(rightmost) || outOfReach(rightmost).isEmpty());
    QSignalSpy picked(view, &DOnboardPage::sigKeyboardClicked);
    QTest::mouseClick(rightmost, Qt::LeftButton, {}, rightmost->rect().center());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toInt(), rightmost->getKeyDec());

    // The bubble of the key under the pointer goes when the view scrolls
    // away beneath it.
    QMetaObject::invokeMethod(rightmost, "sigCustomButMouseEnter");
    QVERIFY(view->getKeyTip());
    if (narrowest) {
        QScrollBar *bar = room->horizontalScrollBar();
        bar->setValue(bar->value() == bar->minimum() ? bar->maximum() : bar->minimum());
        QVERIFY(!view->getKeyTip());
    }
}

QTEST_MAIN(TestNarrowWindow)
#include "tst_narrowwindow.moc"
