/*
 * Qt Test cases for profile handling on the device page with an emulated mouse and keyboard. They
 * cover the 0x42 light report, light links, loading a mouse profile, switching from the list or by
 * the custom profile event, reset, export, import and delete. load plugs one device into a fresh
 * page and adds further profiles. It then waits and clears the recorder, so each test counts only
 * the reports its own steps cause. Dialogs are answered by a ScriptedDialogProvider, and results
 * are read back through the shared xmlInterface, the file bytes and the notice text.
 */
#include "config/colorInfoData.h"
#include "config/fixedText.h"
#include "config/profileConfigInfo.h"
#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "mouse/mouseBench.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/lightEdit/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightCommands.h"
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui/mainwidget/devicePage/mouse/mouseReports.h"
#include "ui/mainwidget/devicePage/profiles/DProfileListPanel.h"
#include "ui/mainwidget/devicePage/profiles/DProfileTransfer.h"
#include "ui/mainwidget/devicePage/profiles/profileListItem.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/ScriptedDialogProvider.h"

#include <QDir>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// There is one serial per model, so a mouse and a keyboard loaded in the same test keep separate
// profile files.
const char *const kMouseSerial = "P1r2O3f4I5l6E7s8M9o0U1s2E3p4R5o6";
const char *const kKeyboardSerial = "K1e2Y3b4O5a6R7d8P9r0O1f2I3l4E5s6";

// The colour and bg lists are read with value(), so a short list gives 0 for the missing parts.
colorInfoData record(int zone, int type, int brightness, int speed, QList<int> colour, QList<int> bg, int direction,
                     int modeType, int onOff)
{
    colorInfoData r;
    r.ledKeyboardOrSide = zone;
    r.ledType = type;
    r.ledBrightness = brightness;
    r.ledSpeed = speed;
    r.ledModeR = colour.value(0);
    r.ledModeG = colour.value(1);
    r.ledModeB = colour.value(2);
    r.ledBgR = bg.value(0);
    r.ledBgG = bg.value(1);
    r.ledBgB = bg.value(2);
    r.ledDirection = direction;
    r.ledModeType = modeType;
    r.ledOpenOrClose = onOff;
    return r;
}

// Each report becomes "byte2/byte18". lightReport's rows show byte 2 as the zone. Byte 18 is 1
// when the scroll or logo zone runs its own effect, and 0 when it is linked and for the around
// zone.
QStringList zonesOf(const QList<QByteArray> &reports)
{
    QStringList zones;
    for (const QByteArray &r : reports)
        zones << QString("%1/%2").arg(int(r.at(2))).arg(int(r.at(18)));
    return zones;
}

// It returns the text of the first CbNotice under the page, or an empty string if there is none.
QString noticeOf(const DDevicePage &page)
{
    auto *notice = page.findChild<CbNotice *>();
    return notice ? notice->getNoticeText() : QString();
}

} // namespace

// colorInfoData must be a registered metatype before it can be a QTest data column.
Q_DECLARE_METATYPE(colorInfoData)

class TestMouseProfiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void lightReport_data();
    void lightReport();
    void lightTabSendsScrollThenLogo();
    void linkBeforeLoadSendsNothing();
    void logoLinkSendsZone2();

    void loadRateAndZones();
    void loadFollowsSynchronize();
    void reloadWritesNothing_data();
    void reloadWritesNothing();
    void switchFeedsDots_data();
    void switchFeedsDots();
    void linkFlagsReachEngine();
    void rowSwitch();
    void keyboardRowSwitch();
    void keySwitchKeepsCurrentInStep();
    void keySwitchToMissingProfile_data();
    void keySwitchToMissingProfile();
    void mouseReset();
    void keyboardResetYes();
    void resetNoLeavesFile();
    void resetWithoutDevice();
    void profileNamedLikeIndex();

    void exportFileName_data();
    void exportFileName();
    void exportAndImport();
    void importBadFiles_data();
    void importBadFiles();
    void deleteRules();

private:
    // The page is declared after bench so it is destroyed before the emulated devices.
    struct Loaded
    {
        Bench bench;
        HidEmuDevice *device = nullptr;
        std::unique_ptr<DDevicePage> page;
        std::string path;
    };
    std::unique_ptr<Loaded> load(const char *model, const char *serial, int profiles = 1);

    // It is shared by every page the tests create; the tests read results back through it.
    xmlInterface m_xml;
    QString m_macroPath;
    QTemporaryDir m_dir;
    // It lives for the whole run, so HOME keeps pointing to an existing folder.
    QTemporaryDir m_home;
};

void TestMouseProfiles::initTestCase()
{
    // A home of this run's own: other test programs clear the shared test folder.
    qputenv("HOME", m_home.path().toLocal8Bit());
    // The pairs name the two models this program plugs in; the macro path goes to every page.
    m_macroPath = setUpDevicePageTests({{"MQ70", "MQ70 Mouse"}, {"VR43RGB", "VR43 RGB"}});
}

void TestMouseProfiles::init()
{
    // Every test starts from no saved profiles, so each load writes the default profile file
    // afresh.
    emptyUserConfig();
}

