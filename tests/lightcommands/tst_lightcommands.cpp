#include "config/DDataManager.h"
#include "config/xmlFileSaver.h"
#include "config/xmlInterface.h"
#include "devicepage/emulatedDevices.h"
#include "lightcommands/lightReportLog.h"
#include "testFile.h"
#include "tests/emulator/HidEmuKeyboardFirmware.h"
#include "tests/emulator/HidEmuMouseFirmware.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "device/MainHidInterFace.h"
#include "lighting/lightDealMain.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/keyCapLightView.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/mouse/DDeviceMouseDpi.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>

// The device page's lighting commands against an emulated keyboard.
class TestLightCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void okSendsEffect_data();
    void okSendsEffect();
    void refusedReportShowsFailure();
    void lightsOffAndOn();
    void synchronizeWritesStatusFirst();
    void sideCancelShowsSideStatic();
    void supportedKeyboardModes();
    void savePromptSendsPendingEffect();
    void unreadableKeyItemEndsOnOffClick();
    void supportedMouseModes();
    void oneWritePerChange();
    void firstFrameAtStoredBrightness_data();
    void firstFrameAtStoredBrightness();
    void switchFrameGoesOutWhole_data();
    void switchFrameGoesOutWhole();
    void mouseFirstFrameAtStoredBrightness_data();
    void mouseFirstFrameAtStoredBrightness();
    void customSwitchShowsTheLayout_data();
    void customSwitchShowsTheLayout();

private:
    struct Loaded
    {
        Bench bench;
        DDevicePage page;
    };
    // modes: light-mode lists by zone given to the device before the load.
    std::unique_ptr<Loaded> openLighting(const QString &model = "VR43RGB",
                                         const QMap<int, QList<int>> &modes = {});
    static QList<QByteArray> writes(const Loaded &l, const QByteArray &prefix);
    // The colours of a frame's packets of one zone (0 keys, 1 side), as hex.
    static QByteArray zoneColours(const QList<QByteArray> &packets, int zone);
    // Stores the zone's item of the effect, in one colour, at brightness.
    void storeLight(const Loaded &l, int zone, int ledType, int brightness, const QColor &colour);
    static QString notice(const DDevicePage &page);
    QByteArray profile(const Loaded &l) const;
    xmlInterface m_xml;
    QString m_macroPath;
};

namespace {
const char *const kSerial = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";
}

void TestLightCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}});
    m_macroPath = DDataManager::getInstance()->getUserConfigDir() + "/zandroMacro.xml";
}

void TestLightCommands::init()
{
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
}

std::unique_ptr<TestLightCommands::Loaded> TestLightCommands::openLighting(const QString &model,
                                                                         const QMap<int, QList<int>> &modes)
{
    auto l = std::make_unique<Loaded>();
    HidEmuDevice *device = l->bench.add(model);
    device->setSerial(kSerial);
    for (auto it = modes.begin(); it != modes.end(); ++it)
        device->setLightModes(it.key(), it.value());
    l->page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    l->page.resize(1200, 790);
    l->page.show();
    l->page.setDeviceList(l->bench.plugged());
    if (device->kind() == HidEmuFirmware::Keyboard)
        waitForLoadReports(l->bench.backend);
    l->page.findChild<QAbstractButton *>("pushButton_Led")->click();
    return l;
}

QList<QByteArray> TestLightCommands::writes(const Loaded &l, const QByteArray &prefix)
{
    return keyboardWrites(l.bench.backend, prefix);
}

QByteArray TestLightCommands::zoneColours(const QList<QByteArray> &packets, int zone)
{
    QByteArray colours;
    for (const QByteArray &p : packets) {
        if (p.at(2) == zone)
            colours += p.mid(6, static_cast<unsigned char>(p.at(5))).toHex();
    }
    return colours;
}

