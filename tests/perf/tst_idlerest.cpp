// The lighting engines rest while nobody can see what they paint and no
// frame is streamed; what is seen or streamed keeps moving.
#include "lighting/lightDealMain.h"
#include "lighting/lightPaceThread.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/keyCapLightView.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightEdit/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/mouseDotLightView.h"

#include "tests/device/DeviceTestSupport.h"
#include "config/colorInfoData.h"
#include "device/MainHidInterFace.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

// Wave in full colour: every frame changes every key.
colorInfoData waveRecord()
{
    colorInfoData info;
    info.ledType = 2;
    info.ledBrightness = 4;
    info.ledSpeed = 4;
    info.ledModeType = 1;
    return info;
}

// A window with a keyboard view of caps on the whole matrix, like the device
// page's, and the keyboard engine painting them.
struct keyboardWindow
{
    QWidget window;
    QWidget *view = new QWidget(&window);
    QList<keyboardButCustom *> caps;
    keyCapLightView lights;
    lightDealMain engine;

    keyboardWindow()
    {
        engine.setView(&lights);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 22; ++c) {
                auto *cap = new keyboardButCustom(view);
                cap->setRowColumn(r, c);
                cap->setLightColorEnabled(true);
                cap->setGeometry(c * 20, r * 20, 18, 18);
                caps.append(cap);
            }
        view->setMinimumSize(440, 120);
        engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
        lights.setKeyButtons(caps);
        engine.setKeyCount(104);
    }
    ~keyboardWindow() { engine.stopAllThread(); }

    QList<QColor> painted() const
    {
        QList<QColor> colours;
        for (keyboardButCustom *cap : caps)
            colours.append(cap->getLightColor());
        return colours;
    }
    QList<QColor> computed() const
    {
        QList<QColor> colours;
        for (const auto &row : engine.state().keyColor)
            for (const QColor &c : row)
                colours.append(c);
        return colours;
    }
};

// An emulated H318RGB keyboard on an open transport that takes light frames.
struct streamedKeyboard
{
    EmulatedDevices emu;
    HidEmuDevice *device = emu.add(HidEmuFirmware::Keyboard, QStringLiteral("H318RGB"));
    MainHidInterFace hid{0, QStringLiteral("H318RGB")};
    bool open = false;

    streamedKeyboard()
    {
        hid.setLightDataEnable(true);
        open = hid.hidOpenPath(0x0416, device->productId(), HidEmuBackend::pathOf(device)) == 0;
        hid.start();
    }
    ~streamedKeyboard() { hid.closeHid(); }

    // The window shown, its engine linked to this keyboard and running Wave.
    bool showWave(keyboardWindow &w)
    {
        w.engine.setHidInterface(&hid);
        w.engine.setModelName(QStringLiteral("H318RGB"));
        w.window.show();
        if (!QTest::qWaitForWindowExposed(&w.window))
            return false;
        w.engine.setKeyboardColorInfo(waveRecord());
        return true;
    }
};

} // namespace

class tst_idlerest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestFolders(); }
    void heldThreadSleepsWithoutTicks();
    void heldThreadStopsAtOnce();
    void hiddenKeyboardViewRestsAndShownAgainMoves();
    void hiddenWindowRests();
    void streamingGoesOnWhileHidden();
    void hiddenWhileStreamingShowsCurrentFrame();
    void stoppedWhileStreamingHiddenRests();
    void viewTakenDownRestsUntilNewCaps();
    void neverShownViewKeepsPace();
    void hiddenMouseDotsRest();
};

void tst_idlerest::heldThreadSleepsWithoutTicks()
{
    lightPaceThread thread(5);
    QSignalSpy ticks(&thread, &lightPaceThread::sigTick);
    thread.startPacing();
    QTRY_VERIFY(ticks.count() >= 3);
    thread.setHeld(true);
    QVERIFY(thread.isPacing());
    QTest::qWait(30); // a tick already on its way may still come
    ticks.clear();
    QTest::qWait(200);
    QCOMPARE(ticks.count(), 0);
    thread.setHeld(false);
    QTRY_VERIFY(ticks.count() >= 3);
    thread.stopAndWait();
}

