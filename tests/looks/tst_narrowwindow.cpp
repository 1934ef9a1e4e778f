#include "app/QtLinguist.h"
#include "pageTour.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "widgets/FocusRing.h"
#include "widgets/KeyboardFocus.h"

#include <QAbstractSlider>
#include <QLineEdit>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The window as narrow as a 1024 x 768 screen lets it be, with the side
// panel open beside the device's views: a view drawn at its one fixed width
// is wider than the room left to it. Every key of a keyboard view (the
// on-board editor's, the soft keyboard the user picks target keys on, the
// device's own in APP mode and on the lighting page), and every control of
// the mouse's picture and of the tool area's pages, can still be brought
// into sight, clicked, and reached from the keyboard.
class TestNarrowWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keyViewsWithinReach_data();
    void keyViewsWithinReach();
    void controlViewsWithinReach_data();
    void controlViewsWithinReach();
    void pickedKeyStaysInSight_data();
    void pickedKeyStaysInSight();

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

bool wholeInSight(const QWidget *w)
{
    return shownPlace(w) == placeIn(w, w->window());
}

// The key code of a key cap and its character; -1 for any other widget.
int keyOf(const QWidget *w, QString *character = nullptr)
{
    QString shown;
    int key = -1;
    if (auto *cap = qobject_cast<const SoftKeyboardButCustom *>(w)) {
        key = cap->getKeyDec();
        shown = cap->getKeyCharacter();
    } else if (auto *cap = qobject_cast<const keyboardButCustom *>(w)) {
        key = cap->getKeyDec();
        shown = cap->getKeyCharacter();
    }
    if (character)
        *character = shown;
    return key;
}

QString nameOf(const QWidget *w)
{
    QString character;
    if (const int key = keyOf(w, &character); key >= 0)
        return QStringLiteral("key %1 (%2)").arg(key).arg(character);
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(w->metaObject()->className(), w->objectName(), button ? button->text() : QString());
}

// Empty when the whole control is in sight and a click on its middle lands
// on it; what is wrong otherwise.
QString outOfReach(QWidget *control)
{
    QWidget *window = control->window();
    const QRect place = placeIn(control, window);
    if (!wholeInSight(control))
        return QStringLiteral("%1 at %2..%3 is not whole in sight")
            .arg(nameOf(control)).arg(place.left()).arg(place.right());
    QWidget *hit = window->childAt(place.center());
    if (hit != control && !control->isAncestorOf(hit))
        return QStringLiteral("%1 lies under %2").arg(nameOf(control), hit ? hit->metaObject()->className() : "nothing");
    return QString();
}

// Drags the bars of the scroll areas round the control, as a user would,
// until it is in sight; false when no bar a user can see scrolls it there.
bool scrollTo(QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area)
            continue;
        QScrollBar *bar = area->horizontalScrollBar();
        if (!bar->isVisible())
            continue;
        // Step by step to the very end, which a step need not land on.
        for (int value = bar->minimum();; value = qMin(value + qMax(1, bar->singleStep()), bar->maximum())) {
            bar->setValue(value);
            if (wholeInSight(control) || value == bar->maximum())
                break;
        }
        PageTour::settle();
        return outOfReach(control).isEmpty();
    }
    return false;
}