void TestLightCommands::storeLight(const Loaded &l, int zone, int ledType, int brightness, const QColor &colour)
{
    const std::string path = l.page.storePath();
    colorInfoData stored;
    stored.ledKeyboardOrSide = zone;
    stored.ledType = ledType;
    stored.ledBrightness = brightness;
    stored.ledSpeed = 3;
    stored.ledModeR = colour.red();
    stored.ledModeG = colour.green();
    stored.ledModeB = colour.blue();
    QVERIFY(m_xml.LightItemExists(path, "1", zone, ledType) ? m_xml.UpdateLightItem(path, "1", zone, ledType, stored)
                                                            : m_xml.AddLightItem(path, "1", stored));
}

QString TestLightCommands::notice(const DDevicePage &page)
{
    auto *n = page.findChild<CbNotice *>();
    return n ? n->getNoticeText() : QString();
}

QByteArray TestLightCommands::profile(const Loaded &l) const
{
    QFile f(l.page.getProfileFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestLightCommands::okSendsEffect_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("ledType");
    QTest::addColumn<QByteArray>("head");
    // New items: brightness and speed 3 (or the zone's maximum), red on black, full colour.
    QTest::newRow("breath, full colour") << "toolButton_Breath" << 1 << QByteArray::fromHex("0107000000" "0e" "01");
    QTest::newRow("static") << "toolButton_Static" << 0 << QByteArray::fromHex("0107000000" "0e" "00");
    QTest::newRow("reactive keeps colours") << "toolButton_Reactive" << 6 << QByteArray::fromHex("0107000000" "0e" "06");
}

void TestLightCommands::okSendsEffect()
{
    QFETCH(QString, button);
    QFETCH(int, ledType);
    QFETCH(QByteArray, head);

    auto l = openLighting();
    DDevicePage &page = l->page;
    QVERIFY(!page.getLightChangedStatus());
    const int before = writes(*l, head).size();
    const int effectsBefore = writes(*l, QByteArray::fromHex("0107")).size();
    page.findChild<CustomButton *>(button)->click();
    QVERIFY(page.getLightChangedStatus());
    QVERIFY(page.findChild<CustomButton *>(button)->isSelected());
    QTest::qWait(100);
    QCOMPARE(writes(*l, QByteArray::fromHex("0107")).size(), effectsBefore); // a mode click sends nothing

    const colorInfoData shown = page.m_colorWheelTool->getLightConfig();
    QCOMPARE(shown.ledType, ledType);
    page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK")->click();
    QTRY_COMPARE_WITH_TIMEOUT(writes(*l, head).size(), before + 1, 3000);
    const QByteArray sent = writes(*l, head).last();
    const bool fullColour = ledType != 0 && ledType != 6 && shown.ledModeType == 1;
    QByteArray expected(64, '\0');
    expected[0] = 0x01;
    expected[1] = 0x07;
    expected[5] = 14;
    expected[6] = char(ledType);
    expected[7] = char(shown.ledBrightness);
    expected[8] = char(shown.ledSpeed);
    expected[9] = char(fullColour ? 255 : shown.ledModeR);
    expected[10] = char(fullColour ? 0 : shown.ledModeG);
    expected[11] = char(fullColour ? 0 : shown.ledModeB);
    expected[15] = char(shown.ledDirection);
    expected[16] = char(ledType == 0 ? 0 : shown.ledModeType);
    QCOMPARE(sent.toHex(), expected.toHex());
    QCOMPARE(notice(page), QString("Set light effect successfully"));
    QVERIFY(!page.getLightChangedStatus());
    QCOMPARE(m_xml.GetLightUsingIndex(page.storePath(), "1", 0), ledType);
}

void TestLightCommands::refusedReportShowsFailure()
{
    auto l = openLighting();
    DDevicePage &page = l->page;
    page.findChild<CustomButton *>("toolButton_Wave")->click();
    MainHidInterFace *hid = page.m_currentHid;
    page.m_currentHid = nullptr; // no device open: the report cannot be queued
    page.m_colorWheelTool->confirmLightEffect();
    page.m_currentHid = hid;
    QCOMPARE(notice(page), QString("Failed to set light effect"));
    // The profile keeps the confirmed effect.
    QCOMPARE(m_xml.GetLightUsingIndex(page.storePath(), "1", 0), 2);
}

void TestLightCommands::lightsOffAndOn()
{
    auto l = openLighting();
    DDevicePage &page = l->page;
    auto *onOff = page.findChild<QPushButton *>("pushButton_LightOnOff");
    const QByteArray prefix = QByteArray::fromHex("0107");
    const int before = writes(*l, prefix).size();

    onOff->click();
    QTRY_COMPARE_WITH_TIMEOUT(writes(*l, prefix).size(), before + 1, 3000);
    QCOMPARE(int(writes(*l, prefix).last().at(17)), 1);
    QCOMPARE(notice(page), QString("Close light successful"));
    QCOMPARE(onOff->styleSheet(), QString("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}"));
    QCOMPARE(m_xml.GetLightOpenStatus(page.storePath(), "1"), 1);
    QVERIFY(page.findChild<QWidget *>("frame_Custom")->isHidden());

    onOff->click();
    QTRY_COMPARE_WITH_TIMEOUT(writes(*l, prefix).size(), before + 2, 3000);
    const QByteArray on = writes(*l, prefix).last();
    QCOMPARE(int(on.at(17)), 0);
    // The stored Wave item's colours and colour mode, as stored.
    QCOMPARE(on.mid(0, 17).toHex(), QByteArray::fromHex("01070000000e020303ff000000000000" "01").toHex());
    QCOMPARE(notice(page), QString("Open light successful"));
    QCOMPARE(m_xml.GetLightOpenStatus(page.storePath(), "1"), 0);
    QVERIFY(profile(*l).contains("<light0 usingIndex=\"2\" ledOpenOrClose=\"0\""));
}

void TestLightCommands::synchronizeWritesStatusFirst()
{
    auto l = openLighting();
    DDevicePage &page = l->page;
    auto *box = page.findChild<QAbstractButton *>("checkBox_LightSynchronize");
    const QByteArray sync = QByteArray::fromHex("0117");
    const int before = writes(*l, sync).size();
    bool statusBeforeReport = false;
    // The box's click runs the page's slot; the status is in the file at once.
    box->click();
    statusBeforeReport = profile(*l).contains("SynchronizeStatus=\"1\"");
    QVERIFY(statusBeforeReport);
    QTRY_VERIFY_WITH_TIMEOUT(writes(*l, sync).size() > before, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!writes(*l, QByteArray::fromHex("010f")).isEmpty(), 5000);

    box->click();
    QVERIFY(profile(*l).contains("SynchronizeStatus=\"0\""));
    QTest::qWait(300);
    const int frames = writes(*l, QByteArray::fromHex("010f")).size();
    QTest::qWait(300);
    QCOMPARE(writes(*l, QByteArray::fromHex("010f")).size(), frames);
}

void TestLightCommands::sideCancelShowsSideStatic()
{
    auto l = openLighting();
    DDevicePage &page = l->page;
    // The emulated keyboard reports side-light modes: its page offers the tab.
    QVERIFY2(!page.findChild<QWidget *>("frame_19")->isHidden(), "the side-light tab is hidden");
    page.findChild<QAbstractButton *>("pushButton_SideLed")->click();
    page.findChild<CustomButton *>("toolButton_SideBreath")->click();
    const int before = writes(*l, QByteArray::fromHex("0108")).size();
    page.m_colorWheelTool->findChild<QPushButton *>("pushButton_Cancel")->click();
    QVERIFY(page.findChild<CustomButton *>("toolButton_SideStatic")->isSelected());
    QVERIFY(!page.findChild<CustomButton *>("toolButton_SideBreath")->isSelected());
    QCOMPARE(page.m_colorWheelTool->getLightConfig().ledType, 0);
    QCOMPARE(page.m_colorWheelTool->getLightConfig().ledKeyboardOrSide, 1);
    QTest::qWait(100);
    QCOMPARE(writes(*l, QByteArray::fromHex("0108")).size(), before);
}

namespace {
QStringList shownButtons(const QWidget &page, const QStringList &names)
{
    QStringList shown;
    for (const QString &name : names) {
        const auto *button = page.findChild<const CustomButton *>(name);
        if (button && !button->isHidden())
            shown << name;
    }
    return shown;
}

const QStringList kKeyModeButtons = {
    "toolButton_Static", "toolButton_Breath", "toolButton_Wave", "toolButton_Reactive", "toolButton_CustomLed",
    "toolButton_MouseDPI", "toolButton_MusicalRhythm"};
} // namespace

// Key modes 0, 1, 2 and 13 (an id without a button), no side modes.
void TestLightCommands::supportedKeyboardModes()
{
    auto l = openLighting("VR43RGB", {{0, {0, 1, 2, 13}}, {1, {}}});
    DDevicePage &page = l->page;
    // Custom and Musical Rhythm are the page's own and always offered.
    QCOMPARE(shownButtons(page, kKeyModeButtons),
             QStringList({"toolButton_Static", "toolButton_Breath", "toolButton_Wave", "toolButton_CustomLed",
                          "toolButton_MusicalRhythm"}));
    QVERIFY(page.findChild<QWidget *>("frame_19")->isHidden());
    QVERIFY(shownButtons(page, {"toolButton_SideStatic", "toolButton_SideBreath"}).isEmpty());

    // The side maxima reach the editor all the same.
    QSignalSpy maxima(page.m_colorWheelTool, SIGNAL(sigSendKeyboardAndSideLightSpeedAndBrightness(int, int, int, int)));
    page.showSupportedLightModes();
    QVERIFY(!maxima.isEmpty());
    QCOMPARE(maxima.last().at(2).toInt(), int(HidEmuKeyboardFirmware::speedMax));
    QCOMPARE(maxima.last().at(3).toInt(), int(HidEmuKeyboardFirmware::brightnessMax));
}

// Around modes 0 (Static), 5 (Reactive) and 7 (DPI) on a mouse.
void TestLightCommands::supportedMouseModes()
{
    auto l = openLighting("MQ70", {{0, {0, 5, 7}}});
    DDevicePage &page = l->page;
    QCOMPARE(shownButtons(page, kKeyModeButtons),
             QStringList({"toolButton_Static", "toolButton_Reactive", "toolButton_MouseDPI"}));

    // The mouse's own maxima (its 0x43 reply) reach the engine for every zone.
    mouseLightDealMain *engine = page.m_mouseLightDealMain;
    for (const lightZoneLevels &levels : engine->state().zoneLevels) {
        QCOMPARE(levels.speedMax(), int(HidEmuMouseFirmware::speedMax));
        QCOMPARE(levels.levels(), HidEmuMouseFirmware::brightnessMax + 1); // levels 0..max
    }

    // A DPI click takes the DPI colours from the profile before the engine
    // shows them.
    engine->setDpiColorList({}, 1);
    QVERIFY(engine->dpiColorList().isEmpty());
    page.findChild<CustomButton *>("toolButton_MouseDPI")->click();
    QCOMPARE(page.m_colorWheelTool->getLightConfig().ledType, 7);
    QVERIFY(!engine->dpiColorList().isEmpty());
    QCOMPARE(engine->dpiColorList(), DDeviceMouseDpi::dpiColors(&m_xml, page.storePath(), page.m_profileIndex, nullptr));
}

// The main window's prompt on leaving with an unsaved effect: Save.
void TestLightCommands::savePromptSendsPendingEffect()
{
    auto l = openLighting();
    DDevicePage &page = l->page;
    const int effects = writes(*l, QByteArray::fromHex("0107")).size();
    page.findChild<CustomButton *>("toolButton_Breath")->click();
    QVERIFY(page.getLightChangedStatus());
    page.saveCurrentLightEffect();
    QTRY_COMPARE_WITH_TIMEOUT(writes(*l, QByteArray::fromHex("0107")).size(), effects + 1, 3000);
    QCOMPARE(int(writes(*l, QByteArray::fromHex("0107")).last().at(6)), 1);
    QVERIFY(!page.getLightChangedStatus());
    QCOMPARE(m_xml.GetLightUsingIndex(page.storePath(), "1", 0), 1);
    QCOMPARE(notice(page), QString("Set light effect successfully"));
}

// The key zone's active item cannot be read (a hand-edited profile): the
// switch changes nothing and sends nothing.
void TestLightCommands::unreadableKeyItemEndsOnOffClick()
{
    auto l = openLighting();
    DDevicePage &page = l->page;
    m_xml.SetLightUsingIndex(page.storePath(), "1", 0, 99);
    const QByteArray before = profile(*l);
    auto *onOff = page.findChild<QPushButton *>("pushButton_LightOnOff");
    const QString look = onOff->styleSheet();
    const int effects = writes(*l, QByteArray::fromHex("0107")).size();
    onOff->click();
    QTest::qWait(100);
    QCOMPARE(writes(*l, QByteArray::fromHex("0107")).size(), effects);
    QCOMPARE(profile(*l), before);
    QCOMPARE(onOff->styleSheet(), look);
    QVERIFY(notice(page).isEmpty());
}

// Each user action on the lighting view writes the profile at most once, and
// not at all when it changes nothing in it.
void TestLightCommands::oneWritePerChange()
{
    auto l = openLighting();
    DDevicePage &page = l->page;
    auto *breath = page.findChild<CustomButton *>("toolButton_Breath");
    auto *ok = page.m_colorWheelTool->findChild<QPushButton *>("pushButton_OK");
    const QString file = page.getProfileFilePath();
    quint64 writes = xmlFileSaver::fileWrites();
    const auto newWrites = [&] {
        const quint64 now = xmlFileSaver::fileWrites();
        const int n = int(now - writes);
        writes = now;
        return n;
    };

    breath->click(); // an effect the profile has no item for yet: the item
    QCOMPARE(newWrites(), 1);
    ok->click(); // the effect in use
    QCOMPARE(newWrites(), 1);
    QCOMPARE(m_xml.GetLightUsingIndex(page.storePath(), "1", 0), 1);
    const QByteArray confirmed = readWholeFile(file);
    ok->click(); // nothing changed since
    QCOMPARE(newWrites(), 0);

    breath->click(); // shown again: nothing to store
    QCOMPARE(newWrites(), 0);
    ok->click();
    QCOMPARE(newWrites(), 0);
    QCOMPARE(readWholeFile(file), confirmed);

    page.m_colorWheelTool->onColorItemSelcSignal(QColor(10, 20, 30)); // a colour: the item
    QCOMPARE(newWrites(), 1);
    ok->click();
    QCOMPARE(newWrites(), 0);
    colorInfoData stored;
    QVERIFY(m_xml.GetLightItem(page.storePath(), "1", 0, 1, &stored));
    QCOMPARE(QList<int>({stored.ledModeR, stored.ledModeG, stored.ledModeB}), QList<int>({10, 20, 30}));
}

namespace {

// Waits without handling events, so that no tick of the engine's stream or
// steps can come in between; the transport works on its own thread.
bool waitUnhandled(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 5000)
            return false;
        QThread::msleep(1);
    }
    return true;
}

} // namespace

