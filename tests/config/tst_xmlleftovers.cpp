#include "config/DDataManager.h"
#include "config/xmlFileCache.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveLeftovers.h"
#include "platform/AtomicFileWriter.h"

#include <QtTest>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// An NFS client grants an exclusive lock only on a descriptor open for
// writing. While this is set, this process's locks behave so.
bool g_nfsLocks = false;

} // namespace

extern "C" int flock(int fd, int operation)
{
    if (g_nfsLocks && (operation & LOCK_EX) && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return int(::syscall(SYS_flock, fd, operation));
}

// A save writes the hidden temporary ".<file>.tmp-XXXXXX" beside a store
// file and renames it over the file; a save killed in between leaves it
// behind, and the first load of the file clears those whose writer is gone,
// whatever their age. Every other name beside the file is the user's: it is
// never removed, renamed or written, whatever it looks like.
class tst_xmlleftovers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onlyTheSavesOwnTemporaryGoes_data();
    void onlyTheSavesOwnTemporaryGoes();
    void othersTemporariesStayInTheUsersFolder_data();
    void othersTemporariesStayInTheUsersFolder();
    void temporaryOfAWriterProcess_data();
    void temporaryOfAWriterProcess();
    void leftoverNames_data();
    void leftoverNames();
};

namespace {

const QByteArray kStoredProfile = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"2\" />\n";

void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &when)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Written out first, so closing does not touch the time again.
    QVERIFY(f.flush());
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// What tells a file from a copy or a rewrite of it: inode, size, time.
QString identity(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("%1 %2 %3.%4")
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec);
}

void setModified(const QString &path, const QDateTime &when)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Holds the lock a writer holds on its temporary, for the life of the object.
class WriterLock
{
public:
    explicit WriterLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~WriterLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool lock() const { return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }

private:
    int m_fd;
};

// The writer process: this test program started with --held-save. It saves
// through the one atomic writer and stops just before the rename, its
// temporary written and closed, until a line comes in on its input.
int runHeldSave(const char *path, const char *bytes)
{
    AtomicFileWriter::setBeforeRenameHook([](const QString &temporary) {
        std::printf("%s\n", QFile::encodeName(temporary).constData());
        std::fflush(stdout);
        char c = 0;
        while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
        }
    });
    return AtomicFileWriter::write(QFile::decodeName(path), bytes) ? 0 : 1;
}

// A writer process held inside its save.
class HeldSave
{
public:
    ~HeldSave()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }

    // The temporary it holds, once it holds it; empty when it never did.
    QString start(const QString &path, const QByteArray &bytes)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--held-save"), path, QString::fromUtf8(bytes)});
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(20000))
                return QString();
        }
        return QFile::decodeName(m_process.readLine().trimmed());
    }
    // Ends it as a crash or a power cut would: no handler runs.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Lets it rename; true when its save succeeded.
    bool finish()
    {
        m_process.write("\n");
        m_process.closeWriteChannel();
        return m_process.waitForFinished(20000) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
};

} // namespace

void tst_xmlleftovers::init()
{
    // Each case's folder is new; the load must not be served from memory.
    xmlFileCache::clear();
    g_nfsLocks = false;
}

void tst_xmlleftovers::onlyTheSavesOwnTemporaryGoes_data()
{
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<int>("ageSeconds"); // against the profile; positive is older
    QTest::addColumn<bool>("locked");    // held by its writer's lock
    QTest::addColumn<bool>("removed");
    // The save's own temporary, left by a save that was killed: its age
    // does not count, a save cut before its rename leaves it newer.
    QTest::newRow("interrupted save's temporary") << ".zandroProFile.xml.tmp-Ab3xQz" << 86400 << false << true;
    QTest::newRow("interrupted save's temporary, newer than the file")
        << ".zandroProFile.xml.tmp-Ab3xQz" << -60 << false << true;
    QTest::newRow("temporary as old as the file") << ".zandroProFile.xml.tmp-Ab3xQz" << 0 << false << true;
    QTest::newRow("temporary of a save still going on") << ".zandroProFile.xml.tmp-Ab3xQz" << -60 << true << false;
    QTest::newRow("temporary of a save still going on, older than the file")
        << ".zandroProFile.xml.tmp-Ab3xQz" << 86400 << true << false;
    // The folder is the program's: a dead writer's temporary goes whatever
    // file it was for, even one that does not exist (yet).
    QTest::newRow("temporary of another file") << ".zandroMacro.xml.tmp-Ab3xQz" << 86400 << false << true;
    QTest::newRow("temporary of another file, newer") << ".OnboardFN1ProFile.xml.tmp-Ab3xQz" << -60 << false << true;
    QTest::newRow("temporary of another file still being saved")
        << ".zandroMacro.xml.tmp-Ab3xQz" << 86400 << true << false;
    QTest::newRow("temporary shape, seven characters") << ".zandroProFile.xml.tmp-Ab3xQz7" << 86400 << false << false;
    QTest::newRow("temporary shape, not a letter") << ".zandroProFile.xml.tmp-Ab3x-z" << 86400 << false << false;
    // The user's own files, a day old as a copy kept for safety would be.
    QTest::newRow(".backup") << "zandroProFile.xml.backup" << 86400 << false << false;
    QTest::newRow(".orig01") << "zandroProFile.xml.orig01" << 86400 << false << false;
    QTest::newRow(".BACKUP") << "zandroProFile.xml.BACKUP" << 86400 << false << false;
    QTest::newRow(".bak123") << "zandroProFile.xml.bak123" << 86400 << false << false;
    QTest::newRow(".bak") << "zandroProFile.xml.bak" << 86400 << false << false;
    QTest::newRow("the old temporary shape") << "zandroProFile.xml.Ab3xQz" << 86400 << false << false;
    QTest::newRow("hidden copy") << ".zandroProFile.xml" << 86400 << false << false;
    QTest::newRow("another file's copy") << "zandroMacro.xml.before" << 86400 << false << false;
}

