#include "platform/HomeFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

// An environment variable that names an absolute path, cleaned; else empty.
QString absoluteFromEnvironment(const char *name)
{
    const QString value = QFile::decodeName(qgetenv(name));
    return value.startsWith(QLatin1Char('/')) ? QDir::cleanPath(value) : QString();
}

QString homeFromPasswordDatabase()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    passwd entry{};
    passwd *found = nullptr;
    // A larger buffer when the entry does not fit (ERANGE), within reason.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_dir)
        return QString();
    const QString home = QFile::decodeName(QByteArray(found->pw_dir));
    return home.startsWith(QLatin1Char('/')) ? QDir::cleanPath(home) : QString();
}

} // namespace

QString HomeFolder::home()
{
    const QString fromEnvironment = absoluteFromEnvironment("HOME");
    return fromEnvironment.isEmpty() ? homeFromPasswordDatabase() : fromEnvironment;
}

QString HomeFolder::dataHome()
{
    const QString fromEnvironment = absoluteFromEnvironment("XDG_DATA_HOME");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString base = home();
    if (base.isEmpty())
        return QString();
    // "/" as the home: "/.local/share", not "//.local/share".
    return QDir::cleanPath(base + QStringLiteral("/.local/share"));
}