// Brightness 0 and light synchronize stored: the start's first frame goes
// out dark, whether the stream's first tick comes before the effect's first
// step (the order that flashed full light) or after it. The start is run
// with nothing handled between it and the frame.
void TestLightCommands::firstFrameAtStoredBrightness_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("side");
    QTest::newRow("brightness 0, frame before the first step") << 0 << 0 << QByteArray("700000") << QByteArray("007000");
    QTest::newRow("brightness 0, frame after the first step") << 0 << 1 << QByteArray("700000") << QByteArray("007000");
    QTest::newRow("brightness 2, frame before the first step") << 2 << 0 << QByteArray("9b0000") << QByteArray("009b00");
    QTest::newRow("brightness 4, frame before the first step") << 4 << 0 << QByteArray("ff0000") << QByteArray("00ff00");
}

void TestLightCommands::firstFrameAtStoredBrightness()
{
    QFETCH(int, brightness);
    QFETCH(int, steps);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, side);
    auto l = openLighting();
    DDevicePage &page = l->page;
    const std::string path = page.storePath();
    for (int zone : {0, 1}) {
        storeLight(*l, zone, 0, brightness, zone == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0));
        QVERIFY(m_xml.SetLightUsingIndex(path, "1", zone, 0));
    }
    QVERIFY(m_xml.SetSynchronizeStatus(path, "1", 1));
    const QByteArray frameReport = QByteArray::fromHex("010f");
    QVERIFY(writes(*l, frameReport).isEmpty());

    page.onInitLoadHid("VR43RGB", 1);
    lightDealMain *engine = page.m_lightDealMain;
    QVERIFY(engine->isSendRunning());
    for (int i = 0; i < steps; ++i) {
        engine->onDviceUpdateAllKeyColor();
        engine->onDviceUpdateAllSideLightColor();
    }
    engine->onDviceUpdateAllKeyColorSendKeyboardHid();
    QVERIFY(waitUnhandled([&] { return writes(*l, frameReport).size() >= 11; }));

    const QList<QByteArray> frame = writes(*l, frameReport).mid(0, 11);
    QCOMPARE(zoneColours(frame, 0), key.repeated(132));
    // The side LEDs the keyboard shows; the frame's further ones stay dark.
    const int shown = page.m_keyLightView->sideSegmentCount();
    QVERIFY(shown > 0 && shown <= 49);
    QCOMPARE(zoneColours(frame, 1), side.repeated(shown) + QByteArray("000000").repeated(49 - shown));
}

