#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Tells whether the store's saves reached the disk. An action made of many
// store calls (some deep in helpers, some deferred to the end of a batch)
// watches them as a whole:
//
//     xmlSaveWatch watch;
//     ... store calls ...
//     if (watch.failed()) { show the action's failure text; watch.claim(); }
//
// A failure that no action claims is still told to the user: the listener
// hears every failure as it happens and can look, once the current event
// is handled, whether it went unclaimed.
class xmlSaveWatch
{
public:
    xmlSaveWatch();

    // A save failed since this watch was made.
    bool failed() const;
    // The failures so far are told to the user by the caller.
    void claim() const;

    // The saver calls this for every save that failed, with the system's
    // reason.
    static void record(const QString &path, const QString &reason = QString());
    // A group save whose rename failed after its first: paths are the files
    // it left as they were, their new text waiting beside them
    // (AtomicFileWriter::owedGroups tells what still waits).
    static void recordUnfinished(const QStringList &paths, const QString &reason);
    // The reason of the last failure recorded, as the system words it ("No
    // space left on device"); empty when none was given.
    static QString lastReason();
    // The last such group save is among the failures no watch has claimed.
    static bool unfinishedUnclaimed();

    // A save that failed whole, its reason as lastReason words it.
    struct Failure
    {
        QString path;
        QString reason;
    };
    // The saves that failed whole since the last call, oldest first (the
    // newest few when many came), for telling the user why.
    static QList<Failure> takeFailures();

    // Failures that no watch has claimed yet; claimAll marks them told.
    static bool hasUnclaimed();
    static void claimAll();

    // Called on the failing thread, under the store's lock: it may only
    // post work elsewhere. Empty to remove.
    static void setListener(std::function<void(const QString &path)> listener);

private:
    unsigned long long m_start;
};