// A device plugged in and loaded; with profiles > 1 the file gets further
// profiles ("Profile2", ...) before the load.
std::unique_ptr<TestMouseProfiles::Loaded> TestMouseProfiles::load(const char *model, const char *serial, int profiles)
{
    // It returns nullptr when the page refuses the device list; callers check that with QVERIFY.
    auto m = std::make_unique<Loaded>();
    m->device = m->bench.add(model);
    m->device->setSerial(serial);
    m->page = std::make_unique<DDevicePage>();
    m->page->setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
    if (!m->page->setDeviceList(m->bench.plugged()))
        return nullptr;
    m->path = m->page->getProfileFilePath().toStdString();
    // Profiles 2 to n are added to the file the page just wrote, named ProfileN. Only MQ70 gets
    // the mouse defaults for each of them.
    for (int n = 2; n <= profiles; ++n) {
        const QByteArray index = QByteArray::number(n);
        m_xml.AddConfigNode(m->path, index.constData(), ("Profile" + index).constData(), "", "",
                            QString(model) == "MQ70" ? 1 : 0);
        if (QString(model) == "MQ70")
            m->page->setDefaultMouseSettings(n);
    }
    // The load's own reports are let in and then dropped from the recorder, so counts in each test
    // start at zero.
    QTest::qWait(100);
    m->bench.backend.recorder()->clear();
    return m;
}

// ---------------------------------------------------------------- report 0x42

void TestMouseProfiles::lightReport_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<colorInfoData>("light");
    QTest::addColumn<bool>("scrollLinked");
    QTest::addColumn<bool>("logoLinked");
    QTest::addColumn<QByteArray>("report");

    // Around zone: type 2, brightness 3, speed 2, red, direction 1, on.
    const colorInfoData around = record(0, 2, 3, 2, {255, 0, 0}, {0, 0, 0}, 1, 0, 1);
    QTest::newRow("around") << 0 << around << false << false
                            << QByteArray("01 42 00 00 00 0e 02 03 02 ff 00 00 00 00 00 01 00 01 00");
    QTest::newRow("around ignores links") << 0 << around << true << true
                                          << QByteArray("01 42 00 00 00 0e 02 03 02 ff 00 00 00 00 00 01 00 01 00");
    // A linked logo zone keeps the effect bytes but clears bytes 15 to 18; its own effect sets
    // byte 18 to 01. For the around zone the link flags change nothing.
    QTest::newRow("logo linked") << 2 << around << false << true
                                 << QByteArray("01 42 02 00 00 0e 02 03 02 ff 00 00 00 00 00 00 00 00 00");
    QTest::newRow("logo own") << 2 << around << true << false
                              << QByteArray("01 42 02 00 00 0e 02 03 02 ff 00 00 00 00 00 00 00 00 01");
    QTest::newRow("scroll own") << 1 << record(1, 3, 4, 1, {1, 2, 3}, {4, 5, 6}, 2, 1, 1) << false << true
                                << QByteArray("01 42 01 00 00 0e 03 04 01 01 02 03 04 05 06 00 01 00 01");
    // Only the low byte of each value is sent: 259 becomes 03, -1 becomes ff, 256 becomes 00 and
    // 300 becomes 2c.
    QTest::newRow("low bytes") << 1 << record(1, 259, -1, 256, {300, 0, 0}, {0, 0, 0}, 0, 0, 0) << true << true
                               << QByteArray("01 42 01 00 00 0e 03 ff 00 2c 00 00 00 00 00 00 00 00 00");
}

void TestMouseProfiles::lightReport()
{
    QFETCH(int, zone);
    QFETCH(colorInfoData, light);
    QFETCH(bool, scrollLinked);
    QFETCH(bool, logoLinked);
    QFETCH(QByteArray, report);
    QCOMPARE(mouseReports::lightReport(zone, light, scrollLinked, logoLinked).toHex(' '), reportOf(report).toHex(' '));
}

void TestMouseProfiles::lightTabSendsScrollThenLogo()
{
    auto m = load("MQ70", kMouseSerial);
    QVERIFY(m);
    // Opening the lighting tab sends the scroll zone, then the logo zone, both on their own
    // effects. The around zone is not sent.
    m->page->findChild<QPushButton *>("pushButton_Led")->click();
    QTRY_COMPARE_WITH_TIMEOUT(writtenReports(m->bench, 0x42).size(), 2, 5000);
    QCOMPARE(zonesOf(writtenReports(m->bench, 0x42)), (QStringList{"1/1", "2/1"}));
}

void TestMouseProfiles::linkBeforeLoadSendsNothing()
{
    auto m = load("MQ70", kMouseSerial);
    QVERIFY(m);
    // With the light not marked ready, link changes are only recorded (logoLinked is true) and
    // nothing is sent.
    m->page->m_mouseLightReady = false;
    m->page->onLogoLinkStatus(1);
    m->page->onScrollLinkStatus(1);
    QTest::qWait(150);
    QCOMPARE(writtenReports(m->bench, 0x42).size(), 0);
    QVERIFY(m->page->m_mouseLight->logoLinked());
}

void TestMouseProfiles::logoLinkSendsZone2()
{
    auto m = load("MQ70", kMouseSerial);
    QVERIFY(m);
    // Linking the logo zone sends only zone 2, with byte 18 at 0.
    m->page->onLogoLinkStatus(1);
    QTRY_COMPARE_WITH_TIMEOUT(writtenReports(m->bench, 0x42).size(), 1, 5000);
    QCOMPARE(zonesOf(writtenReports(m->bench, 0x42)), QStringList{"2/0"});
}

// ---------------------------------------------------------------- mouse load

