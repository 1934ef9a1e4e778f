#include "app/DataFolderInUse.h"
#include "config/LogCollectClass.h"
#include "e2eProgram.h"
#include "signalMask.h"
#include "startup/childrunner.h"
#include "testFile.h"

#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Starts the real program, as a user would, in a private home. One that
// shows its window is ended by its close button, which must end it cleanly
// (an instrumented build checks for leaks only then); only the kill of the
// first instance, which is what the single-instance test is about, is not.
class TestEntry : public QObject
{
    Q_OBJECT
private slots:
    void singleInstance_data();
    void singleInstance();
    void lockFileCannotBeOpened();
    void dataFolderUsedByOneInstance_data();
    void dataFolderUsedByOneInstance();
    void noDisplay_data();
    void noDisplay();
    void fileSizeLimit();
    void displayKeptThroughStart();

private:
    static QString program() { return QCoreApplication::applicationDirPath() + "/braxolt"; }
    static QString logPath(const PrivateHome &home)
    {
        return home.data.path() + "/braxolt/LogCollect/" + LogCollectClass::fileNameFor(QDate::currentDate());
    }
    // The single-instance lock file the program uses in home.
    static QString lockPath(const PrivateHome &home)
    {
        return QString("%1/BRAXOLT1.0-%2.lock").arg(home.runtime.path()).arg(::getuid());
    }
    static bool waitForLog(const PrivateHome &home, const QByteArray &text, int count);
    static void startAsUser(QProcess &process, const PrivateHome &home)
    {
        process.setProcessEnvironment(home.desktopEnvironment());
        ::startAsUser(process, program(), QStringList());
    }
};

bool TestEntry::waitForLog(const PrivateHome &home, const QByteArray &text, int count)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        QFile f(logPath(home));
        if (f.open(QIODevice::ReadOnly) && f.readAll().count(text) >= count)
            return true;
        QTest::qWait(50);
    }
    return false;
}

void TestEntry::singleInstance_data()
{
    QTest::addColumn<int>("lockMode"); // the lock file found; -1: none
    QTest::newRow("first start") << -1;
    // As a start under umask 0277 leaves it: its owner cannot write it.
    QTest::newRow("a lock file left read-only") << 0400;
}

// The first instance starts whatever lock file an earlier one left; a
// second one is refused while it runs.
void TestEntry::singleInstance()
{
    QFETCH(int, lockMode);
    PrivateHome home;
    if (lockMode >= 0) {
        const QString lock = lockPath(home);
        QVERIFY(writeWholeFile(lock, QByteArray()));
        QCOMPARE(::chmod(QFile::encodeName(lock).constData(), mode_t(lockMode)), 0);
    }
    QProcess first;
    startAsUser(first, home);
    QVERIFY(first.waitForStarted());
    QVERIFY2(waitForLog(home, "--------------------END DMainWidget INIT:", 1), first.readAllStandardError().right(400));

    // The main window's start lines, in order, after the data manager's.
    QFile f(logPath(home));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QVERIFY(lines.size() >= 3);
    QVERIFY(lines.at(0).contains("__********************--------------------Start collect log:"));
    QVERIFY(lines.at(1).contains("__********************--------------------Into DMainWidget INIT:"));
    QVERIFY(lines.last().isEmpty());
    QVERIFY(lines.at(lines.size() - 2).contains("__********************--------------------END DMainWidget INIT:"));

    QProcess second;
    startAsUser(second, home);
    QVERIFY(second.waitForStarted());
    const qint64 secondPid = second.processId();
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 255); // -1
    const QByteArray secondDebug = second.readAllStandardError();
    QVERIFY(secondDebug.contains("--------------- EXE already runing -----------------"));
    const QByteArray report = E2eProgram::sanitizerReport(second.processEnvironment(), secondPid, secondDebug);
    QVERIFY2(report.isEmpty(), report.constData());
    QCOMPARE(first.state(), QProcess::Running);

    // A killed instance leaves nothing that blocks the next start.
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(5000));
    QProcess third;
    startAsUser(third, home);
    QVERIFY(third.waitForStarted());
    QVERIFY(waitForLog(home, "--------------------END DMainWidget INIT:", 2));
    QCOMPARE(third.state(), QProcess::Running);
    const QByteArray quit = E2eProgram::quit(third);
    QVERIFY2(quit.isEmpty(), quit.constData());
}

