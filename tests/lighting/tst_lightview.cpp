// The keyboard engine painting the on-screen keyboard: the caps and side
// segments of a real layout take the frames' colours, and the picture shows them.
#include "app/DDataManager.h"
#include "keyboard/deviceModelList.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

#include <QDir>
#include <QtTest>

class tst_lightview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DDataManager::getInstance()->setHidListInfoMap(shippedDeviceModels()); }
    void framesPaintTheKeyboard();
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

    QList<keyboardButCustom *> caps;
    for (int r = 0; r < keyboardPage::rowCount; ++r)
        for (int c = 0; c < keyboardPage::columnCount; ++c) {
            keyboardButCustom *cap = page.keyButtonAt(r, c);
            cap->setLightColorEnabled(true);
            caps.append(cap);
        }
    lightDealMain engine;
    engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setModelName(QStringLiteral("VR43RGB"));
    engine.setKeyButtons(caps);
    engine.setKeyCount(104);
    engine.setSideLightStatus(true);
    engine.setSideLightButtonList(page.getSideLightButtons());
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
    engine.state().sideColor[0] = QColor(0, 0, 255, 200);
    engine.onDviceUpdateAllKeyColorUI();
    engine.onDviceUpdateAllSideLightColorUI();
    for (int r = 0; r < keyboardPage::rowCount; ++r)
        for (int c = 0; c < keyboardPage::columnCount; ++c)
            QCOMPARE(page.keyButtonAt(r, c)->getLightColor(), engine.state().keyColor[r][c]);
    QCOMPARE(page.getSideLightButtons().first()->getColor(), QColor(0, 0, 255, 200));

    const QImage image = page.grab().toImage();
    const QString dir = qEnvironmentVariable("LIGHT_SHOT_DIR", QStringLiteral(LIGHTVIEW_SHOT_DIR));
    QDir().mkpath(dir);
    QVERIFY(image.save(dir + QStringLiteral("/lightview_neon_VR43RGB.png")));
    const QColor esc = image.pixelColor(page.keyButtonAt(0, 0)->geometry().center());
    QVERIFY2(esc.red() > 150 && esc.green() > 150 && esc.blue() < 100, qPrintable(esc.name()));
    engine.stopAllThread();
}

QTEST_MAIN(tst_lightview)
#include "tst_lightview.moc"