void TestMouseProfiles::loadRateAndZones()
{
    auto m = load("MQ70", kMouseSerial);
    QVERIFY(m);
    // Feature 0 of profile 1 is set to 3; the performance view reads it back as report rate index
    // 3.
    m_xml.SetFunctionFeature(m->path, "1", 0, 3);
    // The scroll zone's active effect has no item.
    m_xml.SetLightUsingIndex(m->path, "1", 1, 9);
    m->page->loadMouseProfile(1);
    QTRY_VERIFY_WITH_TIMEOUT(!writtenReports(m->bench, 0x46).isEmpty(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(writtenReports(m->bench, 0x42).size(), 2, 5000);
    QTest::qWait(100);
    // Every 0x46 report the load sent has to equal these exact bytes.
    QCOMPARE(m->page->m_mousePerformanceView->getReportRateIndex(), 3);
    for (const QByteArray &r : writtenReports(m->bench, 0x46))
        QCOMPARE(r.toHex(' '), reportOf("01 46 00 00 00 01 01").toHex(' '));
    // Only around and logo are sent; the scroll zone has no item at its index, so no 0x42 goes out
    // for it.
    QCOMPARE(zonesOf(writtenReports(m->bench, 0x42)), (QStringList{"0/0", "2/1"}));
    // The DPI editor took the profile again and sent its levels.
    QCOMPARE(writtenReports(m->bench, 0x41).size(), 1);
}

void TestMouseProfiles::loadFollowsSynchronize()
{
    auto m = load("MQ70", kMouseSerial);
    QVERIFY(m);
    // Loading follows the stored synchronize status both ways: the check box and
    // m_lightSynchronize.
    m_xml.SetSynchronizeStatus(m->path, "1", 1);
    m->page->loadMouseProfile(1);
    QVERIFY(m->page->m_form->checkBox_LightSynchronize->isChecked());
    QCOMPARE(m->page->m_lightSynchronize, 1);
    m_xml.SetSynchronizeStatus(m->path, "1", 0);
    m->page->loadMouseProfile(1);
    QVERIFY(!m->page->m_form->checkBox_LightSynchronize->isChecked());
    QCOMPARE(m->page->m_lightSynchronize, 0);
}

void TestMouseProfiles::reloadWritesNothing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("synchronize");
    QTest::newRow("mouse, synchronize off") << "MQ70" << 0;
    QTest::newRow("mouse, synchronize on") << "MQ70" << 1;
    QTest::newRow("keyboard, synchronize off") << "VR43RGB" << 0;
    QTest::newRow("keyboard, synchronize on") << "VR43RGB" << 1;
}

// Loading applies the stored synchronize choice without storing it again:
// the file keeps its bytes and its modification time.
void TestMouseProfiles::reloadWritesNothing()
{
    QFETCH(QString, model);
    QFETCH(int, synchronize);
    const bool mouse = model == "MQ70";
    auto m = load(model.toUtf8().constData(), mouse ? kMouseSerial : kKeyboardSerial);
    QVERIFY(m);
    colorInfoData light;
    // The loaded profile has a light item at zone 0's active index; this check comes before the
    // file snapshot.
    QVERIFY(m_xml.GetLightItem(m->path, "1", 0, m_xml.GetLightUsingIndex(m->path, "1", 0), &light));
    m_xml.SetSynchronizeStatus(m->path, "1", synchronize);
    const QString file = m->page->getProfileFilePath();
    const QByteArray before = readWholeFile(file);
    const QDateTime written = QFileInfo(file).lastModified();
    // The short wait makes any later write show up as a different modification time.
    QTest::qWait(20);

    if (mouse)
        m->page->loadMouseProfile(1);
    else
        m->page->loadKeyboardProfile(1);
    QCOMPARE(m->page->m_lightSynchronize, synchronize);
    QCOMPARE(m->page->m_form->checkBox_LightSynchronize->isChecked(), synchronize == 1);
    QCOMPARE(readWholeFile(file), before);
    QCOMPARE(QFileInfo(file).lastModified(), written);

    // The user's own click still stores the choice.
    m->page->m_form->checkBox_LightSynchronize->click();
    QCOMPARE(m_xml.GetSynchronizeStatus(m->path, "1"), 1 - synchronize);
    QCOMPARE(m->page->m_lightSynchronize, 1 - synchronize);
}

void TestMouseProfiles::switchFeedsDots_data()
{
    QTest::addColumn<int>("scrollLink");
    QTest::addColumn<int>("logoLink");
    QTest::addColumn<QColor>("dot7");
    QTest::addColumn<QColor>("dot5");
    // The around colour carries alpha 250, as every dot does. Dot 0 shows the around zone, dot 7
    // the scroll zone and dot 5 the logo zone; a linked zone shows the around colour.
    const QColor around(10, 20, 250, 250);
    QTest::newRow("own effects") << 0 << 0 << QColor(0, 255, 0, 250) << QColor(255, 0, 0, 250);
    QTest::newRow("scroll linked") << 1 << 0 << around << QColor(255, 0, 0, 250);
    QTest::newRow("both linked") << 1 << 1 << around << around;
}

// A switch to another profile runs its three zone effects on the picture's
// LED dots at once, with its links: no visit to the lighting tab needed.
void TestMouseProfiles::switchFeedsDots()
{
    QFETCH(int, scrollLink);
    QFETCH(int, logoLink);
    QFETCH(QColor, dot7);
    QFETCH(QColor, dot5);
    auto m = load("MQ70", kMouseSerial, 2);
    QVERIFY(m);
    // Zone 0 (around) is blue, zone 1 (scroll) green and zone 2 (logo) red, each as effect 0 made
    // active in profile 2.
    const QList<int> colours[3] = {{10, 20, 250}, {0, 255, 0}, {255, 0, 0}};
    for (int zone = 0; zone < 3; ++zone) {
        m_xml.AddLightItem(m->path, "2", record(zone, 0, 4, 2, colours[zone], {0, 0, 0}, 0, 0, 0));
        m_xml.SetLightUsingIndex(m->path, "2", zone, 0);
    }
    m_xml.SetLinkStatus(m->path, "2", 1, scrollLink);
    m_xml.SetLinkStatus(m->path, "2", 2, logoLink);
    // It builds the list rows, one per profile.
    m->page->loadProfileList(0);
    QList<profileListItem *> rows = m->page->m_profilePanel->items();
    QCOMPARE(rows.size(), 2);
    // The name passed is "x". The profile name shown later still comes from the file, as rowSwitch
    // checks with Profile2.
    QMetaObject::invokeMethod(rows.at(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "x"));

    mouseLightDealMain *engine = m->page->m_mouseLightDealMain;
    QCOMPARE(engine->aroundColorInfo().ledModeB, 250);
    QCOMPARE(engine->scrollColorInfo().ledModeG, 255);
    QCOMPARE(engine->logoColorInfo().ledModeR, 255);
    QCOMPARE(engine->scrollLinkStatus(), scrollLink == 1);
    QCOMPARE(engine->logoLinkStatus(), logoLink == 1);
    const QList<mouseLightButtonCustom *> dots = m->page->m_mouseLightPage->getLedButtonList();
    QVERIFY(dots.size() > 7);
    // The dots may change after the switch returns, so each check waits up to 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(dots.at(0)->getColor(), QColor(10, 20, 250, 250), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(dots.at(7)->getColor(), dot7, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(dots.at(5)->getColor(), dot5, 5000);
}

// The link buttons of the lighting tab reach the engine through the device
// page, and a profile switch carries the new profile's links there.
void TestMouseProfiles::linkFlagsReachEngine()
{
    auto m = load("MQ70", kMouseSerial, 2);
    QVERIFY(m);
    mouseLightDealMain *engine = m->page->m_mouseLightDealMain;
    auto *linkScroll = m->page->m_mouseLightPage->findChild<QPushButton *>("pushButton_LinkScroll");
    auto *linkLogo = m->page->m_mouseLightPage->findChild<QPushButton *>("pushButton_LinkLogo");
    QVERIFY(linkScroll && linkLogo);
    QVERIFY(!engine->scrollLinkStatus());
    QVERIFY(!engine->logoLinkStatus());

    // Each click flips one link. It reaches the engine and is stored in the current profile's file
    // (link 2 is the logo).
    linkLogo->click();
    QVERIFY(engine->logoLinkStatus());
    QVERIFY(!engine->scrollLinkStatus());
    QCOMPARE(m_xml.GetLinkStatus(m->path, "1", 2), 1);
    linkScroll->click();
    QVERIFY(engine->scrollLinkStatus());
    linkLogo->click();
    QVERIFY(!engine->logoLinkStatus());
    QVERIFY(engine->scrollLinkStatus());

    // Profile 2 has no links; switching back brings profile 1's again.
    m->page->onCustomEventChangProfile(2);
    QVERIFY(!engine->scrollLinkStatus());
    QVERIFY(!engine->logoLinkStatus());
    m->page->onCustomEventChangProfile(1);
    QVERIFY(engine->scrollLinkStatus());
    QVERIFY(!engine->logoLinkStatus());
}

// ---------------------------------------------------------------- switch

void TestMouseProfiles::rowSwitch()
{
    auto m = load("MQ70", kMouseSerial, 3);
    QVERIFY(m);
    // Profile 2 is given a scroll link so the switch can be seen carrying it.
    m_xml.SetLinkStatus(m->path, "2", 1, 1);
    m->page->loadProfileList(0);
    QList<profileListItem *> rows = m->page->m_profilePanel->items();
    QCOMPARE(rows.size(), 3);
    // The tool page is set to Performance first, to show that a mouse switch moves to the DPI
    // page.
    m->page->m_form->stackedWidget_Tool->setCurrentWidget(m->page->m_form->page_MousePerformance);
    QMetaObject::invokeMethod(rows.at(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "x"));
    // The page, the file root, the device link, the index text, the name label, the tool page, the
    // light links and the highlight all have to agree on 2.
    QCOMPARE(m->page->getProfileIndex(), 2);
    QCOMPARE(m_xml.GetProfileIndex(m->path), 2);
    QCOMPARE(m->page->getCurrentLink()->currentProfileIndex(), 2);
    QCOMPARE(m->page->m_profileIndexText, QString("2"));
    QCOMPARE(m->page->m_form->label_currentProfileName->text(), QString("Profile2"));
    QCOMPARE(m->page->m_form->stackedWidget_Tool->currentWidget(), m->page->m_form->page_MouseDpiConfig);
    QVERIFY(m->page->m_mouseLight->scrollLinked());
    QCOMPARE(m->page->m_profilePanel->selectedItem(), rows.at(1));

    // The same row again does nothing: no reload, no report.
    QTest::qWait(150);
    m->bench.backend.recorder()->clear();
    QMetaObject::invokeMethod(rows.at(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "x"));
    QTest::qWait(150);
    QCOMPARE(writtenReports(m->bench, 0x41).size() + writtenReports(m->bench, 0x42).size()
                 + writtenReports(m->bench, 0x46).size(),
             0);
}

// A keyboard switched from the list: the Performance page with no key
// chosen, and the key and side effects sent again after the loader's own.
void TestMouseProfiles::keyboardRowSwitch()
{
    auto k = load("VR43RGB", kKeyboardSerial, 2);
    QVERIFY(k);
    // Profile 2 gets default keyboard lights so its switch has effects to send.
    k->page->setDefaultKeyboardLights(2);
    k->page->loadProfileList(0);
    QList<profileListItem *> rows = k->page->m_profilePanel->items();
    QCOMPARE(rows.size(), 2);
    // A chosen key and a non-default tool page are set, so the switch can be seen to clear the key
    // to -1 and show Performance.
    k->page->m_currentKeyDec = 30;
    k->page->m_form->stackedWidget_Tool->setCurrentWidget(k->page->m_form->page_LightOffOrOpen);
    k->bench.backend.recorder()->clear();

    QMetaObject::invokeMethod(rows.at(1), "sigProfileItemMouseClicked", Q_ARG(QString, "2"), Q_ARG(QString, "x"));
    QCOMPARE(k->page->getProfileIndex(), 2);
    QCOMPARE(m_xml.GetProfileIndex(k->path), 2);
    QCOMPARE(k->page->getCurrentLink()->currentProfileIndex(), 2);
    QCOMPARE(k->page->m_form->stackedWidget_Tool->currentWidget(), k->page->m_form->page_Performance);
    QCOMPARE(k->page->m_currentKeyDec, -1);
    QCOMPARE(k->page->m_profilePanel->selectedItem(), rows.at(1));

    // Four reports in the order 7, 8, 7, 8: the loader's key and side pair, then the same pair
    // sent again. Both key reports start with the same 12 bytes.
    QTRY_COMPARE_WITH_TIMEOUT(writtenReports(k->bench, 0x07).size() + writtenReports(k->bench, 0x08).size(), 4, 5000);
    QStringList order;
    for (const HidEmuRecord &r : k->bench.backend.recorder()->records()) {
        const int command = r.bytes.size() == 64 ? static_cast<unsigned char>(r.bytes.at(1)) : 0;
        if (r.direction == 'W' && (command == 0x07 || command == 0x08))
            order << QString::number(command);
    }
    QCOMPARE(order, (QStringList{"7", "8", "7", "8"}));
    const QByteArray key = reportOf("01 07 00 00 00 0e 02 03 03 ff 00 00");
    for (const QByteArray &r : writtenReports(k->bench, 0x07))
        QCOMPARE(r.left(12).toHex(' '), key.left(12).toHex(' '));
}

void TestMouseProfiles::keySwitchKeepsCurrentInStep()
{
    // It answers the page's dialogs for this test.
    ScriptedDialogProvider dialogs;
    auto m = load("MQ70", kMouseSerial, 3);
    QVERIFY(m);
    m->page->loadProfileList(0);
    // The switch by the custom event has to move every copy of "current" together: file root,
    // link, label, index text, name and highlight.
    m->page->onCustomEventChangProfile(2);
    QCOMPARE(m_xml.GetProfileIndex(m->path), 2);
    QCOMPARE(m->page->getCurrentLink()->currentProfileIndex(), 2);
    QCOMPARE(m->page->m_form->label_currentProfileName->text(), QString("Profile2"));
    QCOMPARE(m->page->m_profileIndexText, QString("2"));
    QCOMPARE(m->page->m_profileName, QString("Profile2"));
    QCOMPARE(m->page->m_profilePanel->selectedItem()->getProfileIndex(), QString("2"));

    // Ok renames the profile now current.
    m->page->m_form->textEdit_profileName->setPlainText("Renamed");
    // OK renames only the current profile, 2; profile 1 keeps its name.
    m->page->on_pushButton_OK_clicked();
    profileConfigInfo header;
    m_xml.GetConfigInfo(m->path, "2", &header);
    QCOMPARE(fixedTextRead(header.name), QString("Renamed"));
    profileConfigInfo first;
    m_xml.GetConfigInfo(m->path, "1", &first);
    QCOMPARE(fixedTextRead(first.name), QString("Profile1"));

    // Deleting it makes the first row current.
    profileListItem *row = nullptr;
    for (profileListItem *item : m->page->m_profilePanel->items())
        if (item->getProfileIndex() == "2")
            row = item;
    QVERIFY(row);
    // Deleting the current profile through its row makes profile 1 current everywhere and leaves
    // two config nodes.
    QMetaObject::invokeMethod(row, "sigDeleteProfile", Q_ARG(QString, "2"), Q_ARG(QString, "Renamed"));
    QCOMPARE(m->page->getProfileIndex(), 1);
    QCOMPARE(m_xml.GetProfileIndex(m->path), 1);
    QCOMPARE(m->page->m_profilePanel->selectedItem()->getProfileIndex(), QString("1"));
    QCOMPARE(m_xml.SelectAllNodes(m->path).size(), std::size_t(2));
}

void TestMouseProfiles::keySwitchToMissingProfile_data()
{
    QTest::addColumn<int>("index");
    // The indexes are 0, one far past the last profile, and a negative one. None of them exists,
    // so the current profile stays 1 and the file keeps its bytes.
    QTest::newRow("0") << 0;
    QTest::newRow("99999") << 99999;
    QTest::newRow("negative") << -3;
}

void TestMouseProfiles::keySwitchToMissingProfile()
{
    QFETCH(int, index);
    auto m = load("MQ70", kMouseSerial, 2);
    QVERIFY(m);
    const QByteArray before = readWholeFile(m->page->getProfileFilePath());
    m->page->onCustomEventChangProfile(index);
    QCOMPARE(m->page->getProfileIndex(), 1);
    QCOMPARE(m->page->getCurrentLink()->currentProfileIndex(), 1);
    QCOMPARE(readWholeFile(m->page->getProfileFilePath()), before);
}

// ---------------------------------------------------------------- reset

void TestMouseProfiles::mouseReset()
{
    ScriptedDialogProvider dialogs;
    auto m = load("MQ70", kMouseSerial, 2);
    QVERIFY(m);
    m->page->onCustomEventChangProfile(2);
    // A custom name, an app path, a key item and feature 0 set to 0 are given to profile 2 for the
    // reset to act on.
    m_xml.SetConfigInfo(m->path, "2", "Mine", "/usr/bin/gimp", "");
    m_xml.AddKeyItem(m->path, "2", "16", "Forward_L", "5", "1", "1", "0");
    m_xml.SetFunctionFeature(m->path, "2", 0, 0);
    m->bench.backend.recorder()->clear();

    dialogs.answerYesNo(true);
    // Yes on the restore button sends one 0x14 report. The dialog request is recorded as kind,
    // title, text and buttons joined by "|".
    m->page->m_mousePerformanceView->findChild<QPushButton *>("pushButton_MouseProfileRestore")->click();
    QTRY_COMPARE_WITH_TIMEOUT(writtenReports(m->bench, 0x14).size(), 1, 5000);
    QCOMPARE(writtenReports(m->bench, 0x14).first().toHex(' '), reportOf("01 14 00 00 00 00 01").toHex(' '));
    QCOMPARE(dialogs.requests().first(), QString("question|Tip|Whether to reset the current profile?|Yes|No"));
    profileConfigInfo header;
    m_xml.GetConfigInfo(m->path, "2", &header);
    // The reset keeps the name, clears the app name and key items, and restores DPI using index 3
    // and feature 0 = 2. Profile 2 stays current.
    QCOMPARE(fixedTextRead(header.name), QString("Mine"));
    QCOMPARE(fixedTextRead(header.proFileAppName), QString());
    QVERIFY(!m_xml.KeyItemExists(m->path, "2", "16"));
    QCOMPARE(m_xml.GetDpiUsingIndex(m->path, "2"), 3);
    QCOMPARE(m_xml.GetFunctionFeature(m->path, "2", 0), 2);
    QCOMPARE(m->page->getProfileIndex(), 2);
    QCOMPARE(noticeOf(*m->page), QString("Reset the current profile successful"));
}

void TestMouseProfiles::keyboardResetYes()
{
    ScriptedDialogProvider dialogs;
    auto k = load("VR43RGB", kKeyboardSerial, 2);
    QVERIFY(k);
    k->page->onCustomEventChangProfile(2);
    m_xml.SetConfigInfo(k->path, "2", "Mine", "/usr/bin/gimp", "");
    m_xml.AddKeyItem(k->path, "2", "16", "Forward_L", "5", "1", "1", "0");
    // Zone 0's active light is moved to 7 so the reset can be seen to set it back to 2.
    m_xml.SetLightUsingIndex(k->path, "2", 0, 7);
    k->bench.backend.recorder()->clear();

    dialogs.answerYesNo(true);
    k->page->onResetoreCurrentProfile();
    QTRY_COMPARE_WITH_TIMEOUT(writtenReports(k->bench, 0x14).size(), 1, 5000);
    // After the first 0x14 the test waits, to show no second one follows.
    QTest::qWait(150);
    QCOMPARE(writtenReports(k->bench, 0x14).size(), 1);
    QCOMPARE(writtenReports(k->bench, 0x14).first().toHex(' '), reportOf("01 14 00 00 00 00 01").toHex(' '));
    QCOMPARE(dialogs.requests().first(), QString("question|Tip|Whether to reset the current profile?|Yes|No"));

    profileConfigInfo header;
    m_xml.GetConfigInfo(k->path, "2", &header);
    QCOMPARE(fixedTextRead(header.index), QString("2"));
    QCOMPARE(fixedTextRead(header.name), QString("Mine"));
    QCOMPARE(fixedTextRead(header.proFileAppName), QString());
    QVERIFY(!m_xml.KeyItemExists(k->path, "2", "16"));
    // Default lights: a red effect 2 in every zone, and the five layouts.
    for (int zone = 0; zone < 3; ++zone) {
        colorInfoData light;
        QVERIFY2(m_xml.GetLightItem(k->path, "2", zone, 2, &light), qPrintable(QString::number(zone)));
        QCOMPARE(light.ledModeR, 255);
        QCOMPARE(light.ledBrightness, 3);
    }
    QCOMPARE(m_xml.GetLightUsingIndex(k->path, "2", 0), 2);
    std::list<customLedInfo> layouts;
    m_xml.GetCustomLeds(k->path, "2", &layouts);
    QCOMPARE(int(layouts.size()), 5);
    // The page's keyboard light type follows the reset profile (2). No profile is added or
    // removed, and the tool page returns to Performance.
    QCOMPARE(k->page->m_keyboardLightType, 2);
    QCOMPARE(k->page->getProfileIndex(), 2);
    QCOMPARE(m_xml.GetProfileIndex(k->path), 2);
    QCOMPARE(m_xml.SelectAllNodes(k->path).size(), std::size_t(2));
    QCOMPARE(k->page->m_form->stackedWidget_Tool->currentWidget(), k->page->m_form->page_Performance);
    QCOMPARE(noticeOf(*k->page), QString("Reset the current profile successful"));
}

void TestMouseProfiles::resetNoLeavesFile()
{
    ScriptedDialogProvider dialogs;
    auto m = load("MQ70", kMouseSerial);
    QVERIFY(m);
    const QByteArray before = readWholeFile(m->page->getProfileFilePath());
    // No on both resets leaves each file byte for byte, and the mouse gets no 0x14. The keyboard
    // is a second page and bench in the same test.
    dialogs.answerYesNo(false);
    m->page->onResetoreMouseCurrentProfile();
    QTest::qWait(150);
    QCOMPARE(readWholeFile(m->page->getProfileFilePath()), before);
    QCOMPARE(writtenReports(m->bench, 0x14).size(), 0);

    auto k = load("VR43RGB", kKeyboardSerial);
    QVERIFY(k);
    const QByteArray keyboardBefore = readWholeFile(k->page->getProfileFilePath());
    dialogs.answerYesNo(false);
    k->page->onResetoreCurrentProfile();
    QCOMPARE(readWholeFile(k->page->getProfileFilePath()), keyboardBefore);
}

void TestMouseProfiles::resetWithoutDevice()
{
    ScriptedDialogProvider dialogs;
    auto m = load("MQ70", kMouseSerial);
    QVERIFY(m);
    m_xml.AddKeyItem(m->path, "1", "16", "Forward_L", "5", "1", "1", "0");
    // The key item is added before the unplug, so the reset has something to clear.
    m->device->unplug();
    // No device notifier here: the page learns of the removal only by its
    // transport closing, and keeps the device it shows, closed, for the
    // reset to find gone.
    QTRY_VERIFY_WITH_TIMEOUT(!m->page->getCurrentHid() || !m->page->getCurrentHid()->isOpen(), 5000);
    // The page has to keep the closed device; without it the reset would have no device to report
    // on.
    QVERIFY2(m->page->getCurrentHid(), "the page dropped the device on removal");
    dialogs.answerYesNo(true);
    m->page->onResetoreMouseCurrentProfile();
    // The file is still reset, but the notice says the device did not get it.
    QVERIFY(!m_xml.KeyItemExists(m->path, "1", "16"));
    QCOMPARE(noticeOf(*m->page), QString("The device did not receive the reset, please try again"));
}

void TestMouseProfiles::profileNamedLikeIndex()
{
    ScriptedDialogProvider dialogs;
    auto m = load("MQ70", kMouseSerial);
    QVERIFY(m);
    // A profile named "2" stands before profile 2.
    m_xml.AddConfigNode(m->path, "3", "2", "", "", 1);
    m_xml.AddConfigNode(m->path, "2", "Two", "", "", 1);
    m->page->setDefaultMouseSettings(2);
    m->page->setDefaultMouseSettings(3);
    m_xml.AddKeyItem(m->path, "3", "16", "Forward_L", "5", "1", "1", "0");
    m->page->onCustomEventChangProfile(2);
    dialogs.answerYesNo(true);
    m->page->onResetoreMouseCurrentProfile();
    QVERIFY(m_xml.KeyItemExists(m->path, "3", "16"));
    profileConfigInfo header;
    m_xml.GetConfigInfo(m->path, "2", &header);
    QCOMPARE(fixedTextRead(header.name), QString("Two"));

    m->page->loadProfileList(0);
    m->page->onDeleteProfile("2", "Two");
    QCOMPARE(m_xml.SelectAllNodes(m->path).size(), std::size_t(2));
    profileConfigInfo named;
    m_xml.GetConfigInfo(m->path, "3", &named);
    QCOMPARE(fixedTextRead(named.name), QString("2"));
}

// ---------------------------------------------------------------- transfer

void TestMouseProfiles::exportFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "Profile2" << "Profile2.xml";
    // Slashes, back slashes and control characters become '_'. Dots, long names and non-ASCII
    // letters are kept as they are.
    QTest::newRow("climbing") << "../../x" << ".._.._x.xml";
    QTest::newRow("back slash") << "a\\b" << "a_b.xml";
    QTest::newRow("control") << QString("a\nb\tc") << "a_b_c.xml";
    const QString longName(300, QLatin1Char('n'));
    QTest::newRow("long kept") << longName << longName + ".xml";
    QTest::newRow("unicode") << QString::fromUtf8("Pr\xc3\xb6" "fil") << QString::fromUtf8("Pr\xc3\xb6" "fil.xml");
}

