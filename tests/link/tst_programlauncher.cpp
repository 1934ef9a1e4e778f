/*
 * Tests how programs are started by ProgramLauncher, SettingsToolLauncher, UrlOpener and
 * DetachedProcess. Most tests write a small shell script into a QTemporaryDir, start it, and poll
 * for the file it writes. That file shows the script's arguments, its signal state, its parent and
 * its session. InheritableSignals and PathVariable change process-wide state for one scope and put
 * it back in their destructors, so the state is in force only while a program is being started.
 */
#include "platform/DetachedProcess.h"
#include "platform/FileSizeSignal.h"
#include "platform/ProgramLauncher.h"
#include "platform/RecordingProgramLauncher.h"
#include "platform/SettingsToolLauncher.h"
#include "platform/UrlOpener.h"
#include "signalMask.h"
#include "testFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What this process may have that a program it starts must not inherit:
// signals ignored (a library ignores SIGPIPE; SIGXFSZ once was) and
// blocked (as a thread blocks them). Put back when it goes.
class InheritableSignals
{
public:
    // Sets the three listed signals to SIG_IGN, saving each old action in m_old at the same index.
    // It then blocks four signals for the calling thread and keeps the old mask.
    InheritableSignals()
    {
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (size_t i = 0; i < kIgnored.size(); ++i)
            ::sigaction(kIgnored[i], &ignore, &m_old[i]);
        sigset_t block;
        sigemptyset(&block);
        for (int signal : {SIGINT, SIGTERM, SIGUSR1, SIGCHLD})
            sigaddset(&block, signal);
        ::pthread_sigmask(SIG_BLOCK, &block, &m_oldMask);
    }
    // Undoes the constructor in reverse order: the thread's signal mask first, then each saved
    // action.
    ~InheritableSignals()
    {
        ::pthread_sigmask(SIG_SETMASK, &m_oldMask, nullptr);
        for (size_t i = 0; i < kIgnored.size(); ++i)
            ::sigaction(kIgnored[i], &m_old[i], nullptr);
    }

private:
    static constexpr std::array<int, 3> kIgnored{SIGPIPE, SIGXFSZ, SIGHUP};
    // Sized from kIgnored so that each saved action lines up with its signal by index.
    struct sigaction m_old[kIgnored.size()];
    sigset_t m_oldMask;
};

// PATH for as long as it lives.
class PathVariable
{
public:
    // Saves the current PATH and replaces it with path; the destructor writes the saved value
    // back.
    explicit PathVariable(const QString &path)
        : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(path));
    }
    ~PathVariable() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

} // namespace

class tst_programlauncher : public QObject
{
    Q_OBJECT

private slots:
    void startsAnExecutableWithoutAShell_data();
    void startsAnExecutableWithoutAShell();
    void missingPathStartsNothing_data();
    void missingPathStartsNothing();
    void testDoubleTakesOver();
    void startedProgramsStopAtTheFileSizeLimit_data();
    void startedProgramsStopAtTheFileSizeLimit();
    void startedProgramsGetDefaultSignals_data();
    void startedProgramsGetDefaultSignals();
    void failedStartIsReported_data();
    void failedStartIsReported();
    void startedProgramIsNoChildOfOurs();
};

void tst_programlauncher::startsAnExecutableWithoutAShell_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("tool");
    QTest::newRow("blanks") << QStringLiteral("my tool");
    // A name with a blank, and one full of shell metacharacters that a shell would split and run
    // as commands.
    QTest::newRow("shell characters") << QStringLiteral("a;touch injected;b $(x) `y` & |");
}

void tst_programlauncher::startsAnExecutableWithoutAShell()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString program = dir.filePath(name);
    const QString marker = dir.filePath(QStringLiteral("ran"));
    {
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes its argument count, "$#", to the marker file.
        script.write("#!/bin/sh\necho \"$#\" > \"" + QFile::encodeName(marker) + "\"\n");
    }
    // Owner-only read, write and execute permissions, so the script can be run directly.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(ProgramLauncher().launch(program));
    // Started with no arguments at all.
    auto contents = [&marker] {
        QFile ran(marker);
        return ran.open(QIODevice::ReadOnly) ? ran.readAll() : QByteArray();
    };
    // QTRY_COMPARE keeps polling until the script has written "0", meaning it was started with no
    // arguments.
    QTRY_COMPARE(contents(), QByteArray("0\n"));
    // The name was never split or interpreted.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("injected"))));
    // A shell would have run "touch injected", creating the file either in the temporary directory
    // or in the current directory, so both are checked.
    QVERIFY(!QFile::exists(QStringLiteral("injected")));
}

void tst_programlauncher::missingPathStartsNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("no such file") << QStringLiteral("/nonexistent/dir/tool");
}

void tst_programlauncher::missingPathStartsNothing()
{
    QFETCH(QString, path);
    // Both an empty path and a nonexistent file make launch() return false.
    QVERIFY(!ProgramLauncher().launch(path));
}

