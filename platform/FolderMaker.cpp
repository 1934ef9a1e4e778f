#include "platform/FolderMaker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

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

} // namespace

int FolderMaker::makeOne(const char *path)
{
    // Made with 0777 for the kernel to apply the umask, and the owner's
    // bits put back afterwards where it took them: reading the umask would
    // mean changing it for a moment, under the feet of every other thread
    // that creates a file. Only a folder made here and now is changed, never
    // one that was there (the user's own, or one an older start left).
    if (::mkdir(path, 0777) != 0)
        return errno;
    struct stat st{};
    if (::lstat(path, &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode) || (st.st_mode & S_IRWXU) == S_IRWXU)
        return 0;
    return ::chmod(path, (st.st_mode & 07777) | S_IRWXU) == 0 ? 0 : errno;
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