// An effect switch while frames stream: the frame that follows is the new
// effect's start, whole. Nothing of the old effect is written after the
// switch but the packet already on its way, and the switch drops nothing of
// the new frame. Static lights every key, so an old packet would show.
void TestLightCommands::switchFrameGoesOutWhole_data()
{
    QTest::addColumn<bool>("oldFrameWaits");
    QTest::newRow("nothing waits at the switch") << false;
    QTest::newRow("an old frame waits at the switch") << true;
}

void TestLightCommands::switchFrameGoesOutWhole()
{
    QFETCH(bool, oldFrameWaits);
    auto l = openLighting();
    DDevicePage &page = l->page;
    HidEmuDevice *keyboard = l->bench.backend.device(0);
    MainHidInterFace *hid = page.m_currentHid;
    lightDealMain *engine = page.m_lightDealMain;
    const QByteArray frameReport = QByteArray::fromHex("010f");
    page.findChild<CustomButton *>("toolButton_Static")->click();
    page.findChild<QAbstractButton *>("checkBox_LightSynchronize")->click();
    QTRY_VERIFY_WITH_TIMEOUT(writes(*l, frameReport).size() >= 22, 5000);

    // From here on no event is handled until the frames are checked.
    QVERIFY(waitUnhandled([&] { return hid->lightQueueSize() == 0 && hid->commandQueueSize() == 0; }));
    const int before = writes(*l, frameReport).size();
    int inFlight = 0;
    // A failed check must not leave the transport stuck in its write.
    const auto release = qScopeGuard([keyboard] { keyboard->holdWrites(false); });
    if (oldFrameWaits) {
        keyboard->holdWrites(true);
        engine->sendKeyColorFrame();
        QVERIFY(waitUnhandled([&] { return keyboard->heldWrites() == 1; }));
        inFlight = 1;
    }
    page.findChild<CustomButton *>("toolButton_Twinkle")->click();
    QCOMPARE(engine->currentKeyEffect(), 9);
    // The stream's tick before Twinkle's first step.
    engine->sendKeyColorFrame();
    keyboard->holdWrites(false);
    QVERIFY(waitUnhandled([&] { return hid->lightQueueSize() == 0 && keyboard->heldWrites() == 0; }));
    QThread::msleep(50);

    const QList<QByteArray> after = writes(*l, frameReport).mid(before);
    QCOMPARE(after.size(), inFlight + 11);
    // The packet on its way when the switch came is Static's, lit.
    if (inFlight)
        QVERIFY(zoneColours(after.mid(0, 1), 0) != QByteArray("000000").repeated(18));
    const QList<QByteArray> frame = after.mid(inFlight);
    QByteArray places;
    for (const QByteArray &p : frame)
        places += p.mid(2, 1).toHex() + p.mid(4, 1).toHex() + ' ';
    QCOMPARE(places, QByteArray("0000 0001 0002 0003 0004 0005 0006 0007 0100 0101 0102 "));
    QCOMPARE(zoneColours(frame, 0), QByteArray("000000").repeated(132));
}

