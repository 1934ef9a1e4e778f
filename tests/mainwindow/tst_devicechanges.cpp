#include "device/DDeviceKeyboardLink.h"
#include "device/HidBackend.h"
#include "device/MainHidInterFace.h"
#include "config/fixedText.h"
#include "config/DDataManager.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuDeviceNotifier.h"
#include "tests/emulator/HidEmuModels.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Devices that come and go together, as behind a hub: the real window with
// its enumerator and device page, the emulated devices and their own change
// notices. After each change has settled, the page lists exactly the
// devices present, each under its model with a link, a serial and a profile
// folder of its own, and nothing is left of the devices that went.
class TestDeviceChanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void comeAndGoTogether_data();
    void comeAndGoTogether();

private:
    // Plugs ("+") or unplugs ("-") the devices named by digits, all in the
    // same instant: "-0+1" pulls device 0 out and plugs device 1 in.
    static void apply(const QList<HidEmuDevice *> &devices, const QString &change);
    static QStringList sortedPaths(const QList<HidEmuDevice *> &devices);
    static QStringList listedPaths(DDevicePage *page);
    static bool settled(DMainWidget &window, const QList<HidEmuDevice *> &devices);
    static void checkList(DMainWidget &window, const QList<HidEmuDevice *> &devices);

    QTemporaryDir m_home;
};

void TestDeviceChanges::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
}

void TestDeviceChanges::comeAndGoTogether_data()
{
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("plugged");
    QTest::addColumn<QStringList>("changes");
    // "a/b": change a, then change b while the run that a caused goes on.
    const QStringList hub{"VR43RGB", "MQ70"};
    const QStringList twoKeyboards{"VR43RGB", "PX52JDRGB", "MQ70"};
    const QStringList three{"VR43RGB", "PX52JDRGB", "MQ70", "H318RGB"};
    QTest::newRow("keyboard and mouse arrive together") << hub << "" << QStringList{"+01"};
    QTest::newRow("keyboard and mouse leave together") << hub << "01" << QStringList{"-01"};
    QTest::newRow("keyboard and mouse out and in, twice") << hub << "01" << QStringList{"-01", "+01", "-01", "+01"};
    QTest::newRow("two keyboards arrive beside a mouse") << twoKeyboards << "2" << QStringList{"+01"};
    QTest::newRow("two keyboards leave, the mouse stays") << twoKeyboards << "012" << QStringList{"-01"};
    QTest::newRow("three arrive and leave at once") << twoKeyboards << "" << QStringList{"+012", "-012", "+012"};
    QTest::newRow("three arrive beside a keyboard, then leave") << three << "3" << QStringList{"+012", "-012"};
    QTest::newRow("one leaves as another arrives") << hub << "0" << QStringList{"-0+1"};
    QTest::newRow("keyboard and mouse out and straight back in") << hub << "01" << QStringList{"-01+01", "-01+01"};
    QTest::newRow("mouse arrives during the keyboard's run") << hub << "" << QStringList{"+0/+1"};
    QTest::newRow("keyboard arrives during another keyboard's run") << twoKeyboards << "2" << QStringList{"+0/+1"};
    QTest::newRow("keyboard leaves during another keyboard's run") << twoKeyboards << "1" << QStringList{"+0/-1"};
}

void TestDeviceChanges::comeAndGoTogether()
{
    QFETCH(QStringList, models);
    QFETCH(QString, plugged);
    QFETCH(QStringList, changes);
    // A notice during a run needs a run long enough to come into: replies a
    // little late make each run last a few hundred milliseconds.
    const bool slow = changes.join(QString()).contains('/');

    HidEmuBackend backend;
    HidBackend::setInstance(&backend);
    QList<HidEmuDevice *> devices;
    for (int n = 0; n < models.size(); ++n) {
        HidEmuModel model;
        QVERIFY(HidEmuModels::find(models.at(n), &model));
        HidEmuDevice *device = backend.addDevice(model.kind == 1 ? HidEmuFirmware::Mouse : HidEmuFirmware::Keyboard,
                                                 model.code);
        device->setSerial(QByteArray("0123456789ABCDEFGHIJKLMNOPQRSTU") + QByteArray::number(n));
        if (!plugged.contains(QString::number(n)))
            device->unplug();
        if (slow)
            device->setReplyDelayMs(150);
        devices << device;
    }
    {
        DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&backend));
        DMainWidget window;
        QList<QPointer<MainHidInterFace>> transports;
        auto noteTransports = [&] {
            for (DDeviceKeyboardLink *link : window.devicePage()->getDeviceLinkMap())
                if (!transports.contains(link->getHidInterface()))
                    transports << link->getHidInterface();
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(window, devices), 15000);
        checkList(window, devices);
        noteTransports();

        for (const QString &change : changes) {
            const QStringList parts = change.split('/');
            apply(devices, parts.first());
            if (parts.size() > 1) {
                QTRY_VERIFY_WITH_TIMEOUT(window.isReEnumerating(), 5000);
                apply(devices, parts.at(1));
            }
            QTRY_VERIFY2_WITH_TIMEOUT(settled(window, devices), qPrintable(change), 15000);
            // Long enough for a late run to come and show a duplicate or a
            // leftover. A busy machine may still be in that run: it is
            // waited for, and the page must settle on the devices present.
            QTest::qWait(900);
            QTRY_VERIFY2_WITH_TIMEOUT(settled(window, devices), qPrintable("late run after " + change), 15000);
            checkList(window, devices);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable("after " + change));
            noteTransports();
            // The transports of the devices that went are gone with their links.
            int alive = 0;
            for (const QPointer<MainHidInterFace> &t : transports)
                alive += t ? 1 : 0;
            QCOMPARE(alive, window.devicePage()->getDeviceLinkMap().size());
        }
    }
    HidBackend::setInstance(nullptr);
}

