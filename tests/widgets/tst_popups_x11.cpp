#include "config/DDataManager.h"
#include "platform/CompositingCheck.h"
#include "widgets/ArrowWidget.h"
#include "widgets/popupLookRows.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

// The arrow pop-up on a real X server, which has no compositing manager
// until the test starts one: what the screen shows of it, and the check
// that tells the two cases apart while the program runs.
class TestPopupsX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noBlackOnABareServer_data();
    void noBlackOnABareServer();
    void followsACompositingManager();

private:
    static QImage screenPart(const QRect &rect);
};

void TestPopupsX11::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server");
    QStandardPaths::setTestModeEnabled(true);
}

QImage TestPopupsX11::screenPart(const QRect &rect)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
}

void TestPopupsX11::noBlackOnABareServer_data()
{
    addPopupLookRows();
}

// Over a white window, every pixel of the pop-up's rectangle on the screen
// is the bubble's colour or the white below: no black corners or band.
void TestPopupsX11::noBlackOnABareServer()
{
    QFETCH(int, theme);
    QFETCH(int, direction);
    QVERIFY(!CompositingCheck::instance()->isRunning(nullptr));

    QWidget below(nullptr, Qt::FramelessWindowHint);
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    below.setPalette(white);
    below.setAutoFillBackground(true);
    below.setGeometry(100, 100, 400, 300);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));

    DDataManager::getInstance()->loadThemeConfig(theme);
    ArrowWidget popup(direction);
    popup.setFixedSize(200, 120);
    popup.setArrowPos(93);
    popup.move(200, 200);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QVERIFY(popup.drawsOpaque());
    const QColor fill = popup.getBgColor();
    const QRect onScreen = popup.geometry();
    QTRY_COMPARE(screenPart(onScreen).pixelColor(100, 60), fill);

    const QImage shown = screenPart(onScreen);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            QVERIFY2(c == fill || c == QColor(Qt::white),
                     qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(c.name())));
        }
    }
    const QRect box = ArrowWidget::boxRect(direction, 200, 120);
    for (const QPoint &inCorner : {box.topLeft() + QPoint(2, 2), box.topRight() + QPoint(-2, 2),
                                   box.bottomLeft() + QPoint(2, -2), box.bottomRight() + QPoint(-2, -2)})
        QCOMPARE(shown.pixelColor(inCorner), fill);
    QCOMPARE(shown.pixelColor(3, 60), QColor(Qt::white));
    DDataManager::getInstance()->loadThemeConfig(0);
}

// A compositing manager started and stopped while the program runs: the
// check follows it, and each showing of a pop-up takes the look that fits.
void TestPopupsX11::followsACompositingManager()
{
    CompositingCheck check;
    QVERIFY(!check.isRunning(nullptr));

    QProcess manager;
    manager.start(QStringLiteral("xcompmgr"), QStringList());
    QVERIFY2(manager.waitForStarted(), "xcompmgr starts");
    QTRY_VERIFY(check.isRunning(nullptr));

    ArrowWidget popup(0);
    popup.setFixedSize(200, 120);
    popup.move(200, 200);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QVERIFY(check.isRunning(popup.windowHandle()));
    QVERIFY(!popup.drawsOpaque());
    QVERIFY(popup.mask().isEmpty());
    popup.hide();

    manager.terminate();
    QVERIFY(manager.waitForFinished());
    QTRY_VERIFY(!check.isRunning(popup.windowHandle()));
    popup.show();
    QVERIFY(popup.drawsOpaque());
    QVERIFY(!popup.mask().isEmpty());
}

QTEST_MAIN(TestPopupsX11)
#include "tst_popups_x11.moc"
