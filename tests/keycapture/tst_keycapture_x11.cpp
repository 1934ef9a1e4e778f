/*
 * Drives the device page's remap flow end to end under a real X display. It isolates HOME and
 * plugs one VR43RGB on a bench, then shows the device page together with a macro page whose hook
 * stream is wired into the device page. It then opens the remap page for key A and types keys with
 * xdotool. It checks the press and release codes that arrive, the remap page's last target, the
 * text in the capture field and the item written to the profile file.
 */
#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "devicepage/emulatedDevices.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionMenu.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

// The remap page under a private X server: its focus installs the real
// capture, keys typed through XTEST reach the macro page's hook object (the
// one constructed last), which hands them to the device page, as the main
// window connects them.
class TestKeyCaptureX11 : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the test. It fails early when xdotool or DISPLAY is missing, so the key
    // test never starts without a way to type or a server to type into.
    void initTestCase();
    void keysReachRemapPage();

private:
    // Temporary home for the whole run; the user config dir resolves under it once HOME points
    // here.
    QTemporaryDir m_home;
};

void TestKeyCaptureX11::initTestCase()
{
    QVERIFY(m_home.isValid());
    // HOME must change before anything reads the config dir, so the data manager's user config dir
    // lands inside the temporary home.
    qputenv("HOME", m_home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QFAIL("xdotool is needed to type through XTEST");
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs under an X server");
    // Gives the VR43RGB model id its display name before any device is added to a bench.
    DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}});
}

void TestKeyCaptureX11::keysReachRemapPage()
{
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    // Starts from an empty config dir so profiles left by earlier runs can't change what the page
    // loads.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString macroPath = dir + "/zandroMacro.xml";
    xmlInterface xml;
    Bench bench;
    bench.add("VR43RGB")->setSerial("A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6");

    DDevicePage device;
    // The UTF-8 buffer is a temporary that lives only for this call.
    device.setMacroFile(macroPath.toUtf8().constData(), &xml);
    device.resize(1200, 790);
    device.move(0, 0);
    device.show();
    device.setDeviceList(bench.plugged());
    DMacroPage macro;
    macro.setMacroFile(macroPath, &xml);
    macro.setCurrentPage(false);
    // Forwards the macro page's hook stream into the device page's own signal, the one the spy
    // below watches.
    connect(&macro, &DMacroPage::sigHookKeyboardRecviveStream, &device,
            &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
    device.activateWindow();
    // xdotool types into whichever window has focus, so the device window must be active before
    // any key is sent.
    QVERIFY(QTest::qWaitForWindowActive(&device));

    // A click on key A, then the menu's remap entry.
    QVERIFY(QMetaObject::invokeMethod(&device, "onKeyboardClicked", Q_ARG(int, 4), Q_ARG(QString, "A")));
    // KeyMenuRemapKey switches the customize stack to the remap page for the key picked just above
    // (code 4).
    QVERIFY(QMetaObject::invokeMethod(&device, "onCurIndexChanged_Key", Q_ARG(int, KeyMenuRemapKey)));
    auto *remap = device.findChild<DChangeKeyPage *>();
    QVERIFY(remap);
    // Polled, since capture focus reaches the remap page through the event loop rather than inside
    // the call.
    QTRY_VERIFY(remap->hasCaptureFocus());

    QSignalSpy toDevice(&device, &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
    QCOMPARE(QProcess::execute("xdotool", {"key", "Return"}), 0);
    // One Return gives two stream entries, press (last value 1) then release (0), both with code
    // 40. QTRY waits up to 5 s because they cross the X server first.
    QTRY_COMPARE_WITH_TIMEOUT(toDevice.size(), 2, 5000);
    QCOMPARE(toDevice.at(0), (QVariantList{0, 40, 1}));
    QCOMPARE(toDevice.at(1), (QVariantList{0, 40, 0}));
    QCOMPARE(remap->getTargetKey(), 40);

    QCOMPARE(QProcess::execute("xdotool", {"key", "b"}), 0);
    // The remap page keeps only the last key taken, so typing b moves the target from 40 to 5.
    QTRY_COMPARE_WITH_TIMEOUT(remap->getTargetKey(), 5, 5000);
    // The captured key typed nothing into the field.
    QCOMPARE(remap->captureEdit()->text(), remap->getKeyNameMap().value(5));
    // OK writes the key item for key 4 into the page's current profile file, which is read back
    // below.
    remap->findChild<QPushButton *>("pushButton_OK")->click();
    QFile profile(device.getProfileFilePath());
    QVERIFY(profile.open(QIODevice::ReadOnly));
    const QByteArray text = profile.readAll();
    // The saved item binds key 4 (A) with operateType 0 to Value 5, the last key captured, with
    // repeatNum and mode both 1.
    QVERIFY2(text.contains("<item keyCode=\"4\" keyChar=\"A\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"5\" />"),
             text.constData());
}

QTEST_MAIN(TestKeyCaptureX11)
#include "tst_keycapture_x11.moc"
