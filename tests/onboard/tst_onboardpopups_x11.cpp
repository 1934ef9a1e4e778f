#include "devicepage/deviceLoadFixture.h"
#include "eventWaits.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/profiles/onboardKeyboardKeyTool.h"
#include "widgets/ArrowWidget.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QtTest>

// The pop-ups of the on-board editor under a real X server, where crossing
// events and clicks come from the server as when a person uses the mouse:
// the explanation pop-up opens while the pointer rests on its "?" button and
// goes when the pointer leaves, however the pointer came in; a key's tip
// never takes a click meant for the buttons it covers, and is the only
// pop-up a key shows.
class TestOnboardPopupsX11 : public QObject, protected DevicePageFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpFixture(); }
    void init() { clearProfiles(); }
    // A failed case may leave its pop-up, which has no parent, shown.
    void cleanup()
    {
        for (ArrowWidget *popup : shownPopups())
            popup->hide();
    }
    void oneWindowWhilePointed_data();
    void oneWindowWhilePointed();
    void keyTipPassesClicks();
    void cutCapShowsOnePopup();

private:
    static QList<ArrowWidget *> shownPopups();
    // Opens the page's on-board view; false when it does not show.
    static bool openOnboardView(DDevicePage &page);
    // Puts the pointer there; true once the window has handled the move.
    static bool pointAt(const QPoint &to);
    // Moves the pointer in small steps, as a hand does.
    static void glide(QPoint from, const QPoint &to);
};

QList<ArrowWidget *> TestOnboardPopupsX11::shownPopups()
{
    QList<ArrowWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<ArrowWidget *>(w); popup && popup->isVisible())
            shown << popup;
    }
    return shown;
}

bool TestOnboardPopupsX11::openOnboardView(DDevicePage &page)
{
    QTest::mouseClick(page.findChild<QPushButton *>("pushButton_OnboardMode"), Qt::LeftButton);
    QWidget *view = page.findChild<DOnboardPage *>();
    if (!view || !QTest::qWaitFor([view] { return view->isVisible(); }))
        return false;
    // Where its keys and buttons lie once laid out, as the user sees them:
    // the layouts take a few rounds after the view shows.
    settleEvents();
    return true;
}

bool TestOnboardPopupsX11::pointAt(const QPoint &to)
{
    const bool wasInside = QApplication::topLevelAt(QCursor::pos()) != nullptr;
    const bool inside = QApplication::topLevelAt(to) != nullptr;
    if (QCursor::pos() == to || (!wasInside && !inside))
        return true; // none of our windows sees the move
    // Into a window the move comes as a move there, which the window hands
    // the widgets under the pointer after their enters and leaves; out of
    // them, as the window's leave.
    const EventsSeen moved([to, inside](QObject *receiver, QEvent *event) {
        if (inside)
            return event->type() == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->globalPos() == to;
        return event->type() == QEvent::Leave && receiver->isWindowType();
    });
    QCursor::setPos(to);
    return QTest::qWaitFor([&moved] { return moved.count() > 0; }, 10000);
}

void TestOnboardPopupsX11::glide(QPoint from, const QPoint &to)
{
    while (from != to) {
        from += QPoint(qBound(-2, to.x() - from.x(), 2), qBound(-2, to.y() - from.y(), 2));
        QCursor::setPos(from);
        QTest::qWait(15);
    }
}

void TestOnboardPopupsX11::oneWindowWhilePointed_data()
{
    QTest::addColumn<QPoint>("from"); // where the pointer starts, from the button's centre
    QTest::newRow("from the left") << QPoint(-40, 0);
    QTest::newRow("from the right") << QPoint(40, 0);
    QTest::newRow("from above") << QPoint(0, -30);
    QTest::newRow("from below") << QPoint(0, 30);
}

void TestOnboardPopupsX11::oneWindowWhilePointed()
{
    QFETCH(QPoint, from);
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server");
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    page.move(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWidget *button = page.findChild<QWidget *>("toolButton_Explain");
    QVERIFY(button->isVisible());
    const QPoint centre = button->mapToGlobal(button->rect().center());
    QVERIFY(pointAt(centre + from));
    QVERIFY(shownPopups().isEmpty());

    glide(centre + from, centre);
    QTRY_COMPARE(shownPopups().size(), 1);
    QSet<ArrowWidget *> seen;
    for (int n = 0; n < 50; ++n) {
        QTest::qWait(20);
        const QList<ArrowWidget *> shown = shownPopups();
        QCOMPARE(shown.size(), 1);
        seen.insert(shown.first());
    }
    QCOMPARE(seen.size(), 1);
    ArrowWidget *popup = shownPopups().first();
    QCOMPARE(popup->size(), QSize(460, 510));
    // The arrow's tip under the button's centre, the pop-up clear of it.
    QCOMPARE(popup->x() + 410, button->mapToGlobal(QPoint(button->width() / 2, 0)).x());
    QVERIFY(!popup->frameGeometry().intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));

    glide(centre, centre + from);
    QTRY_VERIFY(shownPopups().isEmpty());
}

