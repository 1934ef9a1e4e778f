/*
 * Tests for three notices and one text helper. CbNotice is a widget toast: it is sized to its text
 * plus 36 px by a stored height, rounded by that height, centred on a stored or given point, held
 * 1300 ms, faded over 1000 ms, and reports sigFinished once. CbGraphicsNotice behaves the same way
 * as a scene item with three paint styles. CbLastingNotice collects distinct texts, stays until
 * the user closes it, wraps within its owner, mirrors right to left and appears with its owner.
 * DSaveOutcome::pathText must keep paths reading left to right. Timing checks compare against a
 * clock started next to each show call.
 */
#include "widgets/CbGraphicsNotice.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QScreen>
#include <QTextLayout>
#include <QtTest>

namespace {

// An owner that counts the presses reaching it.
class Owner : public QWidget
{
public:
    // Counts the presses that reach the owner, so tests can tell whether a click on a notice also
    // passed through to it.
    int presses = 0;

protected:
    // The event is only counted, not acted on.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Renders the widget and its children into a transparent image of its size, so unpainted pixels
// keep alpha 0.
QImage renderWidget(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The opacity a toast run should have `elapsed` ms after it started.
qreal expectedOpacity(qint64 elapsed, int holdMs, int fadeMs)
{
    // During the hold the opacity is 1.0. After it, the opacity falls linearly, so with a hold of
    // 1300 and a fade of 1000 an elapsed time of 1800 gives 1 - 500/1000 = 0.5. The value is
    // bounded at 0 past 2300.
    if (elapsed <= holdMs)
        return 1.0;
    return qBound(0.0, 1.0 - qreal(elapsed - holdMs) / fadeMs, 1.0);
}

// Opacity checks read the clock next to the value, so a slow machine only
// moves the point of the check, not its outcome.
#define CHECK_OPACITY(effect, clock, holdMs, fadeMs)                                             \
    do {                                                                                      \
        const qreal seen = (effect)->opacity();                                               \
        const qint64 at = (clock).elapsed();                                                  \
        const qreal want = expectedOpacity(at, holdMs, fadeMs);                              \
        QVERIFY2(qAbs(seen - want) < 0.12,                                                    \
                 qPrintable(QStringLiteral("opacity %1 at %2 ms, expected %3").arg(seen).arg(at).arg(want))); \
    } while (false)

bool filled(const QImage &image, int x, int y)
{
    // A pixel counts as painted once its alpha is above half.
    return qAlpha(image.pixel(x, y)) > 128;
}

int textAdvance(int pixelSize, const QString &text)
{
    // Same family and pixel size as the notice, so the widths computed here match what the notice
    // measures.
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(pixelSize);
    return QFontMetrics(f).horizontalAdvance(text);
}

} // namespace

class TestNotices : public QObject
{
    Q_OBJECT
private slots:
    void initialState();
    void ownerlessToastIsItsOwnWindow();
    void geometry_data();
    void geometry();
    void showAgainUsesStoredTextAndCentre();
    void cornerRadius_data();
    void cornerRadius();
    void radiusFollowsStoredHeight();
    void holdThenFade();
    void reshowDuringHoldRestarts();
    void noFadeHidesAfterHold();
    void clickHidesAtOnce_data();
    void clickHidesAtOnce();

    void graphicsGeometry();
    void graphicsStyles_data();
    void graphicsStyles();
    void graphicsTiming();
    void graphicsClickHides();