// A lock file its user cannot even read tells nothing of another instance:
// the program starts, and says what stands in its way on its error output
// and in its log.
void TestEntry::lockFileCannotBeOpened()
{
    PrivateHome home;
    const QString lock = lockPath(home);
    QVERIFY(writeWholeFile(lock, QByteArray()));
    QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0), 0);
    QProcess program;
    startAsUser(program, home);
    QVERIFY(program.waitForStarted());
    QVERIFY(waitForLog(home, "--------------------END DMainWidget INIT:", 1));
    const QByteArray line =
        ("cannot open the lock file " + lock + ": " + QString::fromLocal8Bit(std::strerror(EACCES))).toLocal8Bit();
    QFile log(logPath(home));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("__Instance lock not taken: " + line + "\n"));
    const QByteArray quit = E2eProgram::quit(program);
    QVERIFY2(quit.isEmpty(), quit.constData());
    QVERIFY(program.readAllStandardError().startsWith("braxolt: " + line + "\n"));
}

void TestEntry::dataFolderUsedByOneInstance_data()
{
    QTest::addColumn<bool>("killed"); // the first ends by kill -9, else by its close button
    QTest::newRow("the first closed") << false;
    QTest::newRow("the first killed") << true;
}

// One home used by two sessions, or by two computers: the second start
// finds no instance in its own session, yet the data folder is in use. It
// says so and changes nothing there; once the first has ended, however it
// ended, it starts.
void TestEntry::dataFolderUsedByOneInstance()
{
    QFETCH(bool, killed);
    PrivateHome home;
    QProcess first;
    startAsUser(first, home);
    QVERIFY(first.waitForStarted());
    QVERIFY(waitForLog(home, "--------------------END DMainWidget INIT:", 1));
    const QString userConfig = home.data.path() + "/braxolt/UserConfig";
    auto state = [&] {
        QStringList files;
        QDirIterator each(userConfig, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (each.hasNext()) {
            const QString path = each.next();
            files << path + " " + QString::number(qHash(readWholeFile(path)));
        }
        files.sort();
        return files;
    };
    const QStringList before = state();
    QVERIFY(!before.isEmpty());

    QTemporaryDir otherSession;
    QProcessEnvironment env = home.desktopEnvironment();
    env.insert("XDG_RUNTIME_DIR", otherSession.path());
    env.insert("TMPDIR", otherSession.path());
    QProcess second;
    second.setProcessEnvironment(env);
    ::startAsUser(second, program(), QStringList());
    QVERIFY(second.waitForStarted());
    const qint64 secondPid = second.processId();
    // The user reads why, and closes the box.
    const QByteArray answered = E2eProgram::answerBox(second);
    QVERIFY2(answered.isEmpty(), answered.constData());
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);
    const QByteArray debug = second.readAllStandardError();
    QVERIFY2(debug.contains(("braxolt: " + DataFolderInUse::text(home.data.path() + "/braxolt")).toLocal8Bit()),
             debug.constData());
    const QByteArray report = E2eProgram::sanitizerReport(second.processEnvironment(), secondPid, debug);
    QVERIFY2(report.isEmpty(), report.constData());
    QCOMPARE(state(), before);
    QCOMPARE(first.state(), QProcess::Running);

    if (killed) {
        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(5000));
    } else {
        const QByteArray quit = E2eProgram::quit(first);
        QVERIFY2(quit.isEmpty(), quit.constData());
    }
    QProcess third;
    third.setProcessEnvironment(env);
    ::startAsUser(third, program(), QStringList());
    QVERIFY(third.waitForStarted());
    QVERIFY(waitForLog(home, "--------------------END DMainWidget INIT:", 2));
    const QByteArray thirdQuit = E2eProgram::quit(third);
    QVERIFY2(thirdQuit.isEmpty(), thirdQuit.constData());
}

void TestEntry::noDisplay_data()
{
    QTest::addColumn<QString>("display"); // null: not set at all
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::newRow("DISPLAY not set") << QString() << QStringList() << "braxolt: no X display: the DISPLAY variable names none";
    QTest::newRow("DISPLAY empty") << "" << QStringList() << "braxolt: no X display: the DISPLAY variable names none";
    QTest::newRow("no server on DISPLAY") << ":7391" << QStringList()
                                          << "braxolt: cannot open the X display \":7391\" named by the DISPLAY variable";
    QTest::newRow("no server on -display") << QString() << QStringList({"-display", ":7392"})
                                           << "braxolt: cannot open the X display \":7392\" named by -display";
}

