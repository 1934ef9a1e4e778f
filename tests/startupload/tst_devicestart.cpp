#include "config/DDataManager.h"
#include "device/HidBackend.h"
#include "platform/FakeDeviceNotifier.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "testFile.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What one start leaves behind: the reports sent and answered, keep-alives
// left out (their number depends on how long the start took), and each
// device's profile file.
struct StartTrace
{
    QList<QByteArray> reports;
    QMap<QString, QByteArray> profiles;
};

QList<QByteArray> reportsOf(const HidEmuRecorder *recorder)
{
    QList<QByteArray> out;
    for (const HidEmuRecord &r : recorder->records()) {
        if (r.bytes.size() > 1 && r.bytes.at(1) == 0x01)
            continue;
        out << QByteArray::number(r.device) + ' ' + r.direction + ' ' + r.bytes.toHex();
    }
    return out;
}

} // namespace

class TestDeviceStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void afterFirstPaintMatchesConstructor();

private:
    void start(DMainWidget::DeviceStart when, StartTrace *trace);
    QTemporaryDir m_home;
};

void TestDeviceStart::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
}

void TestDeviceStart::start(DMainWidget::DeviceStart when, StartTrace *trace)
{
    // A first start each time: no profile of either device yet.
    const QString userConfig = DDataManager::getInstance()->getUserConfigDir();
    for (const char *model : {"VR43RGB", "MQ70"})
        QDir(userConfig + '/' + model).removeRecursively();

    HidEmuBackend backend;
    HidBackend::setInstance(&backend);
    backend.addDevice(HidEmuFirmware::Keyboard, "VR43RGB");
    backend.addDevice(HidEmuFirmware::Mouse, "MQ70");
    DMainWidget::useDeviceNotifier(new FakeDeviceNotifier);
    {
        DMainWidget window(nullptr, when);
        if (when == DMainWidget::DeviceStart::AfterFirstPaint) {
            // Nothing of the devices is touched before the window is up,
            // and the page that shows them is not made yet.
            QVERIFY(!window.findChild<DDevicePage *>());
            QVERIFY(backend.recorder()->records().isEmpty());
        }
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.devicePage()->getHidList().size(), 2, 10000);
        // Until the reports have settled.
        int seen = -1;
        for (int round = 0; round < 20 && seen != reportsOf(backend.recorder()).size(); ++round) {
            seen = reportsOf(backend.recorder()).size();
            QTest::qWait(700);
        }
        trace->reports = reportsOf(backend.recorder());
    }
    QDirIterator files(userConfig, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        trace->profiles.insert(QDir(userConfig).relativeFilePath(path), readWholeFile(path));
    }
    HidBackend::setInstance(nullptr);
}

// Loading the devices once the window is painted sends every report the
// load within the constructor sends, in the same order, and writes the
// same files byte for byte.
void TestDeviceStart::afterFirstPaintMatchesConstructor()
{
    StartTrace atOnce;
    start(DMainWidget::DeviceStart::InConstructor, &atOnce);
    if (QTest::currentTestFailed())
        return;
    StartTrace deferred;
    start(DMainWidget::DeviceStart::AfterFirstPaint, &deferred);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(atOnce.reports.size() > 20);
    QCOMPARE(deferred.reports, atOnce.reports);
    QCOMPARE(atOnce.profiles.size(), 3); // the macro file and one profile per device
    QCOMPARE(deferred.profiles.keys(), atOnce.profiles.keys());
    for (const QString &name : atOnce.profiles.keys())
        QVERIFY2(deferred.profiles.value(name) == atOnce.profiles.value(name), qPrintable(name));
}

QTEST_MAIN(TestDeviceStart)
#include "tst_devicestart.moc"
