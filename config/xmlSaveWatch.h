#pragma once

#include <QString>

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
    // The reason of the last failure recorded, as the system words it ("No
    // space left on device"); empty when none was given.
    static QString lastReason();

    // Failures that no watch has claimed yet; claimAll marks them told.
    static bool hasUnclaimed();
    static void claimAll();

    // Called on the failing thread, under the store's lock: it may only
    // post work elsewhere. Empty to remove.
    static void setListener(std::function<void(const QString &path)> listener);

private:
    unsigned long long m_start;
};
