/*
 * Tests MainHidInterFace's device enumeration against emulated devices. The tests cover which
 * devices and interfaces it keeps, how it turns the information and build-date replies into
 * records and version maps, asking again after a stale reply, leaving out silent, unopenable or
 * endlessly stale devices, the list of refused paths, runs after an arrival or removal, and the
 * first enumeration at start-up. initTestCase calls useTestFolders and installDeviceLists once for
 * the whole run; init gives each test a fresh EmulatedDevices, so devices and recorded writes
 * never carry over. Each test adds devices through m_emu, runs getHidList with ListAll,
 * ListArrived or ListLeft, then checks the enumerator's lists and counts requests per device with
 * m_emu->written.
 */
#include "DeviceTestSupport.h"

#include "config/DDataManager.h"
#include "config/LogCollectClass.h"
#include "config/fixedText.h"
#include "device/MainHidInterFace.h"
#include "device/hidFirstEnumeration.h"

#include <QtTest>
#include <memory>

namespace {

// Reads today's file under the app data directory's LogCollect folder, or returns an empty string
// if it cannot be opened. Tests count a line before and after a run and compare the counts,
// because the file may already hold lines from earlier tests.
QString logFileText()
{
    QFile f(DDataManager::getInstance()->getAppDataDir() + QStringLiteral("/LogCollect/")
            + LogCollectClass::fileNameFor(QDate::currentDate()));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

// Reduces the list to the model names in hidName, keeping the list's order.
QStringList names(const QList<hidStructInfo> &list)
{
    QStringList out;
    for (const hidStructInfo &info : list)
        out.append(fixedTextRead(info.hidName));
    return out;
}

} // namespace

class tst_enumeration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keepsInterfaceTwoOfListedModels();
    void informationReplies_data();
    void informationReplies();
    void staleFirstReplyIsAskedAgain();
    void endlesslyStaleDeviceIsDropped();
    void silentDeviceIsDropped();
    void unopenableDevice();
    void refusalFollowsTheDevice();
    void hostileRepliesStayInTheirFields();
    void arrivalAndRemoval();
    void twoArrivalsInOneRun();
    void informationWithoutBuildDate();
    void firstEnumerationAtStartUp();

private:
    // Rebuilt before each test by init().
    std::unique_ptr<EmulatedDevices> m_emu;
};

void tst_enumeration::initTestCase()
{
    useTestFolders();
    installDeviceLists();
}

void tst_enumeration::init()
{
    // The old instance is destroyed before the new one is built, so two never exist at once.
    m_emu.reset();
    m_emu = std::make_unique<EmulatedDevices>();
}