void tst_programlauncher::testDoubleTakesOver()
{
    RecordingProgramLauncher recorder;
    ProgramLauncher *desktop = ProgramLauncher::instance();
    // The recording double replaces the shared instance. Setting nullptr, as shown below, brings
    // back the original.
    ProgramLauncher::setInstance(&recorder);
    QCOMPARE(ProgramLauncher::instance(), &recorder);
    ProgramLauncher::instance()->launch(QStringLiteral("/x/y z"));
    QCOMPARE(recorder.launched(), QStringList{QStringLiteral("/x/y z")});
    ProgramLauncher::setInstance(nullptr);
    QCOMPARE(ProgramLauncher::instance(), desktop);
}

void tst_programlauncher::startedProgramsStopAtTheFileSizeLimit_data()
{
    QTest::addColumn<QString>("starter");
    QTest::newRow("program on a key") << QStringLiteral("key");
    QTest::newRow("desktop settings tool") << QStringLiteral("settings");
}

// The program catches SIGXFSZ so that its own writes past a file-size limit
// fail instead of ending it; what it starts must not inherit that, but be
// stopped at the limit by the default action: the signal is not among the
// ones the started program ignores.
void tst_programlauncher::startedProgramsStopAtTheFileSizeLimit()
{
    QFETCH(QString, starter);
    // As the program sets itself up at start.
    QVERIFY(FileSizeSignal::catchQuietly());

    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("status"));
    // The settings launcher finds its tool through PATH, so the script is given the tool's name
    // and PATH points at this directory.
    const QString program = dir.filePath(starter == QLatin1String("key") ? QStringLiteral("tool")
                                                                          : QStringLiteral("xfce4-mouse-settings"));
    // Writes a reporter script to program that records its arguments and its signal status,
    // finishing the status file with "end".
    QVERIFY(SignalMask::writeReporter(program, dir.filePath(QStringLiteral("arguments")), report));
    if (starter == QLatin1String("key")) {
        QVERIFY(ProgramLauncher().launch(program));
    } else {
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.path()));
        const bool opened = SettingsToolLauncher().open(SettingsToolLauncher::MouseSettings);
        // PATH is restored before the result is checked, so a failed open cannot leave it changed.
        qputenv("PATH", oldPath);
        QVERIFY(opened);
    }
    QTRY_VERIFY(readWholeFile(report).endsWith("end\n"));
    quint64 ignored = 0;
    // Reads the ignored-signal mask from the status file. If the started program still ignored
    // SIGXFSZ, a write past its file-size limit would fail instead of ending it.
    QVERIFY(SignalMask::read(readWholeFile(report), "SigIgn", &ignored));
    QVERIFY2(!SignalMask::has(ignored, SIGXFSZ), "the started program ignores SIGXFSZ");

    // Here a write past the limit still fails, and the process goes on.
    const QString file = dir.filePath(QStringLiteral("limited"));
    // O_CLOEXEC keeps this descriptor out of any program started meanwhile.
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // A soft limit of zero bytes makes any write to the file exceed the limit.
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const ssize_t written = ::write(fd, "x", 1);
    // errno is saved right away, because the setrlimit and close calls that follow may change it.
    const int error = errno;
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::close(fd);
    QCOMPARE(written, ssize_t(-1));
    // Because SIGXFSZ is caught, the write fails with EFBIG and the test process keeps running.
    QCOMPARE(error, EFBIG);
}

void tst_programlauncher::startedProgramsGetDefaultSignals_data()
{
    QTest::addColumn<QString>("starter");
    QTest::newRow("program on a key") << QStringLiteral("key");
    QTest::newRow("document on a key") << QStringLiteral("document");
    QTest::newRow("desktop settings tool") << QStringLiteral("settings");
    QTest::newRow("link") << QStringLiteral("link");
    QTest::newRow("restart") << QStringLiteral("restart");
}