    void lastingStaysUntilClosed_data();
    void lastingStaysUntilClosed();
    void lastingKeepsToItsOwner();
    void lastingMirrorsRightToLeft();
    void lastingShowsWithItsOwner();
    void pathsReadLeftToRightInRightToLeftText();
};

void TestNotices::initialState()
{
    Owner owner;
    owner.resize(600, 400);
    CbNotice notice(&owner);
    QVERIFY(!notice.isVisible());
    // For a 600 by 400 owner the stored centre is (600/2, 400*2/3) = (300, 266), using integer
    // division.
    QCOMPARE(notice.getCentrePoint(), QPoint(300, 266));
    QCOMPARE(notice.font().family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(notice.font().pixelSize(), 20);
    QCOMPARE(notice.getNoticeHeight(), 40);
    QCOMPARE(notice.getHoldTime(), 1300);
    QCOMPARE(notice.fadeTime(), 1000);
    QCOMPARE(notice.getForeground(), QColor(255, 49, 53, 255));
    QCOMPARE(notice.getBackground(), QColor(25, 25, 25, 200));
    // noticeStyle is a public field, read directly here.
    QCOMPARE(notice.noticeStyle, 0);
    // With an owner the toast is a child widget, not a top-level window.
    QVERIFY(!notice.isWindow());

    // Changing the pixel size keeps the font family.
    notice.setTextPixelSize(14);
    QCOMPARE(notice.font().pixelSize(), 14);
    QCOMPARE(notice.font().family(), QStringLiteral("Microsoft YaHei"));
}

void TestNotices::ownerlessToastIsItsOwnWindow()
{
    CbNotice notice;
    QVERIFY(notice.windowFlags().testFlag(Qt::Tool));
    QVERIFY(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(notice.testAttribute(Qt::WA_TranslucentBackground));
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without an owner the centre is taken from the primary screen: half its width across and two
    // thirds of its height down, offset by the virtual desktop's top left.
    const QPoint expected = screen->virtualGeometry().topLeft()
                            + QPoint(screen->size().width() / 2, screen->size().height() * 2 / 3);
    QCOMPARE(notice.getCentrePoint(), expected);
}

void TestNotices::geometry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("centre");

    // A null point falls back to the stored centre of (300, 266).
    QTest::newRow("null point: stored centre") << "Set config success" << 14 << 40 << QPoint() << QPoint(300, 266);
    QTest::newRow("given point") << "Fast config successful" << 16 << 40 << QPoint(301, 125) << QPoint(301, 125);
    // Half of 31 truncates to 15, so the top edge is 51 - 15 = 36.
    QTest::newRow("odd height truncates the half") << "Start record macro" << 14 << 31 << QPoint(100, 51)
                                                   << QPoint(100, 51);
    // Empty text leaves only the 36 px of padding as the width.
    QTest::newRow("empty text") << "" << 20 << 40 << QPoint(50, 60) << QPoint(50, 60);
    QTest::newRow("non-Latin text") << QString::fromUtf8("设置成功") << 14 << 40 << QPoint(200, 100)
                                    << QPoint(200, 100);
}

void TestNotices::geometry()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(int, height);
    QFETCH(QPoint, point);
    QFETCH(QPoint, centre);

    Owner owner;
    owner.resize(600, 400);
    owner.show();
    CbNotice notice(&owner);
    notice.setTextPixelSize(pixelSize);
    notice.setNoticeHeight(height);
    notice.showNotice(text, point);

    // Width is the text's advance plus 36; height is the stored notice height.
    const QSize size(textAdvance(pixelSize, text) + 36, height);
    QCOMPARE(notice.size(), size);
    // Minimum and maximum match the size, so the toast is fixed in size.
    QCOMPARE(notice.minimumSize(), size);
    QCOMPARE(notice.maximumSize(), size);
    // The top left is the centre minus half the size, each half truncated.
    QCOMPARE(notice.pos(), centre - QPoint(size.width() / 2, size.height() / 2));
    QCOMPARE(notice.textWidth(), textAdvance(pixelSize, text));
    QCOMPARE(notice.getNoticeText(), text);
    QCOMPARE(notice.getCentrePoint(), QPoint(300, 266)); // showing never moves it
    QVERIFY(notice.isVisible());
    QCOMPARE(notice.getOpacityEffect()->opacity(), 1.0);
}

void TestNotices::showAgainUsesStoredTextAndCentre()
{
    Owner owner;
    owner.resize(400, 300);
    owner.show();
    CbNotice notice(&owner);
    notice.showNotice(QStringLiteral("Set config success"), QPoint(10, 10));
    notice.hide();
    // With no arguments the stored text is shown at the stored centre, not at the last point
    // given. For a 400 by 300 owner that is (200, 200), so the top is 200 - 20 = 180.
    notice.showNotice();
    QCOMPARE(notice.getNoticeText(), QStringLiteral("Set config success"));
    const int w = textAdvance(20, QStringLiteral("Set config success")) + 36;
    QCOMPARE(notice.pos(), QPoint(200 - w / 2, 200 - 20));
    QVERIFY(notice.isVisible());

    // Passing only text still uses the stored centre.
    notice.showNotice(QStringLiteral("Import successful"));
    QCOMPARE(notice.getNoticeText(), QStringLiteral("Import successful"));
    const int w2 = textAdvance(20, QStringLiteral("Import successful")) + 36;
    QCOMPARE(notice.pos(), QPoint(200 - w2 / 2, 180));
}

void TestNotices::cornerRadius_data()
{
    // A pixel 2 px in from the corner lies outside any radius above ~7; one
    // 4 px in lies inside radius 12 and outside radius 22 (which a box of
    // height 38 draws as 19).
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("at2");
    QTest::addColumn<bool>("at4");

    // Heights of 38 and up give 22, heights from 25 to 37 give 12, and heights of 24 and below
    // give 3.
    QTest::newRow("40") << 40 << 22 << false << false;
    QTest::newRow("38") << 38 << 22 << false << false;
    QTest::newRow("37") << 37 << 12 << false << true;
    QTest::newRow("30") << 30 << 12 << false << true;
    QTest::newRow("25") << 25 << 12 << false << true;
    QTest::newRow("24") << 24 << 3 << true << true;
    QTest::newRow("20") << 20 << 3 << true << true;
}

void TestNotices::cornerRadius()
{
    QFETCH(int, height);
    QFETCH(int, radius);
    QFETCH(bool, at2);
    QFETCH(bool, at4);

    // cornerRadius is static, so the mapping is checked both without drawing and in the drawn
    // pixels below.
    QCOMPARE(CbNotice::cornerRadius(height), radius);
    Owner owner;
    owner.resize(400, 300);
    owner.show();
    CbNotice notice(&owner);
    notice.setBackground(QColor(0, 0, 255));
    notice.setNoticeHeight(height);
    notice.showNotice(QString(), QPoint(100, 100));
    const QImage image = renderWidget(&notice);
    QCOMPARE(filled(image, 2, 2), at2);
    QCOMPARE(filled(image, 4, 4), at4);
    // The bottom-right corner must match the top-left one.
    QCOMPARE(filled(image, image.width() - 3, image.height() - 3), at2);
    QVERIFY(filled(image, image.width() / 2, image.height() / 2));
    // The middle of the toast shows the background's full blue.
    QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)).blue(), 255);
}

