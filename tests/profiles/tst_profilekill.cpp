// A profile added while the program is killed at one of the file's writes:
// the profile file holds either what it held before or the whole new
// profile, never a profile half built.
#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "devicepage/devicePageFixture.h"
#include "testFile.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QAbstractButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const char *const kSerial = "K1i2L3l4E5d6A7t8W9r0I1t2E3k4E5y6";

// Renames made through the C library, this test's own definitions in place
// of the library's: the safe writer's (and Qt's) renames onto a file come
// here. Counted from when the child arms the count; the n-th is never made,
// the process is killed in its place, as a power cut or a kill would stop
// it there. Before it dies it names the file that rename would have
// replaced, on its standard error (kKilledAt and the name, a line).
int g_killAt = 0;
int g_renames = 0;
const char kKilledAt[] = "killed at the rename onto ";

void killIfCounted(const char *to)
{
    if (g_killAt <= 0 || ++g_renames != g_killAt)
        return;
    // Nothing that allocates or buffers: the line must be out before the kill.
    (void)!::write(STDERR_FILENO, kKilledAt, sizeof kKilledAt - 1);
    (void)!::write(STDERR_FILENO, to, std::strlen(to));
    (void)!::write(STDERR_FILENO, "\n", 1);
    ::raise(SIGKILL);
}

} // namespace

extern "C" int rename(const char *from, const char *to)
{
    killIfCounted(to);
    return int(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    killIfCounted(to);
    return int(::syscall(SYS_renameat, fromFolder, from, toFolder, to));
}

namespace {

// The child: the keyboard loaded on a device page, then a click on "+" of
// the profile panel with the count armed. Prints the profile file's path.
int runChild(int killAt)
{
    int argc = 1;
    char name[] = "test_profile_kill";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/zandroMacro.xml");
    QDir().mkpath(DDataManager::getInstance()->getUserConfigDir());
    xmlInterface xml;
    xml.CreateXmlFile(macroPath.toStdString());
    auto loaded = loadPage<LoadedPage>(QStringLiteral("VR43RGB"), kSerial, macroPath, &xml);
    QTest::qWait(200);
    std::printf("%s\n", qPrintable(loaded->page.getProfileFilePath()));
    std::fflush(stdout);
    if (killAt < 0)
        return 0;
    g_killAt = killAt;
    g_renames = 0;
    if (auto *add = loaded->page.findChild<QAbstractButton *>(QStringLiteral("pushButton_Add")))
        add->click();
    QTest::qWait(100);
    return 0;
}

} // namespace

class TestProfileKill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void addProfileKilledAtAWrite_data();
    void addProfileKilledAtAWrite();

private:
    // Runs the child in its own data folder; gives the profile file's path,
    // and the file whose rename the kill stopped (empty when none was).
    QString runChildProcess(const QString &home, int killAt, int *exitStatus, bool *killed,
                            QString *killedAt = nullptr);

    // The profile file of an add that ran to its end.
    QByteArray m_whole;
};

void TestProfileKill::initTestCase()
{
    QTemporaryDir reference;
    int status = 0;
    bool killed = false;
    const QString path = runChildProcess(reference.path(), 0x7fffffff, &status, &killed);
    QVERIFY(!killed);
    QCOMPARE(status, 0);
    m_whole = readWholeFile(path);
    QVERIFY(m_whole.contains("<config index=\"2\" name=\"Profile2\""));
}

QString TestProfileKill::runChildProcess(const QString &home, int killAt, int *exitStatus, bool *killed,
                                         QString *killedAt)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(
        QCoreApplication::applicationFilePath(), {QStringLiteral("--add-profile-killed-at"), QString::number(killAt)});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    *exitStatus = child.exitCode();
    *killed = child.exitStatus() == QProcess::CrashExit;
    if (killedAt) {
        killedAt->clear();
        for (const QByteArray &line : child.readAllStandardError().split('\n')) {
            if (line.startsWith(kKilledAt))
                *killedAt = QFile::decodeName(line.mid(int(sizeof kKilledAt) - 1));
        }
    }
    return QString::fromLocal8Bit(child.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

void TestProfileKill::addProfileKilledAtAWrite_data()
{
    // A kill at the first write of the new profile, at writes an add of many
    // writes would make in the middle of building it, and past its end.
    QTest::addColumn<int>("killAt");
    for (int n : {1, 2, 3, 5, 10, 25, 50, 51, 52})
        QTest::addRow("kill at write %d", n) << n;
}

void TestProfileKill::addProfileKilledAtAWrite()
{
    QFETCH(int, killAt);
    int status = 0;
    bool killed = false;
    QTemporaryDir home;
    const QString path = runChildProcess(home.path(), -1, &status, &killed);
    QVERIFY(!path.isEmpty());
    const QByteArray before = readWholeFile(path);
    QVERIFY(before.contains("<config index=\"1\""));
    QVERIFY(!before.contains("<config index=\"2\""));

    QString killedAt;
    runChildProcess(home.path(), killAt, &status, &killed, &killedAt);
    // The add writes the profile file, and that is its first write: the
    // first rename killed is the profile's. A write of another file before
    // it would leave the profile as it was, and the rest of the test blind.
    if (killAt == 1) {
        QVERIFY(killed);
        QCOMPARE(killedAt, path);
    }
    QCOMPARE(killed, !killedAt.isEmpty());
    const QByteArray after = readWholeFile(path);
    if (after != before)
        QCOMPARE(after, m_whole);
    // Either way the store reads it.
    xmlInterface xml;
    QVERIFY(!xml.SelectAllNodes(QFile::encodeName(path).toStdString()).empty());
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--add-profile-killed-at") == 0)
        return runChild(std::atoi(argv[2]));
    QCoreApplication app(argc, argv);
    TestProfileKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_profilekill.moc"
