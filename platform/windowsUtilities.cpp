#include "platform/windowsUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>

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

// Before the application object exists there is no QScreen: ask the X
// server directly.
bool x11Screen(QSize &size, float &dpi)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const int screen = DefaultScreen(display);
    size = QSize(DisplayWidth(display, screen), DisplayHeight(display, screen));
    const int mm = DisplayHeightMM(display, screen);
    dpi = mm > 0 ? static_cast<float>(size.height() * 25.4 / mm) : 96.0f;
    XCloseDisplay(display);
    return true;
}

} // namespace

int windowsVersionCode()
{
    return 0;
}

float screenDpi()
{
    if (QScreen *s = primary())
        return static_cast<float>(s->logicalDotsPerInchY());
    QSize size;
    float dpi = 96.0f;
    return x11Screen(size, dpi) ? dpi : 96.0f;
}

float screenScaleFactor()
{
    QScreen *s = primary();
    return s ? static_cast<float>(s->logicalDotsPerInchX() / 96.0) : 1.0f;
}

QSize screenResolution()
{
    if (QScreen *s = primary())
        return s->size();
    QSize size(0, 0);
    float dpi = 96.0f;
    x11Screen(size, dpi);
    return size;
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
