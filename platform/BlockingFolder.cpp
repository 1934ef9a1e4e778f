#include "platform/BlockingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// AT_EACCESS: as the process's own calls are checked, not with its real
// ids and all the capabilities it may take up, as access() asks.
bool allows(const QByteArray &path, int what)
{
    return ::faccessat(AT_FDCWD, path.constData(), what, AT_EACCESS) == 0;
}

} // namespace

QString BlockingFolder::of(const QString &folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // "/", then each folder below it down to folder.
    QStringList steps{QStringLiteral("/")};
    for (int end = 0; end >= 0 && clean.size() > 1;) {
        end = clean.indexOf(QLatin1Char('/'), end + 1);
        steps << (end < 0 ? clean : clean.left(end));
    }
    QString deepest;
    for (const QString &step : steps) {
        const QByteArray name = QFile::encodeName(step);
        struct stat st{};
        if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            break;
        if (!allows(name, X_OK))
            return step;
        deepest = step;
    }
    return deepest.isEmpty() || allows(QFile::encodeName(deepest), W_OK) ? QString() : deepest;
}
