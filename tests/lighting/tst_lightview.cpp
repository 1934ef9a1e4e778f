// The keyboard engine painting the on-screen keyboard: the caps and side
// segments of a real layout take the frames' colours, and the picture shows them.
#include "config/DDataManager.h"
#include "keyboard/deviceModelList.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "lighting/lightDealMain.h"
#include "ui/mainwidget/devicePage/keyCapLightView.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

#include <QDir>
#include <QtTest>

class tst_lightview : public QObject
{
    Q_OBJECT
private slots:
    // Installs the shipped model list in the shared data manager before any test sets a page's
    // model.
    void initTestCase() { DDataManager::getInstance()->setHidListInfoMap(shippedDeviceModels()); }
    void framesPaintTheKeyboard();
    void effectPictures_data();
    void effectPictures();
};

void tst_lightview::framesPaintTheKeyboard()
{
    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    QVERIFY(page.hasSideLight());
    page.setCustomKeyView(false, false);
    page.setKeyClickDisabled(true);
    page.setSideLightVisible(true);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Caps are collected row by row, the same order as keyColor[r][c], so the light view's button
    // list lines up with the engine's colour grid that the checks below compare against.
    QList<keyboardButCustom *> caps;
    for (int r = 0; r < keyboardPage::rowCount; ++r)
        for (int c = 0; c < keyboardPage::columnCount; ++c) {
            keyboardButCustom *cap = page.keyButtonAt(r, c);
            cap->setLightColorEnabled(true);
            caps.append(cap);
        }
    keyCapLightView lights;
    lightDealMain engine;
    engine.setView(&lights);
    // Speed and brightness maxima are 4, and both colour infos below use brightness 4, the top of
    // that range.
    engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setModelName(QStringLiteral("VR43RGB"));
    lights.setKeyButtons(caps);
    engine.setKeyCount(104);
    engine.setSideLightStatus(true);
    // The side LED buttons come from the page itself, so the side colour set below must appear on
    // the page's first side button.
    lights.setSideLightButtonList(page.getSideLightButtons());
    colorInfoData side;
    side.ledKeyboardOrSide = 1;
    side.ledBrightness = 4;
    engine.setSideColorInfo(side);
    colorInfoData neon;
    neon.ledType = 3;
    neon.ledBrightness = 4;
    neon.ledModeType = 1;
    engine.setKeyboardColorInfo(neon);
    engine.stopAllThread();
    engine.setKeyboardColorInfo(neon); // threads on again; their ticks are not delivered here

    // A sixth of the hue circle: red turns to yellow.
    for (int i = 0; i < 43; ++i)
        engine.onDviceUpdateAllKeyColor();
    // Side LED 0 is written straight into the state, so the side check below tests only the UI
    // push, not any effect.
    engine.state().sideColor[0] = QColor(0, 0, 255, 200);
    // The two UI slots copy the state into the caps and the side buttons; the comparisons that
    // follow read the colours back from those buttons.
    engine.onDviceUpdateAllKeyColorUI();
    engine.onDviceUpdateAllSideLightColorUI();
    for (int r = 0; r < keyboardPage::rowCount; ++r)
        for (int c = 0; c < keyboardPage::columnCount; ++c)
            QCOMPARE(page.keyButtonAt(r, c)->getLightColor(), engine.state().keyColor[r][c]);
    QCOMPARE(page.getSideLightButtons().first()->getColor(), QColor(0, 0, 255, 200));

    // The directory comes from LIGHT_SHOT_DIR when it is set, otherwise from the build-time
    // LIGHTVIEW_SHOT_DIR, and is created if missing.
    const QImage image = page.grab().toImage();
    const QString dir = qEnvironmentVariable("LIGHT_SHOT_DIR", QStringLiteral(LIGHTVIEW_SHOT_DIR));
    QDir().mkpath(dir);
    QVERIFY(image.save(dir + QStringLiteral("/lightview_neon_VR43RGB.png")));
    // Sampling the grabbed picture at the Esc cap's centre checks what was actually painted.
    // Strong red and green with little blue is the yellow the 43 frames should leave, and a
    // failure reports the colour's name.
    const QColor esc = image.pixelColor(page.keyButtonAt(0, 0)->geometry().center());
    QVERIFY2(esc.red() > 150 && esc.green() > 150 && esc.blue() < 100, qPrintable(esc.name()));
    // Stops the effect threads again before the engine and page are destroyed.
    engine.stopAllThread();
}