namespace {

// The 18 LEDs of a mouse frame as hex: the ring's colour but for the logo's
// LED 5 and the scroll wheel's LED 7, each zone's own.
QByteArray mouseFrameColours(const QByteArray &ring, const QByteArray &logo, const QByteArray &scroll)
{
    QByteArray colours;
    for (int i = 0; i < 18; ++i)
        colours += i == 5 ? logo : i == 7 ? scroll : ring;
    return colours;
}

} // namespace

// The mouse with light synchronize stored: the first frame after a start,
// and after a switch of the ring's effect, goes out at every zone's stored
// brightness before any step of it. Static's steps show its start's colours
// again, so every frame of the start carries the same bytes.
void TestLightCommands::mouseFirstFrameAtStoredBrightness_data()
{
    QTest::addColumn<QString>("button"); // the ring's effect clicked after the start; none for the start
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QByteArray>("ring");
    QTest::addColumn<QByteArray>("logo");
    QTest::addColumn<QByteArray>("scroll");
    QTest::newRow("start, brightness 0") << QString() << 0 << QByteArray("700000") << QByteArray("007000")
                                         << QByteArray("000070");
    QTest::newRow("start, brightness 2") << QString() << 2 << QByteArray("9b0000") << QByteArray("009b00")
                                         << QByteArray("00009b");
    QTest::newRow("start, brightness 4") << QString() << 4 << QByteArray("ff0000") << QByteArray("00ff00")
                                         << QByteArray("0000ff");
    QTest::newRow("switch to Breath, brightness 0") << QString("toolButton_Breath") << 0 << QByteArray("700000")
                                                    << QByteArray("007000") << QByteArray("000070");
}

