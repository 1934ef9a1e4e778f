// The on-board files of a keyboard are saved as a group: every temporary is
// written, then a journal of the renames beside the first file, then the
// renames. A start finds the journals a cut left and finishes their groups
// before it clears the dead temporaries. A journal only ever names files of
// its own folder that the program keeps; whatever else it names is left
// alone, and nothing outside its folder (but the end of a link the program
// itself writes through) is ever touched.
#include "config/DDataManager.h"
#include "config/xmlFileCache.h"
#include "config/xmlSaveBatch.h"
#include "config/xmlSaveBatchGroup.h"
#include "config/xmlSaveLeftovers.h"
#include "config/xmlSaveWatch.h"
#include "platform/AtomicFileWriter.h"
#include "groupJournalFolders.h"
#include "ownerPermissions.h"
#include "testFile.h"
#include "ui/mainwidget/DSaveFailureNotice.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Renames and syncs made through the C library come to this test's own
// definitions: traced while g_trace is set, a rename to a file of the name
// g_failRenameTo fails as a failing disk makes it fail, and the rename
// numbered g_killAtRename is never made: the process is killed in its place.
QStringList *g_trace = nullptr;
// The folder whose journals the trace shows at the first rename.
QString g_journalFolder;
QByteArray g_failRenameTo;
// How many more of those renames fail; -1: all of them.
int g_failRenamesLeft = -1;
int g_killAtRename = 0;
int g_renames = 0;

QByteArray baseName(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// A temporary's or a journal's name with its random end as "XXXXXX".
QString withoutRandom(QString name)
{
    return name.replace(QRegularExpression(QStringLiteral("\\.tmp-(group-)?[0-9A-Za-z]{6}")),
                        QStringLiteral(".tmp-\\1XXXXXX"));
}

// The journals in folder, their texts in name order.
QStringList journalsIn(const QString &folder)
{
    QStringList texts;
    for (const QString &name : QDir(folder).entryList({"*.tmp-group-*"}, QDir::Files | QDir::Hidden, QDir::Name))
        texts << withoutRandom(QString::fromUtf8(readWholeFile(folder + "/" + name)));
    return texts;
}

// What a sync is of: "temporary <file>", "journal <folder>", "folder
// <folder>"; folders by their last part.
QString syncedThing(int fd)
{
    char name[4096];
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), name, sizeof name);
    const QString path = n > 0 ? QFile::decodeName(QByteArray(name, int(n))) : QString();
    const QFileInfo info(path);
    if (info.isDir())
        return "folder " + info.fileName();
    if (path.contains(".tmp-group-"))
        return "journal " + QFileInfo(info.path()).fileName();
    return "temporary " + info.fileName().mid(1, info.fileName().lastIndexOf(".tmp-") - 1);
}

} // namespace

extern "C" int rename(const char *from, const char *to)
{
    if (g_trace) {
        *g_trace << "rename " + withoutRandom(QFile::decodeName(baseName(from))) + " " + QFile::decodeName(baseName(to));
        // The journal as the renames find it.
        if (g_renames == 0)
            *g_trace << journalsIn(g_journalFolder);
    }
    if (++g_renames == g_killAtRename)
        ::raise(SIGKILL);
    if (!g_failRenameTo.isEmpty() && baseName(to) == g_failRenameTo && g_failRenamesLeft != 0) {
        if (g_failRenamesLeft > 0)
            --g_failRenamesLeft;
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" int fsync(int fd)
{
    if (g_trace)
        *g_trace << "sync " + syncedThing(fd);
    return int(::syscall(SYS_fsync, fd));
}

namespace {

const char *const kConfig = "zandroOnboardProFile.xml";
const char *const kDefault = "OnboardDefaultProFile.xml";
const char *const kFn1 = "OnboardFN1ProFile.xml";

// Takes from this process the power to read and write any file whatever
// its permission bits, as a user's program does not have it.
bool dropFileAccessOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[capability / 32].effective &= ~(1u << (capability % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}

const QByteArray kHead = "group of renames 2\n";
const QByteArray kPathsHead = "group of renames 1\n";

QString journal(const QStringList &lines, const QByteArray &head = kHead)
{
    return QString::fromUtf8(head) + lines.join('\n') + "\nend\n";
}

// A line of the previous release's journals: the temporary and its file
// in folder.
QString pathsLine(const QString &folder, const QString &temporary, const QString &file)
{
    return folder + "/" + temporary + " " + folder + "/" + file;
}

const QString kJournal = QStringLiteral("dev/.zandroOnboardProFile.xml.tmp-group-Jjjj01");
const QString kConfigTemp = QStringLiteral(".zandroOnboardProFile.xml.tmp-Cccc01");
const QString kDefaultTemp = QStringLiteral(".OnboardDefaultProFile.xml.tmp-Dddd01");
const QString kFn1Temp = QStringLiteral(".OnboardFN1ProFile.xml.tmp-Ffff01");
// The lines of a group of the three files.
const QStringList kGroup{kConfigTemp + " zandroOnboardProFile.xml", kDefaultTemp + " OnboardDefaultProFile.xml",
                         kFn1Temp + " OnboardFN1ProFile.xml"};
// Cut after its first rename: the configuration file new, the layers'
// new contents beside them.
const QStringList kCutAfterFirst{"dev/zandroOnboardProFile.xml=newC", "dev/" + kDefaultTemp + "=newD",
                                 "dev/" + kFn1Temp + "=newF"};
const QStringList kAllNew{"dev/zandroOnboardProFile.xml=newC", "dev/OnboardDefaultProFile.xml=newD",
                          "dev/OnboardFN1ProFile.xml=newF"};
// Nothing of the group left but its files.
const QStringList kNoneLeft{"-" + kJournal, "-dev/" + kConfigTemp, "-dev/" + kDefaultTemp, "-dev/" + kFn1Temp};

// A store file's document whose root says value.
std::shared_ptr<TiXmlDocument> xmlDocument(const char *value)
{
    auto made = std::make_shared<TiXmlDocument>();
    made->Parse((QByteArray("<?xml version=\"1.0\" ?>\n<Parameters v=\"") + value + "\" />\n").constData());
    return made;
}

} // namespace

class TestGroupJournal : public QObject
{
    Q_OBJECT
public:
    static int runSweep(const QString &folder);
    static int runWriter(const QString &folder, const QString &fault);

private slots:
    void init();
    void cleanup();
    void journalFinishedOrLeft_data();
    void journalFinishedOrLeft();
    void syncOrder_data();
    void syncOrder();
    void storeSavedInPart();
    void pendingRenamesGoBeforeALaterSave_data();
    void pendingRenamesGoBeforeALaterSave();
    void olderContentNeverLandsOverNewer_data();
    void olderContentNeverLandsOverNewer();

private:
    // This test program in another process; its log in log. Empty when it
    // ended as expected (killed, when killed says so), else what it did.
    static QString child(const QStringList &arguments, const QMap<QString, QString> &environment,
                         const QString &folder, QByteArray *log = nullptr, bool killed = false);
};

int TestGroupJournal::runSweep(const QString &folder)
{
    // As a start of the program makes it.
    g_failRenameTo = qgetenv("JOURNAL_FAIL_RENAME");
    if (qEnvironmentVariableIsSet("JOURNAL_NO_OVERRIDE") && !dropFileAccessOverride())
        return 2;
    xmlSaveLeftovers::removeStaleBelow(folder);
    return 0;
}

int TestGroupJournal::runWriter(const QString &folder, const QString &fault)
{
    if (fault.startsWith("kill "))
        g_killAtRename = fault.mid(5).toInt();
    else if (fault.startsWith("fail "))
        g_failRenameTo = fault.mid(5).toUtf8();
    int replaced = -1;
    const bool written = AtomicFileWriter::writeGroup(
        {{folder + "/" + kConfig, "newC"}, {folder + "/" + kDefault, "newD"}, {folder + "/" + kFn1, "newF"}}, nullptr,
        &replaced);
    return written ? 0 : 10 + replaced;
}

QString TestGroupJournal::child(const QStringList &arguments, const QMap<QString, QString> &environment,
                                const QString &folder, QByteArray *log, bool killed)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto each = environment.cbegin(); each != environment.cend(); ++each)
        env.insert(each.key(), each.value());
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return "did not end";
    }
    if (log)
        *log = process.readAllStandardError();
    if (killed)
        return process.exitStatus() == QProcess::CrashExit ? QString() : "was not killed";
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString("ended with %1: %2").arg(process.exitCode()).arg(QString::fromLocal8Bit(process.readAllStandardError()));
    return QString();
}