void tst_lightview::effectPictures_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("presses");
    // The effect number goes into ledType. full sets ledModeType 1, direction stays 0, frames
    // counts the effect ticks run, and presses adds simulated key presses.
    QTest::newRow("wave") << 2 << true << 0 << 30 << false;
    QTest::newRow("radar") << 4 << true << 0 << 10 << false;
    QTest::newRow("ripple") << 8 << true << 0 << 40 << true;
    QTest::newRow("aurora") << 7 << false << 0 << 60 << true;
    QTest::newRow("twinkle") << 9 << true << 0 << 200 << false;
}

void tst_lightview::effectPictures()
{
    QFETCH(int, effect);
    QFETCH(bool, full);
    QFETCH(int, direction);
    QFETCH(int, frames);
    QFETCH(bool, presses);
    keyboardPage page;
    page.setModel(QStringLiteral("H318RGB"));
    page.setCustomKeyView(false, false);
    page.setKeyClickDisabled(true);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QList<keyboardButCustom *> caps;
    for (int r = 0; r < keyboardPage::rowCount; ++r)
        for (int c = 0; c < keyboardPage::columnCount; ++c) {
            page.keyButtonAt(r, c)->setLightColorEnabled(true);
            caps.append(page.keyButtonAt(r, c));
        }
    keyCapLightView lights;
    lightDealMain engine;
    engine.setView(&lights);
    engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    lights.setKeyButtons(caps);
    engine.setKeyCount(104);
    colorInfoData info;
    info.ledType = effect;
    info.ledBrightness = 4;
    info.ledModeR = 0;
    info.ledModeG = 160;
    info.ledModeB = 255;
    info.ledModeType = full ? 1 : 0;
    info.ledDirection = direction;
    engine.setKeyboardColorInfo(info);
    // Every 12th frame presses a key: i=0 gives (1, 3), i=12 gives (2, 7), i=24 gives (3, 11) and
    // i=36 gives (4, 15). The first argument wraps after 4, so i=48 gives (1, 19).
    for (int i = 0; i < frames; ++i) {
        if (presses && i % 12 == 0)
            engine.triggerKeyPressLight(1 + i / 12 % 4, 3 + 4 * (i / 12));
        engine.onDviceUpdateAllKeyColor();
    }
    // The UI is pushed only once, after all frames, so the picture shows the last frame.
    engine.onDviceUpdateAllKeyColorUI();
    int lit = 0;
    for (int r = 0; r < keyboardPage::rowCount; ++r)
        for (int c = 0; c < keyboardPage::columnCount; ++c) {
            QCOMPARE(page.keyButtonAt(r, c)->getLightColor(), engine.state().keyColor[r][c]);
            // A bool adds 0 or 1. At least one key must end with non-zero alpha, so an all-dark
            // result fails.
            lit += engine.state().keyColor[r][c].alpha() > 0;
        }
    QVERIFY(lit > 0);
    const QString dir = qEnvironmentVariable("LIGHT_SHOT_DIR", QStringLiteral(LIGHTVIEW_SHOT_DIR));
    // The data tag names the file, for example lightview_ripple.png.
    QVERIFY(page.grab().save(dir + QStringLiteral("/lightview_%1.png").arg(QTest::currentDataTag())));
    engine.stopAllThread();
}

// Widgets are shown, so a full application is needed.
QTEST_MAIN(tst_lightview)
#include "tst_lightview.moc"