void TestLightCommands::mouseFirstFrameAtStoredBrightness()
{
    QFETCH(QString, button);
    QFETCH(int, brightness);
    QFETCH(QByteArray, ring);
    QFETCH(QByteArray, logo);
    QFETCH(QByteArray, scroll);
    auto l = openLighting("MQ70");
    DDevicePage &page = l->page;
    const std::string path = page.storePath();
    const QColor zoneColours[3] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0)};
    for (int zone = 0; zone < 3; ++zone) {
        storeLight(*l, zone, 0, brightness, zoneColours[zone]);
        QVERIFY(m_xml.SetLightUsingIndex(path, "1", zone, 0));
    }
    // The ring's Breath in one colour, over no background.
    storeLight(*l, 0, 1, brightness, zoneColours[0]);
    QVERIFY(m_xml.SetSynchronizeStatus(path, "1", 1));
    const QByteArray frameReport = QByteArray::fromHex("0148");
    QVERIFY(writes(*l, frameReport).isEmpty());

    page.onInitLoadHid("MQ70", 1);
    mouseLightDealMain *engine = page.m_mouseLightDealMain;
    MainHidInterFace *hid = page.m_currentHid;
    QVERIFY(engine->isSendRunning());
    if (!button.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(writes(*l, frameReport).size() >= 4, 5000);
        // From here on no event is handled until the frames are checked. A
        // pair's first packet may wait for its second: the switch drops it.
        QVERIFY(waitUnhandled([&] { return hid->lightQueueSize() <= 1 && hid->commandQueueSize() == 0; }));
        QThread::msleep(20);
    }
    const int before = writes(*l, frameReport).size();
    if (!button.isEmpty())
        page.findChild<CustomButton *>(button)->click();
    // The transport takes a mouse's packets two at a time, counted from the
    // stream's start: three frames leave at least one pair written, whatever
    // the count stood at.
    for (int i = 0; i < 3; ++i)
        engine->onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    QVERIFY(waitUnhandled([&] { return writes(*l, frameReport).size() >= before + 2; }));
    QThread::msleep(50);

    const QList<QByteArray> after = writes(*l, frameReport).mid(before);
    const QByteArray expected = mouseFrameColours(ring, logo, scroll);
    for (const QByteArray &p : after) {
        QCOMPARE(int(static_cast<unsigned char>(p.at(5))), 54);
        QCOMPARE(p.mid(6, 54).toHex(), expected);
    }
}