void tst_enumeration::keepsInterfaceTwoOfListedModels()
{
    m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    m_emu->add(HidEmuFirmware::Mouse, QStringLiteral("MQ70"));
    // Ids of no supported row, and supported ids with a model outside the model list.
    m_emu->backend().addDevice(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"), 0x1234, 0x5678);
    m_emu->backend().addDevice(HidEmuFirmware::Keyboard, QStringLiteral("ZZ99RGB"), 0x0416, 0xB23E);

    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList(DDataManager::getInstance()->getModelNameList());
    QSignalSpy done(&enumerator, &MainHidInterFace::sigGetHidListSuccessful);
    // A ListAll run completes inside getHidList: the success signal has been emitted once and the
    // enumerator is no longer busy when it returns.
    enumerator.getHidList(MainHidInterFace::ListAll);
    QCOMPARE(done.count(), 1);
    QVERIFY(!enumerator.isGettingHidList());

    const QList<hidStructInfo> list = enumerator.getHidStructList();
    // Only the two listed models remain, in device order.
    QCOMPARE(list.size(), 2);
    const hidStructInfo &kb = list.at(0);
    QCOMPARE(fixedTextRead(kb.hidPath), QStringLiteral("hidemu:0:2#vid_0416&pid_B23C&mi_02"));
    QCOMPARE(kb.vendorId, 0x0416);
    QCOMPARE(kb.productId, 0xB23C);
    QCOMPARE(fixedTextRead(kb.manufacturer), QStringLiteral("HIDEMU"));
    QCOMPARE(fixedTextRead(kb.product), QStringLiteral("VR43 RGB"));
    QCOMPARE(fixedTextRead(kb.hidName), QStringLiteral("VR43RGB"));
    QCOMPARE(fixedTextRead(kb.chipName), QStringLiteral("NUC12101KB0416"));
    // The keyboard is type 0 and the mouse type 1.
    QCOMPARE(kb.type, 0);
    const hidStructInfo &mouse = list.at(1);
    QCOMPARE(fixedTextRead(mouse.hidPath), QStringLiteral("hidemu:1:2#vid_0416&pid_B250&mi_02"));
    QCOMPARE(fixedTextRead(mouse.hidName), QStringLiteral("MQ70"));
    QCOMPARE(fixedTextRead(mouse.chipName), QStringLiteral("SN01MS0416"));
    QCOMPARE(mouse.type, 1);

    // Only interface 2 is asked; the foreign device is never asked; the
    // device with the unlisted model is asked and then left out.
    for (const HidEmuRecord &r : m_emu->backend().recorder()->records())
        QCOMPARE(r.interfaceNumber, 2);
    QCOMPARE(m_emu->written(0, 0x0D).size(), 1);
    QCOMPARE(m_emu->written(1, 0x0D).size(), 1);
    // The device with foreign ids gets no request at all, while the one with the unlisted model is
    // asked once.
    QCOMPARE(m_emu->written(2).size(), 0);
    QCOMPARE(m_emu->written(3, 0x0D).size(), 1);
    QCOMPARE(m_emu->written(0, 0x0D).first(), reportHex("010d"));
    // The information list holds three records, including the unlisted model that the struct list
    // leaves out.
    QCOMPARE(enumerator.getHidInfoList().size(), 3);
}

void tst_enumeration::informationReplies_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("versionKey");
    QTest::addColumn<QString>("versionValue");
    QTest::addColumn<QString>("chipName");

    // The six comma items fill seven fields, with an empty sixth field before the version. Worked
    // case: NUC121, 01, KB and 0416 join into "NUC12101KB0416". The key is "1-" plus that chip
    // name, a comma and the model. The value is the version, "---", then the date as
    // year/month/day with no leading zeros on month and day, so "Apr 27 2021,10:20:30" becomes
    // "2021/4/27 10:20:30".
    QTest::newRow("plain") << QByteArray("NUC121,01,KB,0416,VR43RGB,V1.00") << QByteArray("Apr 27 2021,10:20:30")
                           << QStringList{"NUC121", "01", "KB", "0416", "VR43RGB", "", "V1.00"}
                           << "1-NUC12101KB0416,VR43RGB" << "V1.00---2021/4/27 10:20:30" << "NUC12101KB0416";
    // A blank-padded day, as in "Apr  7", still gives day 7.
    QTest::newRow("blank-padded day") << QByteArray("M252,7,K,0416,VR43RGB,V2.31")
                                      << QByteArray("Apr  7 2021,09:05:00")
                                      << QStringList{"M252", "7", "K", "0416", "VR43RGB", "", "V2.31"}
                                      << "1-M2527K0416,VR43RGB" << "V2.31---2021/4/7 09:05:00" << "M2527K0416";
    QTest::newRow("December") << QByteArray("NUC121,01,KB,0416,VR43RGB,V1.02") << QByteArray("Dec 31 2022,23:59:59")
                              << QStringList{"NUC121", "01", "KB", "0416", "VR43RGB", "", "V1.02"}
                              << "1-NUC12101KB0416,VR43RGB" << "V1.02---2022/12/31 23:59:59" << "NUC12101KB0416";
    // An unknown month name gives month 1.
    QTest::newRow("unknown month") << QByteArray("NUC121,01,KB,0416,VR43RGB,V1.00")
                                   << QByteArray("Xyz 15 2020,01:02:03")
                                   << QStringList{"NUC121", "01", "KB", "0416", "VR43RGB", "", "V1.00"}
                                   << "1-NUC12101KB0416,VR43RGB" << "V1.00---2020/1/15 01:02:03" << "NUC12101KB0416";
}