// By the pointer: each control brought into sight with the bar, whole and
// nothing over it; what is out of reach.
QStringList outOfPointersReach(const QList<QWidget *> &controls)
{
    QStringList faults;
    for (QWidget *control : controls) {
        if (!outOfReach(control).isEmpty() && !scrollTo(control))
            faults << outOfReach(control);
    }
    return faults;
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

// The scroll area the view stands in, if any.
QScrollArea *roomOf(const QWidget *view)
{
    auto *room = qobject_cast<QScrollArea *>(view->parentWidget() ? view->parentWidget()->parentWidget() : nullptr);
    return room && room->widget() == view ? room : nullptr;
}

// Room enough: the whole width of the view in sight, and no bar. Too
// little: the view is wider than what shows of it at first, so that the
// row tests something.
QString checkRoom(QWidget *view, bool narrowest)
{
    QScrollArea *room = roomOf(view);
    if (narrowest)
        return shownPlace(view).width() < view->width() ? QString()
                                                        : QStringLiteral("the view fits: the row tests nothing");
    if (shownPlace(view).width() != view->width())
        return QStringLiteral("the view is not whole in sight across at the usual width");
    if (room && (room->horizontalScrollBar()->isVisible() || room->verticalScrollBar()->isVisible()))
        return QStringLiteral("a bar shows at the usual width");
    return QString();
}

// The bar of a view wider than its room: one across, none upright, its
// handle standing out from its groove in the theme's colours.
QString checkBar(QWidget *view)
{
    QScrollArea *room = roomOf(view);
    if (!room)
        return QStringLiteral("the view stands in no scroll area");
    if (!room->horizontalScrollBar()->isVisible() || room->verticalScrollBar()->isVisible())
        return QStringLiteral("the bar across is missing, or an upright one shows");
    const int standsOut = handleStandsOut(room->horizontalScrollBar());
    if (standsOut < 90)
        return QStringLiteral("the bar's handle stands out by %1").arg(standsOut);
    return QString();
}

// The window at the narrowest a 1024 x 768 screen allows, or at the usual
// width, on the device page with the first device selected.
bool openDevicePage(PageTour &tour, bool narrowest)
{
    if (!tour.start())
        return false;
    QWidget *window = tour.window.get();
    if (DMainWidget::minimumSizeFor(QSize(1024, 768)) != QSize(1024, 715))
        return false;
    window->resize(narrowest ? QSize(1024, 715) : QSize(1280, 715));
    PageTour::settle();
    return tour.click(QStringLiteral("pushButton_Device")) && tour.selectDevice(0)
           && window->width() == (narrowest ? 1024 : 1280);
}

void settleLong()
{
    for (int i = 0; i < 5; ++i)
        PageTour::settle();
}

bool chooseLanguageAndTheme(QtLinguist &linguist, int language, int theme)
{
    PageTour::useTheme(theme);
    KeyboardFocus::instance();
    return linguist.loadLanguage(language);
}

} // namespace

void TestNarrowWindow::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
}

void TestNarrowWindow::keyViewsWithinReach_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("narrowest"); // else the window's usual size, where the view fits
    QTest::addColumn<int>("keys");       // at least
    const int english = QtLinguist::English;
    const int arabic = QtLinguist::Arabic;
    // The keyboards with a number pad, at the right end of their view.
    const QStringList padded = {"H661RGB", "VR43RGB", "PX52JDRGB"};
    for (const char *view : {"on-board", "APP mode", "lighting"})
        for (const QString &model : padded)
            QTest::addRow("%s, %s", view, qPrintable(model)) << view << model << 0 << english << true << 98;
    // Without a number pad, still a little wider than the room.
    QTest::newRow("APP mode, QL7730VRGB") << "APP mode" << "QL7730VRGB" << 0 << english << true << 84;
    // The soft keyboard is the same for every model.
    QTest::newRow("soft keyboard") << "soft keyboard" << "H661RGB" << 0 << english << true << 98;
    // The bar in each theme.
    QTest::newRow("on-board, Light") << "on-board" << "H661RGB" << 1 << english << true << 98;
    QTest::newRow("on-board, Blue") << "on-board" << "H661RGB" << 2 << english << true << 98;
    QTest::newRow("on-board, Pink") << "on-board" << "H661RGB" << 3 << english << true << 98;
    QTest::newRow("soft keyboard, Light") << "soft keyboard" << "H661RGB" << 1 << english << true << 98;
    QTest::newRow("APP mode, Blue") << "APP mode" << "H661RGB" << 2 << english << true << 98;
    QTest::newRow("lighting, Pink") << "lighting" << "H661RGB" << 3 << english << true << 98;
    for (const char *view : {"on-board", "soft keyboard", "APP mode", "lighting"}) {
        QTest::addRow("%s, right to left", view) << view << "H661RGB" << 0 << arabic << true << 98;
        QTest::addRow("%s, usual width", view) << view << "H661RGB" << 0 << english << false << 98;
    }
}

