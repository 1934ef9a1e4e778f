/*
 * Drives the firmware update from start to finish against emulated HID devices. A Bench pairs an
 * HidEmuBackend, installed as the HidBackend instance, with a main window whose DFirmwareUpgrade
 * runs the version check, opens the upgrade dialog and hands the image to the transfer thread.
 * Each test builds its devices from a text entry and drives the dialog with clicks and keys. It
 * then judges the result from the backend's recorder of writes, the emulated device's state, and
 * the dialog's labels and notice. initTestCase sets a temporary home, a non-modal dialog runner
 * and short transfer timings once for the whole run, and cleanup clears the backend instance and
 * the image folder after each test function, since every Bench and temporary folder dies with its
 * test.
 */
#include "HexWriter.h"
#include "debugLines.h"
#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/HidBackend.h"
#include "device/MainHidInterFace.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuDeviceNotifier.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "ui/firmware/DFirmwareUpgrade.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/firmware/firmwareImage.h"
#include "ui/firmware/firmwareTransferThread.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "widgets/CbNotice.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The firmware update from the version check through the upgrade dialog to
// the block transfer, against emulated keyboards and their bootloader.
class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void check_data();
    void check();
    void checkListsOlderDevicesInOrder();
    void emulatorOptions_data();
    void emulatorOptions();
    void upgradeSucceeds();
    void bootloaderStatus_data();
    void bootloaderStatus();
    void damagedImageNeverSwitches();
    void bootloaderWithoutUpgradeGetsNothing();

private:
    // The backend is declared before the window, so the window, destroyed first in reverse member
    // order, never outlives the backend it was started over.
    struct Bench
    {
        HidEmuBackend backend;
        std::unique_ptr<DMainWidget> window;
        DFirmwareUpgrade *firmware() const { return window->firmwareUpgrade(); }
    };
    // A main window over the given emulated devices, its first enumeration done.
    void start(Bench &bench, const QString &devices);
    static QList<QByteArray> writes(const HidEmuBackend &backend, int device, int interfaceNumber, const QByteArray &prefix);
    static QPushButton *upgradeButton(UpdateFirmwareInfoItem *row)
    {
        return row->findChild<QPushButton *>("pushButton_Update");
    }
    // A temporary home that lives as long as the test object, so the XDG folders set in
    // initTestCase stay valid for every test function.
    QTemporaryDir m_home;
};

void TestFirmwareUpgrade::initTestCase()
{
    // Settings and data go to an empty temporary home, so the data manager sees a first run and
    // nothing saved on the machine takes part.
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    // The dialog is shown without a nested loop, so the test goes on driving it.
    DFirmwareUpgrade::setDialogRunner([](QDialog *d) { d->show(); });
    // These two timings bound how long a retried or abandoned transfer takes; the 20000 ms wait in
    // bootloaderStatus and the 4000 ms wait in bootloaderWithoutUpgradeGetsNothing have to cover
    // them.
    firmwareTransferThread::setStatusTimeoutMs(300);
    DFirmwareUpgrade::setBootloaderWaitMs(4000);
    // A first run: the automatic check is on.
    QVERIFY(DDataManager::getInstance()->isVersionChanged());
}

void TestFirmwareUpgrade::cleanup()
{
    // Each Bench owns its backend and is destroyed at the end of its test function, so the global
    // instance is cleared here; the image folder goes back to the shipped images for the next
    // test.
    HidBackend::setInstance(nullptr);
    firmwareImage::setFolder(QString());
}

void TestFirmwareUpgrade::start(Bench &bench, const QString &devices)
{
    // The devices, the backend instance and the device notifier are all in place before the window
    // is made, so the window works from the emulated devices from its start.
    QVERIFY(bench.backend.addDevices(devices));
    HidBackend::setInstance(&bench.backend);
    DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&bench.backend));
    bench.window = std::make_unique<DMainWidget>();
    bench.window->resize(1280, 715);
    bench.window->show();
}

// Returns, in recorded order, the bytes of every write ('W') to the given device index and
// interface whose data begins with prefix; for example, prefix 010B on interface 2 of device 0
// gives the switches sent to the first keyboard.
QList<QByteArray> TestFirmwareUpgrade::writes(const HidEmuBackend &backend, int device, int interfaceNumber,
                                              const QByteArray &prefix)
{
    QList<QByteArray> out;
    for (const HidEmuRecord &r : backend.recorder()->records()) {
        if (r.device == device && r.interfaceNumber == interfaceNumber && r.direction == 'W'
            && r.bytes.startsWith(prefix))
            out << r.bytes;
    }
    return out;
}

