#include "platform/AtomicFileWriter.h"

#include "platform/CutGroupFinisher.h"
#include "platform/GroupJournal.h"
#include "platform/atomicFileWriterInternals.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace atomicFileWriterInternals;

namespace {

std::atomic<qint64> failAfterBytes{-1};
std::atomic<AtomicFileWriter::BeforeRenameHook> beforeRenameHook{nullptr};
std::atomic<int> folderSyncError{0};

// As many links as the kernel follows before it gives up on a path.
constexpr int maxLinkHops = 40;

bool fail(QString *error, const QString &what, int code)
{
    if (error)
        *error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
    return false;
}

// Locks the temporary just created as fd. Until the lock is taken a cleaner
// may take the new file for a dead writer's and remove it: the file is the
// writer's only once it is locked and still under its name. Where the file
// system has no locks the file goes unlocked, and cleaners cannot tell.
bool claim(int fd, const QByteArray &name)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    return isNameOf(fd, name);
}

bool isNameCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Creates a new temporary beside target and opens it for writing. It is
// created with 0666, so the kernel applies the umask exactly as it does to
// any new file: reading the umask would mean changing it for a moment,
// under the feet of every other thread that creates a file.
int createNamed(const QByteArray &prefix, QByteArray *temporary)
{
    static const char characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = prefix;
        for (int i = 0; i < AtomicFileWriter::temporarySuffixLength; ++i)
            *temporary += characters[QRandomGenerator::global()->bounded(int(sizeof characters) - 1)];
        const int fd = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fd;
        if (fd >= 0 && claim(fd, *temporary))
            return fd;
        if (fd >= 0)
            ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// The path of target's temporaries up to their random end.
QByteArray temporaryPathPrefix(const QByteArray &target)
{
    const int slash = target.lastIndexOf('/');
    return target.left(slash + 1)
           + QFile::encodeName(AtomicFileWriter::temporaryPrefix(QFile::decodeName(target.mid(slash + 1))));
}

int createTemporary(const QByteArray &target, QByteArray *temporary)
{
    return createNamed(temporaryPathPrefix(target), temporary);
}

bool writeAll(int fd, const char *data, qint64 size, QString *error)
{
    const qint64 limit = failAfterBytes.load();
    const qint64 allowed = limit >= 0 && limit < size ? limit : size;
    qint64 done = 0;
    while (done < allowed) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(allowed - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(error, QStringLiteral("write"), errno);
        }
        if (n == 0)
            return fail(error, QStringLiteral("write"), EIO);
        done += n;
    }
    if (allowed < size)
        return fail(error, QStringLiteral("write"), ENOSPC);
    return true;
}

} // namespace

void AtomicFileWriter::setFailAfterBytes(qint64 n)
{
    failAfterBytes = n;
}

void AtomicFileWriter::setBeforeRenameHook(BeforeRenameHook hook)
{
    beforeRenameHook = hook;
}

void AtomicFileWriter::setFolderSyncError(int code)
{
    folderSyncError = code;
}

QString AtomicFileWriter::replacedPath(const QString &path)
{
    QString current = path;
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            break;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            break;
        current = target;
    }
    return current;
}

AtomicFileWriter::Leftover AtomicFileWriter::removeIfAbandoned(const QString &temporary)
{
    const QByteArray name = QFile::encodeName(temporary);
    // Never blocks on a pipe, never follows a link; opening leaves the file
    // as it is (no truncation). Opened for writing where it may be: an NFS
    // client grants an exclusive lock only on such a descriptor, and
    // refuses it on a read-only one, which would leave every temporary
    // there undecided.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(name.constData(), O_RDWR | flags);
    if (fd < 0 && errno != ENOENT && errno != ELOOP)
        fd = ::open(name.constData(), O_RDONLY | flags);
    if (fd < 0)
        return Leftover::Unknown;
    struct stat st{};
    Leftover result = Leftover::Kept;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            result = errno == EWOULDBLOCK ? Leftover::Kept : Leftover::Unknown;
        // A writer that ended between the open and the lock has renamed its
        // temporary away: only the file that is locked goes.
        else if (isNameOf(fd, name) && ::unlink(name.constData()) == 0)
            result = Leftover::Removed;
    }
    ::close(fd);
    return result;
}