void tst_enumeration::informationReplies()
{
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, date);
    QFETCH(QStringList, fields);
    QFETCH(QString, versionKey);
    QFETCH(QString, versionValue);
    QFETCH(QString, chipName);
    HidEmuDevice *kb = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    // These replace the two reply texts the emulated keyboard sends for its information request.
    kb->setInfoText(info);
    kb->setBuildDate(date);

    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList({QStringLiteral("VR43RGB")});
    enumerator.getHidList(MainHidInterFace::ListAll);

    const QMap<QString, QString> versions = enumerator.getVersionMap();
    QCOMPARE(versions.keys(), QStringList{versionKey});
    QCOMPARE(versions.value(versionKey), versionValue);
    // The firmware information map holds the same entries as the version map.
    QCOMPARE(enumerator.getFirmwareInfoMap(), versions);

    QCOMPARE(enumerator.getHidInfoList().size(), 1);
    const hidDeviceInfo record = enumerator.getHidInfoList().first();
    const QStringList got{fixedTextRead(record.chip), fixedTextRead(record.number), fixedTextRead(record.kind),
                          fixedTextRead(record.vendorCode), fixedTextRead(record.model), fixedTextRead(record.extra),
                          fixedTextRead(record.version)};
    QCOMPARE(got, fields);
    QCOMPARE(fixedTextRead(record.hidPath), HidEmuBackend::pathOf(kb));
    QCOMPARE(fixedTextRead(record.newVersion), QString());
    QCOMPARE(fixedTextRead(enumerator.getHidStructList().value(0).chipName), chipName);
}

void tst_enumeration::staleFirstReplyIsAskedAgain()
{
    HidEmuDevice *kb = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    // The first information reply is stale, so the enumerator asks a second time, and it logs the
    // retry line once.
    kb->setStaleInfoReplies(1);
    const int logLines = logFileText().count(QStringLiteral("__Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]"));

    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList({QStringLiteral("VR43RGB")});
    enumerator.getHidList(MainHidInterFace::ListAll);

    QCOMPARE(names(enumerator.getHidStructList()), QStringList{QStringLiteral("VR43RGB")});
    QCOMPARE(m_emu->written(0, 0x0D).size(), 2);
    QCOMPARE(enumerator.getVersionMap().value(QStringLiteral("1-NUC12101KB0416,VR43RGB")),
             QStringLiteral("V1.00---2021/4/27 10:20:30"));
    QCOMPARE(logFileText().count(QStringLiteral("__Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]")),
             logLines + 1);
}

void tst_enumeration::endlesslyStaleDeviceIsDropped()
{
    HidEmuDevice *kb = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    // With far more stale replies than the retry bound, getHidDeviceInfo gives up after 1 +
    // infoRetryBound requests and returns the text "Keyboard Name".
    kb->setStaleInfoReplies(1000);
    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList({QStringLiteral("VR43RGB")});
    QCOMPARE(enumerator.getHidDeviceInfo(HidEmuBackend::pathOf(kb)), QStringLiteral("Keyboard Name"));
    QCOMPARE(m_emu->written(0, 0x0D).size(), 1 + MainHidInterFace::infoRetryBound);
    enumerator.getHidList(MainHidInterFace::ListAll);
    QVERIFY(enumerator.getHidStructList().isEmpty());
    // The device is left out, and no handle to it stays open.
    QCOMPARE(kb->openHandles(), 0);
}

void tst_enumeration::silentDeviceIsDropped()
{
    HidEmuDevice *kb = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    m_emu->add(HidEmuFirmware::Mouse, QStringLiteral("MQ70"));
    // Given -1, the keyboard answers nothing in this test, while the mouse answers normally.
    kb->dropReplies(-1);
    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList({QStringLiteral("VR43RGB"), QStringLiteral("MQ70")});
    QElapsedTimer took;
    took.start();
    enumerator.getHidList(MainHidInterFace::ListAll);
    QCOMPARE(names(enumerator.getHidStructList()), QStringList{QStringLiteral("MQ70")});
    // The silent device costs its quarter second; the answering one does not wait for it.
    QVERIFY2(took.elapsed() >= 240 && took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));
    // The silent keyboard's handle is closed after the enumerator gives up.
    QCOMPARE(kb->openHandles(), 0);
}

