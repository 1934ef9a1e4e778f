/*
 * Exercises the HID emulator backend: canonical device paths, device lists read from the
 * environment, the log of written and read reports, timed scripts that inject reports or plug and
 * unplug devices, the answers each emulated firmware gives, serial modes, delayed and dropped
 * replies, unplug wake-ups and write pacing. EmulationEnvironment sets the HIDEMU_* variables for
 * the life of one test, and HidEmuBackend::fromEnvironment reads them when it is built, so the
 * guard must exist before the backend. The other tests build a HidEmuBackend directly and add
 * devices by hand. The helpers readAll, writeReport and devicePath wrap the backend calls that
 * every test repeats: each write sends a whole 64-byte report, and each read returns only the
 * bytes received.
 */
#include "DeviceTestSupport.h"

#include "device/HidBackend.h"
#include "tests/emulator/HidEmuEndpoint.h"
#include "tests/emulator/HidEmuKeyboardFirmware.h"
#include "tests/emulator/HidEmuScript.h"
#include "testFile.h"

#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The environment of one run of the program under emulation.
class EmulationEnvironment
{
public:
    // Sets the three emulator variables for one test; the destructor removes them again, so a
    // later test never sees this test's devices, log or script.
    EmulationEnvironment(const QByteArray &devices, const QString &log, const QString &script)
    {
        // The device list is always set, even when empty, while the log and the script go through
        // set(), which removes the variable when given an empty value.
        qputenv("HIDEMU_DEVICES", devices);
        set("HIDEMU_LOG", log);
        set("HIDEMU_SCRIPT", script);
    }
    // HIDEMU_WRITE_MS is not handled here; writePacingFromEnvironment sets and removes it itself.
    ~EmulationEnvironment()
    {
        qunsetenv("HIDEMU_DEVICES");
        qunsetenv("HIDEMU_LOG");
        qunsetenv("HIDEMU_SCRIPT");
    }

private:
    // An empty value removes the variable, so "no log" and "no script" mean absent rather than
    // empty; otherwise QFile::encodeName gives the path in the local file-name encoding.
    static void set(const char *name, const QString &value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
};

// Reads into a zeroed 64-byte buffer. Any result of zero or less, whether a timeout or an error,
// becomes an empty array, so callers cannot tell those apart. The tests pass the default of 0 only
// where a reply is already due, or to check that nothing more is queued.
QByteArray readAll(HidBackend &backend, HidHandle *h, int timeoutMs = 0)
{
    unsigned char buffer[64] = {};
    const int n = backend.readTimeout(h, buffer, sizeof buffer, timeoutMs);
    return n > 0 ? QByteArray(reinterpret_cast<const char *>(buffer), n) : QByteArray();
}

// Always passes 64 bytes from the report's data, and returns the backend's count, which the tests
// expect to be 64 on success and -1 on a gone device or handle. The log test shows that the
// reports built by reportHex are padded with zeros to 64 bytes.
int writeReport(HidBackend &backend, HidHandle *h, const QByteArray &report)
{
    return backend.write(h, reinterpret_cast<const unsigned char *>(report.constData()), 64);
}

// Builds the canonical path of one interface of an emulated device, taking vendor and product ids
// from the device. Example: device 0, a VR43RGB, with the default interface 2 gives
// "hidemu:0:2#vid_0416&pid_B23C&mi_02".
QString devicePath(HidEmuBackend &backend, int device, int interfaceNumber = 2)
{
    const HidEmuDevice *d = backend.device(device);
    return HidBackend::canonicalPath(HidEmuBackend::nativePathOf(device, interfaceNumber), d->vendorId(),
                                     d->productId(), interfaceNumber);
}

} // namespace

class tst_emulator : public QObject
{
    Q_OBJECT

private slots:
    void canonicalPaths_data();
    void canonicalPaths();
    void devicesFromEnvironment();
    void logLines();
    void scriptTiming();
    void scriptParsing();
    void scriptPlugsAndUnplugs();
    void answers_data();
    void answers();
    void serialWriteIsKept();
    void serialModes_data();
    void serialModes();
    void delayedAndDroppedReplies();
    void unplugAndPlug();
    void writeTakesItsSlot();
    void writePacingFromEnvironment_data();
    void writePacingFromEnvironment();
};