void TestGroupJournal::init()
{
    g_failRenameTo.clear();
    g_renames = 0;
    xmlFileCache::clear();
}

void TestGroupJournal::cleanup()
{
    g_trace = nullptr;
    g_failRenameTo.clear();
    g_failRenamesLeft = -1;
    // A row that failed leaves no group owed to the next one's notice.
    AtomicFileWriter::letGoOfUnfinished();
}

void TestGroupJournal::journalFinishedOrLeft_data()
{
    QTest::addColumn<QStringList>("before");  // beside the three old files: "dev/<name>=<bytes>", "-><link target>"
    QTest::addColumn<QString>("writer");      // the real writer run first on the three files: "kill N", "fail <file>"
    // "older <entry>", "0400 <entry>", "0000 <entry>", "locked <entry>"; "inside else":
    // the link's end is the data folder that holds dev.
    QTest::addColumn<QStringList>("special");
    QTest::addColumn<QString>("failing");     // a file whose renames fail in the first start
    QTest::addColumn<QStringList>("after");   // the changes the first start makes
    QTest::addColumn<QStringList>("later");   // those a second start has made, when it runs
    QTest::addColumn<QString>("logged");

    const QStringList none;
    const QString whole = journal(kGroup);
    const QString finished = "Finished the group save";
    const QString refused = "Left the journal of a group save alone";
    QTest::newRow("cut before the first rename")
        << QStringList{kJournal + "=" + whole, "dev/" + kConfigTemp + "=newC", "dev/" + kDefaultTemp + "=newD",
                       "dev/" + kFn1Temp + "=newF"}
        << "" << none << "" << kAllNew + kNoneLeft << none << finished;
    QTest::newRow("cut after the first rename") << QStringList{kJournal + "=" + whole} + kCutAfterFirst << "" << none
                                                << "" << kAllNew + kNoneLeft << none << finished;
    QStringList paths;
    for (const QString &line : kGroup)
        paths << pathsLine("{dev}", line.section(' ', 0, 0), line.section(' ', 1));
    QTest::newRow("previous release's journal")
        << QStringList{kJournal + "=" + journal(paths, kPathsHead)} + kCutAfterFirst << "" << none << ""
        << kAllNew + kNoneLeft << none << finished;
    // The data folder was moved (or restored from a copy) between the cut
    // and this start: the journal's paths name the old place.
    paths.replaceInStrings("{dev}", "/home/before/.local/share/braxolt/UserConfig/VR43RGB/Q1w2E3r4T5y6U7i8O9p0A1s2D3f4G5h6");
    QTest::newRow("data folder moved since")
        << QStringList{kJournal + "=" + journal(paths, kPathsHead)} + kCutAfterFirst << "" << none << ""
        << kAllNew + kNoneLeft << none << finished;

    // Journals that name what is none of the group's: nothing of them is
    // touched, the journal and the temporaries it names stay.
    const QString outside = ".zandroProFile.xml.tmp-Out001 zandroProFile.xml";
    QTest::newRow("a file of another folder")
        << QStringList{kJournal + "=" + journal({kGroup.at(1), kGroup.at(2), "{out}/.zandroProFile.xml.tmp-Out001 "
                                                                             "{out}/zandroProFile.xml"})}
                  + kCutAfterFirst
        << "" << none << "" << none << none << refused;
    QTest::newRow("a folder above, by ..")
        << QStringList{kJournal + "=" + journal({kGroup.at(1), kGroup.at(2), "{up}/out/" + outside.section(' ', 0, 0) + " {up}/out/"
                                                                   + outside.section(' ', 1)})}
                  + kCutAfterFirst
        << "" << none << "" << none << none << refused;
    QTest::newRow("previous release's journal, a folder above, by ..")
        << QStringList{kJournal + "=" + journal({pathsLine("{dev}/{up}/out", ".zandroProFile.xml.tmp-Out001",
                                                           "zandroProFile.xml")},
                                                kPathsHead)}
        << "" << none << "" << none << none << refused;
    // Resolved against the working folder, this names out.
    QTest::newRow("previous release's journal, a relative path")
        << QStringList{kJournal + "=" + journal({"out/.zandroProFile.xml.tmp-Out001 out/zandroProFile.xml"}, kPathsHead)}
        << "" << none << "" << none << none << refused;
    // Its file names are the program's, but the folder is another's: read
    // for the names alone, in the journal's own folder, where there are no
    // such temporaries.
    QTest::newRow("previous release's journal, another folder")
        << QStringList{kJournal + "=" + journal({pathsLine("{out}", ".zandroProFile.xml.tmp-Out001", "zandroProFile.xml"),
                                                 pathsLine("{out}", ".OnboardFN1ProFile.xml.tmp-Out002",
                                                           "OnboardFN1ProFile.xml")},
                                                kPathsHead)}
        << "" << none << "" << QStringList{"-" + kJournal} << none << "whose renames were all made";
    // The previous release wrote one folder's paths: a journal naming two
    // is none of its.
    QTest::newRow("previous release's journal, files of two folders")
        << QStringList{kJournal + "=" + journal({pathsLine("{dev}", kDefaultTemp, kDefault),
                                                 pathsLine("{out}", kFn1Temp, kFn1)},
                                                kPathsHead)}
                  + kCutAfterFirst
        << "" << none << "" << none << none << refused;
    QTest::newRow("a copy of the user's")
        << QStringList{kJournal + "=" + journal({pathsLine("{dev}", ".zandroProFile.xml.backup.tmp-Bbbb01",
                                                           "zandroProFile.xml.backup")},
                                                kPathsHead),
                       "dev/zandroProFile.xml.backup=mine", "dev/.zandroProFile.xml.backup.tmp-Bbbb01=planted"}
        << "" << none << "" << none << none << refused;
    QTest::newRow("a temporary of another file")
        << QStringList{kJournal + "=" + journal({kDefaultTemp + " OnboardFN1ProFile.xml"}), "dev/" + kDefaultTemp + "=newD"}
        << "" << none << "" << none << none << refused;
    // A link the user put where the FN1 layer was, after the cut: the
    // layer's temporary is the file's own, not one beside the link's end.
    QTest::newRow("a link of the user's where a file was")
        << QStringList{kJournal + "=" + whole, "dev/OnboardFN1ProFile.xml->{out}/OnboardFN1ProFile.xml"} + kCutAfterFirst
        << "" << none << "" << none << none << refused;

    // The configuration file a link into another folder, as the program
    // saves through it: its temporary lies at the link's end, the journal
    // in the device folder.
    QTest::newRow("first file a link")
        << QStringList{"dev/zandroOnboardProFile.xml->{else}/mine.xml", "else/mine.xml=oldC",
                       "else/.mine.xml.tmp-Mmmm01=newC", "dev/" + kDefaultTemp + "=newD", "dev/" + kFn1Temp + "=newF",
                       kJournal + "=" + journal({".mine.xml.tmp-Mmmm01 zandroOnboardProFile.xml", kGroup.at(1), kGroup.at(2)})}
        << "" << none << ""
        << QStringList{"else/mine.xml=newC", "-else/.mine.xml.tmp-Mmmm01", "dev/OnboardDefaultProFile.xml=newD",
                       "dev/OnboardFN1ProFile.xml=newF"}
               + kNoneLeft
        << none << finished;
    QTest::newRow("first file a link, writer killed at its first rename")
        << QStringList{"dev/zandroOnboardProFile.xml->{else}/mine.xml", "else/mine.xml=oldC"} << "kill 1" << none << ""
        << QStringList{"else/mine.xml=newC", "dev/OnboardDefaultProFile.xml=newD", "dev/OnboardFN1ProFile.xml=newF"}
        << none << finished;
    // The link's end in a folder the start clears too, before the device
    // folder: the temporary there is the group's.
    QTest::newRow("first file a link into the data folder, writer killed at its first rename")
        << QStringList{"dev/zandroOnboardProFile.xml->{else}/mine.xml", "else/mine.xml=oldC"} << "kill 1"
        << QStringList{"inside else"} << ""
        << QStringList{"else/mine.xml=newC", "dev/OnboardDefaultProFile.xml=newD", "dev/OnboardFN1ProFile.xml=newF"}
        << none << finished;
    // The link names the data folder by another path (through a link of
    // its own): the temporary at its end stays with the journal that
    // keeps it, however the folder is spelt.
    QTest::newRow("first file a link into the data folder by another path, its rename fails at the start")
        << QStringList{"out/alias->{else}", "dev/zandroOnboardProFile.xml->{out}/alias/mine.xml", "else/mine.xml=oldC"}
        << "kill 1" << QStringList{"inside else"} << "mine.xml"
        << QStringList{"else/.mine.xml.tmp-*=newC", "dev/.OnboardDefaultProFile.xml.tmp-*=newD",
                       "dev/.OnboardFN1ProFile.xml.tmp-*=newF", "dev/.zandroOnboardProFile.xml.tmp-group-*"}
        << QStringList{"else/mine.xml=newC", "dev/OnboardDefaultProFile.xml=newD", "dev/OnboardFN1ProFile.xml=newF"}
        << "kept until a read or save of its files, or the next start, finishes it";
    QTest::newRow("writer killed at its second rename")
        << none << "kill 2" << none << "" << kAllNew << none << finished;

    // A rename that fails keeps the journal and what it still needs, for
    // the writer's next read or save of its files, else the next start.
    const QStringList firstOnly{"dev/zandroOnboardProFile.xml=newC", "dev/.OnboardDefaultProFile.xml.tmp-*=newD",
                                "dev/.OnboardFN1ProFile.xml.tmp-*=newF", "dev/.zandroOnboardProFile.xml.tmp-group-*"};
    QTest::newRow("writer's second rename fails, and again at the start")
        << none << "fail OnboardDefaultProFile.xml" << none << kDefault << firstOnly << kAllNew
        << "kept until a read or save of its files, or the next start, finishes it";
    QTest::newRow("a rename fails at the start") << QStringList{kJournal + "=" + whole} + kCutAfterFirst << "" << none
                                                 << kFn1
                                                 << QStringList{"dev/zandroOnboardProFile.xml=newC",
                                                                "dev/OnboardDefaultProFile.xml=newD",
                                                                "-dev/" + kDefaultTemp}
                                                 << kAllNew + kNoneLeft << "kept until a read or save of its files, or the next start, finishes it";

    // Two groups of the same files: the later one's content stays,
    // whichever journal's name comes first.
    const QString older = "dev/.OnboardDefaultProFile.xml.tmp-group-Aaaa01";
    const QString newer = "dev/.OnboardDefaultProFile.xml.tmp-group-Zzzz01";
    for (bool olderFirst : {true, false}) {
        const QString first = olderFirst ? "older" : "newer";
        const QString second = olderFirst ? "newer" : "older";
        QTest::addRow("two journals, the %s named first", qPrintable(first))
            << QStringList{older + "=" + journal({".OnboardDefaultProFile.xml.tmp-Dddd0A OnboardDefaultProFile.xml",
                                                  ".OnboardFN1ProFile.xml.tmp-Ffff0A OnboardFN1ProFile.xml"}),
                           newer + "=" + journal({".OnboardDefaultProFile.xml.tmp-Dddd0Z OnboardDefaultProFile.xml",
                                                  ".OnboardFN1ProFile.xml.tmp-Ffff0Z OnboardFN1ProFile.xml"}),
                           "dev/.OnboardDefaultProFile.xml.tmp-Dddd0A=" + first + "D",
                           "dev/.OnboardFN1ProFile.xml.tmp-Ffff0A=" + first + "F",
                           "dev/.OnboardDefaultProFile.xml.tmp-Dddd0Z=" + second + "D",
                           "dev/.OnboardFN1ProFile.xml.tmp-Ffff0Z=" + second + "F"}
            << "" << QStringList{"older " + (olderFirst ? older : newer)} << ""
            << QStringList{"dev/OnboardDefaultProFile.xml=newerD", "dev/OnboardFN1ProFile.xml=newerF", "-" + older,
                           "-" + newer, "-dev/.OnboardDefaultProFile.xml.tmp-Dddd0A",
                           "-dev/.OnboardFN1ProFile.xml.tmp-Ffff0A", "-dev/.OnboardDefaultProFile.xml.tmp-Dddd0Z",
                           "-dev/.OnboardFN1ProFile.xml.tmp-Ffff0Z"}
            << none << finished;
    }

    QTest::newRow("journal that allows reading only")
        << QStringList{kJournal + "=" + whole} + kCutAfterFirst << "" << QStringList{"0400 " + kJournal} << ""
        << kAllNew + kNoneLeft << none << finished;
    // Where flock fails whatever holds the file (NFS without its lock
    // manager; NFS on a descriptor open for reading only), nothing tells a
    // live writer: the group is finished, not left half new for good, its
    // older content to land over newer saves once locks work again.
    QTest::newRow("cut after the first rename, on a file system without locks")
        << QStringList{kJournal + "=" + whole} + kCutAfterFirst << "" << QStringList{"no locks"} << ""
        << kAllNew + kNoneLeft << none << finished;
    QTest::newRow("writer killed at its second rename, on a file system without locks")
        << none << "kill 2" << QStringList{"no locks"} << "" << kAllNew << none << finished;
    QTest::newRow("journal that allows reading only, on NFS")
        << QStringList{kJournal + "=" + whole} + kCutAfterFirst << ""
        << QStringList{"0400 " + kJournal, "read-only descriptors refused"} << "" << kAllNew + kNoneLeft << none
        << finished;
    // Nothing tells which temporaries are its: every one stays.
    QTest::newRow("journal that cannot be read")
        << QStringList{kJournal + "=" + whole} + kCutAfterFirst << "" << QStringList{"0000 " + kJournal} << ""
        << none << none << "could not be opened";
    // Cut while the journal was written, before any rename, wherever the
    // cut falls (a cut right at a line end leaves whole lines): the group
    // stays old, its temporaries are leftovers.
    const int lineEnd[4] = {kHead.size(), kHead.size() + kGroup.at(0).size() + 1,
                            kHead.size() + kGroup.at(0).size() + kGroup.at(1).size() + 2,
                            kHead.size() + kGroup.at(0).size() + kGroup.at(1).size() + kGroup.at(2).size() + 3};
    const QList<QPair<const char *, int>> cuts{{"inside its head", 6},
                                               {"at the end of its head", lineEnd[0]},
                                               {"inside its first line", lineEnd[0] + 12},
                                               {"at the end of its first line", lineEnd[1]},
                                               {"inside its second line", lineEnd[1] + 12},
                                               {"at the end of its second line", lineEnd[2]},
                                               {"at the end of its last line", lineEnd[3]},
                                               {"inside its end mark", lineEnd[3] + 3}};
    for (const auto &cut : cuts) {
        QTest::addRow("journal cut %s", cut.first)
            << QStringList{kJournal + "=" + whole.left(cut.second), "dev/" + kConfigTemp + "=newC",
                           "dev/" + kDefaultTemp + "=newD", "dev/" + kFn1Temp + "=newF"}
            << "" << none << "" << kNoneLeft << none << "Removed the journal";
    }
    QTest::newRow("journal of a writer still saving")
        << QStringList{kJournal + "=" + whole} + kCutAfterFirst << ""
        << QStringList{"locked " + kJournal, "locked dev/" + kDefaultTemp, "locked dev/" + kFn1Temp} << "" << none
        << none << "to its writer";
    // Another start holds the journal and has not locked the temporaries
    // yet: they are its all the same.
    QTest::newRow("journal of another start, its temporaries not locked yet")
        << QStringList{kJournal + "=" + whole} + kCutAfterFirst << "" << QStringList{"locked " + kJournal} << ""
        << none << none << "to its writer";
}

