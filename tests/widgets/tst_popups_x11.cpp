#include "config/DDataManager.h"
#include "platform/CompositingCheck.h"
#include "widgets/ArrowWidget.h"
#include "widgets/popupLookRows.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <cstdio>

// The arrow pop-up on a real X server, which has no compositing manager
// until the test starts one: what the screen shows of it, and the check
// that tells the two cases apart while the program runs.
class TestPopupsX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void asksThroughTheProgramsConnection();
    void noBlackOnABareServer_data();
    void noBlackOnABareServer();
    void followsACompositingManager();
    void followsTheProgramsOwnServer_data();
    void followsTheProgramsOwnServer();

private:
    static QImage screenPart(const QRect &rect);
};

namespace {

// Set in a copy of this test started to answer for the server it was given
// with -display: "1" when a compositing manager is expected there, "0" when not.
const char kProbeVariable[] = "POPUPS_X11_PROBE_EXPECTS";

// Sockets the process holds: a connection to an X server is one.
int openSockets()
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    int sockets = 0;
    for (const QFileInfo &fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        sockets += fd.symLinkTarget().contains(QLatin1String("socket:["));
    return sockets;
}

// The copy's whole run: a pop-up on the program's server takes the look
// that server calls for, whatever $DISPLAY names. Exits 0 when it does.
int probe(bool expected)
{
    ArrowWidget popup(0);
    popup.setFixedSize(200, 120);
    popup.move(100, 100);
    popup.show();
    if (!QTest::qWaitForWindowExposed(&popup))
        return 2;
    // A compositing manager just started may take a moment to claim its selection.
    const bool answered = QTest::qWaitFor(
        [&] { return CompositingCheck::instance()->isRunning(popup.windowHandle()) == expected; }, 5000);
    popup.hide();
    popup.show();
    std::printf("%s, %s\n", CompositingCheck::instance()->isRunning(popup.windowHandle()) ? "composited" : "bare",
                popup.drawsOpaque() ? "opaque" : "translucent");
    return answered && popup.drawsOpaque() != expected ? 0 : 1;
}

// A private X server of the test's own, with a compositing manager on it.
struct ComposedServer
{
    QProcess server;
    QProcess manager;
    QString display;

    bool start()
    {
        // The server picks a free display number and writes it out.
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                                             QStringLiteral("tcp")});
        if (!server.waitForStarted() || !QTest::qWaitFor([this] { return server.canReadLine(); }, 10000))
            return false;
        display = QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        manager.setProcessEnvironment(env);
        manager.start(QStringLiteral("xcompmgr"), QStringList());
        return manager.waitForStarted();
    }
    ~ComposedServer()
    {
        for (QProcess *p : {&manager, &server}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                p->waitForFinished();
            }
        }
    }
};

// Runs a copy of this test on the server `own` names with -display, with
// $DISPLAY naming `other`; true when its pop-up took the expected look.
bool probeAnswers(const QString &own, const QString &other, bool composited, QString *said)
{
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), other);
    env.insert(QString::fromLatin1(kProbeVariable), composited ? QStringLiteral("1") : QStringLiteral("0"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    copy.setProcessEnvironment(env);
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-display"), own});
    const bool done = copy.waitForFinished(20000);
    *said = QString::fromLocal8Bit(copy.readAllStandardOutput() + copy.readAllStandardError()).trimmed();
    return done && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
}

} // namespace

void TestPopupsX11::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server");
    QStandardPaths::setTestModeEnabled(true);
}

QImage TestPopupsX11::screenPart(const QRect &rect)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
}

// The check asks through the windowing library's connection to the server:
// asking, however often, opens no connection of its own.
void TestPopupsX11::asksThroughTheProgramsConnection()
{
    // Whatever the first window of the process opens, it opens here.
    QWidget first;
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QApplication::processEvents();
    const int before = openSockets();

    // The pop-up asks as it is shown, then a few hundred questions more.
    ArrowWidget popup(0);
    popup.setFixedSize(200, 120);
    popup.move(200, 200);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    CompositingCheck check;
    for (int i = 0; i < 200; ++i) {
        QVERIFY(!check.isRunning(popup.windowHandle()));
        QVERIFY(!check.isRunning(nullptr));
    }
    QCOMPARE(openSockets(), before);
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

void TestPopupsX11::followsTheProgramsOwnServer_data()
{
    QTest::addColumn<bool>("onComposited"); // the program's own server is the composited one
    QTest::newRow("-display names the composited server, $DISPLAY a bare one") << true;
    QTest::newRow("-display names a bare server, $DISPLAY the composited one") << false;
}

// Two servers, one with a compositing manager: a program started with
// -display on one while $DISPLAY names the other answers for its own.
void TestPopupsX11::followsTheProgramsOwnServer()
{
    QFETCH(bool, onComposited);
    ComposedServer composed;
    QVERIFY2(composed.start(), "a second Xvfb with xcompmgr starts");
    const QString bare = qEnvironmentVariable("DISPLAY");
    QString said;
    // Both names on the composited server: its manager is up.
    QVERIFY2(probeAnswers(composed.display, composed.display, true, &said), qPrintable(said));
    if (onComposited)
        QVERIFY2(probeAnswers(composed.display, bare, true, &said), qPrintable(said));
    else
        QVERIFY2(probeAnswers(bare, composed.display, false, &said), qPrintable(said));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kProbeVariable))
        return probe(qEnvironmentVariable(kProbeVariable) == QLatin1String("1"));
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestPopupsX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_popups_x11.moc"
