#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TiXmlDocument;

// Writes a store document to disk through the program's one atomic file
// writer: the whole new text or the old file untouched. A failure is
// written to the debug stream and counted for xmlSaveWatch.
//
// A document whose text is what the file already holds is not written
// again: a writer that stores the values the file has (an editor saving
// what it has just loaded, an OK with nothing changed) costs no write and
// no sync, and the next call reads the same bytes either way.
class xmlFileSaver
{
public:
    static bool save(const TiXmlDocument &document, const QString &path);
    // Saves several files that belong together: all of them or none
    // (AtomicFileWriter::writeGroup), renamed in the order given. Files
    // whose text is already on disk are left out. A failure is reported
    // for every file of the group; but when a rename failed after the
    // first, only for the files whose new text waits beside them
    // (xmlSaveWatch::recordUnfinished); and when an earlier group's owed
    // rename failed again and refused the save, only for the file of that
    // rename. inPlace (when given)
    // gets the paths whose file now holds its document.
    static bool saveGroup(const std::vector<std::pair<QString, const TiXmlDocument *>> &documents,
                          QStringList *inPlace = nullptr);

    // The document as TinyXML saves it: declaration, one element per line,
    // four blanks of indentation per level.
    static QByteArray print(const TiXmlDocument &document);

    // How many times a file was written (replaced, or tried to be) in this
    // process; a save that found the file as it would write it is not
    // counted. The tests and the benchmarks read it.
    static quint64 fileWrites();

    // A change to path that could not be kept: written to the debug stream
    // and counted for xmlSaveWatch, as a failed save is.
    static void reportUnsaved(const QString &path, const QString &reason);
};