void TestDeviceChanges::apply(const QList<HidEmuDevice *> &devices, const QString &change)
{
    bool plug = true;
    for (const QChar c : change) {
        if (c == '+' || c == '-')
            plug = c == '+';
        else if (plug)
            devices.at(c.digitValue())->plug();
        else
            devices.at(c.digitValue())->unplug();
    }
}

QStringList TestDeviceChanges::sortedPaths(const QList<HidEmuDevice *> &devices)
{
    QStringList paths;
    for (HidEmuDevice *device : devices)
        if (device->isPlugged())
            paths << HidEmuBackend::pathOf(device);
    paths.sort();
    return paths;
}

QStringList TestDeviceChanges::listedPaths(DDevicePage *page)
{
    QStringList paths;
    for (DDeviceListItem *item : page->getDeviceItems())
        paths << item->getHidPath();
    paths.sort();
    return paths;
}

bool TestDeviceChanges::settled(DMainWidget &window, const QList<HidEmuDevice *> &devices)
{
    DDevicePage *page = window.devicePage();
    if (window.isReEnumerating() || listedPaths(page) != sortedPaths(devices))
        return false;
    QStringList linked = page->getDeviceLinkMap().keys();
    linked.sort();
    if (linked != sortedPaths(devices))
        return false;
    for (DDeviceKeyboardLink *link : page->getDeviceLinkMap())
        if (!link->isLightTypeReady())
            return false;
    return true;
}

void TestDeviceChanges::checkList(DMainWidget &window, const QList<HidEmuDevice *> &devices)
{
    DDevicePage *page = window.devicePage();
    const QString userConfig = DDataManager::getInstance()->getUserConfigDir();
    QStringList folders;
    int present = 0;
    for (HidEmuDevice *device : devices) {
        const QString path = HidEmuBackend::pathOf(device);
        if (!device->isPlugged()) {
            // Nothing of it is left open.
            QCOMPARE(device->openHandles(), 0);
            continue;
        }
        ++present;
        DDeviceListItem *entry = nullptr;
        for (DDeviceListItem *item : page->getDeviceItems())
            if (item->getHidPath() == path)
                entry = item;
        QVERIFY2(entry, qPrintable(path));
        QCOMPARE(entry->getHidName(), device->model());
        QCOMPARE(entry->getType(), device->kind() == HidEmuFirmware::Mouse ? 1 : 0);
        DDeviceKeyboardLink *link = page->getDeviceLinkMap().value(path);
        QVERIFY(link);
        QVERIFY(link->getHidInterface() && link->getHidInterface()->isOpen());
        QCOMPARE(device->openHandles(), 1);
        QCOMPARE(link->getDeviceSN(), QString::fromLatin1(device->serial()));
        const QString folder = userConfig + "/" + device->model() + "/" + link->getDeviceSN();
        QCOMPARE(QString::fromStdString(link->profilePath()), folder + "/zandroProFile.xml");
        folders << folder;
    }
    QCOMPARE(page->getDeviceItems().size(), present);
    folders.removeDuplicates();
    QCOMPARE(folders.size(), present);

    // The page's list and the enumerator's say the same, each under its model.
    QStringList enumerated;
    for (const hidStructInfo &info : window.enumerator()->getHidStructList())
        enumerated << fixedTextRead(info.hidPath) + " " + fixedTextRead(info.hidName);
    QStringList onPage;
    for (const hidStructInfo &info : page->getHidList())
        onPage << fixedTextRead(info.hidPath) + " " + fixedTextRead(info.hidName);
    enumerated.sort();
    onPage.sort();
    QCOMPARE(onPage, enumerated);
    QCOMPARE(enumerated.size(), present);
    for (const QString &line : enumerated)
        QVERIFY2(!line.endsWith(" Hid Name"), qPrintable(line));

    // A load leaves the key panel closed.
    QVERIFY(page->findChild<QWidget *>("frame_Custom")->isHidden());
    // The selected device is loaded: its profile file is there.
    if (present == 0) {
        QVERIFY(!page->getCurrentItem());
        return;
    }
    QVERIFY(page->getCurrentItem());
    DDeviceKeyboardLink *current = page->getCurrentLink();
    QCOMPARE(current, page->getDeviceLinkMap().value(page->getCurrentItem()->getHidPath()));
    QVERIFY2(QFileInfo::exists(QString::fromStdString(current->profilePath())), current->profilePath().c_str());
}

QTEST_MAIN(TestDeviceChanges)
#include "tst_devicechanges.moc"
