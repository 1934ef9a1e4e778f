#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The one way the program replaces a file: the new bytes go to a temporary
// file beside it, every write, the sync to disk and the close are checked,
// and only then is the temporary renamed over the file and the folder
// synced, so that the rename itself survives a power cut. A save either puts
// the whole new content in place or leaves the old file as it was, byte for
// byte, and says which. Qt's QSaveFile is not used: a write error that only
// shows when its buffer is flushed (a full disk, a quota, a file-size
// limit) still lets its commit succeed.
//
// The temporary is hidden and plainly marked, ".<file>.tmp-XXXXXX", a name
// no user gives a file of their own: whoever cleans up after an interrupted
// save removes that shape and nothing else. Its writer holds an advisory
// lock (flock) on it from its creation until after the rename, so a
// temporary whose lock is free has lost its writer, whatever its age.
class AtomicFileWriter
{
public:
    // Replaces path with bytes. A symbolic link is followed, through a chain
    // of links to its end: that target is replaced and the links stay. A
    // file that exists keeps its permission bits; a new one gets the usual
    // ones (0666 less the umask). On failure error (when given) says why,
    // and no temporary file is left behind. Safe to call from several
    // threads at once: the process umask is never touched. Once the rename
    // is made the save has succeeded: a folder that cannot be synced after
    // it is only logged.
    static bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

    struct File
    {
        QString path;
        QByteArray bytes;
    };
    // Replaces several files that belong together, each as write() does;
    // they lie in one folder (a file there may be a link to another).
    // Every temporary is written and synced before the first rename, so a
    // write that fails for any of them (a full disk, a quota, a file-size
    // limit) leaves all of them as they were. The renames are then recorded
    // in a journal beside the first file as named, beside a link and not
    // at its end (".<file>.tmp-group-XXXXXX", synced and locked by the
    // writer, removed after the last rename), and follow in the order
    // given, each made lasting before the next: a crash between two leaves
    // the files named first new, the rest old, and the journal, from which
    // finishCutGroups makes the rest. False, with error, when any file was
    // not replaced; replaced (when given) gets how many were, from the
    // first. A rename that fails after the first leaves the journal and
    // the temporaries still to rename, locked: this process makes those
    // renames before its next save of any file of the group (a save that
    // fails when they fail again) or at finishPending, which the store
    // calls before it reads one; what this process leaves, the next start
    // makes. blockedBy (when given) gets, where such an owed rename failed
    // again and so refused this save, the file of that rename as its group
    // names it; else it is emptied.
    static bool writeGroup(const std::vector<File> &files, QString *error = nullptr, int *replaced = nullptr,
                           QString *blockedBy = nullptr);
    // Finishes the groups a crash or a failed rename cut between their
    // renames, in folder, oldest first: each journal whose writer is gone
    // has its renames still to make made (a temporary already renamed is
    // gone) and is removed. A journal names files of its own folder, by
    // their names alone, of those in files only; one that names anything
    // else, or whose file is no longer the one it was written for (a link
    // put in its place since), is left alone with its temporaries, and
    // logged. So is one whose rename fails, and every later one that
    // shares a file with it (made now, its older content would land over
    // theirs): each is held as writeGroup holds a group it could not
    // finish, journal and temporaries locked, to be finished by this
    // process's next save or read (finishPending) of any of its files,
    // else the next start. The temporaries a live writer's journal names are left
    // to it; a journal whose lock the system refuses (NFS without its lock
    // manager) tells no live writer, and is finished as a cut one, unless
    // it is this process's own (a group save under way, a group it keeps
    // unfinished), which it knows by the file's identity and leaves to
    // itself. Run before the dead temporaries of the folder are cleared,
    // which would take the group's: waiting (when given) gets the
    // temporaries that stay with a journal. How many groups were finished.
    static int finishCutGroups(const QString &folder, const QStringList &files, QStringList *waiting = nullptr);

