#include "fileWriteWatch.h"
#include "storewrites/actionWrites.h"
#include "testFile.h"

#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

// The counting the store-writes test and bench rely on, on plain files in a
// scratch folder: events the kernel dropped are a failure, not fewer
// writes; a write that comes late is the action's before it; what the
// bench's own steps write is counted, not thrown away.
class TestWriteCounting : public QObject
{
    Q_OBJECT
private slots:
    void droppedEventsFail_data();
    void droppedEventsFail();
    void lateWriteCountsAgainstItsAction_data();
    void lateWriteCountsAgainstItsAction();
    void stepsAreCounted_data();
    void stepsAreCounted();
};

using Reader = std::function<QString(const QString &folder)>;
using Writer = std::function<void(const QString &folder, QObject *timers)>;
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Writer)

namespace {

// More events than the kernel queues for one reader that does not read
// (fs.inotify.max_queued_events): two files written and closed in turn, so
// that no event repeats the one before it, which the kernel would merge.
bool flood(const QString &folder)
{
    const long queued = readWholeFile("/proc/sys/fs/inotify/max_queued_events").trimmed().toLong();
    if (queued <= 0)
        return false;
    const QByteArray names[] = {QFile::encodeName(folder + "/a"), QFile::encodeName(folder + "/b")};
    for (long i = 0; i < queued + 64; ++i) {
        const int fd = ::open(names[i % 2].constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const bool written = ::write(fd, "x", 1) == 1;
        ::close(fd);
        if (!written)
            return false;
    }
    return true;
}

// As the program's safe writer replaces a file: a temporary of its own
// name renamed over it.
bool replaceFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo file(path);
    const QString temporary = file.path() + "/." + file.fileName() + ".tmp-late";
    return writeWholeFile(temporary, bytes) && ::rename(QFile::encodeName(temporary), QFile::encodeName(path)) == 0;
}

QString baseName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Readers of a flooded folder: each says what it made of the flood, empty
// when it told that events were lost.
QString countedByTheCounter(const QString &folder)
{
    FileWriteCounter counter({folder});
    if (!counter.isValid() || !flood(folder))
        return QStringLiteral("no watch, or no flood");
    const std::optional<QMap<QString, int>> writes = counter.take();
    if (!writes)
        return QString();
    return QStringLiteral("counted a x%1, b x%2 as if that were all")
        .arg(FileWriteCounter::of(*writes, folder + "/a"))
        .arg(FileWriteCounter::of(*writes, folder + "/b"));
}

QString listedByTheFolderWatch(const QString &folder)
{
    FolderWriteWatch watch(folder);
    if (!watch.isValid() || !flood(folder))
        return QStringLiteral("no watch, or no flood");
    const QStringList seen = watch.written();
    if (seen.contains(QLatin1String(FolderWriteWatch::kLost)))
        return QString();
    return QStringLiteral("listed %1 events as if that were all, the last \"%2\"")
        .arg(seen.size())
        .arg(seen.value(seen.size() - 1));
}

QString faultsOfTheRows(const QString &folder)
{
    ActionWrites windows({folder}, baseName);
    if (!windows.isValid())
        return QStringLiteral("no watch");
    windows.measure(QStringLiteral("flood"), [&] { flood(folder); }, ActionWrites::Changes, 50);
    const QStringList faults = windows.faults();
    const QString lost = "flood: the kernel's event queue overflowed and dropped events: the writes of this and "
                         "every later row are not all counted";
    return faults.value(0) == lost ? QString() : QStringLiteral("faults: ") + faults.join(QStringLiteral("; "));
}

// Late writers: each writes "file" of the folder, the last of it after
// the action's settle (1000 ms) is over.
void replacedAfterAPause(const QString &folder, QObject *timers)
{
    QTimer::singleShot(1600, timers, [folder] { replaceFile(folder + "/file", "late"); });
}

// Written at once, closed 2.5 s after the settle: it counts at its close.
void writtenInPlaceClosedLate(const QString &folder, QObject *timers)
{
    auto file = std::make_shared<QFile>(folder + "/file");
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append) || file->write("late") != 4 || !file->flush())
        return;
    QTimer::singleShot(3500, timers, [file] { file->close(); });
}

// The writer's temporary grows at pauses shorter than the settle and
// replaces the file 2.2 s after the settle.
void temporaryFilledSlowly(const QString &folder, QObject *timers)
{
    const QString temporary = folder + "/.file.tmp-slow";
    for (int at = 800; at <= 2600; at += 600) {
        QTimer::singleShot(at, timers, [temporary] {
            QFile part(temporary);
            if (part.open(QIODevice::WriteOnly | QIODevice::Append))
                part.write("late ");
        });
    }
    QTimer::singleShot(3200, timers, [temporary, folder] {
        ::rename(QFile::encodeName(temporary), QFile::encodeName(folder + "/file"));
    });
}

