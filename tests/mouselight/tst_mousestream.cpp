// Mouse light frames and light synchronize reports as the emulated mouse
// receives them.
#include "lighting/mouseLightDealMain.h"
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui/mainwidget/devicePage/mouseDotLightView.h"

#include "device/MainHidInterFace.h"
#include "debugLines.h"
#include "tests/device/DeviceTestSupport.h"

#include <QtTest>

#include <QStringList>

#include <memory>

namespace {

// A transport streaming light to a new emulated mouse.
struct streamingMouse
{
    // Records each report the emulated mouse receives, read back by report id through written().
    EmulatedDevices emu;
    // Reset to null when opening fails. Every test checks it before use.
    std::unique_ptr<MainHidInterFace> hid;

    streamingMouse()
    {
        HidEmuDevice *d = emu.add(HidEmuFirmware::Mouse, QStringLiteral("MQ70"));
        hid = std::make_unique<MainHidInterFace>(1, QStringLiteral("MQ70"));
        hid->setDeviceType(1);
        hid->setLightDataEnable(true);
        // A return of 0 means the path opened, and only then does the transport start.
        if (hid->hidOpenPath(d->vendorId(), d->productId(), HidEmuBackend::pathOf(d)) != 0)
            hid.reset();
        else
            hid->start();
    }
    ~streamingMouse()
    {
        // closeHid is called only on a transport that opened.
        if (hid)
            hid->closeHid();
    }
};

// Sets only brightness 4, the brightest of five levels, and the colour. Type and speed stay as a
// fresh colorInfoData has them.
colorInfoData staticRecord(const QColor &fg)
{
    colorInfoData info;
    info.ledBrightness = 4;
    info.ledModeR = fg.red();
    info.ledModeG = fg.green();
    info.ledModeB = fg.blue();
    return info;
}

// Builds the expected 64-byte frame: 0x01, then the id 0x48 that the tests read, then byte 5 as 54
// = 18 * 3 colour bytes. RGB triples follow from byte 6 up to byte 59, with missing LEDs black and
// the rest zero.
QByteArray frameReport(const QList<QColor> &leds)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = 0x48;
    r[5] = 54;
    for (int i = 0; i < 18; ++i) {
        const QColor c = i < leds.size() ? leds.at(i) : QColor(0, 0, 0);
        r[6 + 3 * i] = char(c.red());
        r[7 + 3 * i] = char(c.green());
        r[8 + 3 * i] = char(c.blue());
    }
    return r;
}

} // namespace

class tst_mousestream : public QObject
{
    Q_OBJECT
private slots:
    void frameCarriesZonesByLink_data();
    void frameCarriesZonesByLink();
    void unsetZonesSendBlack();
    void neverMoreThanTwoWaiting();
    void synchronizeReports();
    void noTransportNothingWritten();
};

void tst_mousestream::frameCarriesZonesByLink_data()
{
    QTest::addColumn<bool>("scrollLinked");
    QTest::addColumn<bool>("logoLinked");
    QTest::newRow("own colours") << false << false;
    QTest::newRow("scroll follows around") << true << false;
    QTest::newRow("logo follows around") << false << true;
    QTest::newRow("both follow") << true << true;
}

void tst_mousestream::frameCarriesZonesByLink()
{
    QFETCH(bool, scrollLinked);
    QFETCH(bool, logoLinked);
    streamingMouse mouse;
    QVERIFY(mouse.hid);
    DMouseLightPage page("MQ70");
    page.loadMouseInfo("MQ70");
    mouseDotLightView lights;
    mouseLightDealMain engine;
    engine.setView(&lights);
    engine.setHidInterface(mouse.hid.get());
    lights.setLedButtonList(page.getLedButtonList());
    // Five brightness levels; the logo at its darkest.
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4, 4, 4);
    engine.setScrollColorInfo(staticRecord(QColor(0, 200, 0)));
    colorInfoData logo = staticRecord(QColor(255, 0, 0));
    logo.ledBrightness = 0;
    engine.setLogoColorInfo(logo);
    engine.setAroundColorInfo(staticRecord(QColor(10, 20, 250)));
    // Threads are stopped before the links are set, so the restarted zone threads start with the
    // final links.
    engine.stopAllThread();
    engine.setScrollLinkStatus(scrollLinked);
    engine.setLogoLinkStatus(logoLinked);
    engine.startZoneThreads();
    // One frame per zone, driven by hand, and then the threads stop so no further frames change
    // the colours.
    engine.onDviceUpdateMouseAroundColor();
    engine.onDviceUpdateMouseScrollColor();
    engine.onDviceUpdateMouseLogoColor();
    engine.stopAllThread();
    // The transport sends a mouse's light reports two at a time.
    engine.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    engine.onDviceUpdateAllMouseKeyColorSendKeyboardHid();

    QList<QColor> leds;
    for (int i = 0; i < 18; ++i)
        leds << QColor(10, 20, 250);
    if (!scrollLinked)
        leds[7] = QColor(0, 200, 0);
    if (!logoLinked)
        leds[5] = QColor(255, 0, 0).darker(4 * 32 + 100);
    // The transport writes from its own thread, so the count is polled until both reports land.
    QTRY_COMPARE(mouse.emu.written(0, 0x48).size(), 2);
    QCOMPARE(mouse.emu.written(0, 0x48).first().toHex(), frameReport(leds).toHex());
    QCOMPARE(mouse.emu.written(0, 0x48).last().toHex(), frameReport(leds).toHex());
}

