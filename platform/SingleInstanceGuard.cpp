#include "platform/SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
    : path(std::move(other.path)), m_problem(std::move(other.m_problem)), fd(other.fd)
{
    other.fd = -1;
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

bool SingleInstanceGuard::tryAcquire()
{
    if (fd >= 0)
        return true;
    m_problem.clear();
    const QByteArray name = QFile::encodeName(path);
    int f = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    const int code = errno;
    // A lock file made under a strict umask (0277 leaves it 0400) is still
    // its owner's to lock: flock needs no write access.
    if (f < 0 && code == EACCES)
        f = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (f < 0) {
        // The first open's reason: a folder the file cannot be made in
        // would be told as a missing file by the second.
        m_problem = QStringLiteral("cannot open the lock file %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(code)));
        return false;
    }
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        ::close(f);
        return false;
    }
    fd = f;
    return true;
}

void SingleInstanceGuard::release()
{
    if (fd < 0)
        return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}