// Steps of the bench between two actions.
void ownFileMade(const QString &folder, QObject *)
{
    replaceFile(folder + "/own", "made by the bench");
}

void replacedTwice(const QString &folder, QObject *)
{
    replaceFile(folder + "/file", "once");
    replaceFile(folder + "/file", "twice");
}

void writtenAgainUnchanged(const QString &folder, QObject *)
{
    replaceFile(folder + "/file", "before");
}

// "<action> | <file> | <writes> | <changed>" for each row.
QStringList table(const QList<StoreWriteRow> &rows)
{
    QStringList lines;
    for (const StoreWriteRow &row : rows) {
        lines << QStringLiteral("%1 | %2 | %3 | %4")
                     .arg(row.action, row.file.isEmpty() ? QStringLiteral("-") : row.file)
                     .arg(row.writes)
                     .arg(row.changed ? "changed" : "same");
    }
    return lines;
}

} // namespace

void TestWriteCounting::droppedEventsFail_data()
{
    if (readWholeFile("/proc/sys/fs/inotify/max_queued_events").trimmed().toLong() > (1L << 22))
        QSKIP("the kernel's event queue is too long to fill in a test");
    QTest::addColumn<Reader>("reader");
    QTest::newRow("write counter") << Reader(countedByTheCounter);
    QTest::newRow("folder watch") << Reader(listedByTheFolderWatch);
    QTest::newRow("store-writes rows") << Reader(faultsOfTheRows);
}

void TestWriteCounting::droppedEventsFail()
{
    QFETCH(Reader, reader);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missed = reader(folder.path());
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

void TestWriteCounting::lateWriteCountsAgainstItsAction_data()
{
    // Each writes "file" of the folder for an action given 1000 ms to
    // settle, the last of it well after that.
    QTest::addColumn<Writer>("writer");
    QTest::newRow("replaced after a pause shorter than the settle") << Writer(replacedAfterAPause);
    QTest::newRow("written in place, closed late") << Writer(writtenInPlaceClosedLate);
    QTest::newRow("temporary filled slowly, then renamed over it") << Writer(temporaryFilledSlowly);
}

void TestWriteCounting::lateWriteCountsAgainstItsAction()
{
    QFETCH(Writer, writer);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeWholeFile(folder.path() + "/file", "early "));
    QObject timers;
    ActionWrites windows({folder.path()}, baseName);
    QVERIFY(windows.isValid());
    windows.measure(QStringLiteral("late"), [&] { writer(folder.path(), &timers); }, ActionWrites::Changes, 1000);
    windows.measure(QStringLiteral("next"), [] {}, ActionWrites::ChangesNothing, 100);
    const QStringList rows = table(windows.rows());
    QVERIFY2(rows == QStringList({"late | file | 1 | changed", "next | - | 0 | same"}),
        qPrintable("rows:\n" + rows.join('\n')));
    QCOMPARE(windows.faults(), QStringList());
}

void TestWriteCounting::stepsAreCounted_data()
{
    QTest::addColumn<Writer>("step");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("faults");
    const QString before = "before | file | 1 | changed";
    const QString after = "after | - | 0 | same";
    QTest::newRow("the bench's own file")
        << Writer(ownFileMade) << QStringList{before, "(step) arranged | own | 1 | changed", after} << QStringList();
    QTest::newRow("a file replaced twice")
        << Writer(replacedTwice) << QStringList{before, "(step) arranged | file | 2 | changed", after}
        << QStringList{"(step) arranged: file written 2 times"};
    QTest::newRow("a file written again, unchanged")
        << Writer(writtenAgainUnchanged) << QStringList{before, "(step) arranged | file | 1 | same", after}
        << QStringList{"(step) arranged: file written 1 times with nothing changed"};
}

void TestWriteCounting::stepsAreCounted()
{
    QFETCH(Writer, step);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, faults);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ActionWrites windows({folder.path()}, baseName);
    QVERIFY(windows.isValid());
    windows.measure(QStringLiteral("before"), [&] { replaceFile(folder.path() + "/file", "before"); },
        ActionWrites::Changes, 100);
    windows.arrange(QStringLiteral("arranged"), [&] { step(folder.path(), nullptr); });
    windows.measure(QStringLiteral("after"), [] {}, ActionWrites::ChangesNothing, 100);
    const QStringList counted = table(windows.rows());
    QVERIFY2(counted == rows, qPrintable("rows:\n" + counted.join('\n')));
    QCOMPARE(windows.faults(), faults);
}

QTEST_GUILESS_MAIN(TestWriteCounting)
#include "tst_writecounting.moc"