void tst_mousestream::unsetZonesSendBlack()
{
    streamingMouse mouse;
    QVERIFY(mouse.hid);
    mouseLightDealMain engine;
    engine.setHidInterface(mouse.hid.get());
    // An engine with no records or view still sends a full frame, and every LED in it is black.
    engine.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    engine.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    QTRY_COMPARE(mouse.emu.written(0, 0x48).size(), 2);
    QCOMPARE(mouse.emu.written(0, 0x48).first().toHex(), frameReport({}).toHex());
    // A longer byte list than a report holds is cut, not written past its end.
    QList<int> bytes;
    for (int i = 0; i < 70; ++i)
        bytes << i;
    // 70 bytes offered. A report holds 64 - 6 = 58 of them at bytes 6 to 63, so bytes 0 to 57 go
    // out.
    engine.writeColorPacket(0x102, 0x103, bytes);
    engine.writeColorPacket(0x102, 0x103, bytes);
    QTRY_COMPARE(mouse.emu.written(0, 0x48).size(), 4);
    // Index 3 is the second report of the second pair.
    const QByteArray r = mouse.emu.written(0, 0x48).at(3);
    // The arguments 0x102 and 0x103 read back as 2 and 3, so only their low bytes land in bytes 2
    // and 4.
    QCOMPARE(int(uchar(r[2])), 2);
    QCOMPARE(int(uchar(r[4])), 3);
    // Byte 5 is the count actually written, 58, not the 70 offered. The last byte therefore holds
    // value 57.
    QCOMPARE(int(uchar(r[5])), 58);
    QCOMPARE(int(uchar(r[63])), 57);
}

void tst_mousestream::neverMoreThanTwoWaiting()
{
    streamingMouse mouse;
    QVERIFY(mouse.hid);
    mouseLightDealMain engine;
    engine.setHidInterface(mouse.hid.get());
    for (int i = 0; i < 10; ++i) {
        engine.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
        // The transport's light queue must never hold more than two entries, however fast sends
        // arrive.
        QVERIFY(mouse.hid->lightQueueSize() <= 2);
    }
    // Packets that come while a whole frame waits are dropped, so how the
    // ten fall into frames depends on how fast the transport takes them: the
    // last may have opened a frame that waits for its second packet and is
    // never sent alone. The last packet taken from the queue may still be on
    // its way to the device: whole frames once it has landed, and nothing
    // after.
    QTRY_VERIFY(mouse.hid->lightQueueSize() <= 1);
    const auto written = [&mouse] { return mouse.emu.written(0, 0x48).size(); };
    // Only whole pairs reach the device, so the count is even and at least one pair.
    QTRY_VERIFY2(written() >= 2 && written() % 2 == 0, qPrintable(QString::number(written())));
    const int settled = written();
    // Once settled, 50 ms more must bring no new writes.
    QTest::qWait(50);
    QCOMPARE(written(), settled);
    QVERIFY(mouse.hid->lightQueueSize() <= 1);
}

void tst_mousestream::synchronizeReports()
{
    streamingMouse mouse;
    QVERIFY(mouse.hid);
    mouseLightDealMain engine;
    engine.setHidInterface(mouse.hid.get());
    // The two expected 0x17 reports differ only in their last byte: 01 for on and 00 for off.
    const QByteArray on = reportHex("0117000000 0101");
    const QByteArray off = reportHex("0117000000 0100");

    {
        // DebugLines collects the debug output written while it exists in this scope.
        DebugLines debug;
        engine.setLightSynchronize(false);
        // Turning synchronize off writes exactly one off report.
        QTRY_COMPARE(mouse.emu.written(0, 0x17), QList<QByteArray>{off});
        QVERIFY(debug.lines().contains("------------------------------ *** [ Into Mouse Light Synchronous 0x17 "
                                       "buf[6]=0x00 ] *** ------------------------------"));
    }

    engine.setLightSynchronize(true);
    QVERIFY(engine.isSynchronizeTimerActive());
    // Turning it on writes an on report at once, and the active timer repeats it within 4.5 s.
    QTRY_COMPARE(mouse.emu.written(0, 0x17), (QList<QByteArray>{off, on}));
    QTRY_COMPARE_WITH_TIMEOUT(mouse.emu.written(0, 0x17), (QList<QByteArray>{off, on, on}), 4500);

    // The send loop must write at least three 0x48 frames before it is stopped.
    engine.startSendLightThread(true);
    QVERIFY(engine.isSendRunning());
    QTRY_VERIFY(mouse.emu.written(0, 0x48).size() >= 3);
    engine.stopAllThread();
    QVERIFY(!engine.isSendRunning());
    // Turning synchronize off stops the timer and writes a final off report, making four 0x17
    // reports in all.
    engine.setLightSynchronize(false);
    QVERIFY(!engine.isSynchronizeTimerActive());
    QTRY_COMPARE(mouse.emu.written(0, 0x17).size(), 4);
    QCOMPARE(mouse.emu.written(0, 0x17).last(), off);
}

void tst_mousestream::noTransportNothingWritten()
{
    streamingMouse mouse;
    QVERIFY(mouse.hid);
    // setHidInterface is never called, so nothing the engine does may reach the emulated mouse.
    mouseLightDealMain engine;
    engine.setLightSynchronize(true);
    engine.onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    engine.setLightSynchronize(false);
    // Gives the transport thread time to write anything stray before the counts are read.
    QTest::qWait(100);
    QCOMPARE(mouse.emu.written(0, 0x17).size(), 0);
    QCOMPARE(mouse.emu.written(0, 0x48).size(), 0);
}

QTEST_MAIN(tst_mousestream)
#include "tst_mousestream.moc"