void TestMouseProfiles::exportFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(DProfileTransfer::exportFileName(name), file);
}

void TestMouseProfiles::exportAndImport()
{
    ScriptedDialogProvider dialogs;
    auto m = load("MQ70", kMouseSerial, 2);
    QVERIFY(m);
    QTemporaryDir out;
    // The folder is answered for the export dialog.
    dialogs.answerPath(out.path());
    m->page->onExportProfileChildList("2", "Profile2");
    const QString file = out.path() + "/Profile2.xml";
    QByteArray text = readWholeFile(file);
    // The export holds one config, keeping its index 2 under a root of profileIndex 1.
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                            "    <config index=\"2\" name=\"Profile2\""));
    QCOMPARE(text.count("<config "), 1);
    QCOMPARE(noticeOf(*m->page), QString("Export profile successful"));
    dialogs.answerPath(out.path());
    // Exporting again to the same name leaves two index-2 configs in the file, not one.
    m->page->onExportProfileChildList("2", "Profile2");
    QCOMPARE(readWholeFile(file).count("<config index=\"2\""), 2);

    // A name that climbs folders stays inside the chosen one.
    dialogs.answerPath(out.path());
    m->page->onExportProfileChildList("1", "../../x");
    QVERIFY(QFileInfo(out.path() + "/.._.._x.xml").isFile());
    // The name starting with '.' is a hidden file, so the count needs QDir::Hidden to see both
    // exports.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // An empty answer means no folder was chosen, and only a notice follows.
    dialogs.answerPath(QString());
    m->page->onExportProfileChildList("1", "Profile1");
    QCOMPARE(noticeOf(*m->page), QString("Please select save directory first"));

    // Into profiles 1 and 3: the import becomes 4, the current one stays.
    m->page->loadProfileList(0);
    // With profiles 1 and 3 left, the import takes 4, one above the highest, not the free 2.
    // Current stays 1.
    m->page->onDeleteProfile("2", "Profile2");
    m_xml.AddConfigNode(m->path, "3", "Profile3", "", "", 1);
    dialogs.answerPath(file);
    m->page->on_pushButton_Import_clicked();
    QCOMPARE(noticeOf(*m->page), QString("Import profile successful"));
    profileConfigInfo header;
    m_xml.GetConfigInfo(m->path, "4", &header);
    QCOMPARE(fixedTextRead(header.name), QString("Profile2"));
    QCOMPARE(m->page->getProfileIndex(), 1);
    QCOMPARE(m_xml.GetProfileIndex(m->path), 1);
}

