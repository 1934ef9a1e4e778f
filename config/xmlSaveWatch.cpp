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

// Saves that failed whole and are not told yet; the newest of them when
// nothing takes them (a program without a window).
constexpr int kMostFailuresKept = 32;
QList<xmlSaveWatch::Failure> &failuresToTell()
{
    static QList<xmlSaveWatch::Failure> list;
    return list;
}

// The number among all failures of the last group save cut by a failed
// rename: kept until the next such save, whatever fails in between, so
// that the action's toast still says part was saved.
unsigned long long &lastUnfinishedGroup()
{
    static unsigned long long number = 0;
    return number;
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
    QList<Failure> &list = failuresToTell();
    list.append({path, reason.section(QStringLiteral(": "), -1)});
    if (list.size() > kMostFailuresKept)
        list.removeFirst();
    recordLocked(path, reason);
}

void xmlSaveWatch::recordUnfinished(const QStringList &paths, const QString &reason)
{
    QMutexLocker locker(&listenerMutex);
    lastUnfinishedGroup() = failures.load() + 1;
    recordLocked(paths.value(0), reason);
}

QList<xmlSaveWatch::Failure> xmlSaveWatch::takeFailures()
{
    QMutexLocker locker(&listenerMutex);
    QList<Failure> taken;
    taken.swap(failuresToTell());
    return taken;
}

bool xmlSaveWatch::unfinishedUnclaimed()
{
    QMutexLocker locker(&listenerMutex);
    return lastUnfinishedGroup() > claimed.load();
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