void tst_idlerest::heldThreadStopsAtOnce()
{
    // A held thread sleeps on a condition, not on its interval: a stop (the
    // page going, the program quitting) ends it without waiting for a tick.
    lightPaceThread thread(10000);
    thread.setHeld(true);
    thread.startPacing();
    QTest::qWait(50);
    QElapsedTimer took;
    took.start();
    thread.stopAndWait();
    QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed())));
    QVERIFY(thread.isFinished());
}

void tst_idlerest::hiddenKeyboardViewRestsAndShownAgainMoves()
{
    keyboardWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.engine.setKeyboardColorInfo(waveRecord());
    QList<QColor> before = w.painted();
    QTRY_VERIFY(w.painted() != before);
    QVERIFY(!w.engine.isResting());

    w.view->hide();
    QTRY_VERIFY(w.engine.isResting());
    QTest::qWait(60);
    const QList<QColor> computed = w.computed();
    const QList<QColor> painted = w.painted();
    QTest::qWait(200);
    QCOMPARE(w.computed(), computed);
    QCOMPARE(w.painted(), painted);
    // Still an effect in name: a key press is taken and a later show goes on.
    QVERIFY(w.engine.isKeyStepRunning());
    QVERIFY(w.engine.isRefreshRunning());

    w.view->show();
    QVERIFY(!w.engine.isResting());
    QTRY_VERIFY(w.painted() != painted);
    before = w.painted();
    QTRY_VERIFY(w.painted() != before);
}

void tst_idlerest::hiddenWindowRests()
{
    // The window put away (to the tray) hides every view in it.
    keyboardWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.engine.setKeyboardColorInfo(waveRecord());
    w.window.hide();
    QTRY_VERIFY(w.engine.isResting());
    w.window.show();
    QVERIFY(!w.engine.isResting());
    const QList<QColor> before = w.painted();
    QTRY_VERIFY(w.painted() != before);
}

void tst_idlerest::streamingGoesOnWhileHidden()
{
    streamedKeyboard keyboard;
    QVERIFY(keyboard.open);
    {
        keyboardWindow w;
        QVERIFY(keyboard.showWave(w));
        w.view->hide();
        QTRY_VERIFY(w.engine.isResting());

        // Light synchronize streams frames: the effect must go on for the device.
        w.engine.startSendLightThread(true);
        QVERIFY(!w.engine.isResting());
        const QList<QColor> computed = w.computed();
        QTRY_VERIFY(w.computed() != computed);
        QTest::qWait(300);
        QVERIFY(!w.engine.isResting());
        const int frames = keyboard.emu.written(0, 0x0F).size();
        QVERIFY(frames > 0);
        QTRY_VERIFY(keyboard.emu.written(0, 0x0F).size() > frames);
        // The first key packets of the first and the last frame differ: what
        // streams is the moving effect.
        const QList<QByteArray> written = keyboard.emu.written(0, 0x0F);
        const int perFrame = 8 + 2; // H318RGB: eight key packets, two side packets
        QVERIFY(written.size() >= 2 * perFrame);
        QVERIFY(written.first() != written.at((written.size() / perFrame - 1) * perFrame));

        w.engine.startSendLightThread(false);
        QTRY_VERIFY(w.engine.isResting());
    }
}

void tst_idlerest::hiddenWhileStreamingShowsCurrentFrame()
{
    streamedKeyboard keyboard;
    QVERIFY(keyboard.open);
    {
        keyboardWindow w;
        QVERIFY(keyboard.showWave(w));
        w.engine.startSendLightThread(true);
        const QList<QColor> before = w.painted();
        QTRY_VERIFY(w.painted() != before);

        // Hidden while frames stream: the caps are not kept up to date, the
        // frames still move.
        w.view->hide();
        QTest::qWait(200);
        const QList<QColor> hidden = w.painted();
        QTRY_VERIFY(w.computed() != hidden);
        QVERIFY(!w.engine.isResting());
        QTest::qWait(100);
        QCOMPARE(w.painted(), hidden);

        // Shown again, the caps hold the current frame before anything paints.
        w.view->show();
        QCOMPARE(w.painted(), w.computed());
        const QList<QColor> shown = w.painted();
        QTRY_VERIFY(w.painted() != shown);

        // Hidden, and then the stream stops: nothing is left to compute.
        w.view->hide();
        QTest::qWait(200);
        w.engine.startSendLightThread(false);
        QVERIFY(w.engine.isResting());
        QTest::qWait(100); // a step already on its way
        const QList<QColor> computed = w.computed();
        QTest::qWait(200);
        QCOMPARE(w.computed(), computed);
    }
}