void TestMouseProfiles::importBadFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the text holds a NUL byte that would otherwise end it.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe<config index=\"2\">", 22);
    QTest::newRow("macro file") << QByteArray("<?xml version=\"1.0\" ?>\n<Parameters>\n<macro index=\"1\" name=\"m\">"
                                              "<item mark=\"1\" /></macro>\n</Parameters>\n");
    QTest::newRow("index abc") << QByteArray("<Parameters><config index=\"abc\" name=\"x\" /></Parameters>");
    QTest::newRow("index negative") << QByteArray("<Parameters><config index=\"-3\" name=\"x\" /></Parameters>");
    // The store finds root children by index text: the macro would be taken.
    QTest::newRow("macro before config of the same index")
        << QByteArray("<Parameters><macro index=\"2\" name=\"m\"><item mark=\"1\" /></macro>"
                      "<config index=\"2\" name=\"x\" /></Parameters>");
    // A control character XML forbids: one parser takes it as a blank,
    // another as part of the name; the key is chosen as the copy reads it.
    QTest::newRow("macro of the same index with a vertical tab")
        << QByteArray("<Parameters><macro index\v=\"2\" name=\"m\"><item mark=\"1\" /></macro>"
                      "<config index=\"2\" name=\"x\" /></Parameters>");
    // Deeper than the parser's stack: refused before it, no crash.
    QTest::newRow("nested too deep") << QByteArray("<Parameters><config index=\"2\" name=\"x\">")
                                            + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000)
                                            + "</config></Parameters>";
    // The padding alone is maxImportSize bytes, so the whole file is over the limit.
    QTest::newRow("too large") << QByteArray("<Parameters><config index=\"2\" name=\"x\" />")
                                      + QByteArray(int(DProfileTransfer::maxImportSize), ' ') + "</Parameters>";
}

