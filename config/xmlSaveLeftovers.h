#pragma once

#include <QString>

// An atomic save writes "<file>.XXXXXX" beside the file and renames it over
// the file; a process killed in between leaves that temporary behind. Such
// leftovers older than the file itself can never become the file any more.
class xmlSaveLeftovers
{
public:
    // Removes the leftovers of path that are older than path. Newer ones are
    // kept: they may belong to a save that is still going on. Returns how
    // many were removed.
    static int removeStale(const QString &path);

    // removeStale once per path in this process; later calls do nothing.
    static void removeStaleOnce(const QString &path);

    // True when name is "<fileName>." followed by six letters or digits.
    static bool isLeftoverName(const QString &fileName, const QString &name);
};