void TestFirmwareUpgrade::check_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("newVersion");
    // newVersion is the version the check must offer, and it is empty where nothing is offered. In
    // these rows the kind, the vendor code and the version's letter match in either case, but a
    // lower-case chip, another vendor code or number, a model with a path in it, and a model with
    // no image are not offered.
    QTest::newRow("older") << "M252,01,KB,BX,H661RGB,V1.00.02" << false << "V1.00.03";
    QTest::newRow("older, other model") << "M252,01,KB,BX,LV2TQ_MRGB,V1.00.00" << false << "V1.00.01";
    QTest::newRow("fields in other case") << "M252,01,kb,bx,H661RGB,v1.00.01" << false << "V1.00.03";
    QTest::newRow("equal") << "M252,01,KB,BX,H661RGB,V1.00.03" << false << "";
    QTest::newRow("equal, lower case") << "M252,01,KB,BX,H661RGB,v1.00.03" << false << "";
    QTest::newRow("newer") << "M252,01,KB,BX,H661RGB,V1.00.04" << false << "";
    QTest::newRow("other vendor") << "M252,01,KB,QQ,H661RGB,V1.00.02" << false << "";
    QTest::newRow("other number") << "M252,02,KB,BX,H661RGB,V1.00.02" << false << "";
    QTest::newRow("lower-case chip") << "m252,01,KB,BX,H661RGB,V1.00.02" << false << "";
    QTest::newRow("no image") << "M252,01,KB,BX,VR43RGB,V1.00.02" << false << "";
    QTest::newRow("climbing model") << "M252,01,KB,BX,../H661RGB,V1.00.02" << false << "";
    // Same record as "older", but the image in the folder lacks its last line, so nothing is
    // offered.
    QTest::newRow("damaged image") << "M252,01,KB,BX,H661RGB,V1.00.02" << true << "";
}

void TestFirmwareUpgrade::check()
{
    QFETCH(QString, info);
    QFETCH(bool, damaged);
    QFETCH(QString, newVersion);
    QTemporaryDir folder;
    if (damaged) {
        QFile shipped(":/images/UpdateHex/H661RGB.hex");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray text = shipped.readAll();
        // Cuts from the end of the shipped text as many bytes as the end line ":00000001FF" with
        // CRLF takes, so the copy loses that final line.
        text.chop(QByteArray(":00000001FF\r\n").size());
        QFile copy(folder.path() + "/H661RGB.hex");
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(text);
        copy.close();
        firmwareImage::setFolder(folder.path());
    }
    hidDeviceInfo record;
    // The fields go in the emulator's info order: chip, number, kind, vendor code, model, version.
    const QStringList f = info.split(',');
    fixedTextCopy(record.chip, f.at(0));
    fixedTextCopy(record.number, f.at(1));
    fixedTextCopy(record.kind, f.at(2));
    fixedTextCopy(record.vendorCode, f.at(3));
    fixedTextCopy(record.model, f.at(4));
    fixedTextCopy(record.version, f.at(5));
    // The decision is made on a bare record, with no window or enumeration behind it.
    DFirmwareUpgrade firmware(nullptr, nullptr, nullptr);
    QCOMPARE(firmware.isFirmwareNeedUpgrade(record), !newVersion.isEmpty());
    QCOMPARE(firmware.newFirmwareVersion(), newVersion);
}