// Ids are written as four upper-case hex digits and the interface as two, so 10 becomes "mi_0A";
// an interface number of -1 leaves out the "&mi_" part.
void tst_emulator::canonicalPaths_data()
{
    QTest::addColumn<QString>("native");
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("interfaceNumber");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("hidraw") << "/dev/hidraw3" << 0x0416 << 0xB23C << 2 << "/dev/hidraw3#vid_0416&pid_B23C&mi_02";
    QTest::newRow("interface 10") << "/dev/hidraw0" << 0xabcd << 0x00ef << 10 << "/dev/hidraw0#vid_ABCD&pid_00EF&mi_0A";
    QTest::newRow("no interface number") << "/dev/hidraw9" << 0x0416 << 0xB250 << -1 << "/dev/hidraw9#vid_0416&pid_B250";
}

void tst_emulator::canonicalPaths()
{
    QFETCH(QString, native);
    QFETCH(int, vid);
    QFETCH(int, pid);
    QFETCH(int, interfaceNumber);
    QFETCH(QString, canonical);
    // The int columns are narrowed to the unsigned short ids that canonicalPath takes.
    const QString path = HidBackend::canonicalPath(native, static_cast<unsigned short>(vid),
                                                   static_cast<unsigned short>(pid), interfaceNumber);
    QCOMPARE(path, canonical);
    // nativePath undoes canonicalPath by dropping everything from '#' on, and a path with no '#'
    // comes back unchanged.
    QCOMPARE(HidBackend::nativePath(path), native);
    QCOMPARE(HidBackend::nativePath(native), native);
}

void tst_emulator::devicesFromEnvironment()
{
    // Only three of the five entries are kept: "keyboard:NOPE" names an unknown model and
    // "toaster" an unknown kind. The blank after the first comma is accepted. The kept devices are
    // numbered in order, so PX52JDRGB becomes device 2, with product id 0xB23D.
    EmulationEnvironment env("keyboard:VR43RGB, mouse:MQ70,keyboard:NOPE,toaster:VR43RGB,keyboard:PX52JDRGB", {}, {});
    std::unique_ptr<HidEmuBackend> backend(HidEmuBackend::fromEnvironment());
    QCOMPARE(backend->deviceCount(), 3);
    QCOMPARE(backend->device(0)->model(), QStringLiteral("VR43RGB"));
    QCOMPARE(backend->device(1)->model(), QStringLiteral("MQ70"));
    QCOMPARE(backend->device(1)->kind(), HidEmuFirmware::Mouse);
    QCOMPARE(backend->device(2)->productId(), 0xB23D);
    QStringList paths;
    // Zero for both ids lists every device, each with interfaces 0 and 2, in device order.
    for (const HidDeviceEntry &e : backend->enumerate(0, 0))
        paths.append(e.path);
    QCOMPARE(paths, (QStringList{"hidemu:0:0#vid_0416&pid_B23C&mi_00", "hidemu:0:2#vid_0416&pid_B23C&mi_02",
                                 "hidemu:1:0#vid_0416&pid_B250&mi_00", "hidemu:1:2#vid_0416&pid_B250&mi_02",
                                 "hidemu:2:0#vid_0416&pid_B23D&mi_00", "hidemu:2:2#vid_0416&pid_B23D&mi_02"}));
    // Filtering by the mouse's ids leaves just its two interfaces.
    QCOMPARE(backend->enumerate(0x0416, 0xB250).size(), 2);
}