void TestNotices::radiusFollowsStoredHeight()
{
    Owner owner;
    owner.resize(400, 300);
    CbNotice notice(&owner);
    notice.setBackground(QColor(0, 0, 255));
    notice.setNoticeHeight(20);
    notice.showNotice(QStringLiteral("x"), QPoint(100, 100));
    // Taller widget, stored height still 20: radius 3.
    notice.setFixedSize(notice.width(), 44);
    const QImage image = renderWidget(&notice);
    // Radius 3 leaves (2, 2) painted. Radius 22, which a 44 px height would give, would leave it
    // empty.
    QVERIFY(filled(image, 2, 2));
}

void TestNotices::holdThenFade()
{
    Owner owner;
    owner.resize(400, 300);
    owner.show();
    CbNotice notice(&owner);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    QElapsedTimer clock;
    notice.showNotice(QStringLiteral("Set light effect successfully"), QPoint(200, 125));
    // The clock starts right after showNotice, so the opacity checks measure from the start of the
    // run.
    clock.start();

    // At about 900 ms the toast is still in its hold, with opacity 1.0.
    QTest::qWait(900);
    CHECK_OPACITY(notice.getOpacityEffect(), clock, 1300, 1000);
    QTest::qWait(900); // about 500 ms into the fade
    CHECK_OPACITY(notice.getOpacityEffect(), clock, 1300, 1000);
    QVERIFY(notice.isVisible());

    QVERIFY(finished.wait(2000));
    const qint64 at = clock.elapsed();
    // The run should end near 1300 + 1000 = 2300 ms. The upper bound leaves room for a slow
    // machine.
    QVERIFY2(at >= 2250 && at < 3600, qPrintable(QString::number(at)));
    QVERIFY(!notice.isVisible());
    QTest::qWait(200);
    // 200 ms later there must still be only one finished signal.
    QCOMPARE(finished.count(), 1);
}