// The pointer rests on a key whose tip covers the layouts menu's "•••"
// button, then goes straight to the button and clicks, in one move as a
// touch screen or a quick hand does: the click reaches the button, not the
// tip, and the menu opens.
void TestOnboardPopupsX11::keyTipPassesClicks()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server");
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // The size it has in the main window at its smallest.
    page.resize(1278, 668);
    page.move(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(openOnboardView(page));
    auto *keys = page.findChild<DOnboardPage *>();
    QWidget *more = page.findChild<QWidget *>("pushButton_OnboardConfigMoreOperate");
    QVERIFY(more->isVisible());
    const QPoint target = more->mapToGlobal(more->rect().center());

    // A key whose tip (210 x 90, its arrow on the key's top edge) covers the button.
    SoftKeyboardButCustom *under = nullptr;
    for (SoftKeyboardButCustom *cap : keys->getKeyButtonMap()) {
        const QPoint bottomCentre = cap->mapToGlobal(QPoint(cap->width() / 2, cap->height()));
        if (cap->isVisible() && QRect(bottomCentre - QPoint(102, cap->height() + 90), QSize(210, 90)).contains(target)) {
            under = cap;
            break;
        }
    }
    QVERIFY2(under, "a key's tip covers the button");
    QCursor::setPos(under->mapToGlobal(under->rect().center()));
    QTRY_COMPARE(shownPopups().size(), 1);
    QVERIFY(shownPopups().first()->geometry().contains(target));

    QCOMPARE(QProcess::execute("xdotool", {"mousemove", QString::number(target.x()), QString::number(target.y()),
                                           "click", "1"}),
             0);
    QTRY_VERIFY(shownPopups().size() == 1 && shownPopups().first()->size() == QSize(200, 180));
}

// The pointer rests on a key whose caption is cut short (the right GUI
// key's "Win/Command"), longer than a tool tip waits: the page's tip shows
// the whole caption, and it is the only window that opens. The cap's own
// tool tip opened under the key as well.
void TestOnboardPopupsX11::cutCapShowsOnePopup()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server");
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    page.move(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Tool tips show over the active window.
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QVERIFY(openOnboardView(page));
    auto *keys = page.findChild<DOnboardPage *>();
    SoftKeyboardButCustom *cap = keys->getKeyButtonMap().value(231);
    QVERIFY(cap && cap->isVisible());
    QVERIFY2(cap->text().endsWith(QChar(0x2026)), qPrintable(cap->text()));
    const QString whole = cap->toolTip();
    QVERIFY(!whole.isEmpty());

    const QPoint centre = cap->mapToGlobal(cap->rect().center());
    QVERIFY(pointAt(centre + QPoint(0, 40)));
    const EventsSeen toolTipAsked([cap](QObject *receiver, QEvent *event) {
        return receiver == cap && event->type() == QEvent::ToolTip;
    });
    glide(centre + QPoint(0, 40), centre);
    QTRY_COMPARE(shownPopups().size(), 1);
    // A tool tip opens, if at all, as the cap handles the event that asks
    // for it, once the pointer has rested past the tool tip's wait: when
    // that event has been handled, whatever tip it opened is shown.
    const int toolTipWait = cap->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, cap);
    QVERIFY2(QTest::qWaitFor([&toolTipAsked] { return toolTipAsked.count() > 0; }, toolTipWait + 10000),
             "the resting pointer asks the cap for its tool tip");
    QStringList shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != &page && top->isVisible())
            shown << QString::fromLatin1(top->metaObject()->className());
    }
    QVERIFY2(shown == QStringList{QStringLiteral("ArrowWidget")}, qPrintable(shown.join(", ")));
    auto *tip = shownPopups().first()->findChild<onboardKeyboardKeyTool *>();
    QVERIFY(tip);
    QCOMPARE(tip->label()->text(), whole);
}

QTEST_MAIN(TestOnboardPopupsX11)
#include "tst_onboardpopups_x11.moc"