void TestNarrowWindow::keyViewsWithinReach()
{
    QFETCH(QString, view);
    QFETCH(QString, model);
    QFETCH(int, theme);
    QFETCH(int, language);
    QFETCH(bool, narrowest);
    QFETCH(int, keys);
    QtLinguist linguist;
    QVERIFY(chooseLanguageAndTheme(linguist, language, theme));
    const auto backToEnglish = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    PageTour tour("keyboard:" + model);
    QVERIFY(openDevicePage(tour, narrowest));
    QWidget *window = tour.window.get();

    // The view open, the side panel beside it; what a click on a key says.
    QWidget *shown = nullptr;
    const char *picked = nullptr;
    if (view == "lighting") {
        QVERIFY(tour.click(QStringLiteral("pushButton_Led")));
        shown = window->findChild<keyboardPage *>();
    } else {
        QVERIFY(tour.click(QStringLiteral("pushButton_Custom")));
        if (view == "on-board") {
            QVERIFY(tour.click(QStringLiteral("pushButton_OnboardMode")));
            shown = window->findChild<DOnboardPage *>();
            picked = SIGNAL(sigKeyboardClicked(int, QString));
        } else if (view == "soft keyboard") {
            QVERIFY(tour.click(QStringLiteral("pushButton_SoftKeyboard")));
            shown = window->findChild<DSoftKeyboardPage *>();
            picked = SIGNAL(sigSoftKeyboardClicked(int, QString));
        } else {
            shown = window->findChild<keyboardPage *>();
            picked = SIGNAL(sigKeyboardClicked(int, QString));
        }
    }
    settleLong();
    QVERIFY(shown && shown->isVisible());
    QVERIFY(tour.find(QStringLiteral("frame_Custom"))->isVisible());

    QList<QWidget *> caps;
    for (QAbstractButton *cap : shown->findChildren<QAbstractButton *>()) {
        const bool isCap = qobject_cast<SoftKeyboardButCustom *>(cap) || qobject_cast<keyboardButCustom *>(cap);
        if (isCap && cap->isVisibleTo(shown) && !cap->size().isEmpty())
            caps << cap;
    }
    QVERIFY2(caps.size() >= keys, qPrintable(QString::number(caps.size())));
    const auto rightEdge = [shown](const QWidget *cap) { return placeIn(cap, shown).right(); };
    QWidget *rightmost = *std::max_element(caps.cbegin(), caps.cend(), [&](const QWidget *a, const QWidget *b) {
        return rightEdge(a) < rightEdge(b);
    });
    const QString room = checkRoom(shown, narrowest);
    QVERIFY2(room.isEmpty(), qPrintable(room));

    // By the keyboard: Tab to the view, then along each row to its end
    // with the right arrow and down to the next; the key reached is always
    // whole in sight, and the walk comes to the right end.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (int i = 0; i < 120 && focus() != shown; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), shown);
    const auto reached = [shown] { return FocusRing::partOf(shown); };
    QVERIFY(reached());
    QStringList faults;
    QSet<QWidget *> walked;
    const auto inSight = [&](QWidget *cap) {
        if (!wholeInSight(cap))
            faults << QStringLiteral("%1 reached out of sight").arg(nameOf(cap));
        walked << cap;
    };
    inSight(reached());
    for (int row = 0; row < 12; ++row) {
        for (QWidget *was = nullptr; was != reached();) {
            was = reached();
            press(Qt::Key_Right);
            inSight(reached());
        }
        QWidget *end = reached();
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

    faults = outOfPointersReach(caps);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    if (narrowest) {
        const QString bar = checkBar(shown);
        QVERIFY2(bar.isEmpty(), qPrintable(bar));
    }
    // A click on the key at the right end picks it.
    QVERIFY(scrollTo(rightmost) || outOfReach(rightmost).isEmpty());
    std::unique_ptr<QSignalSpy> picks(picked ? new QSignalSpy(shown, picked) : nullptr);
    QTest::mouseClick(rightmost, Qt::LeftButton, {}, rightmost->rect().center());
    QCOMPARE(reached(), rightmost);
    if (picks) {
        QCOMPARE(picks->count(), 1);
        QCOMPARE(picks->at(0).at(0).toInt(), keyOf(rightmost));
    }

    // The bubble of the key under the pointer goes when the view scrolls
    // away beneath it.
    if (view == "soft keyboard" || view == "lighting")
        return; // no bubble there
    QMetaObject::invokeMethod(rightmost, "sigCustomButMouseEnter");
    QVERIFY(PageTour::shownPopup());
    if (narrowest) {
        QScrollBar *bar = roomOf(shown)->horizontalScrollBar();
        bar->setValue(bar->value() == bar->minimum() ? bar->maximum() : bar->minimum());
        QVERIFY(!PageTour::shownPopup());
    }
}

void TestNarrowWindow::controlViewsWithinReach_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<QString>("tab");   // the tool area's button that opens the view, if any
    QTest::addColumn<QString>("view");  // its class
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("narrowest");
    const int english = QtLinguist::English;
    const struct
    {
        const char *name, *devices, *tab, *view;
    } views[] = {
        {"mouse buttons", "mouse:MQ70", "", "DMousePage"},
        {"mouse DPI", "mouse:MQ70", "pushButton_MouseDpiConfig", "DmouseConfigView"},
        {"mouse report rate", "mouse:MQ70", "pushButton_MousePerformance", "DMousePerformanceView"},
        {"keyboard performance", "keyboard:VR43RGB", "pushButton_Performance", "DPerformancePage"},
        {"assigned keys", "keyboard:VR43RGB", "pushButton_CustomList", "DCustomEventListPage"},
    };
    for (const auto &v : views) {
        QTest::addRow("%s", v.name) << v.devices << v.tab << v.view << 0 << english << true;
        QTest::addRow("%s, right to left", v.name)
            << v.devices << v.tab << v.view << 0 << int(QtLinguist::Arabic) << true;
        QTest::addRow("%s, usual width", v.name) << v.devices << v.tab << v.view << 0 << english << false;
    }
    QTest::newRow("mouse buttons, Light") << "mouse:MQ70" << "" << "DMousePage" << 1 << english << true;
}