void TestNotices::reshowDuringHoldRestarts()
{
    Owner owner;
    owner.resize(400, 300);
    owner.show();
    CbNotice notice(&owner);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("first"), QPoint(200, 125));
    QTest::qWait(1000);
    QElapsedTimer clock;
    // A second show during the hold restarts the run and its clock.
    notice.showNotice(QStringLiteral("second"), QPoint(200, 125));
    clock.start();
    QCOMPARE(notice.getNoticeText(), QStringLiteral("second"));

    // The first run would have ended 1300 ms from here.
    QTest::qWait(1700);
    QCOMPARE(finished.count(), 0);
    // At about 1700 ms into the restarted run the fade is 400 ms in, so the expected opacity is 1
    // - 400/1000 = 0.6.
    CHECK_OPACITY(notice.getOpacityEffect(), clock, 1300, 1000);
    QVERIFY(finished.wait(2000));
    const qint64 at = clock.elapsed();
    QVERIFY2(at >= 2250 && at < 3600, qPrintable(QString::number(at)));
    QTest::qWait(300);
    // One finished signal only: the replaced run never reports.
    QCOMPARE(finished.count(), 1);
}

void TestNotices::noFadeHidesAfterHold()
{
    Owner owner;
    owner.resize(400, 300);
    owner.show();
    CbNotice notice(&owner);
    // A fade time of 0 takes the path that hides at the end of the hold, with no fade.
    notice.setFadeTime(0);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    QElapsedTimer clock;
    notice.showNotice(QStringLiteral("Set config success"), QPoint(200, 125));
    clock.start();
    QTest::qWait(1100);
    QCOMPARE(notice.getOpacityEffect()->opacity(), 1.0);
    // The toast must still be visible unless a slow machine has already passed the 1300 ms hold.
    QVERIFY(notice.isVisible() || clock.elapsed() >= 1300);
    QVERIFY(finished.wait(1500));
    const qint64 at = clock.elapsed();
    // The end should come near 1300 ms, with no fade added.
    QVERIFY2(at >= 1250 && at < 2400, qPrintable(QString::number(at)));
    QVERIFY(!notice.isVisible());
}

void TestNotices::clickHidesAtOnce_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("ownerPresses");

    // A press at x 5 hides the toast and stays with it. A press at x 6 also reaches the owner.
    QTest::newRow("near the left edge: kept") << 5 << 0;
    QTest::newRow("further in: also to the owner") << 6 << 1;
}

void TestNotices::clickHidesAtOnce()
{
    QFETCH(int, x);
    QFETCH(int, ownerPresses);

    Owner owner;
    owner.resize(400, 300);
    owner.show();
    CbNotice notice(&owner);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    QElapsedTimer clock;
    notice.showNotice(QStringLiteral("Import successful"), QPoint(200, 125));
    clock.start();
    // The press position is in the toast's own coordinates, 10 px down.
    QTest::mousePress(&notice, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    QVERIFY(!notice.isVisible());
    QCOMPARE(owner.presses, ownerPresses);
    // The run goes on unseen and still reports its end.
    QVERIFY(finished.wait(3000));
    // The signal still arrives no earlier than the full hold and fade, about 2300 ms.
    QVERIFY2(clock.elapsed() >= 2250, qPrintable(QString::number(clock.elapsed())));
}

void TestNotices::graphicsGeometry()
{
    QGraphicsScene scene;
    auto *frame = new QGraphicsRectItem(0, 0, 600, 300);
    frame->setPen(Qt::NoPen);
    scene.addItem(frame);
    auto *notice = new CbGraphicsNotice(frame);
    // For a 600 by 300 frame the centre is (600/2, 300*2/3) = (300, 200).
    QCOMPARE(notice->getCentrePoint(), QPointF(300, 200));
    QVERIFY(!notice->isVisible());

    notice->showNotice(QStringLiteral("Saved"), QPoint());
    QFont f = notice->font();
    QCOMPARE(f.pixelSize(), 20);
    const int w = QFontMetrics(f).horizontalAdvance(QStringLiteral("Saved")) + 36;
    QCOMPARE(notice->size(), QSizeF(w, 40));
    // A 40 px height gives a top of 200 - 20 = 180.
    QCOMPARE(notice->pos(), QPointF(300 - w / 2, 180));
    QVERIFY(notice->isVisible());

    notice->showNotice(QStringLiteral("Saved"), QPoint(101, 51));
    // A given point moves this showing to (101 - w/2, 51 - 20) but leaves the stored centre as it
    // was.
    QCOMPARE(notice->pos(), QPointF(101 - w / 2, 31));
    QCOMPARE(notice->getCentrePoint(), QPointF(300, 200));
}

void TestNotices::graphicsStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("corner");
    QTest::addColumn<bool>("centre");

    // The toast is 40 px tall, so style 0 rounds with radius 22 and leaves the pixel one in from
    // the corner empty. Radius 2 covers it. Style 2 draws no background, so even the centre stays
    // empty.
    QTest::newRow("rounded by height") << 0 << false << true;
    QTest::newRow("radius 2") << 1 << true << true;
    QTest::newRow("text only") << 2 << false << false;
}