// Started where there is no X display to show a window on: one line that
// says so, a failed exit, and no crash report.
void TestEntry::noDisplay()
{
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    PrivateHome home;
    QProcessEnvironment env = home.environment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.remove("DISPLAY");
    if (!display.isNull())
        env.insert("DISPLAY", display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(TestEntry::program(), arguments);
    QVERIFY(program.waitForStarted());
    const qint64 pid = program.processId();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QByteArray debug = program.readAllStandardError();
    const QByteArray report = E2eProgram::sanitizerReport(env, pid, debug);
    QVERIFY2(report.isEmpty(), report.constData());
    QCOMPARE(QString::fromLocal8Bit(debug), line + "\n");
    QVERIFY(program.readAllStandardOutput().isEmpty());
    QVERIFY(!QDir(home.data.path() + "/braxolt/dump").exists());
    QVERIFY(!QFile::exists(logPath(home)));
}

// Under a file-size limit, as on a full disk, writes past it fail and the
// program goes on (and says so where a change is lost); the kernel's
// SIGXFSZ used to end it at its first settings write.
void TestEntry::fileSizeLimit()
{
    const QString prlimit = QStandardPaths::findExecutable("prlimit");
    QVERIFY2(!prlimit.isEmpty(), "prlimit not found (util-linux, on every Debian system)");
    PrivateHome home;
    QProcess program;
    program.setProcessEnvironment(home.desktopEnvironment());
    // The settings file and the log outgrow 100 bytes at the first start.
    program.start(prlimit, {"--fsize=100", TestEntry::program()});
    QVERIFY(program.waitForStarted());
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(logPath(home)) && program.state() == QProcess::Running && timer.elapsed() < 20000)
        QTest::qWait(50);
    QVERIFY2(QFile::exists(logPath(home)), "the program ended before it wrote its log");
    QVERIFY(!program.waitForFinished(2000));
    QCOMPARE(program.state(), QProcess::Running);
    QVERIFY(QFileInfo(logPath(home)).size() <= 100);
    // It goes on by catching the signal, not by ignoring it: an ignored
    // signal stays ignored in every program it starts, which would then
    // fail their writes instead of being stopped at the limit.
    const QByteArray status = readWholeFile(QStringLiteral("/proc/%1/status").arg(program.processId()));
    quint64 ignored = 0;
    quint64 caught = 0;
    QVERIFY(SignalMask::read(status, "SigIgn", &ignored));
    QVERIFY(SignalMask::read(status, "SigCgt", &caught));
    QVERIFY2(!SignalMask::has(ignored, SIGXFSZ), "SIGXFSZ is ignored, and so in whatever the program starts");
    QVERIFY(SignalMask::has(caught, SIGXFSZ));
    // The quit, whose log line cannot be written either, ends it cleanly.
    const QByteArray quit = E2eProgram::quit(program);
    QVERIFY2(quit.isEmpty(), quit.constData());
}

// An X server left without a client resets itself (a bare server or Xvfb,
// as on a test machine), and whoever connects next waits for the reset: the
// display check made at start must not leave the server so before the GUI's
// own connection is there. Read from the server's record of its clients.
void TestEntry::displayKeptThroughStart()
{
    QProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-audit", "4", "-nolisten", "tcp", "-screen", "0", "1600x1000x24"});
    QVERIFY2(server.waitForStarted(), "Xvfb did not start (package xvfb)");
    // The server writes its display number once it takes clients.
    QByteArray number;
    QElapsedTimer timer;
    timer.start();
    while (!number.endsWith('\n') && server.state() == QProcess::Running && timer.elapsed() < 20000) {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
    }
    number = number.trimmed();
    QVERIFY2(!number.isEmpty(), "the X server did not come up");

    PrivateHome home;
    QProcessEnvironment env = home.environment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.insert("DISPLAY", ":" + QString::fromLatin1(number));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(TestEntry::program(), QStringList());
    QVERIFY(program.waitForStarted());
    const bool started = waitForLog(home, "--------------------END DMainWidget INIT:", 1);
    server.waitForReadyRead(200);
    const QList<QByteArray> audit = server.readAllStandardError().split('\n');
    // Ended by its close button on that server.
    const QByteArray testDisplay = qgetenv("DISPLAY");
    qputenv("DISPLAY", env.value("DISPLAY").toLocal8Bit());
    const QByteArray quit = started ? E2eProgram::quit(program) : QByteArray("not started");
    qputenv("DISPLAY", testDisplay);
    server.kill();
    server.waitForFinished(5000);
    QVERIFY(started);
    QVERIFY2(quit.isEmpty(), quit.constData());

    int connected = 0;
    int connections = 0;
    for (const QByteArray &line : audit) {
        if (line.contains(" connected from ")) {
            ++connected;
            ++connections;
        } else if (line.contains(" disconnected")) {
            --connected;
            QVERIFY2(connected > 0, qPrintable("the server was left without a client after " + QString::number(connections)
                                               + " connections of the program"));
        }
    }
    QVERIFY(connections > 0);
}

QTEST_GUILESS_MAIN(TestEntry)
#include "tst_entry.moc"
