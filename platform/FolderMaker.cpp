#include "platform/FolderMaker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isFolder(const QByteArray &path)
{
    struct stat st{};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString reason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Writes n (not negative) in decimal at out, with its end; the C library's
// formatting is not safe in a signal handler.
void writeNumber(char *out, int n)
{
    char digits[12];
    int count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0)
        *out++ = digits[--count];
    *out = '\0';
}

// Without /proc (a container or a chroot that has none mounted, or one the
// user may not look through) the folder
// made is changed by its name, once the name is seen to hold it still: the
// same folder (device and inode those of the descriptor's) and no link, which
// chmod would follow. Something else in its place is none of ours. A link
// put there between the look and the change would still be followed: only
// the descriptor's entry in /proc leaves no such moment.
int changeByName(const char *path, const struct stat &made, mode_t wanted)
{
    struct stat there{};
    if (::lstat(path, &there) != 0)
        return errno;
    if (!S_ISDIR(there.st_mode) || there.st_dev != made.st_dev || there.st_ino != made.st_ino)
        return 0;
    return ::chmod(path, wanted) == 0 ? 0 : errno;
}

} // namespace

int FolderMaker::makeOne(const char *path)
{
    // Made with 0777 for the kernel to apply the umask, and the owner's
    // bits put back afterwards where it took them: reading the umask would
    // mean changing it for a moment, under the feet of every other thread
    // that creates a file. Only a folder made here and now is changed, never
    // one that was there (the user's own, or one an older start left): the
    // change goes through a descriptor of the folder just made, not its
    // name, which a link may take between the two (a change by name would
    // follow it); by a name checked first only where /proc is missing.
    if (::mkdir(path, 0777) != 0)
        return errno;
    int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A folder its owner may not read (a umask that takes the owner's read
    // bit) opens only as a place, whose mode is changed through the
    // descriptor's entry in /proc: fchmod refuses such a descriptor.
    const bool placeOnly = fd < 0 && errno == EACCES;
    if (placeOnly)
        fd = ::open(path, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Something else in its place by now (ELOOP, ENOTDIR): none of ours.
    if (fd < 0)
        return errno == ELOOP || errno == ENOTDIR ? 0 : errno;
    struct stat st{};
    int error = ::fstat(fd, &st) == 0 ? 0 : errno;
    const mode_t wanted = (st.st_mode & 07777) | S_IRWXU;
    if (error == 0 && (st.st_mode & S_IRWXU) != S_IRWXU) {
        if (!placeOnly) {
            error = ::fchmod(fd, wanted) == 0 ? 0 : errno;
        } else {
            char entry[32] = "/proc/self/fd/";
            writeNumber(entry + 14, fd);
            error = ::chmod(entry, wanted) == 0 ? 0 : errno;
            // No /proc, or one that cannot be looked through.
            if (error == ENOENT || error == EACCES)
                error = changeByName(path, st, wanted);
        }
    }
    ::close(fd);
    return error;
}

QString FolderMaker::make(const QString &path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (isFolder(QFile::encodeName(folder)))
        return QString();
    // From the top down: the first folder that cannot be made holds the
    // reason, and those below it only meet its absence.
    int end = 0;
    do {
        end = folder.indexOf(QLatin1Char('/'), end + 1);
        const QByteArray step = QFile::encodeName(end < 0 ? folder : folder.left(end));
        // One that is there already passes, a file too: the step below it
        // then meets no folder, and says so.
        const int error = makeOne(step.constData());
        if (error != 0 && error != EEXIST)
            return reason(error);
    } while (end >= 0);
    return isFolder(QFile::encodeName(folder)) ? QString() : reason(ENOTDIR);
}
