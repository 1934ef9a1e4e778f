#include "platform/AtomicFileWriter.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<qint64> failAfterBytes{-1};

bool fail(QString *error, const QString &what, int code)
{
    if (error)
        *error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
    return false;
}

// The file a save replaces: the target of a symbolic link, else path.
QString finalPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.symLinkTarget();
    return target.isEmpty() ? path : target;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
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

bool AtomicFileWriter::write(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"), EINVAL);
    const QByteArray target = QFile::encodeName(finalPath(path));
    QByteArray temporary = target + ".XXXXXX";

    struct stat old{};
    const bool existed = ::stat(target.constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return fail(error, QStringLiteral("not a regular file"), EINVAL);

    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(error, QStringLiteral("create ") + QFile::decodeName(temporary), errno);

    const mode_t mode = existed ? (old.st_mode & 07777) : (0666 & ~currentUmask());
    bool ok = ::fchmod(fd, mode) == 0 || fail(error, QStringLiteral("permissions"), errno);
    ok = ok && writeAll(fd, bytes.constData(), bytes.size(), error);
    // A file system may report a lack of room only here (delayed
    // allocation, quotas, network file systems).
    ok = ok && (::fsync(fd) == 0 || errno == EINVAL || fail(error, QStringLiteral("sync"), errno));
    if (::close(fd) != 0 && ok)
        ok = fail(error, QStringLiteral("close"), errno);
    ok = ok && (::rename(temporary.constData(), target.constData()) == 0 || fail(error, QStringLiteral("rename"), errno));
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}