void TestGroupJournal::journalFinishedOrLeft()
{
    QFETCH(QStringList, before);
    QFETCH(QString, writer);
    QFETCH(QStringList, special);
    QFETCH(QString, failing);
    QFETCH(QStringList, after);
    QFETCH(QStringList, later);
    QFETCH(QString, logged);

    QVERIFY(QDir().mkpath(DDataManager::appDataLocation()));
    QTemporaryDir data(DDataManager::appDataLocation() + "/case-XXXXXX");
    QTemporaryDir root;
    Layout layout{data.filePath("dev"), root.filePath("out"), root.filePath("else"), root.path()};
    if (special.removeAll("inside else") > 0)
        layout.elsewhere = data.path();
    // flock as NFS refuses it, in the writer and the starts.
    QMap<QString, QString> locking;
    if (special.removeAll("no locks") > 0)
        locking = {{"LD_PRELOAD", FLOCKFAIL_LIBRARY}, {"FLOCK_FAIL", "nolock-all"}};
    if (special.removeAll("read-only descriptors refused") > 0)
        locking = {{"LD_PRELOAD", FLOCKFAIL_LIBRARY}, {"FLOCK_FAIL", "readonly-badf"}};
    for (const QString &folder : {layout.dev, layout.out, layout.elsewhere})
        QVERIFY(QDir().mkpath(folder));
    // The three old files, and in the folder outside what a journal could
    // aim at: files of the program's names and temporaries for them.
    QStringList entries{"dev/zandroOnboardProFile.xml=oldC", "dev/OnboardDefaultProFile.xml=oldD",
                        "dev/OnboardFN1ProFile.xml=oldF", "out/zandroProFile.xml=outside",
                        "out/.zandroProFile.xml.tmp-Out001=planted", "out/OnboardFN1ProFile.xml=outsideF",
                        "out/.OnboardFN1ProFile.xml.tmp-Out002=plantedF"};
    for (const QString &entry : before) {
        const QString path = splitEntry(entry).first;
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const QString &each) { return splitEntry(each).first == path; }),
                      entries.end());
    }
    QVERIFY(lay(entries + before, layout));
    WriterLocks locks;
    for (const QString &each : special) {
        const QString path = folderFor(each.section(' ', 1).section('/', 0, 0), layout) + "/"
                             + each.section(' ', 1).section('/', 1);
        QFile file(path);
        if (each.startsWith("older "))
            QVERIFY(file.open(QIODevice::ReadOnly)
                    && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        else if (each.startsWith("0400 "))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        else if (each.startsWith("0000 "))
            QVERIFY(QFile::setPermissions(path, {}));
        else
            QVERIFY(locks.lock(path));
    }
    const QMap<QString, QString> outBefore = stateOf(layout.out);
    const QMap<QString, QMap<QString, QString>> start{{"dev", stateOf(layout.dev)}, {"else", stateOf(layout.elsewhere)}};
    if (!writer.isEmpty()) {
        const QString fault = child({"--write", layout.dev, writer}, locking, root.path(), nullptr, writer.startsWith("kill"));
        // A writer whose rename failed says how many files it replaced.
        QVERIFY2(fault.isEmpty() || (writer.startsWith("fail") && fault.startsWith("ended with 11")), qPrintable(fault));
    }

    QMap<QString, QString> environment = locking;
    if (!failing.isEmpty())
        environment.insert("JOURNAL_FAIL_RENAME", failing);
    if (!special.filter(QRegularExpression("^0[04]00 ")).isEmpty())
        environment.insert("JOURNAL_NO_OVERRIDE", "1");
    QByteArray log;
    // Started in the folder that holds out: a path relative to the working
    // folder would lead there.
    QCOMPARE(child({"--sweep", data.path()}, environment, root.path(), &log), QString());
    const QStringList problems = differences(start, after, layout);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ") + "\n" + log));
    QCOMPARE(stateOf(layout.out), outBefore);
    QVERIFY2(log.contains(logged.toUtf8()), log.constData());
    if (later.isEmpty())
        return;
    QCOMPARE(child({"--sweep", data.path()}, locking, root.path(), &log), QString());
    const QStringList laterProblems = differences(start, later, layout);
    QVERIFY2(laterProblems.isEmpty(), qPrintable("at the second start: " + laterProblems.join("; ") + "\n" + log));
    QCOMPARE(stateOf(layout.out), outBefore);
}