void tst_emulator::logLines()
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("hid.log"));
    {
        QFile old(logPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier run\n");
    }
    EmulationEnvironment env("keyboard:VR43RGB,mouse:MQ70", logPath, {});
    std::unique_ptr<HidEmuBackend> backend(HidEmuBackend::fromEnvironment());
    HidHandle *mouse = backend->openPath(devicePath(*backend, 1));
    QVERIFY(mouse);
    // The expected read shows that the mouse answers this request with the same bytes.
    QCOMPARE(writeReport(*backend, mouse, reportHex("0101000000 01 00")), 64);
    QCOMPARE(readAll(*backend, mouse, 100), reportHex("0101000000 01 00"));
    backend->close(mouse);

    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // Four parts: the earlier line, the write, the read, and the empty string after the final
    // newline.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QByteArray("earlier run"));
    QCOMPARE(lines.at(3), QByteArray());
    // Each record is milliseconds since the start, the device index (1 is the mouse), W or R, and
    // 128 lower-case hex digits, that is, all 64 bytes.
    const QRegularExpression form(QStringLiteral("^(\\d+) 1 ([WR]) ([0-9a-f]{128})$"));
    const QRegularExpressionMatch w = form.match(QString::fromLatin1(lines.at(1)));
    const QRegularExpressionMatch r = form.match(QString::fromLatin1(lines.at(2)));
    QVERIFY2(w.hasMatch(), lines.at(1).constData());
    QVERIFY2(r.hasMatch(), lines.at(2).constData());
    QCOMPARE(w.captured(2), QStringLiteral("W"));
    QCOMPARE(r.captured(2), QStringLiteral("R"));
    // The 7 given bytes are 14 hex digits, and 114 zeros pad them to the 128 digits of 64 bytes.
    QCOMPARE(w.captured(3), QStringLiteral("01010000000100") + QString(114, QLatin1Char('0')));
    QCOMPARE(r.captured(3), QStringLiteral("01010000000100") + QString(114, QLatin1Char('0')));
    // The write is logged no later than the read, and both happen within the first second.
    QVERIFY(w.captured(1).toLongLong() <= r.captured(1).toLongLong());
    QVERIFY(r.captured(1).toLongLong() < 1000);
}

void tst_emulator::scriptTiming()
{
    QTemporaryDir dir;
    const QString scriptPath = dir.filePath(QStringLiteral("input.txt"));
    const QString logPath = dir.filePath(QStringLiteral("hid.log"));
    {
        QFile script(scriptPath);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script holds one entry per line: milliseconds, device index, then hex bytes, which
        // may be split by blanks. The '#' line and the empty line are skipped, and "x" is no
        // device index, so that line delivers nothing. Entries play by time, not by file order:
        // the mouse report at 250 ms comes before the key at 400 ms.
        script.write("# a key, then a mouse button\n"
                     "400 0 01 04 00 00 00 09 02 00 04\n"
                     "\n"
                     "250 1 01400000000601\n"
                     "300 x 0104\n");
    }
    EmulationEnvironment env("keyboard:VR43RGB,mouse:MQ70", logPath, scriptPath);
    std::unique_ptr<HidEmuBackend> backend(HidEmuBackend::fromEnvironment());
    HidHandle *kb = backend->openPath(devicePath(*backend, 0));
    HidHandle *mouse = backend->openPath(devicePath(*backend, 1));
    QVERIFY(kb && mouse);

    // The mouse is read first because its entry is due first, even though it is written later in
    // the file.
    QCOMPARE(readAll(*backend, mouse, 1000), QByteArray::fromHex("01400000000601"));
    const qint64 mouseAt = backend->recorder()->elapsedMs();
    QCOMPARE(readAll(*backend, kb, 1000), QByteArray::fromHex("010400000009020004"));
    const qint64 keyAt = backend->recorder()->elapsedMs();
    // Each report must arrive in a window of 150 ms that begins at its scripted time.
    QVERIFY2(mouseAt >= 250 && mouseAt < 400, qPrintable(QString::number(mouseAt)));
    QVERIFY2(keyAt >= 400 && keyAt < 550, qPrintable(QString::number(keyAt)));
    // The malformed line delivers nothing.
    QCOMPARE(readAll(*backend, kb, 100), QByteArray());
    backend->close(kb);
    backend->close(mouse);

    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Trimming drops the final newline. Only the two injected reads are logged, since this test
    // writes nothing.
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    // The 9-byte key report is 18 hex digits, padded with 110 zeros to 128.
    QVERIFY(lines.at(0).endsWith(" 1 R 01400000000601" + QByteArray(114, '0')));
    QVERIFY(lines.at(1).endsWith(" 0 R 010400000009020004" + QByteArray(110, '0')));
}