    // The file write(path) replaces, and beside which it puts its temporary:
    // the end of path's chain of symbolic links, else path.
    static QString replacedPath(const QString &path);

    enum class Leftover {
        Removed, // its writer is gone: removed
        Kept,    // its writer still holds it (or it could not be removed)
        Unknown, // it cannot be opened or locked: nothing tells
    };
    // Removes temporary, a temporary of write()'s shape, when no writer
    // holds its lock any more.
    static Leftover removeIfAbandoned(const QString &temporary);

    // True when path is a regular file holding exactly bytes: a writer
    // that finds the file as it would write it need not write at all,
    // unless a group this process left unfinished still owes renames
    // (isPending): they go first.
    static bool holds(const QString &path, const QByteArray &bytes);
    // True when a group this process left unfinished (a rename that failed
    // in its save or in the start's finishing of a cut one) still owes
    // renames and has path among its files, renamed already or not, or is
    // tied to such a group by a file they share. Costs nothing while no
    // group waits.
    static bool isPending(const QString &path);
    // Makes the renames those groups owe, oldest first, so that what is
    // read of their files next is what stays: called before anything of
    // them is read, else a change is computed from their older content
    // and the owed renames land beside or over it later. False, with
    // error, when a rename fails again: it and the groups after it wait,
    // and the next save of one of their files fails. failed (when given)
    // gets the file whose rename failed.
    static bool finishPending(const QString &path, QString *error = nullptr, QString *failed = nullptr);
    // The temporary holding the text that a group this process keeps
    // unfinished still owes path's file (the newest such group's), or
    // empty when none is owed: what the file will hold once the renames
    // are made, by this process or the next start.
    static QString owedTemporary(const QString &path);

    // A group this process holds unfinished, as the user is told of it.
    struct OwedGroup
    {
        enum class Cause {
            Save,  // a rename of this process's own save failed
            Start, // the start could not finish a group a cut left
        };
        QString journal; // tells one group from another
        QStringList files; // those still to be replaced, as the group names them
        // The system's reason ("Operation not permitted"); empty for a group
        // that only waits behind an older one.
        QString reason;
        Cause cause;
    };
    static std::vector<OwedGroup> owedGroups();
    // Called whenever a group comes to wait, is finished, has a rename made
    // or fails for another reason, on the thread that did it, which may
    // hold a lock of the store's. The groups' lock is let go by then: the
    // listener may ask owedGroups(), or keep or finish a group itself
    // (which calls it again, on the same thread). The lock that guards the
    // listener is held, so that once it is removed no call of it is under
    // way on any thread: the listener takes no lock of the store's, as a
    // thread that holds one may be waiting to call it, and posts whatever
    // needs the store elsewhere. It never sets the listener, which would
    // replace it while it runs. Empty to remove.
    static void setOwedListener(std::function<void()> listener);

    // True when name is the name of a temporary that write() makes for a
    // file named fileName (names only, no folders).
    static bool isTemporaryName(const QString &fileName, const QString &name);
    // The part of such a name before its random end: ".<fileName>.tmp-".
    static QString temporaryPrefix(const QString &fileName);
    // The file name whose temporary name is, or empty when it is none.
    static QString fileOfTemporary(const QString &name);
    static constexpr int temporarySuffixLength = 6;

    // Test seam: with n >= 0 every write stops after n bytes of the
    // temporary file and fails as a full disk would. -1 turns it off.
    static void setFailAfterBytes(qint64 n);
    // Test seam: called with the temporary's path once it is written and
    // closed, just before the rename. Null (the default): none.
    using BeforeRenameHook = void (*)(const QString &temporary);
    static void setBeforeRenameHook(BeforeRenameHook hook);
    // Test seam: lets go of the groups this process holds unfinished, and
    // of their locks, as the end of the process does: their journals and
    // temporaries stay for the next start.
    static void letGoOfUnfinished();
    // Test seam: with a non-zero errno value the sync of the folder after
    // the rename fails with it. 0 turns it off.
    static void setFolderSyncError(int code);
};
