#include "platform/windowsUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The executable name of a process: the target of /proc/<pid>/exe, or the
// first word of its command line, or its kernel name when neither can be read.
QString processName(const QString &pid)
{
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (!exe.isEmpty())
        return QFileInfo(exe).fileName();
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray args = cmdline.read(4096);
        const QByteArray first = args.left(args.indexOf('\0'));
        if (!first.isEmpty())
            return QFileInfo(QString::fromLocal8Bit(first)).fileName();
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return QString();
}

template <typename Match>
qint64 findProcess(Match match)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid <= 0)
            continue;
        if (match(processName(entry)))
            return pid;
    }
    return -1;
}

QScreen *primary()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                         : nullptr;
}

} // namespace

int windowsVersionCode()
{
    return 0;
}

float screenDpi()
{
    QScreen *s = primary();
    return s ? static_cast<float>(s->logicalDotsPerInchY()) : 96.0f;
}

float screenScaleFactor()
{
    QScreen *s = primary();
    return s ? static_cast<float>(s->logicalDotsPerInchX() / 96.0) : 1.0f;
}

QSize screenResolution()
{
    QScreen *s = primary();
    return s ? s->size() : QSize(0, 0);
}

bool isProcessRunning(const QString &name)
{
    return findProcess([&](const QString &exe) { return exe.contains(name, Qt::CaseSensitive); }) > 0;
}

bool killProcessByName(const QString &name)
{
    if (name.isEmpty())
        return false;
    const qint64 pid = findProcess([&](const QString &exe) { return exe == name; });
    if (pid <= 0 || pid == ::getpid())
        return false;
    return ::kill(static_cast<pid_t>(pid), SIGTERM) == 0;
}

bool runAsAdministrator(const QString &)
{
    return false;
}
