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
        if (::mkdir(step.constData(), 0777) != 0 && errno != EEXIST)
            return reason(errno);
    } while (end >= 0);
    return isFolder(QFile::encodeName(folder)) ? QString() : reason(ENOTDIR);
}
