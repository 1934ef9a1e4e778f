#include "app/DataFolderInUse.h"
#include "app/QtLinguist.h"
#include "config/xmlInterface.h"
#include "e2eProgram.h"
#include "tests/emulator/HidEmuDevice.h"

#include <QLabel>
#include <QMessageBox>
#include <QSysInfo>
#include <QTextLayout>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A program the tested one launches from a key: it lists the files it
// inherited, then runs until released, or until the test's process ends
// (one killed at its time limit never releases it). Released when this
// goes, and killed should it not end: a test ends what it started.
class LaunchedTool
{
public:
    LaunchedTool()
    {
        const QString script = QStringLiteral(R"(#!/bin/sh
echo $$ > "%1.part" && mv "%1.part" "%1"
for fd in /proc/$$/fd/*; do readlink "$fd"; done > "%2.part"
mv "%2.part" "%2"
while [ ! -e "%3" ] && kill -0 %4 2>/dev/null; do sleep 0.1; done
)")
                                   .arg(pidFile(), listing(), releaseFile())
                                   .arg(QCoreApplication::applicationPid());
        m_made = writeWholeFile(path(), script.toLocal8Bit())
                 && QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                      | QFile::ExeOther);
    }
    ~LaunchedTool() { end(); }
    bool isValid() const { return m_made; }
    QString path() const { return m_folder.filePath("tool"); }
    // Written whole once the tool has listed its inherited files.
    QString listing() const { return m_folder.filePath("inherited"); }
    // Releases it and waits for its end: false when it did not end by
    // itself, and was killed.
    bool end()
    {
        writeWholeFile(releaseFile(), QByteArray());
        QElapsedTimer waited;
        waited.start();
        while (running()) {
            if (waited.elapsed() > 5000) {
                ::kill(pid_t(pid()), SIGKILL);
                return false;
            }
            QTest::qWait(50);
        }
        return true;
    }

private:
    QString pidFile() const { return m_folder.filePath("pid"); }
    QString releaseFile() const { return m_folder.filePath("release"); }
    qint64 pid() const { return readWholeFile(pidFile()).trimmed().toLongLong(); }
    // Its process still runs this script: one ended, a zombie until init
    // reaps it, has no command line, and a number taken again runs another.
    bool running() const
    {
        return pid() > 0
               && readWholeFile(QStringLiteral("/proc/%1/cmdline").arg(pid())).contains(QFile::encodeName(path()));
    }

    QTemporaryDir m_folder;
    bool m_made = false;
};

} // namespace

// The locks that keep a second instance of the real program off a data
// folder, as a user meets them: started under the test's X server, held to
// the permission bits of files (without root's ways past them), each
// instance with a runtime and temporary folder of its own. flock fails as
// on NFS where the program is started with the test's preloaded library
// (FLOCK_FAIL, see flockFail.c).
class TestInstanceLocks : public QObject
{
    Q_OBJECT
private slots:
    void lockThatCannotBeTakenStartsIt_data();
    void lockThatCannotBeTakenStartsIt();
    void lockFilesMadeUnderStrictUmaskLockOnNfs();
    void topOfDataFolderNotWritable();
    void everyLockHeldWhileRunning();
    void launchedProgramInheritsNoLock_data();
    void launchedProgramInheritsNoLock();
    void alreadyRunningInChosenLanguage();
    void sessionLockOfAnotherUserNotTrusted_data();
    void sessionLockOfAnotherUserNotTrusted();
    void alreadyRunningBoxReadsInItsLanguage_data();
    void alreadyRunningBoxReadsInItsLanguage();

private:
    // An instance of the program in a session of its own; on the data
    // folder of first when given.
    static void inSession(E2eProgram &program, const E2eProgram *first = nullptr);
    // The program's arguments as a user starts it: where the test runs as
    // root, through setpriv without root's ways past permission bits.
    static QString starter() { return ::geteuid() == 0 ? "setpriv" : "env"; }
    static QStringList asUser(const QStringList &command = {E2eProgram::bin("braxolt")});
    // Starts it (command) and waits until its main window is built: false
    // when it ended or took too long.
    static bool started(E2eProgram &program, const QStringList &command = {E2eProgram::bin("braxolt")});
    static void failFlock(E2eProgram &program, const QString &how);
    // A start refused because the data folder is in use: empty when it
    // showed its box, ended with 1 once the box was closed and said why on
    // its error output (given), else what went wrong.
    static QByteArray refused(E2eProgram &program, QByteArray *told);
    static QString dataFolder(const E2eProgram &program) { return program.home() + "/data/braxolt"; }
    // The lock files of an instance of program's session, in the order taken.
    static QStringList lockFiles(const E2eProgram &program);
    // The files below UserConfig with a hash of each.
    static QStringList savedState(const E2eProgram &program);
    static mode_t modeOf(const QString &path);
};

void TestInstanceLocks::inSession(E2eProgram &program, const E2eProgram *first)
{
    program.setEnvironment("TMPDIR", program.home());
    if (!first)
        return;
    program.setEnvironment("XDG_DATA_HOME", first->home() + "/data");
    program.setEnvironment("XDG_CONFIG_HOME", first->home() + "/config");
}

QStringList TestInstanceLocks::asUser(const QStringList &command)
{
    if (::geteuid() != 0)
        return command;
    return QStringList{"--inh-caps=-dac_override,-dac_read_search", "--bounding-set=-dac_override,-dac_read_search",
                       "--"}
           + command;
}

void TestInstanceLocks::failFlock(E2eProgram &program, const QString &how)
{
    program.setEnvironment("LD_PRELOAD", FLOCKFAIL_LIBRARY);
    program.setEnvironment("FLOCK_FAIL", how);
}

bool TestInstanceLocks::started(E2eProgram &program, const QStringList &command)
{
    const int before = program.log().count("--------------------END DMainWidget INIT:");
    if (!program.launch(asUser(command)))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000 && program.process.state() == QProcess::Running) {
        if (program.log().count("--------------------END DMainWidget INIT:") > before)
            return true;
        QTest::qWait(100);
    }
    return false;
}

QByteArray TestInstanceLocks::refused(E2eProgram &program, QByteArray *told)
{
    if (!program.launch(asUser()))
        return "not started";
    const qint64 pid = program.process.processId();
    const QByteArray answered = E2eProgram::answerBox(program.process);
    *told = program.process.readAllStandardError();
    if (!answered.isEmpty())
        return answered + "\n" + *told;
    if (program.process.exitStatus() != QProcess::NormalExit || program.process.exitCode() != 1)
        return "ended with " + QByteArray::number(program.process.exitCode()) + "\n" + *told;
    return E2eProgram::sanitizerReport(program.process.processEnvironment(), pid, *told);
}

QStringList TestInstanceLocks::lockFiles(const E2eProgram &program)
{
    return QStringList{QString("%1/BRAXOLT1.0-%2.lock").arg(program.home()).arg(::getuid())}
           + DataFolderInUse::lockPaths(dataFolder(program));
}

QStringList TestInstanceLocks::savedState(const E2eProgram &program)
{
    QStringList files;
    QDirIterator each(program.userConfig(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QString path = each.next();
        files << path + " " + QString::number(qHash(readWholeFile(path)));
    }
    files.sort();
    return files;
}

mode_t TestInstanceLocks::modeOf(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

void TestInstanceLocks::lockThatCannotBeTakenStartsIt_data()
{
    QTest::addColumn<QString>("flockFails"); // empty: locks as the system takes them
    // A settings save killed before its end left its lock, of this mode;
    // -1: none.
    QTest::addColumn<int>("settingsLock");
    // Whose id it names: "dead" (a process that ended), "live" (a live
    // program of this computer), or "empty" (cut before its write).
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("ageSeconds");
    // NFS without its lock manager: every lock file refused, or every file
    // (the saves' temporaries and journals, Qt's lock of the settings).
    QTest::newRow("no lock manager") << "nolock-lockfiles" << -1 << "" << 0;
    QTest::newRow("no lock manager, no file locked") << "nolock-all" << -1 << "" << 0;
    // Nothing tells it from a save of another computer's under way: the
    // first save waits until it is older than a save takes.
    QTest::newRow("no lock manager, no file locked, a killed settings save's lock left")
        << "nolock-all" << 0644 << "dead" << 25;
    QTest::newRow("no lock manager, an hour-old settings lock of a live program")
        << "nolock-lockfiles" << 0644 << "live" << 3600;
    // As a save killed under umask 0277 leaves it: Qt cannot remove it.
    QTest::newRow("a killed settings save's lock left read-only") << "" << 0400 << "dead" << 0;
    QTest::newRow("an empty settings lock left read-only an hour ago") << "" << 0400 << "empty" << 3600;
}

// Locks that cannot be taken say nothing of another instance: the program
// starts, says which and why on its error output and in its log, saves
// what it saves, and ends as it should. The lock a killed settings save
// left, which Qt cannot take, keeps no save waiting for ever.
void TestInstanceLocks::lockThatCannotBeTakenStartsIt()
{
    QFETCH(QString, flockFails);
    QFETCH(int, settingsLock);
    QFETCH(QString, writer);
    QFETCH(int, ageSeconds);
    E2eProgram program("keyboard:VR43RGB", starter());
    inSession(program);
    if (!flockFails.isEmpty())
        failFlock(program, flockFails);
    const QString settingsLockPath = program.userConfig() + "ZandroConfig.ini.lock";
    QProcess live;
    auto ended = qScopeGuard([&] {
        live.kill();
        live.waitForFinished(5000);
    });
    if (settingsLock >= 0) {
        QProcess gone;
        QProcess &process = writer == "live" ? live : gone;
        process.start(writer == "live" ? "sleep" : "true", {"600"});
        QVERIFY(process.waitForStarted());
        const qint64 pid = process.processId();
        QVERIFY(writer == "live" || process.waitForFinished());
        QVERIFY(QDir().mkpath(program.userConfig()));
        // As QLockFile writes it: its process, program and computer.
        QVERIFY(writeWholeFile(settingsLockPath,
                               writer == "empty" ? QByteArray()
                                                 : QString("%1\nbraxolt\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8()));
        QFile lock(settingsLockPath);
        QVERIFY(lock.open(QIODevice::ReadOnly)
                && lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        lock.close();
        QCOMPARE(::chmod(QFile::encodeName(settingsLockPath).constData(), mode_t(settingsLock)), 0);
    }
    QVERIFY(started(program));
    if (settingsLock < 0)
        QVERIFY(E2eProgram::screenshot("instance-locks-" + flockFails + ".png"));
    const QByteArray log = program.log();
    const QByteArray debug = program.process.readAllStandardError();
    for (const QString &lock : lockFiles(program)) {
        const QByteArray line = ("cannot lock the lock file " + lock + ": " + std::strerror(ENOLCK)).toLocal8Bit();
        QCOMPARE(log.contains("__Instance lock not taken: " + line + "\n"), !flockFails.isEmpty());
        QCOMPARE(debug.contains("braxolt: " + line + "\n"), !flockFails.isEmpty());
    }
    // The first start's saves: the keyboard's profile, the settings.
    const QDir model(program.userConfig() + "VR43RGB");
    const QStringList serials = model.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(serials.size(), 1);
    QVERIFY(readWholeFile(model.filePath(serials.first() + "/zandroProFile.xml")).contains("<Parameters"));
    QVERIFY(readWholeFile(program.userConfig() + "ZandroConfig.ini").contains("selectLanguageIndex="));
    QVERIFY(!QFileInfo::exists(settingsLockPath));
    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

// A start under umask 0277 leaves lock files their owner may write: NFS,
// which locks only a descriptor open for writing, then locks them at every
// later start, and a second instance from another session is refused.
void TestInstanceLocks::lockFilesMadeUnderStrictUmaskLockOnNfs()
{
    E2eProgram first("keyboard:VR43RGB", starter());
    inSession(first);
    QVERIFY(started(first, {"sh", "-c", "umask 0277 && exec \"$0\"", E2eProgram::bin("braxolt")}));
    QByteArray quit = first.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    for (const QString &lock : lockFiles(first))
        QCOMPARE(modeOf(lock), mode_t(0600));

    failFlock(first, "readonly-badf");
    QVERIFY(started(first));
    QVERIFY2(!first.log().contains("Instance lock not taken"), first.log().constData());
    E2eProgram second("keyboard:VR43RGB", starter());
    inSession(second, &first);
    failFlock(second, "readonly-badf");
    QByteArray told;
    const QByteArray refusal = refused(second, &told);
    QVERIFY2(refusal.isEmpty(), refusal.constData());
    QVERIFY2(told.contains(("braxolt: " + DataFolderInUse::text(dataFolder(first))).toLocal8Bit()), told.constData());
    quit = first.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

// The data folder's top cannot be written and holds no lock file, but its
// UserConfig can, and the saves go there: one instance at a time saves
// them. A second from another session is refused there, changes nothing,
// and the first's saves stay.
void TestInstanceLocks::topOfDataFolderNotWritable()
{
    E2eProgram first("keyboard:VR43RGB", starter());
    inSession(first);
    QVERIFY(started(first));
    QByteArray quit = first.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    const QString top = lockFiles(first).at(1);
    QVERIFY(QFile::remove(top));
    const QByteArray folder = QFile::encodeName(dataFolder(first));
    QCOMPARE(::chmod(folder.constData(), 0555), 0);
    auto writable = qScopeGuard([&] { ::chmod(folder.constData(), 0755); });

    QVERIFY(started(first));
    const QByteArray line = ("cannot open the lock file " + top + ": " + std::strerror(EACCES)).toLocal8Bit();
    QVERIFY2(first.log().contains("__Instance lock not taken: " + line + "\n"), first.log().constData());
    const QStringList before = savedState(first);
    QVERIFY(!before.isEmpty());
    E2eProgram second("keyboard:VR43RGB", starter());
    inSession(second, &first);
    QByteArray told;
    const QByteArray refusal = refused(second, &told);
    QVERIFY2(refusal.isEmpty(), refusal.constData());
    QCOMPARE(savedState(first), before);
    QCOMPARE(first.process.state(), QProcess::Running);
    quit = first.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

// While the program runs, each of its locks is held, the data folder's top
// one included: a second instance meets whichever it reaches first.
void TestInstanceLocks::everyLockHeldWhileRunning()
{
    E2eProgram program("keyboard:VR43RGB", starter());
    inSession(program);
    QVERIFY(started(program));
    for (const QString &lock : lockFiles(program)) {
        // Another open of the file is another holder to flock.
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY2(fd >= 0, qPrintable(lock));
        const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
        const int error = errno;
        ::close(fd);
        QVERIFY2(locked != 0 && error == EWOULDBLOCK, qPrintable(lock + " not held"));
    }
    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

void TestInstanceLocks::launchedProgramInheritsNoLock_data()
{
    // The lock files as the start that launches the tool finds them: there
    // (from an earlier start), not yet there (a new login's runtime folder,
    // a new data folder), or left read-only by a start under umask 0277.
    QTest::addColumn<QString>("lockFilesFound");
    // Whether that start makes the day's log, its first of the day.
    QTest::addColumn<bool>("logMade");
    QTest::newRow("every file there") << "there" << false;
    QTest::newRow("lock files made at this start") << "none" << false;
    QTest::newRow("lock files read-only") << "read-only" << false;
    QTest::newRow("the day's log made at this start") << "there" << true;
}

// A program started from a key ("Launch application") inherits neither a
// lock nor the log nor any other file of the data folder, whether the start
// that launched it opened them or made them: holding a lock, it would keep
// every later start of the program away while it runs.
void TestInstanceLocks::launchedProgramInheritsNoLock()
{
    QFETCH(QString, lockFilesFound);
    QFETCH(bool, logMade);
    LaunchedTool tool;
    QVERIFY(tool.isValid());

    E2eProgram program("keyboard:VR43RGB", starter());
    inSession(program);
    QVERIFY(started(program));
    QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    // The "1" key of the first profile starts the tool.
    const QDir model(program.userConfig() + "VR43RGB");
    const QStringList serials = model.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(serials.size(), 1);
    xmlInterface store;
    QVERIFY(store.AddKeyItem(model.filePath(serials.first() + "/zandroProFile.xml").toStdString(), "1", "30", "K", "8",
                             "1", "1", tool.path().toUtf8().constData()));
    for (const QString &lock : lockFiles(program)) {
        if (lockFilesFound == "none")
            QVERIFY(QFile::remove(lock));
        else if (lockFilesFound == "read-only")
            QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0400), 0);
    }
    const QString log = dataFolder(program) + "/LogCollect/" + LogCollectClass::fileNameFor(QDate::currentDate());
    if (logMade)
        QVERIFY(QFile::remove(log));

    program.useScript();
    QVERIFY(started(program));
    QVERIFY(program.script("0 0 " + HidEmuDevice::keyReport(0, {30}).toHex() + "\n0 0 "
                           + HidEmuDevice::keyReport(0, {}).toHex() + "\n"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(tool.listing()), 20000);
    const QStringList open = QString::fromLocal8Bit(readWholeFile(tool.listing())).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!open.isEmpty());
    for (const QString &path : open)
        QVERIFY2(!path.endsWith(".lock") && !path.startsWith(dataFolder(program)), qPrintable(open.join('\n')));

    // While the tool runs, the program starts again.
    quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    QVERIFY(started(program));
    QCOMPARE(program.log().count("END DMainWidget INIT"), logMade ? 2 : 3);
    quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
    QVERIFY(tool.end());
}

// The box of a start refused speaks the language the user chose, and
// shows the data folder's path as every told path is shown: in Arabic
// its slashes stay where they are.
void TestInstanceLocks::alreadyRunningInChosenLanguage()
{
    E2eProgram first("keyboard:VR43RGB", starter());
    inSession(first);
    QVERIFY(QDir().mkpath(first.userConfig()));
    first.setUserSetting("Language/selectLanguageIndex", int(QtLinguist::Arabic));
    QVERIFY(started(first));
    E2eProgram second("keyboard:VR43RGB", starter());
    inSession(second, &first);
    QVERIFY(second.launch(asUser()));
    QVERIFY(!E2eProgram::window({"--all", "--pid", QString::number(second.process.processId()), "--name", "^BRAXOLT$"})
                 .isEmpty());
    QVERIFY(E2eProgram::screenshot("instance-locks-in-use-arabic.png"));
    const QByteArray answered = E2eProgram::answerBox(second.process);
    QVERIFY2(answered.isEmpty(), answered.constData());
    QCOMPARE(second.process.exitCode(), 1);
    const QString told = QString::fromLocal8Bit(second.process.readAllStandardError());

    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
    const QString arabic = DataFolderInUse::text(dataFolder(first));
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    QVERIFY(arabic != DataFolderInUse::text(dataFolder(first)));
    QVERIFY2(told.contains("braxolt: " + arabic + "\n"), qPrintable(told));
    QVERIFY(arabic.contains(QChar(0x202A) + dataFolder(first) + QChar(0x202C)));
    // Right to left, the close button sits at the window's other end.
    const qint64 pid = first.process.processId();
    QVERIFY(E2eProgram::clickIn(E2eProgram::mainWindow(pid), {1280 - E2eProgram::kCloseButton.x(), E2eProgram::kCloseButton.y()}));
    const QByteArray quit = E2eProgram::endedCleanly(first.process, pid);
    QVERIFY2(quit.isEmpty(), quit.constData());
}

void TestInstanceLocks::sessionLockOfAnotherUserNotTrusted_data()
{
    // What another local user put where a session without a runtime folder
    // keeps its lock: the system's temporary folder, which every user may
    // write (sticky, as /tmp).
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("distrust"); // what the log says of it
    QTest::newRow("a lock file of its own, held") << "held file" << "owned by another user (uid 65534)";
    QTest::newRow("a link to a file it holds") << "link" << "a symbolic link";
}

// Without a runtime folder (su, some remote logins) the session's lock lies
// in the shared temporary folder. Another user's file there, held, must not
// end every start without a word as if an instance ran: it is not trusted,
// the program starts, guarded by its data folder's locks, and the log says
// why.
void TestInstanceLocks::sessionLockOfAnotherUserNotTrusted()
{
    QFETCH(QString, planted);
    QFETCH(QString, distrust);
    QTemporaryDir shared;
    QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    const QString lock = QString("%1/BRAXOLT1.0-%2.lock").arg(shared.path()).arg(::getuid());
    const QString held = planted == "link" ? shared.filePath("theirs") : lock;
    const QStringList asOther = {"--reuid=65534", "--regid=65534", "--clear-groups"};
    if (planted == "link") {
        QCOMPARE(QProcess::execute("setpriv", asOther + QStringList{"ln", "-s", held, lock}), 0);
    }
    // Their lock held as long as the test runs.
    QProcess other;
    other.start("setpriv", asOther + QStringList{"flock", "-x", held, "-c", "echo held; exec sleep 600"});
    auto ended = qScopeGuard([&] {
        other.kill();
        other.waitForFinished(5000);
    });
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readAll(), QByteArray("held\n"));

    E2eProgram program("keyboard:VR43RGB", starter());
    program.setEnvironment("XDG_RUNTIME_DIR", "");
    program.setEnvironment("TMPDIR", shared.path());
    QVERIFY(started(program));
    const QByteArray line =
        ("not trusting the lock file " + lock + ": " + distrust + ", in a folder other users may write").toLocal8Bit();
    QVERIFY2(program.log().contains("__Instance lock not taken: " + line + "\n"), program.log().constData());
    // The data folder's locks hold: a second instance is told, not started.
    E2eProgram second("keyboard:VR43RGB", starter());
    inSession(second, &program);
    QByteArray told;
    const QByteArray refusal = refused(second, &told);
    QVERIFY2(refusal.isEmpty(), refusal.constData());
    const QByteArray quit = program.quit();
    QVERIFY2(quit.isEmpty(), quit.constData());
}

void TestInstanceLocks::alreadyRunningBoxReadsInItsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Arabic") << int(QtLinguist::Arabic) << true;
    QTest::newRow("English") << int(QtLinguist::English) << false;
}

// The box reads in its language's direction, although its text starts
// with the program's name in Latin letters, and the data folder's path
// stands whole on one of its lines: too long to follow the words before it
// on theirs, it goes to the next line whole.
void TestInstanceLocks::alreadyRunningBoxReadsInItsLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, rightToLeft);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(language));
    const auto backToEnglish = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    const QString folder = "/srv/shared-homes/a-fairly-long-user-name/.local/share/braxolt";
    const std::unique_ptr<QMessageBox> box = DataFolderInUse::box(folder);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(box->layoutDirection(), direction);
    auto *label = box->findChild<QLabel *>("qt_msgbox_label");
    QVERIFY(label);
    // A label of plain text reads in the direction of its first letter.
    const QString told = label->text();
    QCOMPARE(told.isRightToLeft(), rightToLeft);

    // Its lines, broken as the label breaks them.
    QTextLayout lines(told, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(direction);
    lines.setTextOption(option);
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine())
        line.setLineWidth(label->contentsRect().width());
    lines.endLayout();
    const int first = told.indexOf('/');
    const int last = told.lastIndexOf("braxolt") + 6;
    QVERIFY(first > 0 && last > first);
    QVERIFY2(lines.lineCount() > 1, qPrintable(told));
    QCOMPARE(lines.lineForTextPosition(last).lineNumber(), lines.lineForTextPosition(first).lineNumber());
    box->close();
}

QTEST_MAIN(TestInstanceLocks)
#include "tst_instancelocks.moc"