void tst_idlerest::stoppedWhileStreamingHiddenRests()
{
    streamedKeyboard keyboard;
    QVERIFY(keyboard.open);
    keyboardWindow w;
    QVERIFY(keyboard.showWave(w));
    w.engine.startSendLightThread(true);
    w.view->hide();
    QTest::qWait(200);
    QVERIFY(!w.engine.isResting());

    // Everything stopped (another device, another profile) and the effect
    // started again without streaming: nobody sees it, so it rests.
    w.engine.stopAllThread();
    w.engine.setKeyboardColorInfo(waveRecord());
    QTRY_VERIFY(w.engine.isResting());
    QVERIFY(!w.engine.isSendRunning());
}

void tst_idlerest::viewTakenDownRestsUntilNewCaps()
{
    // The device page takes the keyboard view down when it shows the mouse.
    keyboardWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.engine.setKeyboardColorInfo(waveRecord());
    delete w.view;
    w.caps.clear();
    QTRY_VERIFY(w.engine.isResting());

    auto *view = new QWidget(&w.window);
    auto *cap = new keyboardButCustom(view);
    cap->setRowColumn(0, 0);
    cap->setLightColorEnabled(true);
    w.window.layout()->addWidget(view);
    view->show();
    w.lights.setKeyButtons({cap});
    QVERIFY(!w.engine.isResting());
    const QColor before = cap->getLightColor();
    QTRY_VERIFY(cap->getLightColor() != before);
    QVERIFY(!w.engine.isResting());
}

void tst_idlerest::neverShownViewKeepsPace()
{
    // Nothing says the view is out of sight: a window never put on screen.
    keyboardWindow w;
    w.engine.setKeyboardColorInfo(waveRecord());
    const QList<QColor> before = w.painted();
    QTRY_VERIFY(w.painted() != before);
    QTest::qWait(100);
    QVERIFY(!w.engine.isResting());
}

void tst_idlerest::hiddenMouseDotsRest()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *view = new QWidget(&window);
    layout->addWidget(view);
    QList<mouseLightButtonCustom *> dots;
    for (int i = 0; i < 18; ++i) {
        dots << new mouseLightButtonCustom(view);
        dots.last()->setGeometry(i * 12, 0, 10, 10);
    }
    view->setMinimumSize(220, 20);
    mouseDotLightView lights;
    mouseLightDealMain engine;
    engine.setView(&lights);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
    lights.setLedButtonList(dots);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    colorInfoData red;
    red.ledType = 0;
    red.ledBrightness = 4;
    red.ledSpeed = 4;
    red.ledModeR = 255;
    engine.setAroundColorInfo(red);
    QTRY_COMPARE(dots.first()->getColor(), QColor(255, 0, 0, 250));

    view->hide();
    QTRY_VERIFY(engine.isResting());
    // A new colour for the zone is neither stepped nor painted while resting.
    for (keyLedData &d : engine.state().records)
        d = keyLedData::make(ledRgb(0, 0, 255), 255, 0, 0);
    QTest::qWait(250);
    QCOMPARE(dots.first()->getColor(), QColor(255, 0, 0, 250));

    view->show();
    QVERIFY(!engine.isResting());
    QTRY_COMPARE(dots.first()->getColor(), QColor(0, 0, 255, 250));
    engine.stopAllThread();
}

QTEST_MAIN(tst_idlerest)
#include "tst_idlerest.moc"