namespace {

// Drops a prepared temporary that will not be renamed.
void discard(Prepared &prepared)
{
    ::unlink(prepared.temporary.constData());
    if (prepared.holder >= 0)
        ::close(prepared.holder);
    prepared.holder = -1;
}

// Writes bytes to a new temporary beside path's target, up to the rename.
bool prepare(const QString &path, const QByteArray &bytes, Prepared *prepared, QString *error)
{
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"), EINVAL);
    prepared->named = QFile::encodeName(path);
    prepared->target = QFile::encodeName(AtomicFileWriter::replacedPath(path));

    struct stat old{};
    const bool existed = ::stat(prepared->target.constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return fail(error, QStringLiteral("not a regular file"), EINVAL);

    const int fd = createTemporary(prepared->target, &prepared->temporary);
    if (fd < 0) {
        const int code = errno;
        return fail(error, QStringLiteral("create ") + QFile::decodeName(prepared->temporary), code);
    }

    // The lock belongs to the open file, not to fd: a second descriptor
    // keeps it past the close below, whose error must be seen, until the
    // rename is done, so that no cleaner takes the temporary for a dead
    // writer's in between.
    prepared->holder = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    bool ok = prepared->holder >= 0 || fail(error, QStringLiteral("hold lock"), errno);
    // The file's own permission bits; a new file has the usual ones already.
    ok = ok && (!existed || ::fchmod(fd, old.st_mode & 07777) == 0 || fail(error, QStringLiteral("permissions"), errno));
    ok = ok && writeAll(fd, bytes.constData(), bytes.size(), error);
    // A file system may report a lack of room only here (delayed
    // allocation, quotas, network file systems).
    ok = ok && (::fsync(fd) == 0 || errno == EINVAL || fail(error, QStringLiteral("sync"), errno));
    if (::close(fd) != 0 && ok)
        ok = fail(error, QStringLiteral("close"), errno);
    if (!ok)
        discard(*prepared);
    return ok;
}

bool renameIntoPlace(Prepared &prepared, QString *error)
{
    if (const AtomicFileWriter::BeforeRenameHook hook = beforeRenameHook.load())
        hook(QFile::decodeName(prepared.temporary));
    if (::rename(prepared.temporary.constData(), prepared.target.constData()) != 0) {
        const int code = errno;
        return fail(error, QStringLiteral("rename ") + QFile::decodeName(baseOf(prepared.target)), code);
    }
    if (prepared.holder >= 0)
        ::close(prepared.holder);
    prepared.holder = -1;
    // Lasting before the next rename of a group: a power cut then keeps
    // the order a kill keeps.
    syncFolder(prepared.target);
    return true;
}

// Guards what this process knows of its own journals: those of its group
// saves under way, and the groups it keeps unfinished (unfinished()).
std::mutex unfinishedMutex;

// Under unfinishedMutex. The descriptors that hold the journals of the
// group saves under way on any thread, from the journal's creation until
// it is removed or its group kept (keepUnfinished): where the system
// refuses locks, only this tells a sweep of the folder on another thread
// that the journal is no dead writer's.
std::vector<int> &journalsBeingWritten()
{
    static std::vector<int> holders;
    return holders;
}

// Under unfinishedMutex.
void forgetBeingWritten(const Journal &journal)
{
    std::vector<int> &holders = journalsBeingWritten();
    holders.erase(std::remove(holders.begin(), holders.end(), journal.holder), holders.end());
}

void setBeingWritten(const Journal &journal, bool writing)
{
    const std::lock_guard<std::mutex> lock(unfinishedMutex);
    if (writing)
        journalsBeingWritten().push_back(journal.holder);
    else
        forgetBeingWritten(journal);
}

// The journal lies beside the first file as the caller names it, beside a
// link rather than at its end: in the folder where the start looks for
// journals, whatever folder the link leads to.
bool openJournal(const std::vector<Prepared> &files, Journal *journal, QString *error)
{
    std::vector<GroupJournal::Entry> entries;
    for (const Prepared &file : files)
        entries.push_back({baseOf(file.temporary), baseOf(file.named)});
    const QByteArray text = GroupJournal::text(entries);
    // Its lock, held until the last rename is made, tells the finisher that
    // the writer still lives.
    const int fd = createNamed(temporaryPathPrefix(files.front().named) + GroupJournal::kind, &journal->path);
    if (fd < 0)
        return fail(error, QStringLiteral("create journal"), errno);
    journal->holder = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    bool ok = journal->holder >= 0 || fail(error, QStringLiteral("hold lock"), errno);
    if (ok)
        setBeingWritten(*journal, true);
    ok = ok && writeAll(fd, text.constData(), text.size(), error);
    ok = ok && (::fsync(fd) == 0 || errno == EINVAL || fail(error, QStringLiteral("sync journal"), errno));
    if (::close(fd) != 0 && ok)
        ok = fail(error, QStringLiteral("close journal"), errno);
    if (ok) {
        // On disk before the first rename, its name too.
        syncFolder(journal->path);
        return true;
    }
    ::unlink(journal->path.constData());
    if (journal->holder >= 0) {
        setBeingWritten(*journal, false);
        ::close(journal->holder);
    }
    journal->holder = -1;
    return false;
}

void closeJournal(Journal &journal)
{
    ::unlink(journal.path.constData());
    syncFolder(journal.path);
    ::close(journal.holder);
    journal.holder = -1;
}

// Removes the journal of a save under way that ends here, whole or with
// nothing renamed. No longer counted as being written before its
// descriptor is closed: the number may go to another file at once.
void endJournal(Journal &journal)
{
    if (journal.holder < 0)
        return;
    setBeingWritten(journal, false);
    closeJournal(journal);
}

// A group whose rename failed after its first, in this process's save or
// in its start's finishing of a cut one (or held back behind such a
// group): its journal and the temporaries still to rename, the journal's
// lock and theirs held while the process lives, so that no finisher or
// cleaner takes them for a dead writer's. Kept in age order. Whatever
// reads or saves one of its files next makes these renames first: made
// later (by this process or the next start), they would land over that
// newer content, or leave it computed from the group's older files.
struct Unfinished
{
    Journal journal;
    std::vector<QByteArray> files; // every file of the group, renamed already or not
    std::vector<Prepared> rest;
    // The error the last try failed with, logged once; empty for a group
    // that only waits behind an older one.
    QString failedWith;
    AtomicFileWriter::OwedGroup::Cause cause = AtomicFileWriter::OwedGroup::Cause::Save;
};

// How many groups wait: a store read asks at every call, nearly always
// of none.
std::atomic<int> unfinishedCount{0};

// Guards the listener alone, and is held while it is called, so that
// setOwedListener({}) returns only once no call of the old one is under
// way on another thread. Recursive: a listener may keep or finish a group
// on its own thread, which tells the listener again. The thread that calls
// it may hold a lock of the store's (the store's own, or its cache's, whose
// first read of a folder finishes the groups a cut left there): a listener
// that took one could wait for a thread that holds it and waits, in turn,
// for this lock to call the listener. So a listener takes no lock of the
// store's, and posts whatever needs the store elsewhere.
std::recursive_mutex listenerMutex;
std::function<void()> &owedListener()
{
    static std::function<void()> listener;
    return listener;
}

// Called after unfinishedMutex is let go: a listener may ask owedGroups(),
// or keep or finish a group, though it takes no lock of the store's (see
// listenerMutex).
void tellOwedChanged()
{
    const std::lock_guard<std::recursive_mutex> lock(listenerMutex);
    if (owedListener())
        owedListener()();
}

// "rename x: Operation not permitted": the system's own words.
QString reasonOf(const QString &error)
{
    return error.section(QStringLiteral(": "), -1);
}

std::vector<Unfinished> &unfinished()
{
    static std::vector<Unfinished> groups;
    return groups;
}

bool sharesAFile(const std::vector<QByteArray> &a, const std::vector<QByteArray> &b)
{
    return std::any_of(a.begin(), a.end(), [&](const QByteArray &one) {
        return std::any_of(b.begin(), b.end(), [&](const QByteArray &other) { return sameFile(one, other); });
    });
}

std::vector<QByteArray> targetsOf(const std::vector<Prepared> &files)
{
    std::vector<QByteArray> targets;
    for (const Prepared &file : files)
        targets.push_back(file.target);
    return targets;
}

// Under unfinishedMutex. Which groups must be whole before any of files is
// read or written: those with one of them among their files and, in turn,
// those that share a file with such a group (an older group's rename over
// a file must come before a newer one's).
std::vector<bool> groupsTiedTo(std::vector<QByteArray> files)
{
    const std::vector<Unfinished> &groups = unfinished();
    std::vector<bool> tied(groups.size(), false);
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t n = 0; n < groups.size(); ++n) {
            if (tied[n] || !sharesAFile(groups[n].files, files))
                continue;
            tied[n] = grown = true;
            files.insert(files.end(), groups[n].files.begin(), groups[n].files.end());
        }
    }
    return tied;
}

