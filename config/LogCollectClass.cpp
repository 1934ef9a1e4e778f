#include "config/LogCollectClass.h"

#include <QFile>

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
        FILE *f = std::fopen(QFile::encodeName(path).constData(), "ab+");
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