void TestGroupJournal::syncOrder_data()
{
    QTest::addColumn<bool>("linked"); // the first file a link into another folder
    QTest::addColumn<QStringList>("trace");
    // The journal names the files and their temporaries, by name alone.
    const QString journalText = "group of renames 2\n.%1.tmp-XXXXXX zandroOnboardProFile.xml\n"
                                ".OnboardDefaultProFile.xml.tmp-XXXXXX OnboardDefaultProFile.xml\n"
                                ".OnboardFN1ProFile.xml.tmp-XXXXXX OnboardFN1ProFile.xml\nend\n";
    // Every new content on disk, then the journal and its name, then each
    // rename made lasting before the next, then the journal's removal.
    QTest::newRow("three files in one folder")
        << false
        << QStringList{"sync temporary zandroOnboardProFile.xml", "sync temporary OnboardDefaultProFile.xml",
                       "sync temporary OnboardFN1ProFile.xml", "sync journal dev", "sync folder dev",
                       "rename .zandroOnboardProFile.xml.tmp-XXXXXX zandroOnboardProFile.xml",
                       journalText.arg(kConfig), "sync folder dev",
                       "rename .OnboardDefaultProFile.xml.tmp-XXXXXX OnboardDefaultProFile.xml", "sync folder dev",
                       "rename .OnboardFN1ProFile.xml.tmp-XXXXXX OnboardFN1ProFile.xml", "sync folder dev",
                       "sync folder dev"};
    // The journal beside the link, where the start looks for it.
    QTest::newRow("first file a link into another folder")
        << true
        << QStringList{"sync temporary mine.xml", "sync temporary OnboardDefaultProFile.xml",
                       "sync temporary OnboardFN1ProFile.xml", "sync journal dev", "sync folder dev",
                       "rename .mine.xml.tmp-XXXXXX mine.xml", journalText.arg("mine.xml"), "sync folder else",
                       "rename .OnboardDefaultProFile.xml.tmp-XXXXXX OnboardDefaultProFile.xml", "sync folder dev",
                       "rename .OnboardFN1ProFile.xml.tmp-XXXXXX OnboardFN1ProFile.xml", "sync folder dev",
                       "sync folder dev"};
}

