// The lock that keeps a second instance away: who holds it, what the system
// refuses, the file it makes, what it trusts in a folder other users may
// write, and a lock file removed under its feet.
#include "platform/SingleInstanceGuard.h"
#include "ownerPermissions.h"
#include "scopedEnvironment.h"
#include "testFile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

class TestSingleInstanceGuard : public QObject
{
    Q_OBJECT
private slots:
    void singleInstanceGuard_data();
    void singleInstanceGuard();
    void lockFileMadeWritable_data();
    void lockFileMadeWritable();
    void guardTrustsOnlyTheUsersOwn_data();
    void guardTrustsOnlyTheUsersOwn();
    void guardMakesAgainWhatWasRemoved();
};

void TestSingleInstanceGuard::singleInstanceGuard_data()
{
    QTest::addColumn<int>("lockMode"); // the lock file's mode; -1: no lock file yet
    QTest::addColumn<bool>("folderWritable");
    // How flock fails, as on NFS (FLOCK_FAIL, see flockFail.c); empty: as
    // the system locks.
    QTest::addColumn<QString>("flockFails");
    // Why the lock cannot be taken, as the system words it; 0 where it can:
    // the first guard takes it, the second finds it held by another.
    QTest::addColumn<int>("error");
    QTest::newRow("no lock file yet") << -1 << true << "" << 0;
    // Made by a start under umask 0277: its owner can no longer write it.
    QTest::newRow("a lock file left read-only") << 0400 << true << "" << 0;
    QTest::newRow("a lock file left read-only, in a folder that cannot be written") << 0400 << false << "" << 0;
    QTest::newRow("a lock file its owner cannot read") << 0000 << true << "" << EACCES;
    QTest::newRow("no lock file, a folder that cannot be written") << -1 << false << "" << EACCES;
    // NFS without its lock manager refuses every lock: no sign of another
    // instance, any more than a lock file that cannot be opened.
    QTest::newRow("no lock manager") << -1 << true << "nolock-all" << ENOLCK;
    QTest::newRow("no lock manager, a lock file there") << 0600 << true << "nolock-lockfiles" << ENOLCK;
    // NFS locks only a descriptor open for writing.
    QTest::newRow("NFS, a lock file left read-only") << 0400 << true << "readonly-badf" << EBADF;
    QTest::newRow("NFS, no lock file yet") << -1 << true << "readonly-badf" << 0;
    QTest::newRow("NFS, a lock file its owner may write") << 0600 << true << "readonly-badf" << 0;
}

// Only a lock another holds is another instance; a lock file that cannot
// be opened, or a lock the system refuses, is told as such, with the lock
// file and the system's reason.
void TestSingleInstanceGuard::singleInstanceGuard()
{
    QFETCH(int, lockMode);
    QFETCH(bool, folderWritable);
    QFETCH(QString, flockFails);
    QFETCH(int, error);
    using Outcome = SingleInstanceGuard::Outcome;
    QTemporaryDir runtime;
    ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    SingleInstanceGuard first("BRAXOLT-test");
    SingleInstanceGuard second("BRAXOLT-test");
    QVERIFY(first.lockPath().startsWith(runtime.path()));
    const QByteArray lock = QFile::encodeName(first.lockPath());
    if (lockMode >= 0) {
        QVERIFY(writeWholeFile(first.lockPath(), QByteArray()));
        QCOMPARE(::chmod(lock.constData(), mode_t(lockMode)), 0);
    }
    if (!folderWritable)
        QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), 0500), 0);
    auto writable = qScopeGuard([&] { ::chmod(QFile::encodeName(runtime.path()).constData(), 0700); });

    ScopedEnvironment refused("FLOCK_FAIL", flockFails.isEmpty() ? QByteArray() : flockFails.toLatin1());
    OwnerPermissions asItsOwner;
    if (error) {
        const QString reason = QString::fromLocal8Bit(std::strerror(error));
        QCOMPARE(int(first.tryAcquire()), int(Outcome::CannotTake));
        QVERIFY(!first.isHeld());
        QCOMPARE(first.problem(), QString("cannot %1 the lock file %2: %3")
                                      .arg(error == EACCES ? "open" : "lock", first.lockPath(), reason));
        QCOMPARE(first.reason(), reason);
        // Nothing holds it: the next guard is not told of another either.
        QCOMPARE(int(second.tryAcquire()), int(Outcome::CannotTake));
        return;
    }
    QCOMPARE(int(first.tryAcquire()), int(Outcome::Held));
    QVERIFY(first.problem().isEmpty());
    QCOMPARE(int(second.tryAcquire()), int(Outcome::HeldByAnother));
    QVERIFY(second.problem().isEmpty());
    QVERIFY(second.reason().isEmpty());
    first.release();
    QCOMPARE(int(second.tryAcquire()), int(Outcome::Held));
    if (lockMode >= 0)
        QCOMPARE(modeOf(first.lockPath()), mode_t(lockMode));
}