void tst_xmlleftovers::onlyTheSavesOwnTemporaryGoes()
{
    QFETCH(QString, sibling);
    QFETCH(int, ageSeconds);
    QFETCH(bool, locked);
    QFETCH(bool, removed);
    // A folder of the program's, where every file is its own.
    QVERIFY(QDir().mkpath(DDataManager::appDataLocation()));
    QTemporaryDir dir(DDataManager::appDataLocation() + QStringLiteral("/case-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("zandroProFile.xml"));
    const QDateTime now = QDateTime::currentDateTime();
    writeFile(path, kStoredProfile, now);
    const QString other = dir.filePath(sibling);
    const QByteArray otherBytes = "<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\" />\n";
    writeFile(other, otherBytes, now.addSecs(-ageSeconds));
    const QString otherBefore = identity(other);

    xmlInterface store;
    {
        WriterLock writer(other);
        if (locked)
            QVERIFY(writer.lock());
        QCOMPARE(store.GetProfileIndex(path.toStdString()), 2);
    }
    QCOMPARE(QFileInfo::exists(other), !removed);
    QVERIFY(QFileInfo::exists(path));

    // A save replaces the file and leaves nothing else behind; the file
    // beside it is still the one it was, byte for byte.
    QVERIFY(store.SetProfileIndex(path.toStdString(), 3));
    QCOMPARE(store.GetProfileIndex(path.toStdString()), 3);
    QStringList expected{QStringLiteral("zandroProFile.xml")};
    if (!removed) {
        expected << sibling;
        QFile f(other);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), otherBytes);
        QCOMPARE(identity(other), otherBefore);
    }
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name),
             expected);
}

void tst_xmlleftovers::othersTemporariesStayInTheUsersFolder_data()
{
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<bool>("removed");
    QTest::newRow("the file's own") << ".zandroProFile.xml.tmp-Ab3xQz" << true;
    QTest::newRow("another stored file's") << ".zandroMacro.xml.tmp-Ab3xQz" << false;
    QTest::newRow("another program's") << ".notes.txt.tmp-Ab3xQz" << false;
}

// In a folder of the user's (an export's, an import's), where anyone may
// write, only the temporaries of the file the store touches are its own:
// another's, with no lock held on it, is not taken for a dead save's.
void tst_xmlleftovers::othersTemporariesStayInTheUsersFolder()
{
    QFETCH(QString, sibling);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    QVERIFY(!dir.path().startsWith(DDataManager::appDataLocation()));
    const QString path = dir.filePath(QStringLiteral("zandroProFile.xml"));
    const QDateTime now = QDateTime::currentDateTime();
    writeFile(path, kStoredProfile, now);
    const QString other = dir.filePath(sibling);
    writeFile(other, "being written\n", now.addSecs(-86400));
    xmlInterface store;
    QCOMPARE(store.GetProfileIndex(path.toStdString()), 2);
    QVERIFY(store.SetProfileIndex(path.toStdString(), 3));
    QCOMPARE(QFileInfo::exists(other), !removed);
}

void tst_xmlleftovers::temporaryOfAWriterProcess_data()
{
    QTest::addColumn<bool>("alive"); // else killed inside its save
    QTest::addColumn<int>("ageSeconds"); // of the temporary against the file; positive is older
    QTest::addColumn<int>("links");      // symbolic links from the store's name to the file
    QTest::addColumn<bool>("nfs");       // locks as an NFS client gives them
    QTest::newRow("killed, newer than the file") << false << -60 << 0 << false;
    QTest::newRow("killed, as old as the file") << false << 0 << 0 << false;
    QTest::newRow("killed, older than the file") << false << 86400 << 0 << false;
    QTest::newRow("killed, beside a linked file's target") << false << -60 << 1 << false;
    QTest::newRow("killed, at the end of two links") << false << 86400 << 2 << false;
    QTest::newRow("alive, newer than the file") << true << -60 << 0 << false;
    QTest::newRow("alive, older than the file") << true << 86400 << 0 << false;
    QTest::newRow("alive, beside a linked file's target") << true << 86400 << 1 << false;
    QTest::newRow("alive, at the end of two links") << true << -60 << 2 << false;
    // Where the age alone would decide wrongly both ways.
    QTest::newRow("killed, newer than the file, NFS") << false << -60 << 0 << true;
    QTest::newRow("alive, older than the file, NFS") << true << 86400 << 0 << true;
}