void tst_enumeration::unopenableDevice()
{
    HidEmuDevice *kb = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    // The keyboard refuses every open: getHidDeviceInfo returns "Open error" and logs one line,
    // and a full run leaves it out but records its path as refused.
    kb->setRefuseOpen(true);
    const int logLines = logFileText().count(QStringLiteral("__Get hid device info start: [Open_path - Unable to open Hid]"));
    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList({QStringLiteral("VR43RGB")});
    QCOMPARE(enumerator.getHidDeviceInfo(HidEmuBackend::pathOf(kb)), QStringLiteral("Open error"));
    QCOMPARE(logFileText().count(QStringLiteral("__Get hid device info start: [Open_path - Unable to open Hid]")),
             logLines + 1);
    enumerator.getHidList(MainHidInterFace::ListAll);
    QVERIFY(enumerator.getHidStructList().isEmpty());
    // The refusal is said, with the path and the system's reason.
    QCOMPARE(enumerator.getAccessDeniedList(), QStringList{HidEmuBackend::pathOf(kb)});
}

// The refused devices follow the enumeration: a device that leaves is no
// longer refused, one that comes back allowed is listed, and a refusal on
// arrival is told like one at start-up. The debug stream names each path
// with the reason.
void tst_enumeration::refusalFollowsTheDevice()
{
    HidEmuDevice *kb = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    m_emu->add(HidEmuFirmware::Mouse, QStringLiteral("MQ70"));
    kb->setRefuseOpen(true);
    const QString path = HidEmuBackend::pathOf(kb);
    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList(DDataManager::getInstance()->getModelNameList());
    // ignoreMessage expects this debug message and suppresses it; QtTest fails the test if the
    // message is not emitted.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Cannot open %1: Permission denied").arg(path)));
    enumerator.getHidList(MainHidInterFace::ListAll);
    QCOMPARE(names(enumerator.getHidStructList()), QStringList{QStringLiteral("MQ70")});
    QCOMPARE(enumerator.getAccessDeniedList(), QStringList{path});

    kb->unplug();
    // A ListLeft run drops the refused path of a device that has gone.
    enumerator.getHidList(MainHidInterFace::ListLeft);
    QVERIFY(enumerator.getAccessDeniedList().isEmpty());

    kb->plug();
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Cannot open %1: Permission denied").arg(path)));
    // Refused again on arrival, the path is listed and the debug message is given just as on a
    // full run.
    enumerator.getHidList(MainHidInterFace::ListArrived);
    QCOMPARE(enumerator.getAccessDeniedList(), QStringList{path});

    // The rules in place: plugged in again, it is listed and no longer refused.
    kb->setRefuseOpen(false);
    // Opens are allowed again before the unplug and replug, so after the ListArrived run the
    // keyboard is listed and nothing is refused.
    kb->unplug();
    enumerator.getHidList(MainHidInterFace::ListLeft);
    kb->plug();
    enumerator.getHidList(MainHidInterFace::ListArrived);
    QCOMPARE(names(enumerator.getHidStructList()), (QStringList{QStringLiteral("VR43RGB"), QStringLiteral("MQ70")}));
    QVERIFY(enumerator.getAccessDeniedList().isEmpty());

    // A full enumeration starts afresh.
    kb->setRefuseOpen(true);
    // A ListAll run rebuilds the refused list from what the devices do now, adding the path and
    // then clearing it.
    enumerator.getHidList(MainHidInterFace::ListAll);
    QCOMPARE(enumerator.getAccessDeniedList(), QStringList{path});
    kb->setRefuseOpen(false);
    enumerator.getHidList(MainHidInterFace::ListAll);
    QVERIFY(enumerator.getAccessDeniedList().isEmpty());
}