void tst_emulator::scriptParsing()
{
    int rejected = 0;
    // Traced: "-5" (negative time), "0g" (not hex), "123" (odd digit count), "50 2" (no bytes),
    // "0, plug" (empty device after the comma), "unplug now" (extra word) and "-1" (negative
    // device) are rejected, which makes 7. The rest give 6 entries sorted by time, with equal
    // times kept in file order: 10, then 15 three times (devices 1 and 0 from one line, then 2,
    // whose "PLUG" is accepted in capitals), then 20, then 60, whose 70 bytes are cut to 64.
    const QList<HidEmuScript::Entry> entries = HidEmuScript::parse(
        "20 1 0a0b\n10 0 01\n-5 0 01\n30 0 0g\n40 0 123\n50 2\n" + QByteArray("60 0 ") + QByteArray(70 * 2, 'f')
            + "\n15 1,0 unplug\n15 2 PLUG\n70 0, plug\n70 0 unplug now\n70 -1 plug\n",
        &rejected);
    QCOMPARE(rejected, 7);
    QCOMPARE(entries.size(), 6);
    QCOMPARE(entries.at(0).ms, 10);
    QCOMPARE(entries.at(0).bytes, QByteArray::fromHex("01"));
    QCOMPARE(entries.at(0).action, HidEmuScript::Inject);
    // One line, two devices, in the order given; then the next line of the same time.
    QCOMPARE(entries.at(1).ms, 15);
    QCOMPARE(entries.at(1).device, 1);
    QCOMPARE(entries.at(1).action, HidEmuScript::Unplug);
    QCOMPARE(entries.at(2).device, 0);
    QCOMPARE(entries.at(2).action, HidEmuScript::Unplug);
    QCOMPARE(entries.at(3).device, 2);
    QCOMPARE(entries.at(3).action, HidEmuScript::Plug);
    QCOMPARE(entries.at(4).device, 1);
    QCOMPARE(entries.at(5).bytes.size(), 64);
}

// Devices pulled out and plugged in by the script, also by lines appended
// while it runs: the change listener hears each interface go and come, and
// the device answers again once it is back.
void tst_emulator::scriptPlugsAndUnplugs()
{
    QTemporaryDir dir;
    const QString scriptPath = dir.filePath(QStringLiteral("changes.txt"));
    // Both devices are unplugged 200 ms after the start.
    QVERIFY(writeWholeFile(scriptPath, "200 0,1 unplug\n"));
    EmulationEnvironment env("keyboard:VR43RGB,mouse:MQ70", QString(), scriptPath);
    std::unique_ptr<HidEmuBackend> backend(HidEmuBackend::fromEnvironment());
    QMutex lock;
    QStringList heard;
    // The listener may be called off the test thread, so heard is only touched under the mutex,
    // and the test reads it through changes().
    backend->addChangeListener([&](const QString &path, bool arrived) {
        QMutexLocker locker(&lock);
        // Records "+" or "-" and the path before '#', for example "-hidemu:0:2".
        heard << QString::fromLatin1(arrived ? "+" : "-") + path.section(QLatin1Char('#'), 0, 0);
    });
    // Returns a copy taken under the lock, so QTRY_COMPARE can poll it safely.
    auto changes = [&] {
        QMutexLocker locker(&lock);
        return heard;
    };
    HidHandle *kb = backend->openPath(devicePath(*backend, 0));
    QVERIFY(kb);
    unsigned char buffer[64];
    // The blocked read fails when the keyboard goes.
    QCOMPARE(backend->readTimeout(kb, buffer, sizeof buffer, 2000), -1);
    const qint64 goneAt = backend->recorder()->elapsedMs();
    QVERIFY2(goneAt >= 200 && goneAt < 400, qPrintable(QString::number(goneAt)));
    // Polled, because the change events can come after the read has returned; each device's
    // interfaces go in order, device 0 first.
    QTRY_COMPARE(changes(), (QStringList{"-hidemu:0:0", "-hidemu:0:2", "-hidemu:1:0", "-hidemu:1:2"}));
    QVERIFY(backend->enumerate(0, 0).isEmpty());
    // A handle to a gone device is still closed through the backend.
    backend->close(kb);

    // A line appended now, with a time already past, plays at once; a
    // partial line waits for its end.
    auto append = [&scriptPath](const QByteArray &text) {
        QFile script(scriptPath);
        return script.open(QIODevice::Append) && script.write(text) == text.size();
    };
    // "0 1 plug" is a complete line whose time is already past, so it plays at once; "0 0 pl" has
    // no line end yet.
    QVERIFY(append("0 1 plug\n0 0 pl"));
    // Six events: the four removals and the mouse's two arrivals.
    QTRY_COMPARE(changes().size(), 6);
    // Three follow periods pass with the partial line still unplayed, which shows that it really
    // waits for its end.
    QTest::qWait(3 * HidEmuScript::followMs);
    QCOMPARE(changes().mid(4), (QStringList{"+hidemu:1:0", "+hidemu:1:2"}));
    QVERIFY(!backend->device(0)->isPlugged());
    // Completing the line plugs the keyboard back in.
    QVERIFY(append("ug\n"));
    QTRY_VERIFY(backend->device(0)->isPlugged());
    HidHandle *again = backend->openPath(devicePath(*backend, 0));
    QVERIFY(again);
    // After the replug a new handle works: this request is answered with a report whose byte 1 is
    // 0x15.
    QCOMPARE(writeReport(*backend, again, reportHex("0115")), 64);
    QCOMPARE(static_cast<unsigned char>(readAll(*backend, again, 500)[1]), 0x15);
    backend->close(again);
}

