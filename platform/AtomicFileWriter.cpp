#include "platform/AtomicFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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

bool isNameCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Creates a new temporary beside target and opens it for writing. It is
// created with 0666, so the kernel applies the umask exactly as it does to
// any new file: reading the umask would mean changing it for a moment,
// under the feet of every other thread that creates a file.
int createTemporary(const QByteArray &target, QByteArray *temporary)
{
    static const char characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const int slash = target.lastIndexOf('/');
    const QByteArray prefix = target.left(slash + 1)
                              + QFile::encodeName(AtomicFileWriter::temporaryPrefix(
                                  QFile::decodeName(target.mid(slash + 1))));
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = prefix;
        for (int i = 0; i < AtomicFileWriter::temporarySuffixLength; ++i)
            *temporary += characters[QRandomGenerator::global()->bounded(int(sizeof characters) - 1)];
        const int fd = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// After the rename the file's new name lives in the folder: until the folder
// is on disk too, a power cut may bring the old file back.
bool syncFolder(const QByteArray &target, QString *error)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder the program may write but not read cannot be synced; the
    // rename has still been made.
    if (fd < 0)
        return true;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || fail(error, QStringLiteral("sync folder"), errno);
    ::close(fd);
    return ok;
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
    QByteArray temporary;

    struct stat old{};
    const bool existed = ::stat(target.constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return fail(error, QStringLiteral("not a regular file"), EINVAL);

    const int fd = createTemporary(target, &temporary);
    if (fd < 0) {
        const int code = errno;
        return fail(error, QStringLiteral("create ") + QFile::decodeName(temporary), code);
    }

    // The file's own permission bits; a new file has the usual ones already.
    bool ok = !existed || ::fchmod(fd, old.st_mode & 07777) == 0 || fail(error, QStringLiteral("permissions"), errno);
    ok = ok && writeAll(fd, bytes.constData(), bytes.size(), error);
    // A file system may report a lack of room only here (delayed
    // allocation, quotas, network file systems).
    ok = ok && (::fsync(fd) == 0 || errno == EINVAL || fail(error, QStringLiteral("sync"), errno));
    if (::close(fd) != 0 && ok)
        ok = fail(error, QStringLiteral("close"), errno);
    ok = ok && (::rename(temporary.constData(), target.constData()) == 0 || fail(error, QStringLiteral("rename"), errno));
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    return syncFolder(target, error);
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
