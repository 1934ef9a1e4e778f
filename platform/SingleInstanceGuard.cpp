#include "platform/SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never blocks at the open (a pipe put in the file's place opens for
// reading only once a writer comes), and is never inherited by a program
// the process starts.
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// A file whose name is removed between the two opens below (another start
// that found it unusable, a cleaner of the temporary folder) is made again.
constexpr int kOpenAttempts = 5;

// Opens the lock file, made when it is not there. One the program makes is
// its owner's to read and write whatever the umask took (0277 would leave
// it 0400): NFS emulates flock with a write lock, which it grants only on
// a descriptor open for writing, so a lock file made read-only would fail
// every later start's lock there. One that was there keeps its bits.
// followLink: false in a folder other users may write, where a link is
// not opened but refused (ELOOP). -1 with errno set when it cannot be
// opened.
int openLockFile(const QByteArray &name, bool followLink)
{
    const int flags = kOpenFlags | (followLink ? 0 : O_NOFOLLOW);
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | flags, 0600);
        if (fd >= 0) {
            struct stat st{};
            if (::fstat(fd, &st) == 0 && (st.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR))
                ::fchmod(fd, (st.st_mode & 07777) | S_IRUSR | S_IWUSR);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        fd = ::open(name.constData(), O_RDWR | flags);
        if (fd >= 0)
            return fd;
        if (errno == ENOENT)
            continue;
        if (errno != EACCES)
            return -1;
        // Left read-only (by a start under a strict umask): a local file
        // system locks it all the same, flock needs no write access. The
        // reason told, should this fail too, is the first open's.
        fd = ::open(name.constData(), O_RDONLY | flags);
        if (fd >= 0)
            return fd;
        if (errno == ENOENT)
            continue;
        errno = EACCES;
        return -1;
    }
    errno = ENOENT;
    return -1;
}

// A folder another user may put files in: not the user's own, or one
// others may write (the system's temporary folder).
bool othersMayWrite(const QString &folder)
{
    struct stat st{};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    return st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Why the lock file open as fd is not to be trusted there, or an empty text.
QString untrusted(int fd)
{
    struct stat st{};
    if (::fstat(fd, &st) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("not a regular file, in a folder other users may write");
    if (st.st_uid != ::geteuid())
        return QStringLiteral("owned by another user (uid %1), in a folder other users may write").arg(st.st_uid);
    return QString();
}

QString folderOf(const QString &file)
{
    return QDir::cleanPath(QFileInfo(file).absolutePath());
}

// The folders whose lock this process holds, once for each guard.
QMutex g_heldLock;
QStringList &heldFolders()
{
    static QStringList folders;
    return folders;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &key)
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    path = QStringLiteral("%1/%2-%3.lock").arg(dir, key).arg(::getuid());
}

SingleInstanceGuard SingleInstanceGuard::atPath(const QString &lockFile)
{
    SingleInstanceGuard guard;
    guard.path = lockFile;
    guard.m_guardsFolder = true;
    return guard;
}

SingleInstanceGuard::SingleInstanceGuard(SingleInstanceGuard &&other) noexcept
    : path(std::move(other.path)), m_problem(std::move(other.m_problem)), m_reason(std::move(other.m_reason)),
      fd(other.fd), m_guardsFolder(other.m_guardsFolder)
{
    other.fd = -1;
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

SingleInstanceGuard::Outcome SingleInstanceGuard::cannotTake(const char *what, const QString &reason)
{
    m_reason = reason;
    m_problem = QStringLiteral("%1 %2: %3").arg(QLatin1String(what), path, m_reason);
    return Outcome::CannotTake;
}

SingleInstanceGuard::Outcome SingleInstanceGuard::tryAcquire()
{
    if (fd >= 0)
        return Outcome::Held;
    m_problem.clear();
    m_reason.clear();
    const bool shared = othersMayWrite(folderOf(path));
    const int f = openLockFile(QFile::encodeName(path), !shared);
    if (f < 0) {
        const int code = errno;
        if (shared && code == ELOOP)
            return cannotTake("not trusting the lock file",
                              QStringLiteral("a symbolic link, in a folder other users may write"));
        return cannotTake("cannot open the lock file", QString::fromLocal8Bit(std::strerror(code)));
    }
    // Another user's file there, held by its owner, would look like an
    // instance of the user's own and end every start without a word.
    const QString distrust = shared ? untrusted(f) : QString();
    if (!distrust.isEmpty()) {
        ::close(f);
        return cannotTake("not trusting the lock file", distrust);
    }
    int locked = 0;
    do
        locked = ::flock(f, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int code = errno;
        ::close(f);
        // Only a lock another process holds says that another instance
        // runs; any other refusal says nothing either way.
        if (code == EWOULDBLOCK)
            return Outcome::HeldByAnother;
        return cannotTake("cannot lock the lock file", QString::fromLocal8Bit(std::strerror(code)));
    }
    fd = f;
    if (m_guardsFolder) {
        QMutexLocker lock(&g_heldLock);
        heldFolders() << folderOf(path);
    }
    return Outcome::Held;
}

void SingleInstanceGuard::release()
{
    if (fd < 0)
        return;
    if (m_guardsFolder) {
        QMutexLocker lock(&g_heldLock);
        heldFolders().removeOne(folderOf(path));
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}

bool SingleInstanceGuard::guardsFolderOf(const QString &file)
{
    const QString folder = folderOf(file);
    QMutexLocker lock(&g_heldLock);
    for (const QString &held : qAsConst(heldFolders())) {
        if (folder == held || folder.startsWith(held.endsWith(QLatin1Char('/')) ? held : held + QLatin1Char('/')))
            return true;
    }
    return false;
}
