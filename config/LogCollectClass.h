#pragma once

#include <QDateTime>
#include <QObject>
#include <cstdio>
#include <functional>

// Writes the day's plain-text log: one file per day of start, named
// "<Y>-<M>-<D>_Log.txt" in the given folder, one line
// "<Y>-<M>-<D> <hh>:<mm>:<ss>__<text>\n" per call. Lines may come from any
// thread; each goes out in one stdio call, which locks the stream.
class LogCollectClass : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit LogCollectClass(QObject *parent = nullptr);
    ~LogCollectClass() override;

    // 0 on success, 201 when the file cannot be opened.
    int openLogFile(const char *folder, int enable);
    void writeLogLine(const char *text);

    // The clock that stamps file names and lines (local time by default).
    void setClock(Clock clock);

    static QString fileNameFor(const QDate &date);
    static QByteArray lineFor(const QDateTime &when, const QByteArray &text);

private:
    int logEnabled = 0;
    FILE *logFile = nullptr;
    Clock clock;
};
