// The crash handler: one dump in folders its user can use, written also
// while the allocator is locked, and a notice started with every signal at
// its default. Each crash happens in a child of this test.
#include "platform/CrashHandler.h"
#include "signalMask.h"
#include "startup/childrunner.h"
#include "testFile.h"

#include <QtTest>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

int runCrashChild(const char *dumpDir, bool foldersGone)
{
    CrashHandler::install(QString::fromLocal8Bit(dumpDir));
    if (foldersGone && (::rmdir(dumpDir) != 0 || ::rmdir(QFile::encodeName(QFileInfo(dumpDir).path()).constData()) != 0))
        return 2;
    std::raise(SIGSEGV);
    return 0;
}

// A crash in a process that ignores SIGPIPE (as a library may set it) and
// blocks a signal on its thread: the notice it starts must inherit neither.
int runCrashNoticeChild(const char *dumpDir, const char *noticeProgram)
{
    CrashHandler::install(QString::fromLocal8Bit(dumpDir), QString::fromLocal8Bit(noticeProgram));
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    std::raise(SIGSEGV);
    return 0;
}

// A crash while another thread holds the allocator's lock, as when a fault
// happens inside malloc: malloc_stats() writes to stderr while it holds the
// lock, and stderr is made a full pipe that nobody reads.
int runLockedCrashChild(const char *dumpDir, const char *noticeProgram)
{
    CrashHandler::install(QString::fromLocal8Bit(dumpDir), QString::fromLocal8Bit(noticeProgram));
    int fds[2];
    if (::pipe(fds) != 0)
        return 2;
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    char block[4096] = {};
    while (::write(fds[1], block, sizeof block) > 0) {
    }
    ::fcntl(fds[1], F_SETFL, 0);
    ::dup2(fds[1], STDERR_FILENO);
    std::thread holder([] { malloc_stats(); });
    holder.detach();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::raise(SIGSEGV);
    return 0;
}

} // namespace

class TestCrashHandler : public QObject
{
    Q_OBJECT
private slots:
    void crashWritesOneDump_data();
    void crashWritesOneDump();
    void crashWhileAllocatorIsLocked();
    void crashNoticeGetsDefaultSignals();
};

void TestCrashHandler::crashWritesOneDump_data()
{
    QTest::addColumn<int>("mask"); // the crashing program's umask
    // The dump folder and the one above it removed after they were made,
    // for the handler to make them again.
    QTest::addColumn<bool>("gone");
    QTest::newRow("usual umask") << 022 << false;
    QTest::newRow("umask 0277") << 0277 << false;
    QTest::newRow("umask 0277, the folders gone before the crash") << 0277 << true;
    QTest::newRow("usual umask, the folders gone before the crash") << 022 << true;
}

// A crash leaves one dump, in folders its user can write and look through
// whatever the umask; the group's and others' bits are what it leaves.
void TestCrashHandler::crashWritesOneDump()
{
    QFETCH(int, mask);
    QFETCH(bool, gone);
    PrivateHome home;
    const QString dumpDir = home.data.path() + "/app/dump";
    QProcess child;
    child.setProcessEnvironment(home.environment());
    QStringList args{"-c", QString("umask %1 && exec \"$0\" \"$@\"").arg(mask, 4, 8, QLatin1Char('0')),
                     QCoreApplication::applicationFilePath(), "--crash-child", dumpDir};
    if (gone)
        args << "--folders-gone";
    startAsUser(child, "sh", args);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    for (const QString &folder : {dumpDir, QFileInfo(dumpDir).path()}) {
        struct stat st{};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, (0777 & ~mode_t(mask)) | 0700);
    }

    const QStringList dumps = QDir(dumpDir).entryList(QDir::Files);
    QCOMPARE(dumps.size(), 1);
    QVERIFY2(QRegularExpression("^\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.dmp$").match(dumps.first()).hasMatch(),
             qPrintable(dumps.first()));
    // Stamped with the local time of the crash.
    const QDateTime stamp = QDateTime::fromString(dumps.first().left(19), "yyyy_MM_dd_hh_mm_ss");
    QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 60);
    QFile dump(dumpDir + "/" + dumps.first());
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QByteArray content = dump.readAll();
    QVERIFY(content.startsWith("signal 11\nbacktrace:\n"));
    QVERIFY(content.count('\n') > 3);
}

void TestCrashHandler::crashWhileAllocatorIsLocked()
{
    PrivateHome home;
    const QString dumpDir = home.data.path() + "/app/dump";
    const QString marker = home.data.path() + "/notice-started";
    const QString notice = home.data.path() + "/notice.sh";
    {
        QFile script(notice);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch '" + QFile::encodeName(marker) + "'\n");
    }
    QFile::setPermissions(notice, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // In a sanitizer build the sanitizer's own allocator prints the
    // statistics: to the full pipe too, not to the file its reports go to.
    QProcessEnvironment env = home.environment();
    for (const char *options : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (env.contains(options))
            env.insert(options, env.value(options) + ":log_path=stderr");
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--locked-crash-child", dumpDir, notice});
    // A handler that waits for the allocator never ends the process.
    const bool ended = child.waitForFinished(15000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(QDir(dumpDir).entryList(QDir::Files).size(), 1);
    QTRY_VERIFY(QFile::exists(marker));
}

// The notice is started from the signal handler, where the crashing signal
// is blocked: like every program the utility starts, it gets every signal
// at its default and none blocked.
void TestCrashHandler::crashNoticeGetsDefaultSignals()
{
    PrivateHome home;
    const QString dumpDir = home.data.path() + "/app/dump";
    const QString notice = home.data.path() + "/notice";
    const QString status = home.data.path() + "/notice-status";
    QVERIFY(SignalMask::writeReporter(notice, home.data.path() + "/notice-arguments", status));
    QProcess child;
    child.setProcessEnvironment(home.environment());
    child.start(QCoreApplication::applicationFilePath(), {"--crash-notice-child", dumpDir, notice});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QTRY_VERIFY(readWholeFile(status).endsWith("end\n"));
    const QString fault = SignalMask::notDefault(readWholeFile(status));
    QVERIFY2(fault.isEmpty(), qPrintable("the crash notice has " + fault));
}

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--crash-child") == 0)
        return runCrashChild(argv[2], argc > 3 && std::strcmp(argv[3], "--folders-gone") == 0);
    if (argc > 3 && std::strcmp(argv[1], "--locked-crash-child") == 0)
        return runLockedCrashChild(argv[2], argv[3]);
    if (argc > 3 && std::strcmp(argv[1], "--crash-notice-child") == 0)
        return runCrashNoticeChild(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    TestCrashHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashhandler.moc"