void tst_enumeration::hostileRepliesStayInTheirFields()
{
    HidEmuDevice *kb = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    kb->setHostile(true);
    // Texts that run to the end of the report with no terminator.
    kb->setInfoText(QByteArray("NUC121,01,KB,0416,VR43RGB,") + QByteArray(40, 'V'));
    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList({QStringLiteral("VR43RGB")});
    enumerator.getHidList(MainHidInterFace::ListAll);
    QCOMPARE(names(enumerator.getHidStructList()), QStringList{QStringLiteral("VR43RGB")});
    const hidDeviceInfo record = enumerator.getHidInfoList().value(0);
    // The version field keeps only 32 characters.
    QCOMPARE(fixedTextRead(record.version), QString(32, QLatin1Char('V')));
    const QString value = enumerator.getVersionMap().value(QStringLiteral("1-NUC12101KB0416,VR43RGB"));
    QVERIFY2(value.startsWith(QString(32, QLatin1Char('V')) + QStringLiteral("---")), qPrintable(value));
    // The version map value also stays within 127 UTF-8 bytes.
    QVERIFY(value.toUtf8().size() <= 127);
}

void tst_enumeration::arrivalAndRemoval()
{
    HidEmuDevice *kb = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    HidEmuDevice *mouse = m_emu->add(HidEmuFirmware::Mouse, QStringLiteral("MQ70"));
    // The mouse is unplugged before the first run, so only the keyboard is found.
    mouse->unplug();
    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList(DDataManager::getInstance()->getModelNameList());
    QSignalSpy done(&enumerator, &MainHidInterFace::sigGetHidListSuccessful);
    enumerator.getHidList(MainHidInterFace::ListAll);
    QCOMPARE(names(enumerator.getHidStructList()), QStringList{QStringLiteral("VR43RGB")});

    mouse->plug();
    enumerator.getHidList(MainHidInterFace::ListArrived);
    QCOMPARE(names(enumerator.getHidStructList()), (QStringList{QStringLiteral("VR43RGB"), QStringLiteral("MQ70")}));
    // The arrival asks only the new device.
    QCOMPARE(m_emu->written(0, 0x0D).size(), 1);
    QCOMPARE(m_emu->written(1, 0x0D).size(), 1);
    QCOMPARE(enumerator.getVersionMap().keys(),
             (QStringList{QStringLiteral("1-NUC12101KB0416,VR43RGB"), QStringLiteral("2-SN01MS0416,MQ70")}));

    kb->unplug();
    // A ListLeft run removes the keyboard together with its version entry and its information
    // record.
    enumerator.getHidList(MainHidInterFace::ListLeft);
    QCOMPARE(names(enumerator.getHidStructList()), QStringList{QStringLiteral("MQ70")});
    QCOMPARE(enumerator.getVersionMap().keys(), QStringList{QStringLiteral("2-SN01MS0416,MQ70")});
    QCOMPARE(enumerator.getHidInfoList().size(), 1);

    // Nothing left: the lists are rebuilt as they were.
    enumerator.getHidList(MainHidInterFace::ListLeft);
    QCOMPARE(names(enumerator.getHidStructList()), QStringList{QStringLiteral("MQ70")});
    // One success signal for each of the four getHidList calls.
    QCOMPARE(done.count(), 4);
}