// Makes the renames this process still owes, oldest group first, for the
// groups tied to files; false, with error, when one fails again (it and
// the groups after it wait). failed (when given) gets the file whose
// rename failed.
bool finishUnfinished(const std::vector<QByteArray> &files, QString *error, QString *failed = nullptr)
{
    std::unique_lock<std::mutex> lock(unfinishedMutex);
    std::vector<Unfinished> &groups = unfinished();
    const std::vector<bool> tied = groupsTiedTo(files);
    std::vector<bool> done(groups.size(), false);
    bool ok = true;
    // What the user is told of a group follows what it still owes, and
    // why: a new error (a later file's rename failing after a rename was
    // made, or another reason) is a change too.
    bool changed = false;
    for (size_t n = 0; ok && n < groups.size(); ++n) {
        if (!tied[n])
            continue;
        Unfinished &group = groups[n];
        while (ok && !group.rest.empty()) {
            ok = renameIntoPlace(group.rest.front(), error);
            if (ok)
                group.rest.erase(group.rest.begin());
            else if (failed)
                *failed = QFile::decodeName(group.rest.front().named);
        }
        if (!ok) {
            // Tried at every read of its files: told once a reason.
            if (group.failedWith != *error) {
                qWarning().noquote() << QStringLiteral("A group save cut short still cannot be finished (%1): %2")
                                            .arg(*error, QFile::decodeName(group.journal.path));
                changed = true;
            }
            group.failedWith = *error;
            break;
        }
        qDebug().noquote() << "Finished the group save that was cut short by a failed rename:"
                           << QFile::decodeName(group.journal.path);
        closeJournal(group.journal);
        done[n] = true;
    }
    for (size_t n = groups.size(); n-- > 0;) {
        if (done[n]) {
            groups.erase(groups.begin() + long(n));
            changed = true;
        }
    }
    unfinishedCount = int(groups.size());
    lock.unlock();
    if (changed)
        tellOwedChanged();
    return ok;
}

} // namespace

