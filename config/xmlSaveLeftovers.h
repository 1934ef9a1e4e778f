#pragma once

#include <QString>

// An atomic save writes a hidden temporary ".<file>.tmp-XXXXXX" beside the
// file (beside the target, for a symbolic link) and renames it over the
// file; a process killed in between leaves that temporary behind. Its age
// says nothing (a save cut just before its rename leaves one newer than
// the file): a temporary whose writer's lock is free has lost its writer.
// Nothing else is touched: the user's own copies ("<file>.backup",
// "<file>.orig01", ...) stay, and so do temporaries of the old shape
// "<file>.XXXXXX", which cannot be told from a name a user chose.
//
// A group save cut between its renames (AtomicFileWriter::writeGroup) is
// finished first, in the program's own folders, from its journal: its
// temporaries are the group's new files. Those of a journal that stays (a
// rename that fails again, a journal that is none of the program's) stay
// with it.
class xmlSaveLeftovers
{
public:
    // Removes the leftovers whose writer is gone: in the program's data
    // folder and below, those of every file (they hold its own files only,
    // and the first save of a file leaves a temporary with no file beside
    // it yet); in any other folder (an export's, a link's target, the
    // desktop's autostart folder), which may be anyone's, those of the file
    // named alone. Those still held by their writer are kept; where the
    // lock cannot be tested (a file system without locks), only those older
    // than their file go. Once per folder (and link target) in this
    // process; later calls do nothing.
    static void removeStaleOnce(const QString &path);

    // The same in folder and every folder below it, at the start: the
    // folder of a device that is not plugged in is cleared too; the groups
    // of every folder are finished before the first leftover goes. Folders
    // cleared here are not cleared again by removeStaleOnce. How many were
    // removed.
    static int removeStaleBelow(const QString &folder);

    // True when name is the shape of a save's temporary of fileName.
    static bool isLeftoverName(const QString &fileName, const QString &name);
};