void tst_emulator::answers_data()
{
    // The kind is held as an int in the data table and converted back to HidEmuFirmware::Kind in
    // answers().
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QList<QByteArray>>("replies");

    // Each row lists the replies expected in order after one write; an empty list means the device
    // stays silent.
    QTest::newRow("keep-alive, lock off") << int(HidEmuFirmware::Keyboard) << "VR43RGB" << reportHex("0101000000 01 00")
                                          << QList<QByteArray>{reportHex("0101000000 01 00")};
    // This request is answered with two reports, one carrying the information text and one the
    // build date, each built with HidEmuFirmware::report.
    QTest::newRow("information") << int(HidEmuFirmware::Keyboard) << "H661RGB" << reportHex("010d")
                                 << QList<QByteArray>{HidEmuFirmware::report(0x0D, "M252,01,KB,BX,H661RGB,V1.00.02"),
                                                      HidEmuFirmware::report(0x0D, "Apr 27 2021,10:20:30")};
    QTest::newRow("key light modes") << int(HidEmuFirmware::Keyboard) << "VR43RGB" << reportHex("010a")
                                     << QList<QByteArray>{reportHex("010a00000014 000102030405060708090a0b0c0d0e0f10 a5 04 04")};
    QTest::newRow("side light modes") << int(HidEmuFirmware::Keyboard) << "VR43RGB" << reportHex("0102")
                                      << QList<QByteArray>{reportHex("010200000008 0001020304 a5 04 04")};
    QTest::newRow("on-board key data") << int(HidEmuFirmware::Keyboard) << "VR43RGB" << reportHex("0118 01 00 07 38 01")
                                       << QList<QByteArray>{reportHex("0118 01 00 07 01 00")};
    QTest::newRow("on-board macro") << int(HidEmuFirmware::Keyboard) << "VR43RGB" << reportHex("0119 03 00 04 18")
                                    << QList<QByteArray>{reportHex("0119 03 00 04 01 00")};
    QTest::newRow("effect, no answer") << int(HidEmuFirmware::Keyboard) << "VR43RGB" << reportHex("0107 00 00 00 0e 01")
                                       << QList<QByteArray>{};
    QTest::newRow("mouse zone modes") << int(HidEmuFirmware::Mouse) << "MQ70" << reportHex("0143")
                                      << QList<QByteArray>{reportHex("01430000001a 000102030405060708 a5 0404"
                                                                     " 00010203 a5 0404 00010203 a5 0404")};
    QTest::newRow("mouse key assignment") << int(HidEmuFirmware::Mouse) << "MQ70" << reportHex("0147 02 00 00 08")
                                          << QList<QByteArray>{reportHex("0147 02 00 00 01 00")};
    // The mouse's firmware does not answer this keyboard request.
    QTest::newRow("mouse ignores key light inquiry") << int(HidEmuFirmware::Mouse) << "MQ70" << reportHex("010a")
                                                     << QList<QByteArray>{};
}

void tst_emulator::answers()
{
    QFETCH(int, kind);
    QFETCH(QString, model);
    QFETCH(QByteArray, request);
    QFETCH(QList<QByteArray>, replies);
    // Each row uses a fresh backend with one device added by hand, so no environment is involved.
    HidEmuBackend backend;
    backend.addDevice(HidEmuFirmware::Kind(kind), model);
    HidHandle *h = backend.openPath(devicePath(backend, 0));
    QVERIFY(h);
    QCOMPARE(writeReport(backend, h, request), 64);
    for (const QByteArray &reply : replies)
        QCOMPARE(readAll(backend, h).toHex(' '), reply.toHex(' '));
    // After the expected replies nothing more is queued.
    QCOMPARE(readAll(backend, h), QByteArray());
    backend.close(h);
}

