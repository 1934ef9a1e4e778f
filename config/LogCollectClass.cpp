#include "config/LogCollectClass.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The day's log, made when it is not there. A log the program makes is its
// owner's to add to at every start of the day, whatever the umask took:
// under 0277 it would be made 0400, and the day's next start could not
// write a line. A log that was there already keeps its bits.
FILE *openForAppending(const QByteArray &path)
{
    int fd = ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    struct stat st{};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && (st.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR))
        ::fchmod(fd, (st.st_mode & 07777) | S_IRUSR | S_IWUSR);
    if (fd < 0 && errno == EEXIST)
        fd = ::open(path.constData(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    FILE *f = ::fdopen(fd, "ab+");
    if (!f)
        ::close(fd);
    return f;
}

} // namespace

LogCollectClass::LogCollectClass(QObject *parent)
    : QObject(parent), clock([] { return QDateTime::currentDateTime(); })
{
}

LogCollectClass::~LogCollectClass()
{
    if (logFile)
        std::fclose(logFile);
}

void LogCollectClass::setClock(Clock c)
{
    clock = c ? std::move(c) : Clock([] { return QDateTime::currentDateTime(); });
}

QString LogCollectClass::fileNameFor(const QDate &date)
{
    return QStringLiteral("%1-%2-%3_Log.txt").arg(date.year()).arg(date.month()).arg(date.day());
}

QByteArray LogCollectClass::lineFor(const QDateTime &when, const QByteArray &text)
{
    const QDate d = when.date();
    const QTime t = when.time();
    QByteArray line = QStringLiteral("%1-%2-%3 %4:%5:%6__")
                          .arg(d.year())
                          .arg(d.month())
                          .arg(d.day())
                          .arg(t.hour(), 2, 10, QLatin1Char('0'))
                          .arg(t.minute(), 2, 10, QLatin1Char('0'))
                          .arg(t.second(), 2, 10, QLatin1Char('0'))
                          .toLatin1();
    line += text;
    line += '\n';
    return line;
}

int LogCollectClass::openLogFile(const char *folder, int enable)
{
    if (enable == 1) {
        // Joined with "/" so the file lands inside the folder on every platform.
        const QString path = QString::fromLocal8Bit(folder) + QLatin1Char('/')
                             + fileNameFor(clock().date());
        FILE *f = openForAppending(QFile::encodeName(path));
        if (!f) {
            std::fputs("The file can not be opened.\n", stdout);
            return 201;
        }
        if (logFile)
            std::fclose(logFile);
        logFile = f;
    }
    logEnabled = enable;
    return 0;
}

void LogCollectClass::writeLogLine(const char *text)
{
    if (logEnabled == 0 || !logFile)
        return;
    const QByteArray line = lineFor(clock(), QByteArray(text ? text : ""));
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), logFile);
    // Flushed per line so a crash keeps what was logged before it.
    std::fflush(logFile);
}