void TestNotices::graphicsStyles()
{
    QFETCH(int, style);
    QFETCH(bool, corner);
    QFETCH(bool, centre);

    QGraphicsScene scene(0, 0, 200, 100);
    auto *notice = new CbGraphicsNotice;
    scene.addItem(notice);
    // The style is a public field, set before showing.
    notice->noticeStyle = style;
    notice->setBackground(QColor(0, 0, 255));
    notice->showNotice(QString(), QPoint(100, 50)); // 36 x 40 at (82, 30)

    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 200, 100), QRectF(0, 0, 200, 100));
    painter.end();
    // (83, 31) is one pixel in from the toast's top-left corner at (82, 30).
    QCOMPARE(filled(image, 82 + 1, 30 + 1), corner);
    QCOMPARE(filled(image, 100, 50), centre);
}

void TestNotices::graphicsTiming()
{
    QGraphicsScene scene;
    auto *notice = new CbGraphicsNotice;
    scene.addItem(notice);
    QSignalSpy finished(notice, &CbGraphicsNotice::sigFinished);
    QElapsedTimer clock;
    notice->showNotice(QStringLiteral("first"), QPoint(50, 50));
    QTest::qWait(700);
    // Reshown at about 700 ms, which restarts the hold and clock.
    notice->showNotice(QStringLiteral("second"), QPoint(50, 50));
    clock.start();
    QTest::qWait(900);
    // At 900 ms after the reshow the hold still gives 1.0. Without a restart the first run would
    // be 1600 ms in and read 1 - 300/1000 = 0.7, which is outside the 0.12 tolerance.
    CHECK_OPACITY(notice->getOpacityEffect(), clock, 1300, 1000);
    QVERIFY(finished.wait(2500));
    const qint64 at = clock.elapsed();
    QVERIFY2(at >= 2250 && at < 3600, qPrintable(QString::number(at)));
    QVERIFY(!notice->isVisible());
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
}

void TestNotices::graphicsClickHides()
{
    QGraphicsScene scene(0, 0, 200, 100);
    auto *notice = new CbGraphicsNotice;
    scene.addItem(notice);
    notice->showNotice(QStringLiteral("x"), QPoint(100, 50));
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(QPointF(100, 50));
    // The item receives the position in its own coordinates, mapped from the scene point.
    press.setPos(notice->mapFromScene(QPointF(100, 50)));
    // The event starts ignored, so being accepted afterwards shows the notice took the press.
    press.ignore();
    QApplication::sendEvent(&scene, &press);
    QVERIFY(press.isAccepted());
    QVERIFY(!notice->isVisible());
}

void TestNotices::lastingStaysUntilClosed_data()
{
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("its close mark") << "close mark";
    QTest::newRow("a click on it") << "click";
    QTest::newRow("the keyboard") << "keyboard";
}

