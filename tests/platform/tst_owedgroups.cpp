// Groups of the on-board files that this process holds unfinished: what
// reads them, what ties one group to another, what a program started from
// the key pages inherits of them, and what the user is told of them.
#include "config/DDataManager.h"
#include "config/xmlFileCache.h"
#include "config/xmlSaveBatch.h"
#include "config/xmlSaveLeftovers.h"
#include "config/xmlSaveWatch.h"
#include "config/xmlStoredFile.h"
#include "platform/AtomicFileWriter.h"
#include "fileSizeLimit.h"
#include "testFile.h"
#include "ui/mainwidget/DSaveFailureNotice.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A rename over a path that ends with this fails as a failing disk makes
// it fail (or with g_failWith), g_failsLeft more times (-1: every time).
QByteArray g_failRenameTo;
int g_failsLeft = -1;
int g_failWith = EIO;

} // namespace

extern "C" int rename(const char *from, const char *to)
{
    if (!g_failRenameTo.isEmpty() && QByteArray(to).endsWith("/" + g_failRenameTo) && g_failsLeft != 0) {
        if (g_failsLeft > 0)
            --g_failsLeft;
        errno = g_failWith;
        return -1;
    }
    return int(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace {

const char *const kConfig = "zandroOnboardProFile.xml";
const char *const kDefault = "OnboardDefaultProFile.xml";
const char *const kFn1 = "OnboardFN1ProFile.xml";

QByteArray xmlText(const QString &value)
{
    return "<?xml version=\"1.0\" ?>\n<Parameters v=\"" + value.toUtf8() + "\" />\n";
}

// "c3": the value a store file's root holds on disk.
QString onDisk(const QString &path)
{
    return QRegularExpression(" v=\"(\\w+)\"").match(QString::fromUtf8(readWholeFile(path))).captured(1);
}

// A store file's document whose root says value.
std::shared_ptr<TiXmlDocument> xmlDocument(const QString &value)
{
    auto made = std::make_shared<TiXmlDocument>();
    made->Parse(xmlText(value).constData());
    return made;
}

QString valueOf(const std::shared_ptr<const TiXmlDocument> &document)
{
    return document && document->RootElement() ? QString(document->RootElement()->Attribute("v")) : QString();
}

QStringList leftoversIn(const QString &folder)
{
    return QDir(folder).entryList({".*.tmp-*"}, QDir::Files | QDir::Hidden, QDir::Name);
}

// A group save's journal cut after it was written, with its temporaries:
// files maps a file's name to the content its temporary holds. An older
// one is made an hour old: journals are finished oldest first.
bool layGroup(const QString &folder, const QString &id, const QMap<QString, QString> &files, bool older)
{
    QStringList lines;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString temporary = "." + file.key() + ".tmp-" + id;
        if (!writeWholeFile(folder + "/" + temporary, xmlText(file.value())))
            return false;
        lines << temporary + " " + file.key();
    }
    const QString journal = folder + "/." + files.firstKey() + ".tmp-group-" + id;
    if (!writeWholeFile(journal, "group of renames 2\n" + lines.join('\n').toUtf8() + "\nend\n"))
        return false;
    QFile made(journal);
    return !older
           || (made.open(QIODevice::ReadOnly)
               && made.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

// The device folder of a case, in a data folder of its own: the start
// sweeps each folder once in a process.
struct Case
{
    QTemporaryDir data{DDataManager::appDataLocation() + "/case-XXXXXX"};
    QString dev = data.filePath("dev");
    QString path(const char *name) const { return dev + "/" + name; }
};

} // namespace

class TestOwedGroups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tiedGroupsFinishedBeforeARead_data();
    void tiedGroupsFinishedBeforeARead();
    void waitingTextReadMeanwhile_data();
    void waitingTextReadMeanwhile();
    void keptDescriptorsNotInherited_data();
    void keptDescriptorsNotInherited();
    void unrelatedJournalFinishedAtOnce();
    void damagedFileJudgedByWhatStays();
    void startThatCannotFinishToldOnce_data();
    void startThatCannotFinishToldOnce();
    void toldGroupFollowsWhatItOwes_data();
    void toldGroupFollowsWhatItOwes();
    void listenerMayFinishAGroup();
    void partSavedToldThoughAnotherSaveFails();
    void failuresToldWithTheirOwnReasons_data();
    void failuresToldWithTheirOwnReasons();

private:
    // This program as the next start: it sweeps folder.
    static QString nextStart(const QString &folder);
    // Three files and two cut groups: J1 (older) over the Default and FN1
    // layers, J3 over the configuration file and the Default layer. The
    // start fails J1's first rename: J1 waits, and J3, which shares the
    // Default layer with it, waits behind it.
    static void layChain(const Case &c, int failures);
};

QString TestOwedGroups::nextStart(const QString &folder)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {"--sweep", folder});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return "the next start failed: " + QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

void TestOwedGroups::layChain(const Case &c, int failures)
{
    QVERIFY(QDir().mkpath(c.dev));
    QVERIFY(writeWholeFile(c.path(kConfig), xmlText("c0")) && writeWholeFile(c.path(kDefault), xmlText("d0"))
            && writeWholeFile(c.path(kFn1), xmlText("f0")));
    QVERIFY(layGroup(c.dev, "Jjjj01", {{kDefault, "d1"}, {kFn1, "f1"}}, true));
    QVERIFY(layGroup(c.dev, "Jjjj03", {{kConfig, "c3"}, {kDefault, "d3"}}, false));
    g_failRenameTo = QByteArray("dev/") + kDefault;
    g_failsLeft = failures;
    xmlSaveLeftovers::removeStaleBelow(c.data.path());
    QCOMPARE(QStringList({onDisk(c.path(kConfig)), onDisk(c.path(kDefault)), onDisk(c.path(kFn1))}),
             QStringList({"c0", "d0", "f0"}));
}

void TestOwedGroups::initTestCase()
{
    QVERIFY(QDir().mkpath(DDataManager::appDataLocation()));
}

void TestOwedGroups::init()
{
    xmlFileCache::clear();
    xmlSaveWatch::takeFailures();
}

void TestOwedGroups::cleanup()
{
    g_failRenameTo.clear();
    g_failsLeft = -1;
    g_failWith = EIO;
    AtomicFileWriter::letGoOfUnfinished();
}

void TestOwedGroups::tiedGroupsFinishedBeforeARead_data()
{
    QTest::addColumn<QString>("how");  // how the store reads: "load", "load for edit", "batch"
    QTest::addColumn<QString>("file"); // the file read
    QTest::addColumn<QString>("read"); // what the read finds
    for (const char *how : {"load", "load for edit", "batch"}) {
        // Tied to J1 only through J3.
        QTest::addRow("%s of the configuration file", how) << how << kConfig << "c3";
        QTest::addRow("%s of the Default layer", how) << how << kDefault << "d3";
    }
}

// Whatever reads a file of a waiting group, outside a batch or in one,
// finds what stays: every group tied to it, also through another group,
// is finished first, oldest first. The next start then has nothing to put
// over it.
void TestOwedGroups::tiedGroupsFinishedBeforeARead()
{
    QFETCH(QString, how);
    QFETCH(QString, file);
    QFETCH(QString, read);
    const Case c;
    layChain(c, 1);
    const QString path = c.dev + "/" + file;
    QString found;
    // Outside a batch, as the store's calls read (the test has one thread).
    if (how == "load") {
        found = valueOf(xmlSaveBatch::load(path));
    } else if (how == "load for edit") {
        found = valueOf(xmlSaveBatch::loadForEdit(path));
        xmlSaveBatch::drop(path);
    } else {
        const xmlSaveBatch batch(QFile::encodeName(path).toStdString());
        found = valueOf(xmlSaveBatch::load(path));
    }
    QCOMPARE(found, read);
    const QStringList whole{"c3", "d3", "f1"};
    QCOMPARE(QStringList({onDisk(c.path(kConfig)), onDisk(c.path(kDefault)), onDisk(c.path(kFn1))}), whole);
    QCOMPARE(leftoversIn(c.dev), QStringList());
    AtomicFileWriter::letGoOfUnfinished();
    QCOMPARE(nextStart(c.data.path()), QString());
    QCOMPARE(QStringList({onDisk(c.path(kConfig)), onDisk(c.path(kDefault)), onDisk(c.path(kFn1))}), whole);
}

void TestOwedGroups::waitingTextReadMeanwhile_data()
{
    QTest::addColumn<QString>("how");  // how the store reads and edits: "load", "load for edit", "batch"
    QTest::addColumn<QString>("file"); // the file read
    QTest::addColumn<QString>("read"); // what the read finds: the newest text that waits for the file
    for (const char *how : {"load", "load for edit", "batch"}) {
        QTest::addRow("%s of the configuration file", how) << how << kConfig << "c3";
        QTest::addRow("%s of the Default layer", how) << how << kDefault << "d3";
        QTest::addRow("%s of the FN1 layer", how) << how << kFn1 << "f1";
    }
}

// While the renames a group owes still fail, a read of its files finds the
// text the groups will put in place, not the older text on disk, so that
// what the user is shown is what stays. An edit made meanwhile is refused
// and leaves that text as it was; once the renames are made the disk
// holds what was read.
void TestOwedGroups::waitingTextReadMeanwhile()
{
    QFETCH(QString, how);
    QFETCH(QString, file);
    QFETCH(QString, read);
    const Case c;
    layChain(c, -1);
    const QString path = c.dev + "/" + file;
    const auto edit = [&](const std::shared_ptr<TiXmlDocument> &document) {
        if (!document || !document->RootElement())
            return false;
        document->RootElement()->SetAttribute("v", "x9");
        return xmlSaveBatch::save(document, path);
    };
    if (how == "load") {
        QCOMPARE(valueOf(xmlSaveBatch::load(path)), read);
    } else if (how == "load for edit") {
        const std::shared_ptr<TiXmlDocument> document = xmlSaveBatch::loadForEdit(path);
        QCOMPARE(valueOf(document), read);
        QVERIFY(!edit(document));
        xmlSaveBatch::drop(path);
    } else {
        const xmlSaveBatch batch(QFile::encodeName(path).toStdString());
        QCOMPARE(valueOf(xmlSaveBatch::load(path)), read);
        QVERIFY(edit(xmlSaveBatch::loadForEdit(path)));
    }
    QCOMPARE(valueOf(xmlSaveBatch::load(path)), read);
    QCOMPARE(QStringList({onDisk(c.path(kConfig)), onDisk(c.path(kDefault)), onDisk(c.path(kFn1))}),
             QStringList({"c0", "d0", "f0"}));
    g_failRenameTo.clear();
    QVERIFY(xmlSaveBatch::finishOwedRenames(path));
    QCOMPARE(onDisk(path), read);
    QCOMPARE(valueOf(xmlSaveBatch::load(path)), read);
    QCOMPARE(leftoversIn(c.dev), QStringList());
}

void TestOwedGroups::keptDescriptorsNotInherited_data()
{
    QTest::addColumn<bool>("byTheStart"); // else by a save of this process
    QTest::newRow("kept by a save") << false;
    QTest::newRow("kept by the start") << true;
}

// A program started from a key page must not inherit the descriptors that
// hold a waiting group's journal and temporaries: it would keep their locks
// after this process ends, and the next start would take the group for a
// live writer's.
void TestOwedGroups::keptDescriptorsNotInherited()
{
    QFETCH(bool, byTheStart);
    const Case c;
    if (byTheStart) {
        layChain(c, -1);
    } else {
        QVERIFY(QDir().mkpath(c.dev));
        g_failRenameTo = QByteArray("dev/") + kDefault;
        QVERIFY(!AtomicFileWriter::writeGroup(
            {{c.path(kConfig), xmlText("c1")}, {c.path(kDefault), xmlText("d1")}, {c.path(kFn1), xmlText("f1")}}));
    }
    QVERIFY(!leftoversIn(c.dev).isEmpty());
    QVERIFY(!AtomicFileWriter::owedGroups().empty());
    QProcess child;
    child.start("sh", {"-c", "for fd in /proc/$$/fd/*; do readlink \"$fd\"; done"});
    QVERIFY(child.waitForFinished(10000));
    const QString open = QString::fromLocal8Bit(child.readAllStandardOutput());
    QVERIFY2(!open.contains(".tmp-"), qPrintable(open));
}

// A journal over files no waiting group touches (another keyboard's) is
// finished by the start at once, whatever waits elsewhere.
void TestOwedGroups::unrelatedJournalFinishedAtOnce()
{
    const Case c;
    layChain(c, -1);
    QVERIFY(!AtomicFileWriter::owedGroups().empty());
    // Swept after the folder with the waiting groups: the same start, in
    // a folder it has not swept yet.
    const QString other = c.data.filePath("other");
    QVERIFY(QDir().mkpath(other));
    QVERIFY(writeWholeFile(other + "/" + kDefault, xmlText("d0")) && writeWholeFile(other + "/" + kFn1, xmlText("f0")));
    QVERIFY(layGroup(other, "Kkkk01", {{kDefault, "d2"}, {kFn1, "f2"}}, false));
    QStringList waiting;
    AtomicFileWriter::finishCutGroups(other, {kConfig, kDefault, kFn1}, &waiting);
    QCOMPARE(waiting, QStringList());
    QCOMPARE(QStringList({onDisk(other + "/" + kDefault), onDisk(other + "/" + kFn1)}), QStringList({"d2", "f2"}));
    QCOMPARE(leftoversIn(other), QStringList());
}

// A layer damaged on disk while the group that replaces it waits: the
// check at a device load judges the content that stays, and sets nothing
// aside (the defaults would then be written over the group's content).
void TestOwedGroups::damagedFileJudgedByWhatStays()
{
    const Case c;
    layChain(c, 1);
    QVERIFY(writeWholeFile(c.path(kFn1), "not a profile"));
    const xmlStoredFile::Check check = xmlStoredFile::check(c.path(kFn1), "Parameters");
    QCOMPARE(int(check.state), int(xmlStoredFile::State::Usable));
    QCOMPARE(onDisk(c.path(kFn1)), QString("f1"));
    QCOMPARE(QDir(c.dev).entryList({"*.bad-*"}, QDir::Files), QStringList());
}

void TestOwedGroups::startThatCannotFinishToldOnce_data()
{
    QTest::addColumn<bool>("closed"); // the user closes the notice before the group is whole
    QTest::newRow("notice left open") << false;
    QTest::newRow("notice closed") << true;
}

// A group the start could not finish is told once, with its files and the
// system's reason, however often a read tries it again and whatever else
// comes to wait; once it is whole the notice no longer says it waits.
void TestOwedGroups::startThatCannotFinishToldOnce()
{
    QFETCH(bool, closed);
    const Case c;
    layChain(c, -1);
    QWidget window;
    DSaveFailureNotice notice(&window);
    const QString told = DSaveOutcome::unfinishedAtStartText({c.path(kDefault), c.path(kFn1)},
                                                             QString::fromLocal8Bit(std::strerror(EIO)));
    QCOMPARE(notice.lastingNotice()->texts(), QStringList{told});
    for (int tries = 0; tries < 2; ++tries) {
        QVERIFY(!xmlSaveBatch::finishOwedRenames(c.path(kConfig)));
        QCoreApplication::processEvents();
        QCOMPARE(notice.lastingNotice()->texts(), closed && tries > 0 ? QStringList() : QStringList{told});
        if (closed)
            notice.lastingNotice()->closeNotice();
    }
    // Another keyboard's save cut short meanwhile: told in its turn, and
    // what the user closed stays closed.
    const QString other = c.data.filePath("other");
    QVERIFY(QDir().mkpath(other));
    g_failRenameTo = "other/" + QByteArray(kDefault);
    QVERIFY(!AtomicFileWriter::writeGroup({{other + "/" + kConfig, xmlText("c1")}, {other + "/" + kDefault, xmlText("d1")}}));
    const QString otherTold = DSaveOutcome::unfinishedText({other + "/" + kDefault}, QString::fromLocal8Bit(std::strerror(EIO)));
    QCoreApplication::processEvents();
    QCOMPARE(notice.lastingNotice()->texts(), closed ? QStringList{otherTold} : QStringList({told, otherTold}));

    // Whole, each in its turn: what was said of it is taken back.
    g_failRenameTo.clear();
    QVERIFY(xmlSaveBatch::finishOwedRenames(c.path(kConfig)));
    QCoreApplication::processEvents();
    QCOMPARE(notice.lastingNotice()->texts(), QStringList{otherTold});
    QVERIFY(xmlSaveBatch::finishOwedRenames(other + "/" + kDefault));
    QCoreApplication::processEvents();
    QCOMPARE(notice.lastingNotice()->texts(), QStringList());
    QVERIFY(!notice.lastingNotice()->isVisibleTo(&window));
}

void TestOwedGroups::toldGroupFollowsWhatItOwes_data()
{
    QTest::addColumn<QString>("retry"); // what a retry of the group meets
    QTest::addColumn<bool>("closed");   // the user closed the notice before it
    for (const bool closed : {false, true}) {
        const char *notice = closed ? "notice closed" : "notice open";
        QTest::addRow("part renamed, %s", notice) << "part renamed" << closed;
        QTest::addRow("new reason, %s", notice) << "new reason" << closed;
        QTest::addRow("same again, %s", notice) << "same again" << closed;
    }
}

// A save of three files whose second rename failed: the Default and FN1
// layers wait. A retry that renames the Default layer and fails at the FN1
// one, or fails for another reason, changes what is true of the group: the
// notice says so in the place of what it said, or, where the user closed
// it, anew. A retry that meets what was told already tells nothing new.
void TestOwedGroups::toldGroupFollowsWhatItOwes()
{
    QFETCH(QString, retry);
    QFETCH(bool, closed);
    const Case c;
    QVERIFY(QDir().mkpath(c.dev));
    QWidget window;
    DSaveFailureNotice notice(&window);
    g_failRenameTo = kDefault;
    QVERIFY(!AtomicFileWriter::writeGroup(
        {{c.path(kConfig), xmlText("c1")}, {c.path(kDefault), xmlText("d1")}, {c.path(kFn1), xmlText("f1")}}));
    const QString eio = QString::fromLocal8Bit(std::strerror(EIO));
    QCoreApplication::processEvents();
    // Told later: the group's text keeps its place above it.
    const QString other = "something else the user must read";
    notice.tellUntilSeen(other);
    QCOMPARE(notice.lastingNotice()->texts(),
             QStringList({DSaveOutcome::unfinishedText({c.path(kDefault), c.path(kFn1)}, eio), other}));
    if (closed)
        notice.lastingNotice()->closeNotice();

    QString told;
    if (retry == "part renamed") {
        g_failRenameTo = kFn1;
        told = DSaveOutcome::unfinishedText({c.path(kFn1)}, eio);
    } else if (retry == "new reason") {
        g_failWith = EACCES;
        told = DSaveOutcome::unfinishedText({c.path(kDefault), c.path(kFn1)},
                                            QString::fromLocal8Bit(std::strerror(EACCES)));
    }
    QVERIFY(!xmlSaveBatch::finishOwedRenames(c.path(kConfig)));
    QCoreApplication::processEvents();
    QStringList shown;
    if (!told.isEmpty())
        shown << told;
    else if (!closed)
        shown << DSaveOutcome::unfinishedText({c.path(kDefault), c.path(kFn1)}, eio);
    if (!closed)
        shown << other;
    QCOMPARE(notice.lastingNotice()->texts(), shown);
    QCOMPARE(notice.lastingNotice()->isVisibleTo(&window), !shown.isEmpty());
    QCOMPARE(onDisk(c.path(kDefault)), QString(retry == "part renamed" ? "d1" : ""));

    // Whole: nothing of it stays.
    g_failRenameTo.clear();
    QVERIFY(xmlSaveBatch::finishOwedRenames(c.path(kConfig)));
    QCoreApplication::processEvents();
    QCOMPARE(notice.lastingNotice()->texts(), closed ? QStringList() : QStringList{other});
}

// The listener is called with none of the groups' lock held, and may itself
// make the renames a group owes (which calls it again) without a deadlock.
void TestOwedGroups::listenerMayFinishAGroup()
{
    const Case c;
    QVERIFY(QDir().mkpath(c.dev));
    int calls = 0;
    bool finished = false;
    AtomicFileWriter::setOwedListener([&] {
        ++calls;
        if (finished || AtomicFileWriter::owedGroups().empty())
            return;
        g_failRenameTo.clear();
        finished = AtomicFileWriter::finishPending(c.path(kDefault));
    });
    g_failRenameTo = kDefault;
    QVERIFY(!AtomicFileWriter::writeGroup({{c.path(kConfig), xmlText("c1")}, {c.path(kDefault), xmlText("d1")}}));
    AtomicFileWriter::setOwedListener({});
    QVERIFY(finished);
    QCOMPARE(calls, 2);
    QVERIFY(AtomicFileWriter::owedGroups().empty());
    QCOMPARE(onDisk(c.path(kDefault)), QString("d1"));
}

// A group saved in part, then, in the same action, a save that fails
// whole: the toast still says part was saved, and the files that wait are
// still named, with the group's own reason.
void TestOwedGroups::partSavedToldThoughAnotherSaveFails()
{
    QVERIFY(QDir().mkpath(DDataManager::appDataLocation()));
    QTemporaryDir data(DDataManager::appDataLocation() + "/case-XXXXXX");
    const QString files[3] = {data.filePath(kConfig), data.filePath(kDefault), data.filePath(kFn1)};
    QVERIFY(xmlSaveBatch::commit({{files[0], xmlDocument("c1")}, {files[1], xmlDocument("d1")}, {files[2], xmlDocument("f1")}}));
    QCoreApplication::processEvents();
    DSaveOutcome::failed();
    xmlSaveWatch::takeFailures();
    QWidget window;
    DSaveFailureNotice notice(&window);

    g_failRenameTo = kDefault;
    QVERIFY(!xmlSaveBatch::commit({{files[0], xmlDocument("c2")}, {files[1], xmlDocument("d2")}, {files[2], xmlDocument("f2")}}));
    g_failRenameTo.clear();
    // No such folder: nothing of this save is made.
    QVERIFY(!xmlSaveBatch::commit({{data.filePath("gone/zandroMacro.xml"), xmlDocument("m")}}));
    QCOMPARE(DSaveOutcome::text("Saved"), DSaveOutcome::partlySavedText());
    const QString waiting = DSaveOutcome::unfinishedText({files[1], files[2]}, QString::fromLocal8Bit(std::strerror(EIO)));
    QTRY_COMPARE(notice.lastingNotice()->texts(),
                 QStringList({waiting, DSaveOutcome::notSavedText({data.filePath("gone/zandroMacro.xml")},
                                                                 QString::fromLocal8Bit(std::strerror(ENOENT)))}));
    // The next save of the waiting files makes the group whole.
    QVERIFY(xmlSaveBatch::commit({{files[1], xmlDocument("d2")}}));
}

void TestOwedGroups::failuresToldWithTheirOwnReasons_data()
{
    // How the second file fails: "too large" (past a file-size limit, as
    // the first does) or "rename" (its rename fails as a failing disk
    // makes it fail); and whether it lies in the first one's folder.
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QStringList>("told"); // "<files>: <reason>", files by number
    QTest::newRow("one folder, two reasons") << "rename" << true << QStringList({"1: EFBIG", "2: EIO"});
    QTest::newRow("one folder, one reason") << "too large" << true << QStringList({"1,2: EFBIG"});
    QTest::newRow("two folders, one reason") << "too large" << false << QStringList({"1: EFBIG", "2: EFBIG"});
}

// Two saves that fail whole in one action, told once the action is done:
// files of one folder that failed for one reason in one line, each other
// failure in a line of its own, with its own reason.
void TestOwedGroups::failuresToldWithTheirOwnReasons()
{
    QFETCH(QString, second);
    QFETCH(bool, sameFolder);
    QFETCH(QStringList, told);
    QVERIFY(QDir().mkpath(DDataManager::appDataLocation()));
    QTemporaryDir data(DDataManager::appDataLocation() + "/case-XXXXXX");
    QVERIFY(QDir().mkpath(data.filePath("other")));
    const QString files[] = {data.filePath("first.xml"), data.filePath(sameFolder ? "second.xml" : "other/second.xml")};
    // Larger than the limit below, as the small document is not.
    const QByteArray large(4096, 'x');
    DSaveOutcome::failed();
    xmlSaveWatch::takeFailures();
    QWidget window;
    DSaveFailureNotice notice(&window);
    {
        FileSizeLimit limit(1024);
        QVERIFY(!xmlSaveBatch::commit({{files[0], xmlDocument(large.constData())}}));
        if (second == "rename")
            g_failRenameTo = "second.xml";
        QVERIFY(!xmlSaveBatch::commit({{files[1], xmlDocument(second == "rename" ? "s" : large.constData())}}));
        g_failRenameTo.clear();
    }
    const QMap<QString, int> codes{{"EFBIG", EFBIG}, {"EIO", EIO}};
    QStringList expected;
    for (const QString &line : told) {
        QStringList paths;
        for (const QString &n : line.section(": ", 0, 0).split(','))
            paths << files[n.toInt() - 1];
        expected << DSaveOutcome::notSavedText(paths, QString::fromLocal8Bit(std::strerror(codes.value(line.section(": ", 1)))));
    }
    QTRY_COMPARE(notice.lastingNotice()->texts(), expected);
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--sweep") == 0) {
        QCoreApplication app(argc, argv);
        xmlSaveLeftovers::removeStaleBelow(QFile::decodeName(argv[2]));
        return 0;
    }
    QApplication app(argc, argv);
    TestOwedGroups test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_owedgroups.moc"
