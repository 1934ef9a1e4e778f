/*
 * Checks, with an emulated MQ70 plugged into a real device page, that ticking the light
 * synchronize box starts a stream of LED frames to the emulated device and unticking it stops the
 * stream. initTestCase switches QStandardPaths to test mode and empties the user config directory
 * first. The test clicks the LED button, then counts device-0 writes that begin with the frame
 * prefix. After ticking, it waits for at least five frames, checks each frame's length byte and
 * that the payloads differ, and after unticking checks that the count stays fixed.
 */
#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "devicepage/emulatedDevices.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QAbstractButton>
#include <QSet>
#include <QtTest>

// A mouse's zone effects reach the device while light synchronize is on:
// the page starts the mouse engine's frame stream with it and stops it
// with it.
class tst_mousesync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void synchronizeStreamsTheAnimatedRing();

private:
    QList<QByteArray> writes(const Bench &bench, const QByteArray &prefix) const;
};

void tst_mousesync::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
}

// Each call rescans every record the emulator holds, so counts taken at different times can be
// compared.
QList<QByteArray> tst_mousesync::writes(const Bench &bench, const QByteArray &prefix) const
{
    QList<QByteArray> out;
    for (const HidEmuRecord &r : bench.backend.recorder()->records())
        if (r.device == 0 && r.direction == 'W' && r.bytes.startsWith(prefix))
            out << r.bytes;
    return out;
}

void tst_mousesync::synchronizeStreamsTheAnimatedRing()
{
    xmlInterface xml;
    Bench bench;
    bench.add("MQ70")->setSerial("A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6");
    DDevicePage page;
    const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + "/zandroMacro.xml";
    page.setMacroFile(macroPath.toUtf8().constData(), &xml);
    page.resize(1200, 790);
    page.show();
    page.setDeviceList(bench.plugged());
    page.findChild<QAbstractButton *>("pushButton_Led")->click();
    auto *box = page.findChild<QAbstractButton *>("checkBox_LightSynchronize");
    QVERIFY(box);
    const QByteArray frame = QByteArray::fromHex("0148");
    QTest::qWait(300);
    // Before ticking, 300 ms must pass without a single frame.
    QCOMPARE(writes(bench, frame).size(), 0);

    box->click();
    QVERIFY(box->isChecked());
    // Frames of 18 LEDs at the send pace; the ring's effect moves, so the
    // frames differ.
    QTRY_VERIFY_WITH_TIMEOUT(writes(bench, frame).size() >= 5, 5000);
    QSet<QByteArray> distinct;
    for (const QByteArray &f : writes(bench, frame)) {
        // Byte 5 must be 54, the payload length then read from offset 6: three bytes for each of
        // the 18 LEDs.
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(f.at(5))), 54);
        distinct.insert(f.mid(6, 54));
    }
    QVERIFY2(distinct.size() >= 2, "the streamed ring never changed");

    box->click();
    QVERIFY(!box->isChecked());
    // The first wait lets frames already under way arrive; only after it is the count taken that
    // must not grow.
    QTest::qWait(300);
    const int sent = writes(bench, frame).size();
    QTest::qWait(300);
    QCOMPARE(writes(bench, frame).size(), sent);
}

QTEST_MAIN(tst_mousesync)
#include "tst_mousesync.moc"