// The views of controls beneath the side panel: the mouse's picture with a
// caption for each button, and the pages of the tool area (DPI levels with
// their colours, report rate, the keyboard's switches, the keys given a
// function). Their controls are reached with Tab; the rows of keys given a
// function by the pointer alone.
void TestNarrowWindow::controlViewsWithinReach()
{
    QFETCH(QString, devices);
    QFETCH(QString, tab);
    QFETCH(QString, view);
    QFETCH(int, theme);
    QFETCH(int, language);
    QFETCH(bool, narrowest);
    QtLinguist linguist;
    QVERIFY(chooseLanguageAndTheme(linguist, language, theme));
    const auto backToEnglish = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    PageTour tour(devices);
    QVERIFY(openDevicePage(tour, narrowest));
    QWidget *window = tour.window.get();
    QVERIFY(tour.click(QStringLiteral("pushButton_Custom")));
    // Keys given a function fill more than a row of the list.
    if (view == "DCustomEventListPage") {
        const QList<QPair<int, QString>> keys = {{4, "A"}, {22, "S"}, {7, "D"}, {9, "F"}, {10, "G"}, {11, "H"}};
        for (const auto &key : keys)
            QVERIFY(tour.assignKey(key.first, key.second, QStringLiteral("toolButton_Disable")));
    }
    if (!tab.isEmpty())
        QVERIFY(tour.click(tab));
    settleLong();
    QWidget *shown = nullptr;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->inherits(qPrintable(view)))
            shown = w;
    QVERIFY(shown && shown->isVisible());
    QVERIFY(tour.find(QStringLiteral("frame_Custom"))->isVisible());

    // The controls a user acts on, and the one at the right end that Tab
    // reaches.
    QList<QWidget *> controls;
    QWidget *rightmost = nullptr;
    for (QWidget *w : shown->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                             || (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w))
                             || w->inherits("DCustomEventListItem");
        if (!control || !w->isVisibleTo(shown) || w->size().isEmpty())
            continue;
        controls << w;
        if (w->isEnabled() && w->focusPolicy() & Qt::TabFocus
            && (!rightmost || placeIn(w, shown).right() > placeIn(rightmost, shown).right()))
            rightmost = w;
    }
    QVERIFY(controls.size() >= 3);
    const QString room = checkRoom(shown, narrowest);
    QVERIFY2(room.isEmpty(), qPrintable(room));

    // By the keyboard: Tab round the window; every control of the view it
    // reaches is whole in sight, the one at the right end too.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QStringList faults;
    bool cameToTheEnd = !rightmost;
    for (int i = 0; i < 200 && !cameToTheEnd; ++i) {
        press(Qt::Key_Tab);
        QWidget *at = focus();
        if (!at || !shown->isAncestorOf(at))
            continue;
        if (!wholeInSight(at))
            faults << QStringLiteral("%1 reached out of sight").arg(nameOf(at));
        cameToTheEnd = at == rightmost;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(cameToTheEnd, qPrintable(rightmost ? nameOf(rightmost) : QString()));

    faults = outOfPointersReach(controls);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    if (narrowest) {
        const QString bar = checkBar(shown);
        QVERIFY2(bar.isEmpty(), qPrintable(bar));
    }
}