void TestFirmwareUpgrade::checkListsOlderDevicesInOrder()
{
    Bench bench;
    // Device 0 (LV2TQ_MRGB) and device 2 (H661RGB) carry older default versions, device 1
    // (VR43RGB) has no image, and device 3 already reports V1.00.03. So only devices 0 and 2 are
    // listed, in enumeration order.
    start(bench, "keyboard:LV2TQ_MRGB,keyboard:VR43RGB,keyboard:H661RGB,keyboard:H661RGB/version=V1.00.03");
    DFirmwareUpgrade *fw = bench.firmware();
    // The argument 1 marks the check as manual; isManualCheck reads it back.
    QVERIFY(fw->firmwareUpgradeCheck(1));
    QCOMPARE(fw->isManualCheck(), 1);
    const QList<hidDeviceInfo> list = fw->upgradeDeviceList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(fixedTextRead(list.at(0).hidPath), HidEmuBackend::pathOf(bench.backend.device(0)));
    QCOMPARE(fixedTextRead(list.at(0).newVersion), QString("V1.00.01"));
    QCOMPARE(fixedTextRead(list.at(1).hidPath), HidEmuBackend::pathOf(bench.backend.device(2)));
    QCOMPARE(fixedTextRead(list.at(1).newVersion), QString("V1.00.03"));

    DUpdateFirmwareDia *dialog = fw->dialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->size(), QSize(730, 460));
    QCOMPARE(dialog->items().size(), 2);
    // Row 1 belongs to device 2, whose old label shows its default V1.00.02.
    UpdateFirmwareInfoItem *row = dialog->items().at(1);
    QCOMPARE(row->findChild<QLabel *>("label_OldVer")->text(), QString("V1.00.02"));
    QCOMPARE(row->findChild<QLabel *>("label_NewVer")->text(), QString("V1.00.03"));
    // The expected name is built from the same two data-manager maps the row uses.
    QCOMPARE(row->findChild<QLabel *>("label_HidLikeName")->text(),
             UpdateFirmwareInfoItem::displayName(DDataManager::getInstance()->getProductNameMap().value("H661RGB"),
                                                 DDataManager::getInstance()->getLikeNameMap().value("H661RGB")));
    QVERIFY(upgradeButton(row)->isEnabled());
    // The manual check runs over the settings dialog: no dimming of its own.
    QVERIFY(!fw->maskWidget()->isVisible());
    // While the dialog is open no second one comes.
    QVERIFY(fw->firmwareUpgradeCheck(1));
    QCOMPARE(fw->dialog(), dialog);

    // Escape closes the dialog while nothing runs, and takes the overlay away.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!fw->dialog());
    QVERIFY(!fw->maskWidget()->isVisible());
}

void TestFirmwareUpgrade::emulatorOptions_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("understood");
    QTest::addColumn<QByteArray>("info");
    // An entry is kind:model followed by /name=value options. The info text lists chip, number,
    // kind, vendor, model and version, with defaults M252, 01, KB, BX and V1.00.02 for H661RGB;
    // the version and chip options replace their fields as given, case kept.
    QTest::newRow("plain") << "keyboard:H661RGB" << true << QByteArray("M252,01,KB,BX,H661RGB,V1.00.02");
    QTest::newRow("version and chip") << "keyboard:H661RGB/version=V1.00.01/chip=m252" << true
                                      << QByteArray("m252,01,KB,BX,H661RGB,V1.00.01");
    QTest::newRow("boot options") << "keyboard:H661RGB/bootstatus=2@7/bootreply=none/bootunplug=3" << true
                                  << QByteArray("M252,01,KB,BX,H661RGB,V1.00.02");
    // A rejected option makes addDevices return false, yet the device is still added with the
    // default info, as the count and text checks below require.
    QTest::newRow("unknown option") << "keyboard:H661RGB/colour=red" << false
                                    << QByteArray("M252,01,KB,BX,H661RGB,V1.00.02");
    QTest::newRow("status out of range") << "keyboard:H661RGB/bootstatus=300" << false
                                         << QByteArray("M252,01,KB,BX,H661RGB,V1.00.02");
    QTest::newRow("negative unplug block") << "keyboard:H661RGB/bootunplug=-1" << false
                                           << QByteArray("M252,01,KB,BX,H661RGB,V1.00.02");
}

void TestFirmwareUpgrade::emulatorOptions()
{
    QFETCH(QString, entry);
    QFETCH(bool, understood);
    QFETCH(QByteArray, info);
    HidEmuBackend backend;
    QCOMPARE(backend.addDevices(entry), understood);
    QCOMPARE(backend.deviceCount(), 1);
    QCOMPARE(backend.device(0)->infoText(), info);
}