// A switch to Custom while frames stream: the frame that follows, before
// Custom's first step, shows its layout at the stored brightness, not what
// the effect before it left; and the caps show the layout through the
// refresh in between, neither blank nor the old effect.
void TestLightCommands::customSwitchShowsTheLayout_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("factor");
    QTest::newRow("brightness 0") << 0 << 228;
    QTest::newRow("brightness 2") << 2 << 164;
    QTest::newRow("brightness 4") << 4 << 100;
}

void TestLightCommands::customSwitchShowsTheLayout()
{
    QFETCH(int, brightness);
    QFETCH(int, factor);
    auto l = openLighting();
    DDevicePage &page = l->page;
    MainHidInterFace *hid = page.m_currentHid;
    lightDealMain *engine = page.m_lightDealMain;
    storeLight(*l, 0, 10, brightness, QColor(255, 255, 255));
    // The layout in use: a new profile's first, some keys lit, the rest dark.
    std::list<customLightItemInfo> items;
    m_xml.GetCustomLightItems(page.storePath(), "1", "0", &items);
    QVERIFY(!items.empty());
    QColor layout[6][22];
    for (const customLightItemInfo &item : items) {
        QVERIFY(item.indexX >= 0 && item.indexX < 6 && item.indexY >= 0 && item.indexY < 22);
        QVERIFY(item.colorR || item.colorG || item.colorB);
        layout[item.indexX][item.indexY] = QColor(item.colorR, item.colorG, item.colorB).darker(factor);
    }
    QByteArray expected;
    for (const auto &row : layout)
        for (const QColor &c : row)
            expected += QByteArray(1, char(c.red())).toHex() + QByteArray(1, char(c.green())).toHex()
                        + QByteArray(1, char(c.blue())).toHex();
    QVERIFY(expected != QByteArray("000000").repeated(132));

    const QByteArray frameReport = QByteArray::fromHex("010f");
    page.findChild<CustomButton *>("toolButton_Static")->click();
    page.findChild<QAbstractButton *>("checkBox_LightSynchronize")->click();
    QTRY_VERIFY_WITH_TIMEOUT(writes(*l, frameReport).size() >= 22, 5000);

    // From here on no event is handled until the frames are checked.
    QVERIFY(waitUnhandled([&] { return hid->lightQueueSize() == 0 && hid->commandQueueSize() == 0; }));
    QThread::msleep(20);
    const int before = writes(*l, frameReport).size();
    page.findChild<CustomButton *>("toolButton_CustomLed")->click();
    QCOMPARE(engine->currentKeyEffect(), 10);
    // The refresh and the stream's tick before Custom's first step.
    engine->onDviceUpdateAllKeyColorUI();
    engine->sendKeyColorFrame();
    QVERIFY(waitUnhandled([&] { return writes(*l, frameReport).size() >= before + 11; }));
    QThread::msleep(50);

    const QList<QByteArray> after = writes(*l, frameReport).mid(before);
    QCOMPARE(after.size(), 11);
    // Packet by packet, 18 keys each, so that a failure shows where.
    for (int packet = 0; packet < 8; ++packet)
        QCOMPARE(zoneColours(after.mid(packet, 1), 0), expected.mid(packet * 108, 108));
    const QMap<int, keyboardButCustom *> caps = page.m_keyboardView->getKeyButtonMap();
    QVERIFY(!caps.isEmpty());
    for (const keyboardButCustom *cap : caps) {
        // A lit key is seen; a dark one takes no light.
        const QColor due = layout[cap->getRow()][cap->getColumn()];
        QColor colour = due.isValid() ? due : QColor(0, 0, 0);
        colour.setAlpha(due.isValid() ? 180 : 0);
        QCOMPARE(cap->getLightColor().name(QColor::HexArgb), colour.name(QColor::HexArgb));
    }
}

QTEST_MAIN(TestLightCommands)
#include "tst_lightcommands.moc"
