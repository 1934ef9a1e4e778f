// The journal of a group save that this process holds, for a save under
// way on any thread or for a group it keeps after a failed rename, is its
// own whatever flock says: where the system refuses locks (NFS), a sweep
// of the folder in this process leaves it to the save. A journal the
// process has let go of is its own no longer.
#include "platform/AtomicFileWriter.h"
#include "platform/GroupJournal.h"
#include "ownerPermissions.h"
#include "testFile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const QStringList kFiles{"first.xml", "second.xml"};

// What the writer's hook does before each rename of a group save in
// g_folder: it notes the descriptor that holds the save's journal; it puts
// a folder where g_blocked is, so that its rename fails; and, when
// g_sweepMeanwhile says so, at the first rename it finishes the cut groups
// of the folder on a thread of its own, as the start's sweep or a first
// read of another file there may come meanwhile.
QString g_folder;
QString g_blocked;
int g_journalHolder = -1;
bool g_sweepMeanwhile = false;
int g_sweepFinished = -1;
QStringList g_sweepWaiting;

// The descriptor open on a file whose path holds part, or -1.
int descriptorOf(const QString &part)
{
    for (const QString &name : QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo("/proc/self/fd/" + name).symLinkTarget().contains(part))
            return name.toInt();
    }
    return -1;
}

void atRename(const QString &temporary)
{
    if (g_journalHolder < 0)
        g_journalHolder = descriptorOf(".tmp-group-");
    const QString file = AtomicFileWriter::fileOfTemporary(QFileInfo(temporary).fileName());
    if (file == g_blocked)
        QDir(g_folder).mkdir(file);
    if (!g_sweepMeanwhile || g_sweepFinished >= 0)
        return;
    std::thread([] {
        // As a user's program, to which a journal that allows reading only
        // opens for reading only.
        const OwnerPermissions asItsOwner;
        g_sweepFinished = AtomicFileWriter::finishCutGroups(g_folder, kFiles, &g_sweepWaiting);
    }).join();
}

// Makes flock fail as FLOCK_FAIL says (flockFail.c) for the life of the
// object.
class RefusedLocks
{
public:
    explicit RefusedLocks(const QByteArray &how) { qputenv("FLOCK_FAIL", how); }
    ~RefusedLocks() { qunsetenv("FLOCK_FAIL"); }
};

} // namespace

class TestOwnJournals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveUnderWaySweptMeanwhile_data();
    void saveUnderWaySweptMeanwhile();
    void journalLetGoOfIsNoLongerOwn_data();
    void journalLetGoOfIsNoLongerOwn();
};

void TestOwnJournals::init()
{
    g_blocked.clear();
    g_journalHolder = -1;
    g_sweepMeanwhile = false;
    g_sweepFinished = -1;
    g_sweepWaiting.clear();
    AtomicFileWriter::setBeforeRenameHook(atRename);
}

void TestOwnJournals::cleanup()
{
    AtomicFileWriter::setBeforeRenameHook(nullptr);
    AtomicFileWriter::letGoOfUnfinished();
}

void TestOwnJournals::saveUnderWaySweptMeanwhile_data()
{
    // How flock fails, and the umask the save is made under.
    QTest::addColumn<QByteArray>("flockFails");
    QTest::addColumn<int>("mask");
    QTest::newRow("no lock manager") << QByteArray("nolock-all") << 022;
    // The journal made 0400, which the sweep opens for reading only.
    QTest::newRow("journal that allows reading only") << QByteArray("readonly-badf") << 0277;
}

// Where flock fails, a sweep of the folder on another thread knows the
// journal of a save under way as this process's own all the same: it
// leaves it to the save, which ends whole, rather than making its renames
// under the saver's feet.
void TestOwnJournals::saveUnderWaySweptMeanwhile()
{
    QFETCH(QByteArray, flockFails);
    QFETCH(int, mask);
    QTemporaryDir dir;
    g_folder = dir.path();
    g_sweepMeanwhile = true;
    QString error;
    bool saved = false;
    {
        const RefusedLocks nfs(flockFails);
        const mode_t before = ::umask(mode_t(mask));
        saved = AtomicFileWriter::writeGroup({{dir.filePath(kFiles[0]), "new1"}, {dir.filePath(kFiles[1]), "new2"}},
                                             &error);
        ::umask(before);
    }
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(g_sweepFinished, 0);
    QCOMPARE(g_sweepWaiting.size(), 2);
    QCOMPARE(readWholeFile(dir.filePath(kFiles[0])), QByteArray("new1"));
    QCOMPARE(readWholeFile(dir.filePath(kFiles[1])), QByteArray("new2"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), kFiles);
}

void TestOwnJournals::journalLetGoOfIsNoLongerOwn_data()
{
    // The file whose rename fails in the save, and is made at a later read
    // of it; empty: none.
    QTest::addColumn<QString>("blocked");
    QTest::newRow("saved whole") << QString();
    QTest::newRow("nothing renamed") << kFiles[0];
    QTest::newRow("kept, then finished") << kFiles[1];
}

// Once a save's journal is removed, the descriptor number that held it may
// go to any file, the sweep's own opening of a dead writer's journal too:
// where flock fails, that journal is finished all the same, not taken for
// this process's.
void TestOwnJournals::journalLetGoOfIsNoLongerOwn()
{
    QFETCH(QString, blocked);
    QTemporaryDir dir;
    g_folder = dir.path();
    g_blocked = blocked;
    QCOMPARE(AtomicFileWriter::writeGroup({{dir.filePath(kFiles[0]), "new1"}, {dir.filePath(kFiles[1]), "new2"}}),
             blocked.isEmpty());
    QVERIFY(g_journalHolder >= 0);
    if (!blocked.isEmpty()) {
        g_blocked.clear();
        QVERIFY(QDir(dir.path()).rmdir(blocked));
        QVERIFY(AtomicFileWriter::finishPending(dir.filePath(blocked)));
        QVERIFY(AtomicFileWriter::owedGroups().empty());
    }
    QVERIFY(writeWholeFile(dir.filePath(".second.xml.tmp-Dead01"), "dead2"));
    QVERIFY(writeWholeFile(dir.filePath(".first.xml.tmp-group-Dead01"),
                           GroupJournal::text({{".second.xml.tmp-Dead01", "second.xml"}})));
    // Every lower number taken, the sweep's first descriptor gets the
    // journal's.
    std::vector<int> taken;
    int fd = -1;
    while ((fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0 && fd < g_journalHolder)
        taken.push_back(fd);
    ::close(fd);
    int finished = -1;
    if (fd == g_journalHolder) {
        const RefusedLocks nfs("nolock-all");
        finished = AtomicFileWriter::finishCutGroups(dir.path(), kFiles);
    }
    for (int each : taken)
        ::close(each);
    QCOMPARE(fd, g_journalHolder);
    QCOMPARE(finished, 1);
    QCOMPARE(readWholeFile(dir.filePath(kFiles[1])), QByteArray("dead2"));
}

QTEST_GUILESS_MAIN(TestOwnJournals)

#include "tst_ownjournals.moc"