void TestFirmwareUpgrade::upgradeSucceeds()
{
    Bench bench;
    // Collects the debug output for the opening line checked below.
    DebugLines debug;
    start(bench, "keyboard:H661RGB,keyboard:LV2TQ_MRGB");
    HidEmuDevice *keyboard = bench.backend.device(0);
    // The 1 ms reply delay is set on the upgraded keyboard alone.
    bench.backend.device(0)->setReplyDelayMs(1);
    DFirmwareUpgrade *fw = bench.firmware();
    // The automatic check of a first run opens the dialog a moment after the
    // enumeration, over the dimmed main window; the log counts the openings.
    QTRY_VERIFY_WITH_TIMEOUT(fw->dialog() != nullptr, 5000);
    QVERIFY(debug.lines().contains("---------------------------------------(Upgrade Firmware)m_testNum:1"));
    DUpdateFirmwareDia *dialog = fw->dialog();
    QVERIFY(fw->maskWidget()->isVisible());
    // Both keyboards carry older versions, so each gets a row.
    QCOMPARE(dialog->items().size(), 2);
    UpdateFirmwareInfoItem *row = dialog->items().at(0);
    UpdateFirmwareInfoItem *other = dialog->items().at(1);
    // Kept to check that the link made after the upgrade carries the same serial.
    const QString sn = row->getDeviceSN();
    QVERIFY(!sn.isEmpty());

    QTest::mouseClick(upgradeButton(row), Qt::LeftButton);
    // 0x0B on the row's own transport, nothing on the other device.
    QTRY_COMPARE_WITH_TIMEOUT(writes(bench.backend, 0, 2, QByteArray::fromHex("010B")).size(), 1, 3000);
    // The switch is one 64-byte write: the two bytes 01 0B followed by 62 zeros.
    QCOMPARE(writes(bench.backend, 0, 2, QByteArray::fromHex("010B")).first(),
             QByteArray::fromHex("010B") + QByteArray(62, '\0'));
    QCOMPARE(writes(bench.backend, 1, 2, QByteArray::fromHex("010B")).size(), 0);
    // While the transfer runs, only the upgrading row's button stays enabled. Close and Escape are
    // both ignored, because canClose is false, and the same dialog stays registered.
    QVERIFY(upgradeButton(row)->isEnabled());
    QVERIFY(!upgradeButton(other)->isEnabled());
    QVERIFY(!dialog->canClose());
    dialog->findChild<QPushButton *>("pushButton_Close")->click();
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QCOMPARE(fw->dialog(), dialog);

    // The bootloader takes the image, the keyboard comes back with its version.
    QTRY_VERIFY_WITH_TIMEOUT(row->findChild<QStackedWidget *>("stackedWidget")->currentIndex() == 1, 15000);
    QCOMPARE(row->findChild<QLabel *>("label_ProgressNum")->text(), QString("100%"));
    QCOMPARE(dialog->notice()->getNoticeText(), QString("Upgrade successful"));
    QVERIFY(dialog->canClose());
    // What the emulated bootloader collected must equal what firmwareImage loads for H661RGB on an
    // M252 chip.
    firmwareImage image;
    QVERIFY(image.load("H661RGB", "M252"));
    QCOMPARE(keyboard->bootImage(), image.bytes());
    // Blocks go to interface 0, the bootloader's, unlike the switch on interface 2. The transfer
    // takes 1367 writes, and the last is 010C00FFFF padded with 59 zeros to 64 bytes.
    const QList<QByteArray> blocks = writes(bench.backend, 0, 0, QByteArray::fromHex("010C"));
    QCOMPARE(blocks.size(), 1367);
    QCOMPARE(blocks.at(1365).mid(3, 3), QByteArray::fromHex("055512"));
    QCOMPARE(blocks.last(), QByteArray::fromHex("010C00FFFF") + QByteArray(59, '\0'));
    QCOMPARE(keyboard->infoText(), QByteArray("M252,01,KB,BX,H661RGB,V1.00.03"));
    // Relinked under its old serial, and seen by the enumeration with its new version.
    QTRY_VERIFY_WITH_TIMEOUT(bench.window->devicePage()->getDeviceLinkMap().contains(HidEmuBackend::pathOf(keyboard)),
                             8000);
    QCOMPARE(bench.window->devicePage()->getDeviceLinkMap().value(HidEmuBackend::pathOf(keyboard))->getDeviceSN(), sn);
    // Scans the enumerator's list for the keyboard's path, and yields false while it is missing or
    // still shows the old version.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const hidDeviceInfo &i : bench.window->enumerator()->getHidInfoList())
                if (fixedTextRead(i.hidPath) == HidEmuBackend::pathOf(keyboard))
                    return fixedTextRead(i.version) == "V1.00.03";
            return false;
        }(),
        8000);
    // The dialog shows the version the keyboard came back with; the other
    // row keeps what its device reports.
    QTRY_COMPARE(row->findChild<QLabel *>("label_OldVer")->text(), QString("V1.00.03"));
    QCOMPARE(row->findChild<QLabel *>("label_NewVer")->text(), QString("V1.00.03"));
    QCOMPARE(other->findChild<QLabel *>("label_OldVer")->text(), QString("V1.00.00"));
    // After a success the other row's button is enabled again.
    QVERIFY(upgradeButton(other)->isEnabled());

    // Once the transfer is done, Close removes the dialog and its overlay.
    dialog->findChild<QPushButton *>("pushButton_Close")->click();
    QVERIFY(!fw->dialog());
    QVERIFY(!fw->maskWidget()->isVisible());
}