// Whatever this process ignores or blocks, a program it starts has every
// signal at its default and none blocked, so that, for one, a pipeline it
// runs stops at a closed pipe. It gets its arguments as they were given.
void tst_programlauncher::startedProgramsGetDefaultSignals()
{
    QFETCH(QString, starter);
    QTemporaryDir dir;
    const QString status = dir.filePath(QStringLiteral("status"));
    const QString arguments = dir.filePath(QStringLiteral("arguments"));
    // For each starter, the name of the program it runs; the script is created under that name in
    // the directory that PATH points to.
    QMap<QString, QString> programs{{"key", "tool"},
                                    {"document", "xdg-open"},
                                    {"settings", "gnome-control-center"},
                                    {"link", "xdg-open"},
                                    {"restart", "braxolt"}};
    const QString program = dir.filePath(programs.value(starter));
    QVERIFY(SignalMask::writeReporter(program, arguments, status));
    // The document and link names contain blanks and shell syntax, so any shell splitting or
    // interpreting would show up as changed arguments.
    const QString document = dir.filePath(QStringLiteral("my notes; $(x).txt"));
    QVERIFY(writeWholeFile(document, "notes\n"));
    const QUrl link(QStringLiteral("https://example.org/a b/?q=1&r=$(touch x);s"), QUrl::TolerantMode);

    QStringList expected;
    {
        // Signals are ignored and blocked, and PATH replaced, only while the program is started.
        // Both are restored before the checks, so the child's state must be the one it received at
        // start.
        const InheritableSignals inheritable;
        const PathVariable path(dir.path());
        if (starter == QLatin1String("key")) {
            QVERIFY(ProgramLauncher().launch(program));
        } else if (starter == QLatin1String("document")) {
            QVERIFY(ProgramLauncher().launch(document));
            // A document is handed over as its encoded file URL, a single argument.
            expected << QString::fromLatin1(QUrl::fromLocalFile(document).toEncoded());
        } else if (starter == QLatin1String("settings")) {
            QVERIFY(SettingsToolLauncher().open(SettingsToolLauncher::MouseSettings));
            expected << QStringLiteral("mouse");
        } else if (starter == QLatin1String("link")) {
            QVERIFY(UrlOpener::instance()->open(link));
            expected << QString::fromLatin1(link.toEncoded());
        } else {
            QVERIFY(DetachedProcess::start(program, {QStringLiteral("reopen")}));
            expected << QStringLiteral("reopen");
        }
    }
    QTRY_VERIFY(readWholeFile(status).endsWith("end\n"));
    // The arguments file holds the count and then one argument per line; the final newline leaves
    // an empty last field. For the settings row, "1\nmouse\n" splits into 1, mouse and an empty
    // string.
    QCOMPARE(QString::fromLocal8Bit(readWholeFile(arguments)).split('\n'),
             QStringList{QString::number(expected.size())} + expected + QStringList{QString()});
    // notDefault returns an empty string when every signal is at its default action and none is
    // blocked; otherwise it names what differs.
    const QString fault = SignalMask::notDefault(readWholeFile(status));
    QVERIFY2(fault.isEmpty(), qPrintable("the started program has " + fault));
}

void tst_programlauncher::failedStartIsReported_data()
{
    QTest::addColumn<QString>("name");
    // An empty contents value means no file is written, so the name does not exist.
    QTest::addColumn<QByteArray>("contents"); // empty: no such file
    QTest::addColumn<bool>("executable");
    QTest::newRow("no such file") << QStringLiteral("missing") << QByteArray() << true;
    QTest::newRow("not executable") << QStringLiteral("tool") << QByteArray("#!/bin/sh\n") << false;
    QTest::newRow("missing interpreter") << QStringLiteral("tool") << QByteArray("#!/nonexistent/sh\n") << true;
    QTest::newRow("no program format") << QStringLiteral("tool") << QByteArray("\x7f" "ELF garbage") << true;
    QTest::newRow("relative path") << QStringLiteral("sh") << QByteArray() << true;
}

// A program that could not be started is told as such, not as started.
void tst_programlauncher::failedStartIsReported()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(bool, executable);
    QTemporaryDir dir;
    QString program = dir.filePath(name);
    if (!contents.isEmpty()) {
        QVERIFY(writeWholeFile(program, contents));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner
                                                   | (executable ? QFile::ExeOwner : QFile::Permissions())));
    }
    // The "sh" row uses a relative path instead.
    if (name == QLatin1String("sh"))
        program = QStringLiteral("bin/sh"); // not looked up anywhere
    // Each row must make start() return false rather than report a start.
    QVERIFY(!DetachedProcess::start(program, {QStringLiteral("x")}));
}

// Started and left to itself: its parent is not this process, which keeps
// no zombie of the start, and it is in a session of its own.
void tst_programlauncher::startedProgramIsNoChildOfOurs()
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("tool"));
    const QString report = dir.filePath(QStringLiteral("report"));
    const QByteArray quoted = "\"" + QFile::encodeName(report) + "\"";
    // The script writes its parent's PID and then its own line from /proc/<pid>/stat, followed by
    // "end".
    QVERIFY(writeWholeFile(program, "#!/bin/sh\nread -r stat < /proc/$$/stat\necho \"$PPID $stat\" > " + quoted
                                        + "\necho end >> " + quoted + "\n"));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(DetachedProcess::start(program));
    QTRY_VERIFY(readWholeFile(report).endsWith("end\n"));
    // "<parent> <pid> (<name>) <state> <parent> <group> <session> ..."
    const QList<QByteArray> fields = readWholeFile(report).split('\n').first().split(' ');
    QVERIFY(fields.size() > 7);
    QVERIFY(fields.at(0).toLongLong() != QCoreApplication::applicationPid());
    // getsid(0) is this process's session; the started program must be in a different one.
    QVERIFY(fields.at(6).toLongLong() != ::getsid(0));
    int waitStatus = 0;
    // With WNOHANG, waitpid returns -1 with ECHILD only when this process has no children at all,
    // so no child was left unreaped.
    const pid_t zombie = ::waitpid(-1, &waitStatus, WNOHANG);
    QVERIFY2(zombie == -1 && errno == ECHILD, qPrintable(QStringLiteral("a child left: %1").arg(zombie)));
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_programlauncher)
#include "tst_programlauncher.moc"
