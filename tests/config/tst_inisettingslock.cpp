// The lock a settings save takes beside the settings file: whatever state a
// save that ended before its end left it in, no save waits for it for
// ever, and none removes it under a save that may be under way.
#include "config/iniSettingsFormat.h"
#include "config/iniSettingsLock.h"
#include "ownerPermissions.h"
#include "platform/SingleInstanceGuard.h"
#include "testFile.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// A lock not removed at once but waited for is waited for until it is
// older than a save takes: made this much younger than that.
constexpr int kYoung = iniSettingsLock::kSaveSeconds - 1;
constexpr int kOld = 3600;

// FLOCK_FAIL as flockFail.c reads it, for as long as one lives.
class FlockFailing
{
public:
    explicit FlockFailing(const QString &how) : m_before(qgetenv("FLOCK_FAIL")) { qputenv("FLOCK_FAIL", how.toLatin1()); }
    ~FlockFailing() { qputenv("FLOCK_FAIL", m_before); }
    FlockFailing(const FlockFailing &) = delete;
    FlockFailing &operator=(const FlockFailing &) = delete;

private:
    QByteArray m_before;
};

bool setAge(const QString &path, int seconds)
{
    struct timeval now{};
    ::gettimeofday(&now, nullptr);
    const struct timeval times[2] = {{now.tv_sec - seconds, now.tv_usec}, {now.tv_sec - seconds, now.tv_usec}};
    return ::lutimes(QFile::encodeName(path).constData(), times) == 0;
}

struct Identity
{
    dev_t device;
    ino_t inode;
};

Identity identityOf(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {0, 0};
    return {st.st_dev, st.st_ino};
}

} // namespace

class TestIniSettingsLock : public QObject
{
    Q_OBJECT
private slots:
    void leftLockNeverBlocksASave_data();
    void leftLockNeverBlocksASave();
    void saveUnderWayIsWaitedFor_data();
    void saveUnderWayIsWaitedFor();
    void lockThatIsNoFile_data();
    void lockThatIsNoFile();
    void unchangedSettingsWaitForNoLock();
    void cleanup();

private:
    // Starts a process that lives until the end of the test function (its
    // pid), optionally as another user.
    qint64 liveProcess(bool anotherUser);
    // The changed settings of the file at path, saved: whether it saved,
    // how long it took and why not.
    static bool changeAndSave(const QString &path, qint64 *tookMs, QString *why);

    std::vector<std::unique_ptr<QProcess>> m_live;
};

void TestIniSettingsLock::cleanup()
{
    for (const auto &process : m_live) {
        process->kill();
        process->waitForFinished(5000);
    }
    m_live.clear();
}

qint64 TestIniSettingsLock::liveProcess(bool anotherUser)
{
    m_live.push_back(std::make_unique<QProcess>());
    QProcess &process = *m_live.back();
    if (anotherUser)
        process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "sleep", "60"});
    else
        process.start("sleep", {"60"});
    return process.waitForStarted(10000) ? process.processId() : -1;
}

bool TestIniSettingsLock::changeAndSave(const QString &path, qint64 *tookMs, QString *why)
{
    QSettings settings(path, iniSettingsFormat::format());
    iniSettingsFormat::setIfChanged(settings, "Theme/selectThemeIndex", 2);
    QElapsedTimer took;
    took.start();
    bool saved = false;
    {
        OwnerPermissions asItsOwner;
        saved = iniSettingsFormat::save(settings, why);
    }
    *tookMs = took.elapsed();
    return saved && readWholeFile(path).contains("selectThemeIndex=2");
}

