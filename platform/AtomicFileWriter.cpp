#include "platform/AtomicFileWriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// True when name is, right now, the file open as fd.
bool isNameOf(int fd, const QByteArray &name)
{
    struct stat opened{};
    struct stat named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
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

// After the rename the file's new name lives in the folder: until the folder
// is on disk too, a power cut may bring the old file back. The save has
// succeeded all the same (every reader finds the new content), so a sync
// that fails is logged, not reported as a failed save.
QByteArray folderOf(const QByteArray &target)
{
    const int slash = target.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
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

// A file of a save whose temporary is written, synced and closed, its lock
// still held through holder, waiting for its rename.
struct Prepared
{
    QByteArray target;
    QByteArray temporary;
    int holder = -1;
};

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
        discard(prepared);
        return fail(error, QStringLiteral("rename"), code);
    }
    ::close(prepared.holder);
    prepared.holder = -1;
    return true;
}

// A group's renames, recorded before the first is made: a crash between
// two leaves the journal behind, and whoever finds it with its writer gone
// makes the renames still to make (finishCutGroups), so that the group
// ends whole. A line a rename, "<temporary> <target>" percent-encoded,
// between a head and an end mark, so that a journal cut while it was
// written (before any rename) is known for one.
const QByteArray kJournalHead = "group of renames 1\n";
const QByteArray kJournalEnd = "end\n";
const QByteArray kJournalKind = "group-";
constexpr qint64 kMostJournalBytes = 64 * 1024;

struct Journal
{
    QByteArray path;
    int holder = -1;
};

bool openJournal(const std::vector<Prepared> &files, Journal *journal, QString *error)
{
    QByteArray text = kJournalHead;
    for (const Prepared &file : files)
        text += file.temporary.toPercentEncoding() + ' ' + file.target.toPercentEncoding() + '\n';
    text += kJournalEnd;
    // Its lock, held until the last rename is made, tells the finisher that
    // the writer still lives.
    const int fd = createNamed(temporaryPathPrefix(files.front().target) + kJournalKind, &journal->path);
    if (fd < 0)
        return fail(error, QStringLiteral("create journal"), errno);
    journal->holder = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    bool ok = journal->holder >= 0 || fail(error, QStringLiteral("hold lock"), errno);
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
    if (journal->holder >= 0)
        ::close(journal->holder);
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

// The renames a journal lists, each checked to be a temporary of this
// writer's beside its file; empty when the journal is cut short or is
// none of ours.
std::vector<std::pair<QByteArray, QByteArray>> journalRenames(const QByteArray &text)
{
    std::vector<std::pair<QByteArray, QByteArray>> renames;
    if (!text.startsWith(kJournalHead) || !text.endsWith(kJournalEnd))
        return {};
    const QList<QByteArray> lines =
        text.mid(kJournalHead.size(), text.size() - kJournalHead.size() - kJournalEnd.size()).split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> paths = line.split(' ');
        if (paths.size() != 2)
            return {};
        const QByteArray temporary = QByteArray::fromPercentEncoding(paths.at(0));
        const QByteArray target = QByteArray::fromPercentEncoding(paths.at(1));
        const int slash = target.lastIndexOf('/');
        if (slash < 0 || folderOf(temporary) != folderOf(target)
            || !AtomicFileWriter::isTemporaryName(QFile::decodeName(target.mid(slash + 1)),
                                                  QFile::decodeName(temporary.mid(slash + 1))))
            return {};
        renames.emplace_back(temporary, target);
    }
    return renames;
}

// Finishes the group of the journal at path when its writer is gone.
bool finishGroup(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st{};
    const bool abandoned = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMostJournalBytes
                           && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && isNameOf(fd, path);
    QByteArray text;
    if (abandoned) {
        text.resize(int(st.st_size));
        ssize_t got;
        do {
            got = ::pread(fd, text.data(), size_t(text.size()), 0);
        } while (got < 0 && errno == EINTR);
        text.resize(got < 0 ? 0 : int(got));
    }
    if (!abandoned) {
        ::close(fd);
        return false;
    }
    // A temporary already renamed is gone; the rest follow in their order.
    for (const auto &rename : journalRenames(text)) {
        struct stat temporary{};
        if (::lstat(rename.first.constData(), &temporary) != 0 || !S_ISREG(temporary.st_mode))
            continue;
        if (::rename(rename.first.constData(), rename.second.constData()) == 0) {
            syncFolder(rename.second);
            qDebug().noquote() << "Finished the save cut short of" << QFile::decodeName(rename.second);
        }
    }
    ::unlink(path.constData());
    syncFolder(path);
    ::close(fd);
    return true;
}

} // namespace

int AtomicFileWriter::finishCutGroups(const QString &folder)
{
    const QFileInfoList journals = QDir(folder).entryInfoList(
        {QStringLiteral(".*.tmp-") + QLatin1String(kJournalKind) + QLatin1Char('*')},
        QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    int finished = 0;
    for (const QFileInfo &journal : journals) {
        const QString name = journal.fileName();
        // ".<file>.tmp-group-XXXXXX": the file's temporary prefix, the kind,
        // the random end.
        const int kindAt = name.lastIndexOf(QLatin1String(".tmp-") + QLatin1String(kJournalKind));
        const QString file = kindAt > 1 ? name.mid(1, kindAt - 1) : QString();
        const int randomLength = name.size() - temporaryPrefix(file).size() - kJournalKind.size();
        if (file.isEmpty() || randomLength != temporarySuffixLength
            || !isTemporaryName(file, temporaryPrefix(file) + name.right(randomLength)))
            continue;
        if (finishGroup(QFile::encodeName(journal.filePath())))
            ++finished;
    }
    return finished;
}

bool AtomicFileWriter::write(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeGroup({{path, bytes}}, error);
}

bool AtomicFileWriter::writeGroup(const std::vector<File> &files, QString *error)
{
    std::vector<Prepared> prepared(files.size());
    for (size_t n = 0; n < files.size(); ++n) {
        if (!prepare(files[n].path, files[n].bytes, &prepared[n], error)) {
            for (size_t done = 0; done < n; ++done)
                discard(prepared[done]);
            return false;
        }
    }
    // Every new content is on disk. Files that go together have their
    // renames recorded first: a crash between two is then finished by the
    // next start, and the group is whole either way.
    Journal journal;
    if (prepared.size() > 1 && !openJournal(prepared, &journal, error)) {
        for (Prepared &file : prepared)
            discard(file);
        return false;
    }
    // From here on only renames, in the order given, each made lasting (its
    // folder synced) before the next, so that a power cut keeps the order a
    // kill keeps.
    bool ok = true;
    for (Prepared &file : prepared) {
        if (!ok) {
            discard(file);
            continue;
        }
        ok = renameIntoPlace(file, error);
        if (ok)
            syncFolder(file.target);
    }
    if (journal.holder >= 0)
        closeJournal(journal);
    return ok;
}

QString AtomicFileWriter::temporaryPrefix(const QString &fileName)
{
    return QLatin1Char('.') + fileName + QStringLiteral(".tmp-");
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