void TestSingleInstanceGuard::lockFileMadeWritable_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("usual umask") << 022;
    QTest::newRow("the owner's write bit taken") << 0277;
    QTest::newRow("every bit taken") << 0777;
}

// A lock file the guard makes is its owner's to read and write whatever
// the umask took: on NFS, which locks only a descriptor open for writing,
// every later start takes it. The group and others get nothing.
void TestSingleInstanceGuard::lockFileMadeWritable()
{
    QFETCH(int, mask);
    QTemporaryDir runtime;
    const QString path = runtime.filePath("BRAXOLT-test.lock");
    OwnerPermissions asItsOwner;
    {
        SingleInstanceGuard made = SingleInstanceGuard::atPath(path);
        const mode_t before = ::umask(mode_t(mask));
        const SingleInstanceGuard::Outcome outcome = made.tryAcquire();
        ::umask(before);
        QCOMPARE(int(outcome), int(SingleInstanceGuard::Outcome::Held));
    }
    QCOMPARE(modeOf(path), mode_t(0600));
    ScopedEnvironment nfs("FLOCK_FAIL", "readonly-badf");
    SingleInstanceGuard next = SingleInstanceGuard::atPath(path);
    QCOMPARE(int(next.tryAcquire()), int(SingleInstanceGuard::Outcome::Held));
}

void TestSingleInstanceGuard::guardTrustsOnlyTheUsersOwn_data()
{
    QTest::addColumn<int>("folderMode");
    // What lies at the lock's name: "" nothing, "own" a file of the user's,
    // "other" a file of another user, "link" a link (to a file of the
    // user's), "pipe" another user's named pipe.
    QTest::addColumn<QString>("there");
    QTest::addColumn<QString>("distrust"); // empty: held
    QTest::newRow("shared, nothing") << 01777 << "" << "";
    QTest::newRow("shared, the user's own file") << 01777 << "own" << "";
    QTest::newRow("shared, another user's file") << 01777 << "other" << "owned by another user (uid 65534)";
    QTest::newRow("shared, a link") << 01777 << "link" << "a symbolic link";
    QTest::newRow("shared, another user's pipe") << 01777 << "pipe" << "not a regular file";
    QTest::newRow("writable by the group, another user's file") << 0770 << "other" << "owned by another user (uid 65534)";
    // In a folder of the user's own only the user puts files.
    QTest::newRow("the user's own folder, another user's file") << 0700 << "other" << "";
    QTest::newRow("the user's own folder, a link") << 0700 << "link" << "";
}

// In a folder other users may write (the temporary folder, for a session
// without a runtime folder), a lock file that is not the user's own is not
// trusted: held by its owner, it would end every start as if an instance
// ran. A pipe put there blocks no open.
void TestSingleInstanceGuard::guardTrustsOnlyTheUsersOwn()
{
    QFETCH(int, folderMode);
    QFETCH(QString, there);
    QFETCH(QString, distrust);
    QTemporaryDir folder;
    const QString path = folder.filePath("BRAXOLT-test.lock");
    const QByteArray name = QFile::encodeName(path);
    const QString target = folder.filePath("target");
    if (there == "own" || there == "other")
        QVERIFY(writeWholeFile(path, QByteArray()));
    if (there == "pipe")
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    if (there == "other" || there == "pipe")
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    if (there == "link") {
        QVERIFY(writeWholeFile(target, QByteArray()));
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
    }
    QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), mode_t(folderMode)), 0);
    OwnerPermissions asItsOwner;
    SingleInstanceGuard guard = SingleInstanceGuard::atPath(path);
    if (distrust.isEmpty()) {
        QCOMPARE(int(guard.tryAcquire()), int(SingleInstanceGuard::Outcome::Held));
        return;
    }
    QCOMPARE(int(guard.tryAcquire()), int(SingleInstanceGuard::Outcome::CannotTake));
    QCOMPARE(guard.problem(),
             QString("not trusting the lock file %1: %2, in a folder other users may write").arg(path, distrust));
}

// Another start may remove the lock file between the guard's open that
// would make it (it was there) and the open of the file there: the guard
// makes it again, and the start is guarded.
void TestSingleInstanceGuard::guardMakesAgainWhatWasRemoved()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("BRAXOLT-test.lock");
    ScopedEnvironment race("OPEN_RACE", QFile::encodeName(path));
    SingleInstanceGuard guard = SingleInstanceGuard::atPath(path);
    QCOMPARE(int(guard.tryAcquire()), int(SingleInstanceGuard::Outcome::Held));
    QVERIFY(QFileInfo::exists(path));
    SingleInstanceGuard second = SingleInstanceGuard::atPath(path);
    QCOMPARE(int(second.tryAcquire()), int(SingleInstanceGuard::Outcome::HeldByAnother));
}

QTEST_GUILESS_MAIN(TestSingleInstanceGuard)
#include "tst_singleinstanceguard.moc"
