#include "devicepage/deviceLoadFixture.h"
#include "widgets/ArrowWidget.h"

#include <QApplication>
#include <QCursor>
#include <QSet>
#include <QtTest>

// The explanation pop-up of the on-board editor under a real X server: it
// opens while the pointer rests on its "?" button and goes when the pointer
// leaves, however the pointer came in. Crossing events come from the server,
// as when a person moves the mouse.
class TestExplainPopupX11 : public QObject, protected DevicePageFixture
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

private:
    static QList<ArrowWidget *> shownPopups();
    // Moves the pointer in small steps, as a hand does.
    static void glide(QPoint from, const QPoint &to);
};

QList<ArrowWidget *> TestExplainPopupX11::shownPopups()
{
    QList<ArrowWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<ArrowWidget *>(w); popup && popup->isVisible())
            shown << popup;
    }
    return shown;
}

void TestExplainPopupX11::glide(QPoint from, const QPoint &to)
{
    while (from != to) {
        from += QPoint(qBound(-2, to.x() - from.x(), 2), qBound(-2, to.y() - from.y(), 2));
        QCursor::setPos(from);
        QTest::qWait(15);
    }
}

void TestExplainPopupX11::oneWindowWhilePointed_data()
{
    QTest::addColumn<QPoint>("from"); // where the pointer starts, from the button's centre
    QTest::newRow("from the left") << QPoint(-40, 0);
    QTest::newRow("from the right") << QPoint(40, 0);
    QTest::newRow("from above") << QPoint(0, -30);
    QTest::newRow("from below") << QPoint(0, 30);
}

void TestExplainPopupX11::oneWindowWhilePointed()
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

QTEST_MAIN(TestExplainPopupX11)
#include "tst_explainpopup_x11.moc"
