#include "platform/HomeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// "<home>/<below>"; "/" as the home gives "/.config", not "//.config".
QString underHome(const QString &home, const QString &below)
{
    return QDir::cleanPath(home + QLatin1Char('/') + below);
}

// The folder an XDG base directory variable names when it is absolute, else
// the default below the home.
QString baseFolder(const char *variable, const QString &belowHome)
{
    const QString fromEnvironment = absoluteFromEnvironment(variable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString base = HomeFolder::home();
    return base.isEmpty() ? QString() : underHome(base, belowHome);
}

// A folder "user-dirs.dirs" names (XDG_<key>_DIR="$HOME/..." or an
// absolute path, as xdg-user-dirs writes it), read as Qt reads it; empty
// when the file names none or names it in another form.
QString userDirectory(const QString &key, const QString &home)
{
    const QString config = HomeFolder::configHome();
    QFile file(config + QStringLiteral("/user-dirs.dirs"));
    // A regular file only: opening a pipe put in its place would wait for a
    // writer.
    if (config.isEmpty() || !QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // A settings file, not a place for anything large.
    const QByteArray prefix = "XDG_" + key.toLatin1() + "_DIR=";
    QString found;
    for (const QByteArray &raw : file.read(1 << 16).split('\n')) {
        if (!raw.startsWith(prefix))
            continue;
        QString value = QString::fromUtf8(raw.mid(prefix.size()).trimmed());
        if (value.size() > 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        if (value == QLatin1String("$HOME") || value.startsWith(QLatin1String("$HOME/")))
            found = underHome(home, value.mid(5));
        else
            found = value.startsWith(QLatin1Char('/')) ? QDir::cleanPath(value) : QString();
    }
    return found;
}

} // namespace

QString HomeFolder::home()
{
    const QString fromEnvironment = absoluteFromEnvironment("HOME");
    return fromEnvironment.isEmpty() ? homeFromPasswordDatabase() : fromEnvironment;
}

QString HomeFolder::dataHome()
{
    return baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString HomeFolder::configHome()
{
    return baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString HomeFolder::desktop()
{
    const QString base = home();
    if (base.isEmpty())
        return QString();
    const QString named = userDirectory(QStringLiteral("DESKTOP"), base);
    return named.isEmpty() ? underHome(base, QStringLiteral("Desktop")) : named;
}