void tst_emulator::serialWriteIsKept()
{
    HidEmuBackend backend;
    backend.addDevice(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    HidHandle *h = backend.openPath(devicePath(backend, 0));
    const QByteArray serial("00112233445566778899aabbccddeeff");
    // reportHex gives the six bytes 01 16 00 00 00 20, where 0x20 is 32; replace(6, 32, serial)
    // puts the 32-character serial just after that count byte. The device acknowledges with 01 00
    // after the header.
    QCOMPARE(writeReport(backend, h, reportHex("0116000000 20") .replace(6, 32, serial)), 64);
    QCOMPARE(readAll(backend, h), reportHex("0116000000 01 00"));
    // Asking with 0115 returns the serial just written, and the device's own serial() holds it
    // too.
    writeReport(backend, h, reportHex("0115"));
    QCOMPARE(readAll(backend, h), HidEmuFirmware::report(0x15, serial));
    QCOMPARE(backend.device(0)->serial(), serial);
    backend.close(h);
}

void tst_emulator::serialModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hostile");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("valid") << int(HidEmuFirmware::SerialValid) << false
                           << HidEmuFirmware::report(0x15, HidEmuFirmware::validSerial());
    // An empty serial is answered with a count of zero and no text.
    QTest::newRow("empty") << int(HidEmuFirmware::SerialEmpty) << false << reportHex("0115000000 00");
    // The short mode answers with the first 31 characters of the valid serial.
    QTest::newRow("short") << int(HidEmuFirmware::SerialShort) << false
                           << HidEmuFirmware::report(0x15, HidEmuFirmware::validSerial().left(31));
    // The hostile serial mode answers with a text that carries parent-directory steps; without
    // setHostile the count byte still matches the text.
    QByteArray climbing = HidEmuFirmware::report(0x15, "../x/../../etc/passwd/..\\..\\q/z.");
    QTest::newRow("path climb") << int(HidEmuFirmware::SerialHostile) << false << climbing;
    // Byte 5 is the count byte, as in serialWriteIsKept; with hostile on, the device claims 0xFF
    // bytes, more than the report holds.
    climbing[5] = static_cast<char>(0xFF);
    QTest::newRow("path climb, count byte 0xFF") << int(HidEmuFirmware::SerialHostile) << true << climbing;
}