void TestGroupJournal::syncOrder()
{
    QFETCH(bool, linked);
    QFETCH(QStringList, trace);
    QTemporaryDir root;
    const QString dev = root.filePath("dev");
    QVERIFY(QDir().mkpath(dev));
    QVERIFY(QDir().mkpath(root.filePath("else")));
    if (linked) {
        QVERIFY(writeWholeFile(root.filePath("else/mine.xml"), "oldC"));
        QCOMPARE(::symlink("../else/mine.xml", QFile::encodeName(dev + "/" + kConfig).constData()), 0);
    }
    QStringList seen;
    g_journalFolder = dev;
    g_trace = &seen;
    QVERIFY(AtomicFileWriter::writeGroup(
        {{dev + "/" + kConfig, "newC"}, {dev + "/" + kDefault, "newD"}, {dev + "/" + kFn1, "newF"}}));
    g_trace = nullptr;
    QCOMPARE(seen, trace);
    QCOMPARE(readWholeFile(linked ? root.filePath("else/mine.xml") : dev + "/" + kConfig), QByteArray("newC"));
    if (linked)
        QVERIFY(QFileInfo(dev + "/" + kConfig).isSymLink());
}

// A group whose second rename fails: the user is told which files are
// not new yet, the store's cache holds what the disk holds, and the next save of
// these files puts the older group's content in place before its own.
void TestGroupJournal::storeSavedInPart()
{
    QVERIFY(QDir().mkpath(DDataManager::appDataLocation()));
    QTemporaryDir data(DDataManager::appDataLocation() + "/case-XXXXXX");
    const QString files[3] = {data.filePath(kConfig), data.filePath(kDefault), data.filePath(kFn1)};
    auto holds = [&](int file) {
        const std::shared_ptr<const TiXmlDocument> loaded = xmlFileCache::load(files[file]);
        return loaded && loaded->RootElement() ? QString(loaded->RootElement()->Attribute("v")) : QString();
    };
    auto onDisk = [&](int file) {
        const QRegularExpressionMatch match =
            QRegularExpression("v=\"(\\w+)\"").match(QString::fromUtf8(readWholeFile(files[file])));
        return match.captured(1);
    };
    QVERIFY(xmlSaveBatch::commit({{files[0], xmlDocument("c1")}, {files[1], xmlDocument("d1")}, {files[2], xmlDocument("f1")}}));
    DSaveOutcome::failed(); // nothing unclaimed from before
    xmlSaveWatch::takeFailures();
    QWidget window;
    DSaveFailureNotice notice(&window);
    const QString eio = QString::fromLocal8Bit(std::strerror(EIO));

    g_failRenameTo = kDefault;
    QVERIFY(!xmlSaveBatch::commit({{files[0], xmlDocument("c2")}, {files[1], xmlDocument("d2")}, {files[2], xmlDocument("f2")}}));
    QCOMPARE(QStringList({onDisk(0), onDisk(1), onDisk(2)}), QStringList({"c2", "d1", "f1"}));
    QCOMPARE(QStringList({holds(0), holds(1), holds(2)}), QStringList({"c2", "d1", "f1"}));
    // The action's toast says so in a line; a notice that stays names the
    // files that wait.
    QCOMPARE(DSaveOutcome::text("Saved"), DSaveOutcome::partlySavedText());
    const QString waiting = DSaveOutcome::unfinishedText({files[1], files[2]}, QString::fromLocal8Bit(std::strerror(EIO)));
    QVERIFY2(waiting.contains(QString("%1, %2 in %3").arg(kDefault, kFn1, QDir::toNativeSeparators(data.path()))),
             qPrintable(waiting));
    QTRY_COMPARE(notice.lastingNotice()->texts(), QStringList{waiting});
    QCOMPARE(QDir(data.path()).entryList({".*.tmp-*"}, QDir::Files | QDir::Hidden).size(), 3);

    // Failing still: nothing of the later save is made, and that is what
    // the user hears, with the reason: of the file whose rename failed,
    // not of the one the save was for, which could be written.
    QVERIFY(!xmlSaveBatch::commit({{files[2], xmlDocument("f3")}}));
    QCOMPARE(QStringList({onDisk(0), onDisk(1), onDisk(2)}), QStringList({"c2", "d1", "f1"}));
    QCOMPARE(DSaveOutcome::text("Saved"), DSaveOutcome::failureText());
    const QString notSaved = DSaveOutcome::notSavedText({files[1]}, eio);
    QTRY_COMPARE(notice.lastingNotice()->texts(), QStringList({waiting, notSaved}));

    // Whole: what the notice said of the group is no longer true.
    g_failRenameTo.clear();
    QVERIFY(xmlSaveBatch::commit({{files[2], xmlDocument("f3")}}));
    QCOMPARE(QStringList({onDisk(0), onDisk(1), onDisk(2)}), QStringList({"c2", "d2", "f3"}));
    QCOMPARE(QStringList({holds(0), holds(1), holds(2)}), QStringList({"c2", "d2", "f3"}));
    QCOMPARE(DSaveOutcome::text("Saved"), QString("Saved"));
    QCOMPARE(QDir(data.path()).entryList({".*.tmp-*"}, QDir::Files | QDir::Hidden), QStringList());
    QTRY_COMPARE(notice.lastingNotice()->texts(), QStringList{notSaved});

    // Told once: with the group whole and its notice closed, a later
    // failure of another file, which no action tells, is told as that
    // failure alone, with its reason.
    notice.lastingNotice()->closeNotice();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CbNotice *toast = window.findChild<CbNotice *>();
    QVERIFY(toast);
    QVERIFY(!xmlSaveBatch::commit({{data.filePath("gone/zandroMacro.xml"), xmlDocument("m")}}));
    QTRY_COMPARE(toast->getNoticeText(), DSaveOutcome::failureText());
    QTRY_COMPARE(notice.lastingNotice()->texts(),
                 QStringList{DSaveOutcome::notSavedText({data.filePath("gone/zandroMacro.xml")},
                                                       QString::fromLocal8Bit(std::strerror(ENOENT)))});
    QVERIFY(notice.lastingNotice()->isVisible());
}