namespace atomicFileWriterInternals {

bool isNameOf(int fd, const QByteArray &name)
{
    struct stat opened{};
    struct stat named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

QByteArray folderOf(const QByteArray &target)
{
    const int slash = target.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
}

QByteArray baseOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

void syncFolder(const QByteArray &target)
{
    const QByteArray folder = folderOf(target);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder the program may write but not read cannot be synced.
    if (fd < 0)
        return;
    const int injected = folderSyncError.load();
    const int code = injected != 0 ? injected : ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (code != 0 && code != EINVAL)
        qWarning().noquote() << QStringLiteral("Saved %1, but its folder could not be synced: %2")
                                    .arg(QFile::decodeName(target), QString::fromLocal8Bit(std::strerror(code)));
}

bool sameFile(const QByteArray &a, const QByteArray &b)
{
    if (a == b)
        return true;
    struct stat one{};
    struct stat other{};
    return ::stat(a.constData(), &one) == 0 && ::stat(b.constData(), &other) == 0 && one.st_dev == other.st_dev
           && one.st_ino == other.st_ino;
}

void keepUnfinished(Journal journal, std::vector<QByteArray> files, std::vector<Prepared> rest,
                    AtomicFileWriter::OwedGroup::Cause cause, const QString &error)
{
    {
        const std::lock_guard<std::mutex> lock(unfinishedMutex);
        // Handed over under the one lock: a sweep finds the journal of a
        // save under way in one list or the other.
        forgetBeingWritten(journal);
        unfinished().push_back(
            {std::move(journal), std::move(files), std::move(rest), error, cause});
        unfinishedCount = int(unfinished().size());
    }
    tellOwedChanged();
}

bool tiedToUnfinished(const std::vector<QByteArray> &files)
{
    const std::lock_guard<std::mutex> lock(unfinishedMutex);
    const std::vector<bool> tied = groupsTiedTo(files);
    return std::find(tied.begin(), tied.end(), true) != tied.end();
}

bool isOwnJournal(const struct stat &found)
{
    const auto holds = [&](int holder) {
        struct stat held{};
        return holder >= 0 && ::fstat(holder, &held) == 0 && held.st_dev == found.st_dev && held.st_ino == found.st_ino;
    };
    const std::lock_guard<std::mutex> lock(unfinishedMutex);
    const std::vector<int> &writing = journalsBeingWritten();
    const std::vector<Unfinished> &groups = unfinished();
    return std::any_of(writing.begin(), writing.end(), holds)
           || std::any_of(groups.begin(), groups.end(), [&](const Unfinished &group) { return holds(group.journal.holder); });
}

} // namespace atomicFileWriterInternals

int AtomicFileWriter::finishCutGroups(const QString &folder, const QStringList &files, QStringList *waiting)
{
    return CutGroupFinisher::finishIn(folder, files, waiting);
}

bool AtomicFileWriter::write(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeGroup({{path, bytes}}, error);
}

bool AtomicFileWriter::writeGroup(const std::vector<File> &files, QString *error, int *replaced, QString *blockedBy)
{
    QString unnamed;
    if (!error)
        error = &unnamed;
    if (replaced)
        *replaced = 0;
    if (blockedBy)
        blockedBy->clear();
    if (files.empty())
        return true;
    // The journal names its files by their names alone, in its own folder.
    const QByteArray folder = folderOf(QFile::encodeName(files.front().path));
    for (const File &file : files) {
        if (folderOf(QFile::encodeName(file.path)) != folder)
            return fail(error, QStringLiteral("the files of a group lie in different folders"), EINVAL);
    }
    std::vector<Prepared> prepared(files.size());
    for (size_t n = 0; n < files.size(); ++n) {
        if (!prepare(files[n].path, files[n].bytes, &prepared[n], error)) {
            for (size_t done = 0; done < n; ++done)
                discard(prepared[done]);
            return false;
        }
    }
    // Every new content is on disk. A group this process left unfinished
    // goes first: its content is older.
    Journal journal;
    bool ok = finishUnfinished(targetsOf(prepared), error, blockedBy);
    // Files that go together have their renames recorded first: a crash
    // between two is then finished by the next start, and the group is
    // whole either way.
    ok = ok && (prepared.size() == 1 || openJournal(prepared, &journal, error));
    size_t done = 0;
    while (ok && done < prepared.size() && renameIntoPlace(prepared[done], error))
        ++done;
    if (replaced)
        *replaced = int(done);
    if (done == prepared.size()) {
        endJournal(journal);
        return true;
    }
    if (done == 0) {
        for (Prepared &file : prepared)
            discard(file);
        endJournal(journal);
        return false;
    }
    // Some files are new already: the rest stay with the journal, to be
    // renamed before this process next reads or saves a file of the group,
    // else by the next start.
    std::vector<Prepared> rest(prepared.begin() + long(done), prepared.end());
    QStringList names;
    for (const Prepared &file : rest)
        names << QFile::decodeName(file.target);
    qWarning().noquote() << QStringLiteral("A group save was cut short (%1): %2 wait beside their files, recorded in %3")
                                .arg(*error, names.join(QStringLiteral(", ")), QFile::decodeName(journal.path));
    keepUnfinished(std::move(journal), targetsOf(prepared), std::move(rest), OwedGroup::Cause::Save, *error);
    return false;
}

QString AtomicFileWriter::temporaryPrefix(const QString &fileName)
{
    return QLatin1Char('.') + fileName + QStringLiteral(".tmp-");
}

QString AtomicFileWriter::fileOfTemporary(const QString &name)
{
    // The prefix of an empty name is all of ".<file>.tmp-" but <file>.
    const int length = name.size() - temporaryPrefix(QString()).size() - temporarySuffixLength;
    if (length <= 0)
        return QString();
    const QString file = name.mid(1, length);
    return isTemporaryName(file, name) ? file : QString();
}

bool AtomicFileWriter::isTemporaryName(const QString &fileName, const QString &name)
{
    const QString prefix = temporaryPrefix(fileName);
    if (fileName.isEmpty() || name.size() != prefix.size() + temporarySuffixLength || !name.startsWith(prefix))
        return false;
    for (int i = prefix.size(); i < name.size(); ++i) {
        if (!isNameCharacter(name.at(i)))
            return false;
    }
    return true;
}

void AtomicFileWriter::letGoOfUnfinished()
{
    {
        const std::lock_guard<std::mutex> lock(unfinishedMutex);
        for (Unfinished &group : unfinished()) {
            for (const Prepared &file : group.rest) {
                if (file.holder >= 0)
                    ::close(file.holder);
            }
            ::close(group.journal.holder);
        }
        unfinished().clear();
        unfinishedCount = 0;
    }
    tellOwedChanged();
}

bool AtomicFileWriter::isPending(const QString &path)
{
    if (unfinishedCount.load() == 0)
        return false;
    return tiedToUnfinished({QFile::encodeName(replacedPath(path))});
}

bool AtomicFileWriter::finishPending(const QString &path, QString *error, QString *failed)
{
    if (unfinishedCount.load() == 0)
        return true;
    QString unnamed;
    return finishUnfinished({QFile::encodeName(replacedPath(path))}, error ? error : &unnamed, failed);
}

QString AtomicFileWriter::owedTemporary(const QString &path)
{
    if (unfinishedCount.load() == 0)
        return QString();
    const QByteArray target = QFile::encodeName(replacedPath(path));
    const std::lock_guard<std::mutex> lock(unfinishedMutex);
    const std::vector<Unfinished> &groups = unfinished();
    // A newer group's text is the later one: it lands over an older's.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        for (const Prepared &file : group->rest) {
            if (sameFile(file.target, target))
                return QFile::decodeName(file.temporary);
        }
    }
    return QString();
}

