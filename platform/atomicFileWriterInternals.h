#pragma once

#include "platform/AtomicFileWriter.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <vector>

// What AtomicFileWriter's saves and CutGroupFinisher's finishing of the
// groups a cut left share: the files of a group and its journal, and the
// groups this process keeps unfinished. Defined in AtomicFileWriter.cpp,
// beside the saves that fill that registry.
namespace atomicFileWriterInternals {

// True when name is, right now, the file open as fd.
bool isNameOf(int fd, const QByteArray &name);

QByteArray folderOf(const QByteArray &target);
QByteArray baseOf(const QByteArray &path);
// After the rename the file's new name lives in the folder: until the folder
// is on disk too, a power cut may bring the old file back. The save has
// succeeded all the same (every reader finds the new content), so a sync
// that fails is logged, not reported as a failed save.
void syncFolder(const QByteArray &target);

// One file, by its path or, spelt apart, by what it is on disk.
bool sameFile(const QByteArray &a, const QByteArray &b);

// A file of a save whose temporary is written, synced and closed, its lock
// still held through holder, waiting for its rename.
struct Prepared
{
    QByteArray named; // as the caller names it
    QByteArray target;
    QByteArray temporary;
    int holder = -1;
};

// A group's renames, recorded before the first is made (GroupJournal): a
// crash between two leaves the journal behind, and whoever finds it with
// its writer gone makes the renames still to make (CutGroupFinisher), so
// that the group ends whole.
struct Journal
{
    QByteArray path;
    int holder = -1;
};

// Holds a group whose renames are not all made until this process makes
// them (before a read or save of any of files) or lets go of it: journal
// and rest, with the descriptors that hold their locks, are the process's
// from here on.
void keepUnfinished(Journal journal, std::vector<QByteArray> files, std::vector<Prepared> rest,
                    AtomicFileWriter::OwedGroup::Cause cause, const QString &error);

// True when a group this process keeps is tied to files.
bool tiedToUnfinished(const std::vector<QByteArray> &files);

// True when the journal found (as fstat tells of a descriptor open on it)
// is one of this process's own: of a group save under way on any thread,
// or of a group it keeps unfinished. Told by the file's identity, as a
// path may be spelt apart and, where the system refuses locks, a lock
// tells nothing.
bool isOwnJournal(const struct stat &found);

} // namespace atomicFileWriterInternals