void TestMouseProfiles::importBadFiles()
{
    QFETCH(QByteArray, content);
    ScriptedDialogProvider dialogs;
    auto m = load("MQ70", kMouseSerial);
    QVERIFY(m);
    // Every row writes to the same file, and each is expected to bring the same notice and leave
    // the profile file unchanged.
    const QString file = m_dir.path() + "/bad.xml";
    QVERIFY(writeWholeFile(file, content));
    const QByteArray before = readWholeFile(m->page->getProfileFilePath());
    dialogs.answerPath(file);
    m->page->on_pushButton_Import_clicked();
    QCOMPARE(noticeOf(*m->page), QString("The file holds no profile"));
    QCOMPARE(readWholeFile(m->page->getProfileFilePath()), before);
}

void TestMouseProfiles::deleteRules()
{
    auto m = load("MQ70", kMouseSerial, 3);
    QVERIFY(m);
    m->page->loadProfileList(0);
    // Not the current one: current, highlight and root stay.
    m->page->onDeleteProfile("3", "Profile3");
    QCOMPARE(m->page->getProfileIndex(), 1);
    QCOMPARE(m_xml.GetProfileIndex(m->path), 1);
    QCOMPARE(m->page->m_profilePanel->items().size(), 2);
    QCOMPARE(noticeOf(*m->page), QString("Delete profile successful"));
    // Once profiles 2 and 3 are deleted, deleting the last one is refused with a notice and the
    // file keeps its bytes.
    m->page->onDeleteProfile("2", "Profile2");
    const QByteArray before = readWholeFile(m->page->getProfileFilePath());
    m->page->onDeleteProfile("1", "Profile1");
    QCOMPARE(noticeOf(*m->page), QString("Need keep at least one profile"));
    QCOMPARE(readWholeFile(m->page->getProfileFilePath()), before);
}

// QTEST_MAIN creates the application object and runs the slots of TestMouseProfiles.
QTEST_MAIN(TestMouseProfiles)
#include "tst_mouseprofiles.moc"