void tst_enumeration::twoArrivalsInOneRun()
{
    m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    HidEmuDevice *second = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("PX52JDRGB"));
    HidEmuDevice *third = m_emu->add(HidEmuFirmware::Mouse, QStringLiteral("MQ70"));
    second->unplug();
    third->unplug();
    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList(DDataManager::getInstance()->getModelNameList());
    enumerator.getHidList(MainHidInterFace::ListAll);
    second->plug();
    third->plug();
    enumerator.getHidList(MainHidInterFace::ListArrived);
    // Both enter the list, each asked once for its model; the one already
    // known is not asked again.
    QCOMPARE(names(enumerator.getHidStructList()),
             (QStringList{QStringLiteral("VR43RGB"), QStringLiteral("PX52JDRGB"), QStringLiteral("MQ70")}));
    QCOMPARE(m_emu->written(0, 0x0D).size(), 1);
    QCOMPARE(m_emu->written(1, 0x0D).size(), 1);
    QCOMPARE(m_emu->written(2, 0x0D).size(), 1);
    QCOMPARE(enumerator.getHidInfoList().size(), 3);
    QCOMPARE(enumerator.getVersionMap().keys(),
             (QStringList{QStringLiteral("1-NUC12101KB0416,VR43RGB"), QStringLiteral("2-NUC12101KB0416,PX52JDRGB"),
                          QStringLiteral("3-SN01MS0416,MQ70")}));

    // Two leave in one run, whatever the notice said: both go, with their records.
    second->unplug();
    third->unplug();
    // A ListArrived run still removes both devices that left.
    enumerator.getHidList(MainHidInterFace::ListArrived);
    QCOMPARE(names(enumerator.getHidStructList()), QStringList{QStringLiteral("VR43RGB")});
    QCOMPARE(enumerator.getVersionMap().keys(), QStringList{QStringLiteral("1-NUC12101KB0416,VR43RGB")});
    QCOMPARE(enumerator.getHidInfoList().size(), 1);

    // One comes and one goes in the same instant: a run after a removal
    // notice asks the newcomer too.
    third->plug();
    // The mouse returns while device 0 leaves. The ListLeft run asks the mouse a second time, once
    // on its first arrival and once now, and lists only it.
    m_emu->backend().device(0)->unplug();
    enumerator.getHidList(MainHidInterFace::ListLeft);
    QCOMPARE(names(enumerator.getHidStructList()), QStringList{QStringLiteral("MQ70")});
    QCOMPARE(m_emu->written(2, 0x0D).size(), 2);
    QCOMPARE(enumerator.getHidInfoList().size(), 1);
}

void tst_enumeration::informationWithoutBuildDate()
{
    HidEmuDevice *kb = m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    // Without the build-date reply, the device is still listed, but its chip name is empty and no
    // version entry is made, though the information record keeps the model.
    kb->setSendBuildDate(false);
    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    enumerator.setSupportModelList({QStringLiteral("VR43RGB")});
    enumerator.getHidList(MainHidInterFace::ListAll);
    const QList<hidStructInfo> list = enumerator.getHidStructList();
    QCOMPARE(names(list), QStringList{QStringLiteral("VR43RGB")});
    QCOMPARE(fixedTextRead(list.first().chipName), QString());
    QVERIFY(enumerator.getVersionMap().isEmpty());
    QCOMPARE(fixedTextRead(enumerator.getHidInfoList().value(0).model), QStringLiteral("VR43RGB"));
}

void tst_enumeration::firstEnumerationAtStartUp()
{
    m_emu->add(HidEmuFirmware::Keyboard, QStringLiteral("PX52JDRGB"));
    m_emu->add(HidEmuFirmware::Mouse, QStringLiteral("MQ70"));
    // No support model list is set here, and both devices are still found through
    // runFirstHidEnumeration.
    MainHidInterFace enumerator(0, QStringLiteral("mainThread"));
    QSignalSpy done(&enumerator, &MainHidInterFace::sigGetHidListSuccessful);
    // The caller's events keep flowing while the devices are asked.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // The 5 ms timer counts events handled while the enumeration runs.
    ticker.start(5);
    // The 150 ms delay would allow about 30 ticks; requiring only 10 still shows the event loop
    // kept turning.
    m_emu->backend().device(0)->setReplyDelayMs(150);
    const QList<hidStructInfo> list = runFirstHidEnumeration(&enumerator);
    QCOMPARE(names(list), (QStringList{QStringLiteral("PX52JDRGB"), QStringLiteral("MQ70")}));
    QCOMPARE(names(enumerator.getHidStructList()), names(list));
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    // Polled, since the success signal may be delivered after runFirstHidEnumeration returns.
    QTRY_COMPARE(done.count(), 1);
}

// QTEST_MAIN creates the application and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_enumeration)
#include "tst_enumeration.moc"