// Long after a toast would have faded the notice is still there, whole;
// a second text joins the first (the same text is not repeated); the
// user's close takes it all away.
void TestNotices::lastingStaysUntilClosed()
{
    QFETCH(QString, closedBy);
    Owner owner;
    owner.resize(1000, 700);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    CbLastingNotice notice(&owner);
    QSignalSpy closed(&notice, &CbLastingNotice::sigClosed);
    QVERIFY(!notice.isVisible());
    notice.addText("first");
    notice.addText("second");
    // The repeated "first" is dropped and the original order is kept.
    notice.addText("first");
    QCOMPARE(notice.texts(), QStringList({"first", "second"}));
    // The notice shows as soon as it has a text.
    QVERIFY(notice.isVisible());
    QTest::qWait(2600); // a toast: 1300 ms held, 1000 ms faded
    QVERIFY(notice.isVisible());
    // No graphics effect is installed, so nothing can fade it.
    QVERIFY(!notice.graphicsEffect());
    QCOMPARE(notice.texts(), QStringList({"first", "second"}));
    // Adding texts and waiting sent no presses to the owner.
    QCOMPARE(owner.presses, 0);

    if (closedBy == "close mark") {
        QTest::mouseClick(notice.closeButton(), Qt::LeftButton);
    } else if (closedBy == "click") {
        // A click on the notice's body at mid height, away from its close mark.
        QTest::mouseClick(&notice, Qt::LeftButton, {}, QPoint(30, notice.height() / 2));
        QCOMPARE(owner.presses, 0); // the click was for the notice
    } else {
        // The close mark takes focus by Tab but not by click, and Space then activates it.
        QCOMPARE(notice.closeButton()->focusPolicy(), Qt::TabFocus);
        notice.closeButton()->setFocus();
        QTest::keyClick(notice.closeButton(), Qt::Key_Space);
    }
    QVERIFY(!notice.isVisible());
    QVERIFY(notice.texts().isEmpty());
    // Each way of closing hides the notice, clears its texts and emits sigClosed exactly once.
    QCOMPARE(closed.count(), 1);
    notice.addText("third");
    // After a close, the next text starts a fresh list.
    QCOMPARE(notice.texts(), QStringList({"third"}));
    QVERIFY(notice.isVisible());
}

// A path without blanks wider than the owner is wrapped inside the notice,
// which stays within its owner, centred, also when the owner is resized.
void TestNotices::lastingKeepsToItsOwner()
{
    Owner owner;
    owner.resize(1000, 700);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    CbLastingNotice notice(&owner);
    notice.addText("short");
    // The height with one short line, for comparison once the long path is added.
    const int oneLine = notice.height();
    // 200 A's with no blanks, so no word break is available inside the path.
    const QString path = "/home/user/.local/share/braxolt/UserConfig/" + QString(200, 'A') + "/zandroProFile.xml";
    notice.addText(path + " could not be read");
    // The path alone is wider than the owner.
    QVERIFY(notice.fontMetrics().horizontalAdvance(path) > owner.width());
    // The height grows by more than two lines, so the path was wrapped inside the notice.
    QVERIFY2(notice.height() > oneLine + 2 * notice.fontMetrics().height(), qPrintable(QString::number(notice.height())));
    // Sizes that keep, narrow and widen the owner.
    for (const QSize size : {QSize(1000, 700), QSize(500, 600), QSize(1600, 900)}) {
        owner.resize(size);
        QVERIFY(owner.rect().contains(notice.geometry()));
        // Width follows widthFor of the owner's width, and height follows heightFor of that width.
        QCOMPARE(notice.width(), CbLastingNotice::widthFor(size.width()));
        QCOMPARE(notice.height(), notice.heightFor(notice.width()));
        // A tolerance of 1 px allows for an odd difference between the two widths.
        QVERIFY(qAbs(notice.geometry().center().x() - owner.rect().center().x()) <= 1);
        // The close mark's geometry is moved into owner coordinates before the check.
        QVERIFY(owner.rect().contains(notice.closeButton()->geometry().translated(notice.pos())));
    }
}