void TestGroupJournal::pendingRenamesGoBeforeALaterSave_data()
{
    // How the group came to wait: "start" (a rename fails as the start
    // finishes a cut group) or "save" (this process's group save fails at
    // its second rename).
    QTest::addColumn<QString>("cut");
    // What the user then saves to the FN1 layer: "new" content, or
    // "unchanged" (what the layer holds on disk, as after undoing an edit).
    QTest::addColumn<QString>("saved");
    QTest::newRow("kept by the start, then saved") << "start" << "new";
    QTest::newRow("kept by a save, then saved unchanged") << "save" << "unchanged";
}

// Renames a group still owes are made before a later save of one of its
// files, whichever way the group came to wait: made afterwards (by this
// process or the next start) they would put older content over the
// user's.
void TestGroupJournal::pendingRenamesGoBeforeALaterSave()
{
    QFETCH(QString, cut);
    QFETCH(QString, saved);
    QVERIFY(QDir().mkpath(DDataManager::appDataLocation()));
    QTemporaryDir data(DDataManager::appDataLocation() + "/case-XXXXXX");
    QTemporaryDir root;
    const Layout layout{data.filePath("dev"), root.filePath("out"), root.filePath("else"), root.path()};
    for (const QString &folder : {layout.dev, layout.out, layout.elsewhere})
        QVERIFY(QDir().mkpath(folder));
    const QString fn1 = layout.dev + "/" + kFn1;
    QByteArray mine;
    if (cut == "start") {
        QVERIFY(lay(QStringList{"dev/zandroOnboardProFile.xml=oldC", "dev/OnboardDefaultProFile.xml=oldD",
                                "dev/OnboardFN1ProFile.xml=oldF", kJournal + "=" + journal(kGroup)}
                        + kCutAfterFirst,
                    layout));
        g_failRenameTo = kFn1;
        xmlSaveLeftovers::removeStaleBelow(data.path());
        QCOMPARE(readWholeFile(fn1), QByteArray("oldF"));
        g_failRenameTo.clear();
        QVERIFY(xmlSaveBatch::commit({{fn1, xmlDocument("mine")}}));
        mine = readWholeFile(fn1);
    } else {
        const QString files[3] = {layout.dev + "/" + kConfig, layout.dev + "/" + kDefault, fn1};
        QVERIFY(xmlSaveBatch::commit({{files[0], xmlDocument("c1")}, {files[1], xmlDocument("d1")}, {files[2], xmlDocument("f1")}}));
        mine = readWholeFile(fn1);
        g_failRenameTo = kDefault;
        QVERIFY(!xmlSaveBatch::commit({{files[0], xmlDocument("c2")}, {files[1], xmlDocument("d2")}, {files[2], xmlDocument("f2")}}));
        g_failRenameTo.clear();
        DSaveOutcome::failed();
        QCOMPARE(readWholeFile(fn1), mine);
        QVERIFY(xmlSaveBatch::commit({{fn1, xmlDocument("f1")}}));
    }
    QVERIFY2(mine.contains(saved == "new" ? "mine" : "f1"), mine.constData());
    QCOMPARE(readWholeFile(fn1), mine);
    // Nothing of the older group waits any more: the next start has
    // nothing to put over the user's save.
    const QStringList waiting = QDir(layout.dev).entryList({".*.tmp-*"}, QDir::Files | QDir::Hidden);
    QVERIFY2(waiting.isEmpty(), qPrintable(waiting.join(", ")));
    QCOMPARE(child({"--sweep", data.path()}, {}, root.path()), QString());
    QCOMPARE(readWholeFile(fn1), mine);
}