void tst_xmlleftovers::temporaryOfAWriterProcess()
{
    QFETCH(bool, alive);
    QFETCH(int, ageSeconds);
    QFETCH(int, links);
    QFETCH(bool, nfs);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("store")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("elsewhere")));
    const QString storeFolder = dir.filePath(QStringLiteral("store"));
    const QString path = storeFolder + QStringLiteral("/zandroProFile.xml");
    // A link's target is relative to the link, as a user makes one.
    const QString targetFolder = links > 0 ? dir.filePath(QStringLiteral("elsewhere")) : storeFolder;
    const QString target = links > 0 ? targetFolder + QStringLiteral("/mine.xml") : path;
    if (links == 1)
        QCOMPARE(::symlink("../elsewhere/mine.xml", QFile::encodeName(path).constData()), 0);
    if (links == 2) {
        QCOMPARE(::symlink("middle.xml", QFile::encodeName(path).constData()), 0);
        QCOMPARE(::symlink("../elsewhere/mine.xml", QFile::encodeName(storeFolder + "/middle.xml").constData()), 0);
    }
    const QDateTime fileTime = QDateTime::currentDateTime().addSecs(-3600);
    writeFile(target, kStoredProfile, fileTime);
    // The user's own files, beside the file and beside the link.
    const QString targetName = QFileInfo(target).fileName();
    QStringList userFiles;
    for (const char *suffix : {".backup", ".orig01", ".Ab3xQz"})
        userFiles << targetFolder + QLatin1Char('/') + targetName + QLatin1String(suffix);
    userFiles << targetFolder + QStringLiteral("/.") + targetName;
    if (links > 0) {
        userFiles << path + QStringLiteral(".backup");
        // The target's folder may be anyone's: only the target's own
        // temporaries are the program's to clear there.
        userFiles << targetFolder + QStringLiteral("/.other.xml.tmp-Q1w2E3");
    }
    QStringList identities;
    for (const QString &file : userFiles) {
        writeFile(file, kStoredProfile, fileTime.addSecs(-86400));
        identities << identity(file);
    }
    const QStringList storeEntries = entriesOf(storeFolder);
    const QStringList targetEntries = entriesOf(targetFolder);

    HeldSave writer;
    const QString temporary =
        writer.start(path, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"7\" />\n");
    QVERIFY(!temporary.isEmpty());
    QCOMPARE(QFileInfo(temporary).path(), targetFolder);
    QVERIFY(xmlSaveLeftovers::isLeftoverName(targetName, QFileInfo(temporary).fileName()));
    setModified(temporary, fileTime.addSecs(-ageSeconds));
    if (!alive)
        writer.kill();

    xmlInterface store;
    g_nfsLocks = nfs;
    QCOMPARE(store.GetProfileIndex(path.toStdString()), 2);
    g_nfsLocks = false;
    QCOMPARE(QFileInfo::exists(temporary), alive);
    if (alive) {
        // The save that was let be lands whole.
        QVERIFY(writer.finish());
        QCOMPARE(store.GetProfileIndex(path.toStdString()), 7);
    }
    QCOMPARE(entriesOf(storeFolder), storeEntries);
    QCOMPARE(entriesOf(targetFolder), targetEntries);
    for (int i = 0; i < userFiles.size(); ++i)
        QCOMPARE(identity(userFiles.at(i)), identities.at(i));
    if (links > 0)
        QVERIFY(QFileInfo(path).isSymLink());
    if (links > 1)
        QVERIFY(QFileInfo(storeFolder + "/middle.xml").isSymLink());
}

void tst_xmlleftovers::leftoverNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftover");
    QTest::newRow("the save's temporary") << ".a.xml.tmp-q1W2e3" << true;
    QTest::newRow("five") << ".a.xml.tmp-q1W2e" << false;
    QTest::newRow("seven") << ".a.xml.tmp-q1W2e3r" << false;
    QTest::newRow("dot inside") << ".a.xml.tmp-q1W.e3" << false;
    QTest::newRow("not hidden") << "a.xml.tmp-q1W2e3" << false;
    QTest::newRow("other mark") << ".a.xml.TMP-q1W2e3" << false;
    QTest::newRow("the old shape") << "a.xml.q1W2e3" << false;
    QTest::newRow("a user's copy") << "a.xml.orig01" << false;
    QTest::newRow("the file itself") << "a.xml" << false;
}

void tst_xmlleftovers::leftoverNames()
{
    QFETCH(QString, name);
    QFETCH(bool, leftover);
    QCOMPARE(xmlSaveLeftovers::isLeftoverName(QStringLiteral("a.xml"), name), leftover);
}

int main(int argc, char **argv)
{
    if (argc > 3 && std::strcmp(argv[1], "--held-save") == 0)
        return runHeldSave(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    tst_xmlleftovers test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_xmlleftovers.moc"