void TestIniSettingsLock::leftLockNeverBlocksASave_data()
{
    // As NFS fails flock (FLOCK_FAIL, see flockFail.c); empty: locks work.
    QTest::addColumn<QString>("flockFails");
    // Whose id the lock names: "gone" (a process that ended), "another
    // program" (the id reused by a live one), "own" (this process's, as in
    // a sandbox where the program has the same id at every start),
    // "another user" (a live process of another user: kill gives EPERM),
    // "another computer", or "empty" (cut before its write).
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("mode"); // 0: one its owner cannot read
    QTest::addColumn<int>("ageSeconds");
    // Which lock this process holds: "data folder" (the top of the
    // settings' data folder), "session" (a session's, which guards no
    // folder), or none.
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("removedAtStart"); // by the start's one look
    QTest::addColumn<bool>("saveWaits");      // until the lock is old, when not removed at the start

    // Where locks work, a lock no save holds is a dead save's, whatever it
    // names and however young.
    QTest::newRow("locks work, id gone") << "" << "gone" << 0644 << kYoung << "" << true << false;
    QTest::newRow("locks work, id of another program") << "" << "another program" << 0644 << kYoung << "" << true << false;
    QTest::newRow("locks work, the program's own id") << "" << "own" << 0644 << kYoung << "" << true << false;
    QTest::newRow("locks work, another user's process") << "" << "another user" << 0644 << kYoung << "" << true << false;
    QTest::newRow("locks work, another computer's") << "" << "another computer" << 0644 << kYoung << "" << true << false;
    QTest::newRow("locks work, left read-only (umask 0277)") << "" << "gone" << 0400 << kYoung << "" << true << false;
    // A save makes its lock file before it locks it: an empty one is given
    // that moment.
    QTest::newRow("locks work, empty") << "" << "empty" << 0644 << kYoung << "" << false << false;
    QTest::newRow("locks work, unreadable, young") << "" << "gone" << 0 << kYoung << "" << false << true;
    QTest::newRow("locks work, unreadable, old") << "" << "gone" << 0 << kOld << "" << true << false;
    QTest::newRow("locks work, unreadable, data folder held") << "" << "gone" << 0 << kYoung << "data folder" << true << false;

    // No lock manager: nothing tells a save under way, of another computer
    // perhaps under the same host name, from a dead one but its age.
    QTest::newRow("no lock manager, id gone") << "nolock-all" << "gone" << 0644 << kYoung << "" << false << true;
    QTest::newRow("no lock manager, id of another program") << "nolock-all" << "another program" << 0644 << kYoung << "" << false << true;
    QTest::newRow("no lock manager, the program's own id") << "nolock-all" << "own" << 0644 << kYoung << "" << false << true;
    QTest::newRow("no lock manager, another user's process") << "nolock-all" << "another user" << 0644 << kYoung << "" << false << true;
    QTest::newRow("no lock manager, another computer's") << "nolock-all" << "another computer" << 0644 << kYoung << "" << false << true;
    QTest::newRow("no lock manager, empty") << "nolock-all" << "empty" << 0644 << kYoung << "" << false << true;
    QTest::newRow("no lock manager, left read-only") << "nolock-all" << "gone" << 0400 << kYoung << "" << false << true;
    QTest::newRow("no lock manager, id of another program, old") << "nolock-all" << "another program" << 0644 << kOld << "" << true << false;
    QTest::newRow("no lock manager, the program's own id, old") << "nolock-all" << "own" << 0644 << kOld << "" << true << false;
    QTest::newRow("no lock manager, another computer's, old") << "nolock-all" << "another computer" << 0644 << kOld << "" << true << false;
    QTest::newRow("no lock manager, empty, old") << "nolock-all" << "empty" << 0400 << kOld << "" << true << false;
    QTest::newRow("no lock manager, unreadable, old") << "nolock-all" << "gone" << 0 << kOld << "" << true << false;
    QTest::newRow("no lock manager, a clock an hour ahead") << "nolock-all" << "another computer" << 0644 << -kOld << "" << true << false;

    // The data folder's lock held here: no other instance saves there.
    QTest::newRow("no lock manager for it, id gone, data folder held") << "nolock-settings" << "gone" << 0644 << kYoung << "data folder" << true << false;
    QTest::newRow("no lock manager for it, another user's process, data folder held") << "nolock-settings" << "another user" << 0644 << kYoung << "data folder" << true << false;
    QTest::newRow("no lock manager for it, empty, data folder held") << "nolock-settings" << "empty" << 0644 << kYoung << "data folder" << true << false;
    QTest::newRow("no lock manager for it, unreadable, data folder held") << "nolock-settings" << "own" << 0 << kYoung << "data folder" << true << false;
    QTest::newRow("no lock manager for it, session held") << "nolock-settings" << "gone" << 0644 << kYoung << "session" << false << true;

    // NFS refuses a lock on a descriptor open for reading only.
    QTest::newRow("read-only on NFS") << "readonly-badf" << "gone" << 0400 << kYoung << "" << false << true;
    QTest::newRow("read-only on NFS, data folder held") << "readonly-badf" << "gone" << 0400 << kYoung << "data folder" << true << false;
    QTest::newRow("read-only on NFS, old") << "readonly-badf" << "own" << 0400 << kOld << "" << true << false;
}

