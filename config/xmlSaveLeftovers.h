#pragma once

#include <QString>

// An atomic save writes a hidden temporary ".<file>.tmp-XXXXXX" beside the
// file and renames it over the file; a process killed in between leaves
// that temporary behind. Such leftovers older than the file itself can
// never become the file any more. Nothing else beside the file is touched:
// the user's own copies ("<file>.backup", "<file>.orig01", ...) stay, and so
// do temporaries of the old shape "<file>.XXXXXX", which cannot be told
// from a name a user chose.
class xmlSaveLeftovers
{
public:
    // Removes the leftovers of path that are older than path. Newer ones are
    // kept: they may belong to a save that is still going on. Returns how
    // many were removed.
    static int removeStale(const QString &path);

    // removeStale once per path in this process; later calls do nothing.
    static void removeStaleOnce(const QString &path);

    // True when name is the shape of a save's temporary of fileName.
    static bool isLeftoverName(const QString &fileName, const QString &name);
};