void TestFirmwareUpgrade::bootloaderStatus_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("attempts");
    // The keyboard pulled out after "Upgrade", before the switch into its
    // bootloader reached it.
    QTest::addColumn<bool>("leavesBeforeSwitch");
    // attempts counts the writes that begin 010C000000. It is 1 when the bootloader accepts or
    // when the device is unplugged at block 40, 5 when a failing status or a missing reply
    // repeats, and 0 when the switch never reached the device. Statuses 0 and 3 succeed, while 1
    // and 2 fail.
    QTest::newRow("status 0") << "bootstatus=0" << true << 1 << false;
    QTest::newRow("status 3") << "bootstatus=3" << true << 1 << false;
    QTest::newRow("status 1 on block 0") << "bootstatus=1@0" << false << 5 << false;
    QTest::newRow("status 2 on block 5") << "bootstatus=2@5" << false << 5 << false;
    QTest::newRow("no reply") << "bootreply=none" << false << 5 << false;
    QTest::newRow("unplugged at block 40") << "bootunplug=40" << false << 1 << false;
    QTest::newRow("keyboard leaves before its switch") << "bootstatus=0" << false << 0 << true;
}

void TestFirmwareUpgrade::bootloaderStatus()
{
    QFETCH(QString, option);
    QFETCH(bool, succeeds);
    QFETCH(int, attempts);
    QFETCH(bool, leavesBeforeSwitch);
    Bench bench;
    // The option goes on the first keyboard only; the second one gives the dialog the other row
    // checked after a failure.
    start(bench, "keyboard:H661RGB/" + option + ",keyboard:LV2TQ_MRGB");
    HidEmuDevice *keyboard = bench.backend.device(0);
    DFirmwareUpgrade *fw = bench.firmware();
    QVERIFY(fw->firmwareUpgradeCheck(1));
    DUpdateFirmwareDia *dialog = fw->dialog();
    QSignalSpy succeeded(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failed(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    UpdateFirmwareInfoItem *row = dialog->items().at(0);
    keyboard->holdWrites(leavesBeforeSwitch);
    QTest::mouseClick(upgradeButton(row), Qt::LeftButton);
    // The switch is held in the emulator until it has been queued and the upgrade is pending. The
    // keyboard is unplugged before writes are released, so the held switch is never recorded.
    if (leavesBeforeSwitch) {
        QTRY_VERIFY(keyboard->heldWrites() > 0);
        QVERIFY(fw->isUpgradePending());
        keyboard->unplug();
        keyboard->holdWrites(false);
    }
    // Waits for either outcome signal, long enough for five timed-out attempts.
    QTRY_VERIFY_WITH_TIMEOUT(succeeded.count() + failed.count() > 0, 20000);
    // Waits past the 300 ms status timeout, so a late second signal would show up in the counts
    // below.
    QTest::qWait(400);
    QCOMPARE(succeeded.count(), succeeds ? 1 : 0);
    QCOMPARE(failed.count(), succeeds ? 0 : 1);
    QCOMPARE(writes(bench.backend, 0, 0, QByteArray::fromHex("010C000000")).size(), attempts);
    QVERIFY(dialog->canClose());
    if (!succeeds) {
        QCOMPARE(dialog->notice()->getNoticeText(), QString("Upgrade failed"));
        QCOMPARE(row->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
        // After a failure the other row's button stays disabled.
        QVERIFY(!upgradeButton(dialog->items().at(1))->isEnabled());
        QVERIFY(!fw->isUpgradePending());
    }
    if (leavesBeforeSwitch) {
        // It never heard the switch, and it is off the list.
        QCOMPARE(writes(bench.backend, 0, 2, QByteArray::fromHex("010B")).size(), 0);
        QVERIFY(!keyboard->inBootloader());
        QVERIFY(!bench.window->devicePage()->getDeviceLinkMap().contains(HidEmuBackend::pathOf(keyboard)));
    }
    // Escape works again once the transfer has ended either way.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!fw->dialog());
}

void TestFirmwareUpgrade::damagedImageNeverSwitches()
{
    QTemporaryDir folder;
    QFile shipped(":/images/UpdateHex/H661RGB.hex");
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray good = shipped.readAll();
    const QString path = folder.path() + "/H661RGB.hex";
    // Rewrites the file in full; it returns true only when the open succeeds and every byte is
    // written.
    auto put = [&path](const QByteArray &text) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
    };
    QVERIFY(put(good));
    // The folder is set before the window starts, so every check reads this copy.
    firmwareImage::setFolder(folder.path());

    Bench bench;
    start(bench, "keyboard:H661RGB");
    DFirmwareUpgrade *fw = bench.firmware();
    // Damaged from the start: never offered.
    QVERIFY(put(QByteArray(good).replace(":00000001FF\r\n", "")));
    QVERIFY(!fw->firmwareUpgradeCheck(1));
    QVERIFY(!fw->dialog());

    // Damaged after the dialog opened: "Upgrade" leaves the keyboard alone.
    QVERIFY(put(good));
    QVERIFY(fw->firmwareUpgradeCheck(1));
    QByteArray bad = good;
    // Changes one character inside the record that begins ":10FE1C00" ('0' becomes '1', anything
    // else becomes '0'), so the file differs from the good one in a single digit.
    bad[good.indexOf(":10FE1C00") + 12] = bad[good.indexOf(":10FE1C00") + 12] == '0' ? '1' : '0';
    QVERIFY(put(bad));
    DUpdateFirmwareDia *dialog = fw->dialog();
    UpdateFirmwareInfoItem *row = dialog->items().at(0);
    // The image is damaged only now, so the click has to read it again rather than trust the
    // earlier check.
    QTest::mouseClick(upgradeButton(row), Qt::LeftButton);
    // Leaves time for a switch write to appear if one were sent.
    QTest::qWait(500);
    QCOMPARE(writes(bench.backend, 0, 2, QByteArray::fromHex("010B")).size(), 0);
    QCOMPARE(dialog->notice()->getNoticeText(), QString("The firmware image is damaged"));
    QVERIFY(dialog->canClose());
    QVERIFY(!fw->isUpgradePending());
    QVERIFY(!row->isUpgrading());
    // The keyboard stays plugged and out of its bootloader.
    QVERIFY(bench.backend.device(0)->isPlugged() && !bench.backend.device(0)->inBootloader());
}

void TestFirmwareUpgrade::bootloaderWithoutUpgradeGetsNothing()
{
    Bench bench;
    start(bench, "keyboard:H661RGB");
    HidEmuDevice *keyboard = bench.backend.device(0);
    // Counts the main window's signal that a device in its bootloader is ready for a transfer.
    QSignalSpy due(bench.window.get(), &DMainWidget::sigFirmwareTransferDue);
    // The keyboard is sent into its bootloader behind the dialog's back.
    HidHandle *h = bench.backend.openPath(HidEmuBackend::pathOf(keyboard));
    QVERIFY(h);
    const QByteArray into = QByteArray::fromHex("010B") + QByteArray(62, '\0');
    // The same 64-byte switch the dialog sends, written straight through the backend; the keyboard
    // is in its bootloader right after.
    bench.backend.write(h, reinterpret_cast<const unsigned char *>(into.constData()), 64);
    bench.backend.close(h);
    QVERIFY(keyboard->inBootloader());
    // The window notices the bootloader exactly once.
    QTRY_COMPARE_WITH_TIMEOUT(due.count(), 1, 4000);
    // After a further wait with no upgrade pending, no block has been written and the bootloader
    // has received none.
    QTest::qWait(300);
    QCOMPARE(writes(bench.backend, 0, 0, QByteArray::fromHex("010C")).size(), 0);
    QCOMPARE(keyboard->bootBlocksReceived(), 0);
}

// Runs the private slots in declaration order under one application, with initTestCase first and
// cleanup after each test function.
QTEST_MAIN(TestFirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