void tst_emulator::serialModes()
{
    QFETCH(int, mode);
    QFETCH(bool, hostile);
    QFETCH(QByteArray, reply);
    HidEmuBackend backend;
    HidEmuDevice *kb = backend.addDevice(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    // The mode and the hostile flag are set before the handle is opened and the serial is asked
    // for with 0115.
    kb->setSerialMode(HidEmuFirmware::SerialMode(mode));
    kb->setHostile(hostile);
    HidHandle *h = backend.openPath(devicePath(backend, 0));
    writeReport(backend, h, reportHex("0115"));
    QCOMPARE(readAll(backend, h).toHex(' '), reply.toHex(' '));
    backend.close(h);
}

void tst_emulator::delayedAndDroppedReplies()
{
    HidEmuBackend backend;
    HidEmuDevice *kb = backend.addDevice(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    HidHandle *h = backend.openPath(devicePath(backend, 0));
    // With an 80 ms delay, a 40 ms read finds nothing, while a 200 ms read gets the reply, whose
    // byte 1 echoes the command 0x0A.
    kb->setReplyDelayMs(80);
    writeReport(backend, h, reportHex("010a"));
    QCOMPARE(readAll(backend, h, 40), QByteArray());
    QCOMPARE(static_cast<unsigned char>(readAll(backend, h, 200)[1]), 0x0A);

    kb->setReplyDelayMs(0);
    // As answers_data shows, 010d yields two reports, so dropping 2 swallows exactly that pair,
    // and the following 0102 is answered normally.
    kb->dropReplies(2);
    writeReport(backend, h, reportHex("010d"));
    QCOMPARE(readAll(backend, h, 50), QByteArray());
    writeReport(backend, h, reportHex("0102"));
    QCOMPARE(static_cast<unsigned char>(readAll(backend, h, 50)[1]), 0x02);
    backend.close(h);
}

void tst_emulator::unplugAndPlug()
{
    HidEmuBackend backend;
    HidEmuDevice *kb = backend.addDevice(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    HidHandle *h = backend.openPath(devicePath(backend, 0));
    QVERIFY(h);
    // A reader blocked on the device wakes with an error when it goes.
    QElapsedTimer blocked;
    blocked.start();
    unsigned char buffer[64];
    // A second thread unplugs the device after 50 ms while the main thread is blocked in its read.
    std::thread unplugger([kb] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kb->unplug();
    });
    QCOMPARE(backend.readTimeout(h, buffer, 64, 2000), -1);
    unplugger.join();
    // Returning well before the 2000 ms timeout shows the read was woken by the unplug.
    QVERIFY(blocked.elapsed() < 1000);
    QCOMPARE(writeReport(backend, h, reportHex("0115")), -1);
    QVERIFY(backend.enumerate(0, 0).isEmpty());
    // While unplugged, the device is neither listed nor openable.
    QVERIFY(!backend.openPath(devicePath(backend, 0)));

    kb->plug();
    QCOMPARE(backend.enumerate(0, 0).size(), 2);
    // Plugging back in does not revive the old handle; only a newly opened one can write.
    QCOMPARE(writeReport(backend, h, reportHex("0115")), -1);
    HidHandle *again = backend.openPath(devicePath(backend, 0));
    QVERIFY(again);
    QCOMPARE(writeReport(backend, again, reportHex("0115")), 64);
    QCOMPARE(static_cast<unsigned char>(readAll(backend, again)[1]), 0x15);
    // Both the dead handle and the new one are closed.
    backend.close(h);
    backend.close(again);
}

void tst_emulator::writeTakesItsSlot()
{
    HidEmuBackend backend;
    HidEmuDevice *kb = backend.addDevice(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    // Each write takes a 10 ms slot. Ten writes take at least 90 ms, since the first slot may be
    // partly spent, and 400 ms leaves room for a busy machine.
    kb->setWriteTimeMs(10);
    HidHandle *h = backend.openPath(devicePath(backend, 0));
    QElapsedTimer took;
    took.start();
    for (int i = 0; i < 10; ++i)
        writeReport(backend, h, reportHex("0107"));
    QVERIFY2(took.elapsed() >= 90 && took.elapsed() < 400, qPrintable(QString::number(took.elapsed())));
    // An interrupt wakes a waiting reader at once, with nothing read.
    backend.interruptRead(h);
    took.restart();
    QCOMPARE(readAll(backend, h, 1000), QByteArray());
    QVERIFY(took.elapsed() < 100);
    backend.close(h);
}

void tst_emulator::writePacingFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("slotMs"); // 0: unpaced
    // Only a positive whole number, with blanks around allowed, sets the slot. Zero, negative
    // values, trailing text and 60001 all leave writes unpaced.
    QTest::newRow("20 ms") << QByteArray("20") << 20;
    QTest::newRow("blanks around") << QByteArray(" 15 ") << 15;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("negative") << QByteArray("-5") << 0;
    QTest::newRow("not a number") << QByteArray("5ms") << 0;
    QTest::newRow("too long") << QByteArray("60001") << 0;
}

// Every device of the run is paced, the mouse as well as the keyboard.
void tst_emulator::writePacingFromEnvironment()
{
    QFETCH(QByteArray, value);
    QFETCH(int, slotMs);
    EmulationEnvironment env("keyboard:VR43RGB,mouse:MQ70", {}, {});
    // Set after the guard and removed as soon as the backend is built, which shows the value is
    // read once, at construction.
    qputenv("HIDEMU_WRITE_MS", value);
    std::unique_ptr<HidEmuBackend> backend(HidEmuBackend::fromEnvironment());
    qunsetenv("HIDEMU_WRITE_MS");
    // The same check runs on the keyboard (device 0) and the mouse (device 1).
    for (int d = 0; d < 2; ++d) {
        HidHandle *h = backend->openPath(devicePath(*backend, d));
        QVERIFY(h);
        QElapsedTimer took;
        took.start();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(writeReport(*backend, h, reportHex("0107")), 64);
        const qint64 ms = took.elapsed();
        backend->close(h);
        if (slotMs > 0) {
            // Five slots, the first one possibly partly gone.
            QVERIFY2(ms >= 4 * slotMs && ms < 5 * slotMs + 300, qPrintable(QString::number(ms)));
        } else {
            // Unpaced, five writes must finish in under 50 ms.
            QVERIFY2(ms < 50, qPrintable(QString::number(ms)));
        }
    }
}

// QTEST_MAIN creates the application and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_emulator)
#include "tst_emulator.moc"