void TestIniSettingsLock::leftLockNeverBlocksASave()
{
    QFETCH(QString, flockFails);
    QFETCH(QString, writer);
    QFETCH(int, mode);
    QFETCH(int, ageSeconds);
    QFETCH(QString, held);
    QFETCH(bool, removedAtStart);
    QFETCH(bool, saveWaits);
    QTemporaryDir home;
    const QString folder = home.filePath("braxolt");
    QVERIFY(QDir().mkpath(folder + "/UserConfig"));
    const QString path = folder + "/UserConfig/ZandroConfig.ini";
    const QString lock = path + ".lock";

    qint64 pid = QCoreApplication::applicationPid();
    QString program = QCoreApplication::applicationFilePath();
    if (writer == "gone") {
        QProcess ended;
        ended.start("true", QStringList());
        QVERIFY(ended.waitForStarted(10000));
        pid = ended.processId();
        QVERIFY(ended.waitForFinished(10000));
    } else if (writer == "another program" || writer == "another user") {
        pid = liveProcess(writer == "another user");
        QVERIFY(pid > 0);
        program = "braxolt";
    }
    // As QLockFile writes it: the writer's process, program and computer.
    const QString host = writer == "another computer" ? "another-computer" : QSysInfo::machineHostName();
    QVERIFY(writeWholeFile(lock, writer == "empty" ? QByteArray()
                                                   : QString("%1\n%2\n%3\n").arg(pid).arg(program, host).toUtf8()));
    QCOMPARE(::chmod(QFile::encodeName(lock).constData(), mode_t(mode)), 0);
    QVERIFY(setAge(lock, ageSeconds));

    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    SingleInstanceGuard session(QStringLiteral("BRAXOLT-test"));
    qputenv("XDG_RUNTIME_DIR", runtime);
    SingleInstanceGuard dataFolder = SingleInstanceGuard::atPath(folder + "/BRAXOLT1.0.lock");
    const FlockFailing failing(flockFails);
    if (held == "session")
        QCOMPARE(session.tryAcquire(), SingleInstanceGuard::Outcome::Held);
    if (held == "data folder")
        QCOMPARE(dataFolder.tryAcquire(), SingleInstanceGuard::Outcome::Held);

    bool removed = false;
    {
        OwnerPermissions asItsOwner;
        removed = iniSettingsLock::removeIfDead(path);
    }
    QCOMPARE(removed, removedAtStart);
    QCOMPARE(QFileInfo::exists(lock), !removedAtStart);

    // Whatever stood there, a change is saved, after the lock is old where
    // it may be a save's under way.
    qint64 took = 0;
    QString why;
    QVERIFY2(changeAndSave(path, &took, &why), qPrintable(why));
    QVERIFY2((took >= 500) == saveWaits, qPrintable(QString::number(took)));
    QVERIFY(took < 10000);
    QVERIFY(!QFileInfo::exists(lock));
}

void TestIniSettingsLock::saveUnderWayIsWaitedFor_data()
{
    QTest::addColumn<QString>("flockFails");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<int>("endsAfterMs"); // -1: its process hangs
    QTest::addColumn<bool>("removedUnderIt");
    QTest::newRow("locks work") << "" << 0 << 300 << false;
    QTest::newRow("no lock manager") << "nolock-all" << 0 << 300 << false;
    QTest::newRow("no lock manager, a save longer than a frame") << "nolock-all" << 0 << 1500 << false;
    // Held longer than a save takes: its process hangs.
    QTest::newRow("locks work, its process hangs") << "" << kYoung << -1 << true;
    QTest::newRow("no lock manager, its process hangs") << "nolock-all" << kYoung << -1 << true;
}

