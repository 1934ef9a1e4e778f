#pragma once

#include <QString>

// The lock file a settings save takes beside the settings file,
// "<file>.lock" (Qt's QLockFile, which QSettings::sync takes for every
// write and waits for without end).
//
// Qt removes a lock it takes for stale only under a lock of its own on it
// and through a descriptor open for writing. Where it can do neither (NFS
// without its lock manager, a descriptor NFS refuses because the file was
// left read-only under umask 0277, a file of another owner, one that
// cannot be read, a link leading nowhere) it waits at every save for ever.
// So the program judges the lock itself before each save, and removes one
// that no save holds:
// - one the system lets it lock: no save holds it, since every save holds
//   the system's lock on it while it is there (an empty one after a moment
//   only: a save makes the file before it locks it);
// - where this process holds the lock of the settings' data folder: no
//   other instance of the program can be saving there, and this one is not;
// - one older than a save takes (kSaveSeconds), or seen that long;
// - a link or anything else that is no regular file: no save makes one
//   (a folder is moved aside, beside itself, not removed).
// Any other (the system refuses the lock, or another process holds it, and
// it is young) may be a save of another instance under way, on this
// computer or on another that shares the home, perhaps under the same host
// name: its process id says nothing there. A save waits for it until it
// is gone or old.
//
// Beyond reach stays a lock file the user may not remove at all (left in a
// folder made read-only since, or made immutable): the save that meets it
// fails with the reason, but Qt still holds the change and writes it when
// the settings object goes, and waits for that lock as it always did.
class iniSettingsLock
{
public:
    // A settings save writes its few hundred bytes within this of taking
    // its lock, however slow the disk.
    static constexpr int kSaveSeconds = 30;

    // One look at the lock of the settings file path: removed when no save
    // holds it. True when it was removed.
    static bool removeIfDead(const QString &path);

    // Makes way for a save of the settings file path: removes a lock no
    // save holds and waits while one may. False, with why (the lock file
    // and the system's reason), where the way stays shut: a lock that
    // cannot be removed, or locks of saves that come and go for twice a
    // save's time.
    static bool makeWay(const QString &path, QString *why);

    // While one lives, this process may hold the lock itself (a save is
    // writing): a lock it cannot judge otherwise is not removed as its own.
    class Saving
    {
    public:
        Saving();
        ~Saving();
        Saving(const Saving &) = delete;
        Saving &operator=(const Saving &) = delete;
    };
};