// The ink of the notice's one line of text (white on black) outside the
// close mark: its leftmost and rightmost columns, read across the middle
// of the notice, clear of its rounded corners.
QPair<int, int> inkColumns(CbLastingNotice &notice)
{
    // grab() paints the notice into a pixmap, ready to be read pixel by pixel.
    const QImage image = notice.grab().toImage();
    const QRect close = notice.closeButton()->geometry();
    // With no ink the result stays (width, -1).
    int left = image.width(), right = -1;
    // Reads nine rows around the middle, clear of the rounded corners.
    for (int y = image.height() / 2 - 4; y <= image.height() / 2 + 4; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Skips the close mark and anything darker than gray 160, which is the black
            // background.
            if (close.contains(x, y) || qGray(image.pixel(x, y)) < 160)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
        }
    }
    return {left, right};
}

// Right to left the notice is its own mirror image: the close mark at the
// top left, the text from the right edge; it turns with the language.
void TestNotices::lastingMirrorsRightToLeft()
{
    Owner owner;
    // The owner is right to left before the notice exists, so the first check sees the direction
    // the notice was built with.
    owner.setLayoutDirection(Qt::RightToLeft);
    owner.resize(1000, 700);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    CbLastingNotice notice(&owner);
    // White text on black, as inkColumns expects.
    notice.setColours(Qt::white, Qt::black);
    notice.addText("short");
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        owner.setLayoutDirection(direction);
        // Lets the direction change reach the notice before it is measured.
        QCoreApplication::processEvents();
        const bool rtl = direction == Qt::RightToLeft;
        const QRect close = notice.closeButton()->geometry();
        // Right to left the close mark sits in the left quarter. Left to right it sits in the
        // right quarter.
        QVERIFY2(rtl ? close.right() < notice.width() / 4 : close.left() > notice.width() * 3 / 4,
                 qPrintable(QString("close mark from %1 to %2 in %3").arg(close.left()).arg(close.right()).arg(notice.width())));
        const QPair<int, int> ink = inkColumns(notice);
        // Right to left the text begins in the right half. Left to right it ends in the left half.
        QVERIFY2(rtl ? ink.first > notice.width() / 2 : ink.second < notice.width() / 2,
                 qPrintable(QString("text from %1 to %2 in %3").arg(ink.first).arg(ink.second).arg(notice.width())));
    }
}

// Told before its window is shown (a start that finds a damaged file), it
// shows with the window.
void TestNotices::lastingShowsWithItsOwner()
{
    Owner owner;
    owner.resize(1000, 700);
    CbLastingNotice notice(&owner);
    notice.addText("told before the window was shown");
    // Before the owner is shown the notice stays hidden, even with a text.
    QVERIFY(!notice.isVisible());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // Showing the owner shows the notice too, inside the owner's rect.
    QVERIFY(notice.isVisible());
    QVERIFY(owner.rect().contains(notice.geometry()));
}

// A path told in a right-to-left language still reads left to right: its
// leading "/" stands left of the first folder's name, not at the far end.
void TestNotices::pathsReadLeftToRightInRightToLeftText()
{
    // pathText is called under a right-to-left application direction, and the direction is
    // restored at once so the rest of the test runs left to right.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QString path = DSaveOutcome::pathText(QStringLiteral("/tmp/autostart/braxolt.desktop"));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // A right-to-left prefix followed by the returned path.
    const QString told = QString::fromUtf8("\u062a\u0639\u0630\u0651\u0631\u062a \u0643\u062a\u0627\u0628\u0629 ") + path;
    QTextLayout layout(told, QFont());
    QTextOption option;
    // A right-to-left base direction on a single line wide enough that nothing wraps.
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(2000);
    layout.endLayout();
    // The first "/" is the path's leading one.
    const int slash = told.indexOf(QLatin1Char('/'));
    // The slash's cursor x must be left of the next character's x, so the path reads left to
    // right.
    QVERIFY2(line.cursorToX(slash) < line.cursorToX(slash + 1),
             qPrintable(QString("\"/\" at %1, \"t\" at %2").arg(line.cursorToX(slash)).arg(line.cursorToX(slash + 1))));
    // Left to right the path is as the system writes it.
    QCOMPARE(DSaveOutcome::pathText(QStringLiteral("/tmp/a")), QStringLiteral("/tmp/a"));
}

QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