// A lock a save holds right now is left to it: the save waits until it
// ends (the holder removes its lock itself, a frame later or more). One held longer than a save takes is a hung
// save's, and is removed.
void TestIniSettingsLock::saveUnderWayIsWaitedFor()
{
    QFETCH(QString, flockFails);
    QFETCH(int, ageSeconds);
    QFETCH(int, endsAfterMs);
    QFETCH(bool, removedUnderIt);
    QTemporaryDir home;
    const QString path = home.filePath("ZandroConfig.ini");
    const QString lock = path + ".lock";
    // The holder, as another instance's save holds it: the file made,
    // locked and written.
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    const FlockFailing failing(flockFails);
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB) == 0, flockFails.isEmpty());
    const QByteArray text = QString("%1\nbraxolt\n%2\n").arg(::getpid()).arg(QSysInfo::machineHostName()).toUtf8();
    QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
    QVERIFY(setAge(lock, ageSeconds));
    const Identity holders = identityOf(lock);
    std::atomic<bool> foundItsOwn{false};
    std::thread holder;
    if (endsAfterMs >= 0) {
        holder = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(endsAfterMs));
            const Identity now = identityOf(lock);
            foundItsOwn = now.device == holders.device && now.inode == holders.inode;
            ::unlink(QFile::encodeName(lock).constData());
        });
    }
    qint64 took = 0;
    QString why;
    const bool saved = changeAndSave(path, &took, &why);
    if (holder.joinable())
        holder.join();
    ::close(fd);
    QVERIFY2(saved, qPrintable(why));
    if (removedUnderIt) {
        QVERIFY2(took >= 500 && took < 10000, qPrintable(QString::number(took)));
    } else {
        QVERIFY(foundItsOwn);
        QVERIFY2(took >= endsAfterMs - 50, qPrintable(QString::number(took)));
    }
    QVERIFY(!QFileInfo::exists(lock));
}

void TestIniSettingsLock::lockThatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to nowhere") << "dangling link";
    QTest::newRow("a link to a file of the user's") << "link";
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
}

// No save makes a lock that is no regular file: its name is removed (never
// what a link leads to), and a folder, whose content is none of the
// program's, is moved aside beside itself.
void TestIniSettingsLock::lockThatIsNoFile()
{
    QFETCH(QString, kind);
    QTemporaryDir home;
    const QString path = home.filePath("ZandroConfig.ini");
    const QByteArray lock = QFile::encodeName(path + ".lock");
    const QString users = home.filePath("notes.txt");
    QVERIFY(writeWholeFile(users, "mine\n"));
    if (kind == "dangling link")
        QCOMPARE(::symlink("nowhere", lock.constData()), 0);
    else if (kind == "link")
        QCOMPARE(::symlink(QFile::encodeName(users).constData(), lock.constData()), 0);
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(lock.constData(), 0644), 0);
    else
        QVERIFY(QDir().mkdir(QFile::decodeName(lock))
                && writeWholeFile(QFile::decodeName(lock) + "/kept", "kept\n"));
    qint64 took = 0;
    QString why;
    QVERIFY2(changeAndSave(path, &took, &why), qPrintable(why));
    QVERIFY2(took < 2000, qPrintable(QString::number(took)));
    QCOMPARE(readWholeFile(users), QByteArray("mine\n"));
    struct stat st{};
    QCOMPARE(::lstat(lock.constData(), &st), -1);
    const QStringList aside = QDir(home.path()).entryList({"ZandroConfig.ini.lock.bad-*"}, QDir::Dirs);
    QCOMPARE(aside.size(), kind == "folder" ? 1 : 0);
    if (kind == "folder")
        QCOMPARE(readWholeFile(home.filePath(aside.first() + "/kept")), QByteArray("kept\n"));
}

// A save with nothing to write takes no lock (Qt only reads the file
// again), so it does not wait for one either.
void TestIniSettingsLock::unchangedSettingsWaitForNoLock()
{
    QTemporaryDir home;
    const QString path = home.filePath("ZandroConfig.ini");
    QVERIFY(writeWholeFile(path, "[Theme]\nselectThemeIndex=2\n"));
    QVERIFY(writeWholeFile(path + ".lock", QString("%1\nbraxolt\nanother-computer\n").arg(::getpid()).toUtf8()));
    const FlockFailing failing("nolock-all");
    QSettings settings(path, iniSettingsFormat::format());
    QVERIFY(!iniSettingsFormat::setIfChanged(settings, "Theme/selectThemeIndex", 2));
    QElapsedTimer took;
    took.start();
    QString why;
    QVERIFY2(iniSettingsFormat::save(settings, &why), qPrintable(why));
    QVERIFY(took.elapsed() < 500);
    QVERIFY(QFileInfo::exists(path + ".lock"));
}

QTEST_GUILESS_MAIN(TestIniSettingsLock)
#include "tst_inisettingslock.moc"