void TestGroupJournal::olderContentNeverLandsOverNewer_data()
{
    // How a group of the two layers came to wait for the FN1 layer's
    // rename: "save" (this process's save of d2 and f2 failed at it),
    // "start" (the start failed at it, finishing a cut save of d2 and
    // f2), "two journals" (the start failed at it, finishing the older of
    // two cut saves, d1 and f1, then d2 and f2). The cause is gone then.
    QTest::addColumn<QString>("cut");
    // Who clears leftovers meanwhile: "" no one, "another instance" of the
    // program, or this process again where flock fails as FLOCK_FAIL says
    // (flockFail.c; "readonly-badf" with journals that allow reading only).
    QTest::addColumn<QString>("sweep");
    // What the user changes next: "" nothing, "reading the other layer"
    // (the Default layer changed from what the FN1 layer holds, as the
    // FN1 key's rule does), "of one layer alone" (the Default layer
    // changed by itself).
    QTest::addColumn<QString>("edit");
    for (const QString &cut : {QStringLiteral("save"), QStringLiteral("start"), QStringLiteral("two journals")}) {
        for (const QString &edit : {QString(), QStringLiteral("reading the other layer"), QStringLiteral("of one layer alone")}) {
            QTest::addRow("kept by %s, %s", qPrintable(cut), edit.isEmpty() ? "no edit" : qPrintable("an edit " + edit))
                << cut << QString() << edit;
        }
        QTest::addRow("kept by %s, another instance sweeping", qPrintable(cut)) << cut << "another instance" << QString();
        // The journals are this process's own, whatever flock says.
        for (const char *flockFails : {"nolock-all", "readonly-badf"}) {
            QTest::addRow("kept by %s, this process sweeping again, flock failing (%s)", qPrintable(cut), flockFails)
                << cut << flockFails << "reading the other layer";
        }
    }
}

