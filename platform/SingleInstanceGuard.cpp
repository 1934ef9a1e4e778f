#include "platform/SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the lock file, made when it is not there. One the program makes is
// its owner's to read and write whatever the umask took (0277 would leave
// it 0400): NFS emulates flock with a write lock, which it grants only on
// a descriptor open for writing, so a lock file made read-only would fail
// every later start's lock there. One that was there keeps its bits. -1
// with errno set when it cannot be opened.
int openLockFile(const QByteArray &name)
{
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        struct stat st{};
        if (::fstat(fd, &st) == 0 && (st.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR))
            ::fchmod(fd, (st.st_mode & 07777) | S_IRUSR | S_IWUSR);
        return fd;
    }
    if (errno != EEXIST)
        return -1;
    fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES)
        return fd;
    // Left read-only (by a start under a strict umask): a local file system
    // locks it all the same, flock needs no write access. The reason told,
    // should this fail too, is the first open's.
    fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        errno = EACCES;
    return fd;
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
    return guard;
}

SingleInstanceGuard::SingleInstanceGuard(SingleInstanceGuard &&other) noexcept
    : path(std::move(other.path)), m_problem(std::move(other.m_problem)), m_reason(std::move(other.m_reason)),
      fd(other.fd)
{
    other.fd = -1;
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

SingleInstanceGuard::Outcome SingleInstanceGuard::cannotTake(const char *what, int code)
{
    m_reason = QString::fromLocal8Bit(std::strerror(code));
    m_problem = QStringLiteral("%1 %2: %3").arg(QLatin1String(what), path, m_reason);
    return Outcome::CannotTake;
}

SingleInstanceGuard::Outcome SingleInstanceGuard::tryAcquire()
{
    if (fd >= 0)
        return Outcome::Held;
    m_problem.clear();
    m_reason.clear();
    const int f = openLockFile(QFile::encodeName(path));
    if (f < 0)
        return cannotTake("cannot open the lock file", errno);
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
        return cannotTake("cannot lock the lock file", code);
    }
    fd = f;
    return Outcome::Held;
}

void SingleInstanceGuard::release()
{
    if (fd < 0)
        return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}
