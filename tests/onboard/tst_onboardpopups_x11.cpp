#include "devicepage/deviceLoadFixture.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "widgets/ArrowWidget.h"

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QtTest>

// The pop-ups of the on-board editor under a real X server, where crossing
// events and clicks come from the server as when a person uses the mouse:
// the explanation pop-up opens while the pointer rests on its "?" button and
// goes when the pointer leaves, however the pointer came in; a key's tip
// never takes a click meant for the buttons it covers.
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

private:
    static QList<ArrowWidget *> shownPopups();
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
    QCursor::setPos(centre + from);
    QTest::qWait(200);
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
    QTest::mouseClick(page.findChild<QPushButton *>("pushButton_OnboardMode"), Qt::LeftButton);
    auto *keys = page.findChild<DOnboardPage *>();
    QVERIFY(keys);
    QTest::qWait(300);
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

QTEST_MAIN(TestOnboardPopupsX11)
#include "tst_onboardpopups_x11.moc"
