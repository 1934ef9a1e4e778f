#include "platform/AutoStartEntry.h"
#include "platform/SingleInstanceGuard.h"
#include "platform/UdevDeviceNotifier.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void execLine_data();
    void execLine();
    void tryExecValue_data();
    void tryExecValue();
    void autoStartFile();
    void autoStartFileIsValid_data();
    void autoStartFileIsValid();
    void canonicalPath_data();
    void canonicalPath();
    void singleInstanceGuard();
};

void TestPlatform::execLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << "/usr/bin/braxolt" << "/usr/bin/braxolt --AutoUp";
    QTest::newRow("blank") << "/opt/my apps/braxolt" << "\"/opt/my apps/braxolt\" --AutoUp";
    QTest::newRow("dollar and quote") << "/opt/a$b\"c/braxolt"
                                      << "\"/opt/a\\\\$b\\\\\"c/braxolt\" --AutoUp";
    QTest::newRow("backslash") << "/opt/a\\b/braxolt" << "\"/opt/a\\\\\\\\b/braxolt\" --AutoUp";
    QTest::newRow("semicolon cannot start a command") << "/tmp/x;rm -rf ~" << "\"/tmp/x;rm -rf ~\" --AutoUp";
    QTest::newRow("percent") << "/opt/100%/braxolt" << "/opt/100%%/braxolt --AutoUp";
}

void TestPlatform::execLine()
{
    QFETCH(QString, program);
    QFETCH(QString, line);
    QCOMPARE(AutoStartEntry::execLine(program, {"--AutoUp"}), line);
}

// TryExec takes the path as a string value: no quoting, a single percent
// sign, and only the escapes every string value has.
void TestPlatform::tryExecValue_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "/usr/bin/braxolt" << "/usr/bin/braxolt";
    QTest::newRow("blank") << "/opt/my apps/braxolt" << "/opt/my apps/braxolt";
    QTest::newRow("dollar and quote") << "/opt/a$b\"c/braxolt" << "/opt/a$b\"c/braxolt";
    QTest::newRow("backslash") << "/opt/a\\b/braxolt" << "/opt/a\\\\b/braxolt";
    QTest::newRow("percent") << "/opt/100%/braxolt" << "/opt/100%/braxolt";
    QTest::newRow("line break, tab, return") << "/opt/a\nb\tc\rd/braxolt" << "/opt/a\\nb\\tc\\rd/braxolt";
}

void TestPlatform::tryExecValue()
{
    QFETCH(QString, program);
    QFETCH(QString, value);
    QCOMPARE(AutoStartEntry::tryExecValue(program), value);
}

void TestPlatform::autoStartFile()
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    AutoStartEntry entry("braxolt");
    QCOMPARE(entry.filePath(), config.path() + "/autostart/braxolt.desktop");
    QVERIFY(!entry.exists());
    QVERIFY(entry.write("/opt/my apps/braxolt", {"--AutoUp"}));
    QFile f(entry.filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[Desktop Entry]\nType=Application\nName=braxolt\n"
                                     "Exec=\"/opt/my apps/braxolt\" --AutoUp\nTryExec=/opt/my apps/braxolt\n"
                                     "X-GNOME-Autostart-enabled=true\n"));
    QVERIFY(entry.remove());
    QVERIFY(!entry.exists());
}

// Whatever the program's path, the entry is one the desktop reads: every
// value on its line, no escape a string value cannot have.
void TestPlatform::autoStartFileIsValid_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("plain") << "/usr/bin/braxolt";
    QTest::newRow("blank, dollar, quote, backslash") << "/opt/my apps/a$b\"c\\d/braxolt";
    QTest::newRow("percent") << "/opt/100%/braxolt";
    QTest::newRow("line break, tab, return") << "/opt/a\nb\tc\rd/braxolt";
}

void TestPlatform::autoStartFileIsValid()
{
    QFETCH(QString, program);
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is needed");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    AutoStartEntry entry("braxolt");
    QVERIFY(entry.write(program, {"--AutoUp"}));
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {entry.filePath()});
    QVERIFY(validate.waitForFinished(20000));
    const QByteArray out = validate.readAll();
    QVERIFY2(validate.exitCode() == 0 && out.trimmed().isEmpty(), out.constData());
}

void TestPlatform::canonicalPath_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QByteArray>("devPath");
    QTest::addColumn<QString>("path");
    QTest::newRow("USB interface 2")
        << "/dev/hidraw3"
        << QByteArray("/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.2/0003:0416:B23C.0007/hidraw/hidraw3")
        << "/dev/hidraw3#vid_0416&pid_B23C&mi_02";
    QTest::newRow("lower-case ids, interface 0")
        << "/dev/hidraw0"
        << QByteArray("/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1.3/1-1.3:1.0/0003:0c45:6565.0001/hidraw/hidraw0")
        << "/dev/hidraw0#vid_0C45&pid_6565&mi_00";
    QTest::newRow("not under USB") << "/dev/hidraw1"
                                   << QByteArray("/devices/virtual/misc/uhid/0003:1234:5678.0002/hidraw/hidraw1")
                                   << "/dev/hidraw1#vid_1234&pid_5678";
    QTest::newRow("USB interface 10, written as the enumeration writes it")
        << "/dev/hidraw4"
        << QByteArray("/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.10/0003:0416:B23C.0009/hidraw/hidraw4")
        << "/dev/hidraw4#vid_0416&pid_B23C&mi_0A";
    QTest::newRow("no HID name") << "/dev/hidraw2" << QByteArray("/devices/virtual/hidraw/hidraw2") << "";
    QTest::newRow("no node") << "" << QByteArray("/devices/x/1-1:1.2/0003:0416:B23C.0007/hidraw/hidraw3") << "";
}

void TestPlatform::canonicalPath()
{
    QFETCH(QString, node);
    QFETCH(QByteArray, devPath);
    QFETCH(QString, path);
    QCOMPARE(UdevDeviceNotifier::canonicalPath(node, devPath), path);
}

void TestPlatform::singleInstanceGuard()
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    SingleInstanceGuard first("BRAXOLT-test");
    SingleInstanceGuard second("BRAXOLT-test");
    QVERIFY(first.lockPath().startsWith(runtime.path()));
    QVERIFY(first.tryAcquire());
    QVERIFY(!second.tryAcquire());
    first.release();
    QVERIFY(second.tryAcquire());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
