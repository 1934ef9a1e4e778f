#include "platform/CutGroupFinisher.h"

#include "platform/GroupJournal.h"
#include "platform/atomicFileWriterInternals.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace atomicFileWriterInternals;

namespace {

// Far more than the journal of any group the program saves: a larger file
// is none of its.
constexpr qint64 kMostJournalBytes = 64 * 1024;

// What became of a journal found with finishCutGroups.
enum class Outcome {
    Finished, // every rename made, the journal removed
    Removed,  // cut before its first rename: removed, its temporaries are leftovers
    Live,     // its writer still holds it, or nothing tells
    Kept,     // a rename failed, or waits behind one that did: held, with its temporaries
    Refused,  // hostile, or the files are no longer where it says: left alone
    Unread,   // it cannot be opened: nothing tells which temporaries are its
};

void logRefused(const QByteArray &path, const QString &why)
{
    qWarning().noquote() << QStringLiteral("Left the journal of a group save alone, %1: %2")
                                .arg(why, QFile::decodeName(path));
}

// A rename a journal still needs: paths.
struct Step
{
    QByteArray temporary;
    QByteArray target;
};

bool exists(const QByteArray &path)
{
    struct stat st{};
    return ::lstat(path.constData(), &st) == 0;
}

// The renames of the entries still to make, resolved against folder, each
// file as write() resolves it; empty why when they can be made.
// ends: every file the group replaces, renamed already or not.
std::vector<Step> stepsOf(const GroupJournal::Reading &reading, const QByteArray &folder, QString *why,
                          std::vector<QByteArray> *ends)
{
    std::vector<Step> steps;
    for (const GroupJournal::Entry &entry : reading.entries) {
        const QString file = QFile::decodeName(entry.file);
        // A file that is a link is replaced at the link's end, beside which
        // write() put its temporary; the link stays.
        const QByteArray end = QFile::encodeName(AtomicFileWriter::replacedPath(QFile::decodeName(folder + '/' + entry.file)));
        ends->push_back(end);
        struct stat st{};
        if (::lstat(end.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            *why = QFile::decodeName(end) + QStringLiteral(" is not a regular file");
            return {};
        }
        const QByteArray owner = QFile::encodeName(AtomicFileWriter::fileOfTemporary(QFile::decodeName(entry.temporary)));
        if (owner != baseOf(end) && owner != entry.file) {
            *why = QFile::decodeName(entry.temporary) + QStringLiteral(" is no temporary of ") + file;
            return {};
        }
        // A temporary here that is not where the file's end is: the file
        // was written before a link of the user's took its place. Renamed,
        // it would put a regular file where the link is.
        if ((owner != baseOf(end) || !sameFile(folderOf(end), folder)) && exists(folder + '/' + entry.temporary)) {
            *why = QStringLiteral("a link stands where ") + file + QStringLiteral(" was");
            return {};
        }
        if (owner != baseOf(end))
            continue;
        const QByteArray temporary = folderOf(end) + '/' + entry.temporary;
        if (::lstat(temporary.constData(), &st) != 0) {
            // Renamed already.
            if (errno == ENOENT)
                continue;
            *why = QFile::decodeName(temporary) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        if (!S_ISREG(st.st_mode)) {
            *why = QFile::decodeName(temporary) + QStringLiteral(" is not a regular file");
            return {};
        }
        steps.push_back({temporary, end});
    }
    return steps;
}

// Opens a journal to read and lock it. One written under a umask that takes
// the write bits (0277 makes it 0400) opens for reading only; for writing
// where it may, as an NFS client locks only such a descriptor.
int openToFinish(const QByteArray &path)
{
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = ::open(path.constData(), O_RDWR | flags);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS))
        return fd;
    return ::open(path.constData(), O_RDONLY | flags);
}

// Takes the lock of a temporary this process now holds for a group it
// keeps, as its writer held it: the descriptor that holds it, or -1 where
// it cannot be taken (a file system without locks).
int holdTemporary(const QByteArray &path)
{
    const int fd = openToFinish(path);
    if (fd >= 0 && (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !isNameOf(fd, path))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The whole text of the journal open as fd, of size bytes.
QByteArray readJournal(int fd, qint64 size)
{
    QByteArray text(int(size), '\0');
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, text.data() + done, size_t(size - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    text.truncate(int(done));
    return text;
}

// Holds the group of a journal found as this process's own unfinished
// group, its journal's lock (taken through journal) and those of the
// temporaries still to rename kept while the process lives: another
// process's sweep leaves them alone, and whatever reads or saves one of
// its files next makes the rest first.
void holdAsUnfinished(Journal journal, std::vector<QByteArray> files, const std::vector<Step> &steps,
                      QStringList *waiting, const QString &error = QString())
{
    std::vector<Prepared> rest;
    for (const Step &step : steps) {
        *waiting << QFile::decodeName(step.temporary);
        Prepared prepared{step.target, step.target, step.temporary, holdTemporary(step.temporary)};
        rest.push_back(prepared);
    }
    keepUnfinished(std::move(journal), std::move(files), std::move(rest), AtomicFileWriter::OwedGroup::Cause::Start,
                   error);
}

// Finishes the group of the journal at path when its writer is gone.
// waiting: gets the temporaries that stay with a journal that stays.
Outcome finishGroup(const QByteArray &path, const QStringList &files, QStringList *waiting)
{
    const int fd = openToFinish(path);
    if (fd < 0) {
        qWarning().noquote() << QStringLiteral("The journal of a group save could not be opened (%1): %2")
                                    .arg(QString::fromLocal8Bit(std::strerror(errno)), QFile::decodeName(path));
        return Outcome::Unread;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMostJournalBytes) {
        ::close(fd);
        logRefused(path, QStringLiteral("not a journal of this program's"));
        return Outcome::Refused;
    }
    const QByteArray folder = folderOf(path);
    // Where the system refuses every lock (NFS without its lock manager, or
    // on a descriptor open for reading only) nothing tells another
    // process's live writer from a dead one. Left, the group would stay
    // half new for good, and once locks work again its older content would
    // land over every save made since: it is finished, as a journal
    // outlives its writer's renames only where a cut or a failed rename
    // left it. A journal of this process's own (a save under way on another
    // thread, a group kept for a rename that failed) is known by what file
    // it is, whatever the lock says: finished here too, its renames would
    // be made twice, and the copy that comes second, its temporaries gone,
    // would fail for good.
    const bool own = isOwnJournal(st);
    const int lockError = (own || ::flock(fd, LOCK_EX | LOCK_NB) == 0) ? 0 : errno;
    if (own || lockError == EWOULDBLOCK || !isNameOf(fd, path)) {
        // Its writer (this process or another) is still saving or holds it
        // for a rename that failed, or another start is finishing it: the
        // temporaries it names are its, whether or not their own locks are
        // taken yet.
        for (const QByteArray &named : GroupJournal::read(readJournal(fd, st.st_size), files).named)
            *waiting << QFile::decodeName(folder + '/' + named);
        ::close(fd);
        qDebug().noquote() << "Left the journal of a group save to its writer:" << QFile::decodeName(path);
        return Outcome::Live;
    }
    if (lockError != 0)
        qWarning().noquote() << QStringLiteral("The journal of a group save cannot be locked (%1), so nothing tells "
                                               "whether its writer lives; finished as a cut one: %2")
                                    .arg(QString::fromLocal8Bit(std::strerror(lockError)), QFile::decodeName(path));
    const GroupJournal::Reading reading = GroupJournal::read(readJournal(fd, st.st_size), files);
    QString why = reading.why;
    std::vector<QByteArray> ends;
    const std::vector<Step> steps = stepsOf(reading, folder, &why, &ends);
    Outcome outcome = Outcome::Finished;
    if (reading.state == GroupJournal::State::CutShort) {
        outcome = Outcome::Removed;
        qDebug().noquote() << "Removed the journal of a group save cut before its first rename:"
                           << QFile::decodeName(path);
    } else if (!why.isEmpty()) {
        outcome = Outcome::Refused;
        logRefused(path, why);
        for (const QByteArray &named : reading.named)
            *waiting << QFile::decodeName(folder + '/' + named);
    }
    // Behind an older group that waits for a rename over one of its files:
    // made now, these renames would be undone when that group is finished.
    if (outcome == Outcome::Finished && !steps.empty() && tiedToUnfinished(ends)) {
        qWarning().noquote() << QStringLiteral("A group save cut short waits behind an older one that could not be "
                                               "finished; kept until that one is: %1")
                                    .arg(QFile::decodeName(path));
        holdAsUnfinished({path, fd}, ends, steps, waiting);
        return Outcome::Kept;
    }
    for (size_t n = 0; outcome == Outcome::Finished && n < steps.size(); ++n) {
        if (::rename(steps[n].temporary.constData(), steps[n].target.constData()) != 0) {
            const QString error = QStringLiteral("rename %1: %2").arg(QFile::decodeName(baseOf(steps[n].target)),
                                                                      QString::fromLocal8Bit(std::strerror(errno)));
            qWarning().noquote() << QStringLiteral("A group save cut short could not be finished (%1); kept until a "
                                                   "read or save of its files, or the next start, finishes it: %2")
                                        .arg(error, QFile::decodeName(path));
            holdAsUnfinished({path, fd}, ends, std::vector<Step>(steps.begin() + long(n), steps.end()), waiting, error);
            return Outcome::Kept;
        }
        syncFolder(steps[n].target);
        qDebug().noquote() << "Finished the save cut short of" << QFile::decodeName(steps[n].target);
    }
    if (outcome == Outcome::Finished || outcome == Outcome::Removed) {
        ::unlink(path.constData());
        syncFolder(path);
    }
    if (outcome == Outcome::Finished && steps.empty())
        qDebug().noquote() << "Removed the journal of a group save whose renames were all made:"
                           << QFile::decodeName(path);
    else if (outcome == Outcome::Finished)
        qDebug().noquote() << "Finished the group save of the journal" << QFile::decodeName(path);
    ::close(fd);
    return outcome;
}

struct Found
{
    QByteArray path;
    struct timespec modified;
};

// The journals in folder, oldest first: two groups may name the same file,
// and the later one's content must be the one that stays.
std::vector<Found> journalsIn(const QString &folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral(".*.tmp-") + QLatin1String(GroupJournal::kind) + QLatin1Char('*')},
                                   QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    const int kindLength = int(std::strlen(GroupJournal::kind));
    std::vector<Found> journals;
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        // ".<file>.tmp-group-XXXXXX": the file's temporary prefix, the kind,
        // the random end.
        const int kindAt = name.lastIndexOf(QLatin1String(".tmp-") + QLatin1String(GroupJournal::kind));
        const QString file = kindAt > 1 ? name.mid(1, kindAt - 1) : QString();
        const QString prefix = AtomicFileWriter::temporaryPrefix(file);
        const int randomLength = name.size() - prefix.size() - kindLength;
        if (file.isEmpty() || randomLength != AtomicFileWriter::temporarySuffixLength
            || !AtomicFileWriter::isTemporaryName(file, prefix + name.right(randomLength)))
            continue;
        const QByteArray path = QFile::encodeName(entry.filePath());
        struct stat st{};
        if (::lstat(path.constData(), &st) == 0)
            journals.push_back({path, st.st_mtim});
    }
    std::sort(journals.begin(), journals.end(), [](const Found &a, const Found &b) {
        if (a.modified.tv_sec != b.modified.tv_sec)
            return a.modified.tv_sec < b.modified.tv_sec;
        if (a.modified.tv_nsec != b.modified.tv_nsec)
            return a.modified.tv_nsec < b.modified.tv_nsec;
        return a.path < b.path;
    });
    return journals;
}

} // namespace

int CutGroupFinisher::finishIn(const QString &folder, const QStringList &files, QStringList *waiting)
{
    QStringList kept;
    int finished = 0;
    bool unread = false;
    for (const Found &journal : journalsIn(folder)) {
        const Outcome outcome = finishGroup(journal.path, files, &kept);
        finished += outcome == Outcome::Finished ? 1 : 0;
        unread = unread || outcome == Outcome::Unread;
    }
    // A journal that cannot be read may name any temporary here: all stay.
    if (unread) {
        for (const QFileInfo &entry : QDir(folder).entryInfoList({QStringLiteral(".*.tmp-*")}, QDir::Files | QDir::Hidden)) {
            if (!AtomicFileWriter::fileOfTemporary(entry.fileName()).isEmpty())
                kept << entry.filePath();
        }
    }
    if (waiting)
        *waiting << kept;
    return finished;
}
