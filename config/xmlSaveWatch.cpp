#include "config/xmlSaveWatch.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace {

std::atomic<unsigned long long> failures{0};
std::atomic<unsigned long long> claimed{0};

QMutex listenerMutex;
std::function<void(const QString &)> &listener()
{
    static std::function<void(const QString &)> fn;
    return fn;
}

QString &lastFailureReason()
{
    static QString reason;
    return reason;
}

QStringList &lastUnfinishedFiles()
{
    static QStringList files;
    return files;
}

// Under listenerMutex.
void recordLocked(const QString &path, const QString &reason)
{
    // "write: No space left on device": the part after the step is the
    // system's own word for it.
    lastFailureReason() = reason.section(QStringLiteral(": "), -1);
    ++failures;
    if (listener())
        listener()(path);
}

void claimUpTo(unsigned long long n)
{
    unsigned long long seen = claimed.load();
    while (seen < n && !claimed.compare_exchange_weak(seen, n)) {
    }
}

} // namespace

xmlSaveWatch::xmlSaveWatch()
    : m_start(failures.load())
{
}

bool xmlSaveWatch::failed() const
{
    return failures.load() > m_start;
}

void xmlSaveWatch::claim() const
{
    claimUpTo(failures.load());
}

void xmlSaveWatch::record(const QString &path, const QString &reason)
{
    QMutexLocker locker(&listenerMutex);
    lastUnfinishedFiles().clear();
    recordLocked(path, reason);
}

void xmlSaveWatch::recordUnfinished(const QStringList &paths, const QString &reason)
{
    QMutexLocker locker(&listenerMutex);
    lastUnfinishedFiles() = paths;
    recordLocked(paths.value(0), reason);
}

QStringList xmlSaveWatch::lastUnfinished(unsigned long long *number)
{
    QMutexLocker locker(&listenerMutex);
    if (number)
        *number = failures.load();
    return lastUnfinishedFiles();
}

QString xmlSaveWatch::lastReason()
{
    QMutexLocker locker(&listenerMutex);
    return lastFailureReason();
}

bool xmlSaveWatch::hasUnclaimed()
{
    return failures.load() > claimed.load();
}

void xmlSaveWatch::claimAll()
{
    claimUpTo(failures.load());
}

void xmlSaveWatch::setListener(std::function<void(const QString &)> fn)
{
    QMutexLocker locker(&listenerMutex);
    listener() = std::move(fn);
}