void TestNarrowWindow::pickedKeyStaysInSight_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("key");      // the key picked
    QTest::addColumn<int>("language");
    // The keys at the end of the keyboard the room keeps when it narrows:
    // the right end left to right (the number pad's Enter), the left end
    // right to left (Caps Lock).
    const int enter = 88;
    const int capsLock = 57;
    const int english = QtLinguist::English;
    const int arabic = QtLinguist::Arabic;
    for (const char *view : {"APP mode", "on-board"}) {
        QTest::addRow("%s, the pad's Enter", view) << view << enter << english;
        QTest::addRow("%s, Caps Lock, right to left", view) << view << capsLock << arabic;
    }
}

// The side panel closed, the keyboard has room enough; a key picked opens
// the panel (APP mode), or the panel is opened with a key picked
// (on-board), and the room narrows: the key picked stays in sight.
void TestNarrowWindow::pickedKeyStaysInSight()
{
    QFETCH(QString, view);
    QFETCH(int, key);
    QFETCH(int, language);
    QtLinguist linguist;
    QVERIFY(chooseLanguageAndTheme(linguist, language, 0));
    const auto backToEnglish = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    PageTour tour("keyboard:H661RGB");
    QVERIFY(openDevicePage(tour, true));
    QWidget *window = tour.window.get();
    QVERIFY(tour.click(QStringLiteral("pushButton_Custom")));
    const bool onboard = view == "on-board";
    if (onboard)
        QVERIFY(tour.click(QStringLiteral("pushButton_OnboardMode")));
    settleLong();
    QWidget *shown = onboard ? static_cast<QWidget *>(window->findChild<DOnboardPage *>())
                             : window->findChild<keyboardPage *>();
    QVERIFY(shown && shown->isVisible());
    QWidget *panel = tour.find(QStringLiteral("frame_Custom"));
    QVERIFY(tour.click(QStringLiteral("pushButton_CloseKeyCustom")));
    settleLong();
    QVERIFY(!panel->isVisible());
    QVERIFY2(shownPlace(shown).width() == shown->width(), "the view does not fit without the panel");

    QWidget *cap = nullptr;
    for (QAbstractButton *each : shown->findChildren<QAbstractButton *>())
        if (keyOf(each) == key && each->isVisible())
            cap = each;
    QVERIFY(cap);
    QTest::mouseClick(cap, Qt::LeftButton, {}, cap->rect().center());
    if (onboard)
        QVERIFY(tour.click(QStringLiteral("pushButton_Custom")));
    settleLong();
    QVERIFY(panel->isVisible());
    QVERIFY2(shownPlace(shown).width() < shown->width(), "the view fits beside the panel: the row tests nothing");
    QWidget *room = roomOf(shown)->viewport();
    const QRect place(cap->mapTo(room, QPoint()), cap->size());
    QVERIFY2(room->rect().contains(place), qPrintable(QStringLiteral("%1 at %2..%3 in a room 0..%4")
                                                          .arg(nameOf(cap))
                                                          .arg(place.left())
                                                          .arg(place.right())
                                                          .arg(room->width() - 1)));
}

QTEST_MAIN(TestNarrowWindow)
#include "tst_narrowwindow.moc"
