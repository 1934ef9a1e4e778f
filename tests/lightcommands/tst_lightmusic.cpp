/*
 * Tests that the device page runs audio capture for Musical Rhythm only while the keyboard's
 * effect is that one. `init` installs a capture factory that counts each source it makes and keeps
 * the latest. `load` then builds an emulated keyboard and a shown page, so each test can check
 * when a source is made and started and when capture stops. One test starts the effect with a
 * click and leaves it two ways. The other stores the effect in the profile first, then unplugs the
 * keyboard.
 */
#include "config/DDataManager.h"
#include "audio/tonePackets.h"
#include "config/xmlInterface.h"
#include "devicepage/emulatedDevices.h"
#include "platform/FakeAudioLoopbackSource.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "lighting/lightDealMain.h"
#include "lighting/music/lightMusicRhythm.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "widgets/CustomButton.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Musical Rhythm on the device page: the capture runs exactly while the
// keyboard's effect is Musical Rhythm, from a click or from the profile.
class TestLightMusic : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clickStartsAndOtherEffectStops_data();
    void clickStartsAndOtherEffectStops();
    void storedEffectStartsOnLoadAndStopsOnRemoval();

private:
    // Members are destroyed in reverse order, so the page goes before the bench that owns the
    // device `keyboard` points into.
    struct Loaded
    {
        Bench bench;
        HidEmuDevice *keyboard = nullptr;
        DDevicePage page;
    };
    // With openLighting false the lighting view is never opened, so any capture must come from the
    // stored profile alone.
    std::unique_ptr<Loaded> load(bool openLighting);
    // Reaches the rhythm object through the page's light handler and dereferences it unchecked.
    static lightMusicRhythm &music(DDevicePage &page) { return *page.m_lightDealMain->musicalRhythm(); }
    xmlInterface m_xml;
    QString m_macroPath;
    // Both are written only by the factory lambda set in init.
    int m_sourcesMade = 0;
    FakeAudioLoopbackSource *m_source = nullptr;
};

namespace {
const char *const kSerial = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";
} // namespace

void TestLightMusic::initTestCase()
{
    // Redirects the user config directory to a test location, so the wipe in init never touches
    // real settings.
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}});
    m_macroPath = DDataManager::getInstance()->getUserConfigDir() + "/zandroMacro.xml";
}

void TestLightMusic::init()
{
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    // A fresh, empty config directory per test keeps a profile stored by one test from starting
    // capture in the next.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    m_sourcesMade = 0;
    m_source = nullptr;
    // Each source the page creates passes through here, so m_sourcesMade counts them and m_source
    // points at the newest.
    AudioLoopbackSource::setFactory([this] {
        auto s = std::make_unique<FakeAudioLoopbackSource>();
        m_source = s.get();
        ++m_sourcesMade;
        return s;
    });
}

void TestLightMusic::cleanup()
{
    // Drops the lambda that captures this, so it cannot be called after the test function ends.
    AudioLoopbackSource::setFactory(nullptr);
}

std::unique_ptr<TestLightMusic::Loaded> TestLightMusic::load(bool openLighting)
{
    auto l = std::make_unique<Loaded>();
    l->keyboard = l->bench.add("VR43RGB");
    l->keyboard->setSerial(kSerial);
    l->page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    l->page.resize(1200, 790);
    l->page.show();
    // Handing the plugged list to the page is what loads the keyboard's profile.
    l->page.setDeviceList(l->bench.plugged());
    if (openLighting)
        l->page.findChild<QAbstractButton *>("pushButton_Led")->click();
    return l;
}

void TestLightMusic::clickStartsAndOtherEffectStops_data()
{
    QTest::addColumn<QString>("leaveBy");
    QTest::newRow("another effect") << "toolButton_Wave";
    QTest::newRow("cancel") << "pushButton_Cancel";
}

void TestLightMusic::clickStartsAndOtherEffectStops()
{
    QFETCH(QString, leaveBy);
    auto l = load(true);
    DDevicePage &page = l->page;
    // Before any effect is chosen there is no capture and no source has been made.
    QVERIFY(!music(page).isCapturing());
    QCOMPARE(m_sourcesMade, 0);

    page.findChild<CustomButton *>("toolButton_MusicalRhythm")->click();
    // The click stores ledType 100, which this test ties to the Musical Rhythm button.
    QCOMPARE(page.m_colorWheelTool->getLightConfig().ledType, 100);
    QVERIFY(music(page).isCapturing());
    QCOMPARE(m_sourcesMade, 1);
    QVERIFY(m_source && m_source->isStarted());
    // What the capture hears reaches the keys: the tone's band (columns 10
    // and 11 of the 11 bands over 22 columns) is lit.
    m_source->play(tonePackets(480.0, 10923, 4, 4100)); // a third of full scale, one analysis block
    QTRY_VERIFY(m_source->played());
    // Waits until a full 4096-point spectrum has been computed from the played tone.
    QTRY_COMPARE(music(page).spectrum().count(), 4096);
    // With 22 columns over 11 bands each band spans 2 columns, so band index 5 covers columns 10
    // and 11.
    QVERIFY(music(page).bands().bandLevels().at(5).level > 0.5);

    // Cancel is a plain QPushButton inside the colour wheel tool; the other effects are
    // CustomButtons on the page itself.
    if (leaveBy == "pushButton_Cancel")
        page.m_colorWheelTool->findChild<QPushButton *>(leaveBy)->click();
    else
        page.findChild<CustomButton *>(leaveBy)->click();
    QVERIFY(page.m_colorWheelTool->getLightConfig().ledType != 100);
    QVERIFY(!music(page).isCapturing());
    // Leaving the effect must clear both the capture and the rhythm status flag.
    QVERIFY(!music(page).musicalRhythmStatus());
}

void TestLightMusic::storedEffectStartsOnLoadAndStopsOnRemoval()
{
    {
        // A first load writes the profile; Musical Rhythm is then stored as its key effect.
        auto first = load(false);
        // Writes type 100 for zone 0 under profile index "1" into the file the first page created.
        m_xml.SetLightUsingIndex(first->page.storePath(), "1", 0, 100);
        // Writing the profile does not by itself start capture on the page already loaded.
        QVERIFY(!music(first->page).isCapturing());
    }
    // The first page is destroyed by now and still made no source.
    QCOMPARE(m_sourcesMade, 0);
    auto l = load(false);
    DDevicePage &page = l->page;
    QVERIFY(music(page).isCapturing());
    QCOMPARE(m_sourcesMade, 1);

    l->keyboard->unplug();
    // If the new device list is not taken, the disconnect is reported directly instead.
    if (!page.setDeviceList(l->bench.plugged()))
        page.updateDeviceConnection(false, QStringLiteral("hidPath"));
    // Removal may finish asynchronously, so this waits for the item list to empty before checking
    // capture.
    QTRY_VERIFY(page.getDeviceItems().isEmpty());
    QVERIFY(!music(page).isCapturing());
}

QTEST_MAIN(TestLightMusic)
#include "tst_lightmusic.moc"