// A group whose rename failed waits in this process for whatever touches
// its files next. Whatever comes then, once the program has ended and
// started again the two layers agree, and what the user changed last is
// what stays.
void TestGroupJournal::olderContentNeverLandsOverNewer()
{
    QFETCH(QString, cut);
    QFETCH(QString, sweep);
    QFETCH(QString, edit);
    QVERIFY(QDir().mkpath(DDataManager::appDataLocation()));
    QTemporaryDir data(DDataManager::appDataLocation() + "/case-XXXXXX");
    const QString dev = data.filePath("dev");
    QVERIFY(QDir().mkpath(dev));
    const QString layer[2] = {dev + "/" + kDefault, dev + "/" + kFn1};
    auto text = [](const QString &value) {
        return QByteArray("<?xml version=\"1.0\" ?>\n<Parameters v=\"") + value.toUtf8() + "\" />\n";
    };
    // "v=d2" or "v=d3 seen=f2": what a layer holds.
    auto holds = [](const QString &path) {
        const QString bytes = QString::fromUtf8(readWholeFile(path));
        QStringList values;
        for (const QString &name : QStringList{"v", "seen"}) {
            const QRegularExpressionMatch match = QRegularExpression(" " + name + "=\"(\\w+)\"").match(bytes);
            if (match.hasMatch())
                values << name + "=" + match.captured(1);
        }
        return values.join(' ');
    };
    auto leftovers = [&] { return QDir(dev).entryList({".*.tmp-*"}, QDir::Files | QDir::Hidden, QDir::Name); };
    auto writeTemporaries = [&](const QString &journalName, const QString &end, const QString &content) {
        QVERIFY(writeWholeFile(dev + "/.OnboardDefaultProFile.xml.tmp-Dddd" + end, text("d" + content)));
        QVERIFY(writeWholeFile(dev + "/.OnboardFN1ProFile.xml.tmp-Ffff" + end, text("f" + content)));
        QVERIFY(writeWholeFile(dev + "/" + journalName,
                               journal({".OnboardDefaultProFile.xml.tmp-Dddd" + end + " " + kDefault,
                                        ".OnboardFN1ProFile.xml.tmp-Ffff" + end + " " + kFn1})
                                   .toUtf8()));
    };

    if (cut == "save") {
        QVERIFY(xmlSaveBatch::commit({{layer[0], xmlDocument("d1")}, {layer[1], xmlDocument("f1")}}));
        g_failRenameTo = kFn1;
        QVERIFY(!xmlSaveBatch::commit({{layer[0], xmlDocument("d2")}, {layer[1], xmlDocument("f2")}}));
        DSaveOutcome::failed();
    } else {
        if (cut == "start") {
            // Cut after the Default layer's rename.
            QVERIFY(writeWholeFile(layer[0], text("d2")) && writeWholeFile(layer[1], text("f1")));
            writeTemporaries(".OnboardDefaultProFile.xml.tmp-group-Jjjj01", "02", "2");
            QVERIFY(QFile::remove(dev + "/.OnboardDefaultProFile.xml.tmp-Dddd02"));
        } else {
            QVERIFY(writeWholeFile(layer[0], text("d0")) && writeWholeFile(layer[1], text("f0")));
            writeTemporaries(".OnboardDefaultProFile.xml.tmp-group-Aaaa01", "01", "1");
            writeTemporaries(".OnboardDefaultProFile.xml.tmp-group-Zzzz01", "02", "2");
            QFile older(dev + "/.OnboardDefaultProFile.xml.tmp-group-Aaaa01");
            QVERIFY(older.open(QIODevice::ReadOnly)
                    && older.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        // Once: the later journal's rename of the layer would be made.
        g_failRenameTo = kFn1;
        g_failRenamesLeft = 1;
        xmlSaveLeftovers::removeStaleBelow(data.path());
    }
    g_failRenameTo.clear();

    // What waits is held by this process as a writer holds what it writes.
    QVERIFY(!leftovers().isEmpty());
    for (const QString &name : leftovers()) {
        const int fd = ::open(QFile::encodeName(dev + "/" + name).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        QVERIFY2(!free, qPrintable(name + " is not locked"));
    }
    if (!sweep.isEmpty()) {
        if (sweep == "readonly-badf") {
            for (const QString &name : leftovers().filter(".tmp-group-"))
                QVERIFY(QFile::setPermissions(dev + "/" + name, QFileDevice::ReadOwner));
        }
        const QMap<QString, QString> before = stateOf(dev);
        if (sweep == "another instance") {
            QCOMPARE(child({"--sweep", data.path()}, {}, data.path()), QString());
        } else {
            // The journals open for reading only, as to a user.
            const OwnerPermissions owner;
            qputenv("FLOCK_FAIL", sweep.toLatin1());
            const auto restore = qScopeGuard([] { qunsetenv("FLOCK_FAIL"); });
            QStringList waiting;
            QCOMPARE(AtomicFileWriter::finishCutGroups(dev, {kConfig, kDefault, kFn1}, &waiting), 0);
            // Nor are the temporaries they name taken for leftovers.
            for (const QString &name : leftovers()) {
                if (!name.contains(".tmp-group-"))
                    QVERIFY2(waiting.contains(dev + "/" + name), qPrintable(name + " is not waiting"));
            }
        }
        QCOMPARE(stateOf(dev), before);
    }
    QString expected[2] = {"v=d2", "v=f2"};
    if (!edit.isEmpty()) {
        const bool reading = edit == "reading the other layer";
        if (reading) {
            const xmlSaveBatchGroup batch({QFile::encodeName(layer[0]).toStdString(), QFile::encodeName(layer[1]).toStdString()});
            const std::shared_ptr<const TiXmlDocument> other = xmlSaveBatch::load(layer[1]);
            const std::shared_ptr<TiXmlDocument> mine = xmlSaveBatch::loadForEdit(layer[0]);
            QVERIFY(other && mine);
            mine->RootElement()->SetAttribute("v", "d3");
            mine->RootElement()->SetAttribute("seen", other->RootElement()->Attribute("v"));
            QVERIFY(xmlSaveBatch::save(mine, layer[0]));
        } else {
            const xmlSaveBatch batch(QFile::encodeName(layer[0]).toStdString());
            const std::shared_ptr<TiXmlDocument> mine = xmlSaveBatch::loadForEdit(layer[0]);
            QVERIFY(mine);
            mine->RootElement()->SetAttribute("v", "d3");
            QVERIFY(xmlSaveBatch::save(mine, layer[0]));
        }
        QVERIFY(!DSaveOutcome::failed());
        expected[0] = reading ? "v=d3 seen=f2" : "v=d3";
        // Nothing older waits to land over the change.
        QCOMPARE(leftovers(), QStringList());
    }
    // The program ends, and starts again.
    AtomicFileWriter::letGoOfUnfinished();
    QByteArray log;
    QCOMPARE(child({"--sweep", data.path()}, {}, data.path(), &log), QString());
    QVERIFY2(holds(layer[0]) == expected[0] && holds(layer[1]) == expected[1],
             qPrintable(QString("%1 and %2, not %3 and %4\n%5")
                            .arg(holds(layer[0]), holds(layer[1]), expected[0], expected[1], QString::fromUtf8(log))));
    QCOMPARE(leftovers(), QStringList());
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--sweep") == 0) {
        QCoreApplication app(argc, argv);
        return TestGroupJournal::runSweep(QFile::decodeName(argv[2]));
    }
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0) {
        QCoreApplication app(argc, argv);
        return TestGroupJournal::runWriter(QFile::decodeName(argv[2]), QString::fromUtf8(argv[3]));
    }
    QApplication app(argc, argv);
    TestGroupJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_groupjournal.moc"