std::vector<AtomicFileWriter::OwedGroup> AtomicFileWriter::owedGroups()
{
    const std::lock_guard<std::mutex> lock(unfinishedMutex);
    std::vector<OwedGroup> owed;
    for (const Unfinished &group : unfinished()) {
        OwedGroup one{QFile::decodeName(group.journal.path), {},
                      group.failedWith.isEmpty() ? QString() : reasonOf(group.failedWith), group.cause};
        for (const Prepared &file : group.rest)
            one.files << QFile::decodeName(file.named);
        owed.push_back(one);
    }
    return owed;
}

void AtomicFileWriter::setOwedListener(std::function<void()> listener)
{
    const std::lock_guard<std::recursive_mutex> lock(listenerMutex);
    owedListener() = std::move(listener);
}

bool AtomicFileWriter::holds(const QString &path, const QByteArray &bytes)
{
    // Never blocks on a pipe put in the file's place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st{};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == bytes.size();
    // Compared in pieces, so that a file that differs early costs little.
    char buffer[8192];
    qint64 done = 0;
    while (same && done < bytes.size()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        same = n > 0 && done + n <= bytes.size() && std::memcmp(buffer, bytes.constData() + done, size_t(n)) == 0;
        done += n;
    }
    char extra;
    same = same && ::read(fd, &extra, 1) == 0;
    ::close(fd);
    return same;
}
