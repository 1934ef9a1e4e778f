#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The text of a group save's journal: the renames a group of files still
// needs, recorded before the first is made, so that whoever finds the
// journal with its writer gone can make the rest.
//
// A line a rename, "<temporary> <file>", both percent-encoded base names
// that stand for files of the folder the journal lies in, between a head
// and an end mark (a journal cut while it was written, before any rename,
// has no end). The names are all a journal may say: a journal that names
// another folder, a file the program does not keep, or a temporary of
// another shape is read as hostile, and nothing it names is touched.
//
// The previous release wrote the same lines with absolute paths, all in
// one folder. Such a journal is still read, for its base names alone: a cut left by that
// release is finished after an upgrade, also in a data folder that was
// moved or restored since.
class GroupJournal
{
public:
    struct Entry
    {
        QByteArray temporary; // ".<file or its link's end>.tmp-XXXXXX"
        QByteArray file;      // the file as the group names it
    };

    static QByteArray text(const std::vector<Entry> &entries);

    enum class State {
        Whole,    // every rename it lists is known
        CutShort, // written no further than its renames: none was made
        Hostile,  // not a journal this program wrote; nothing it names is touched
    };
    struct Reading
    {
        State state = State::CutShort;
        std::vector<Entry> entries; // in their order; for Whole only
        // The base names of the temporaries the journal names, as far as
        // it can be read: those of a hostile one stay where they are with it.
        QList<QByteArray> named;
        QString why; // for the log, when Hostile
    };
    // Reads the text of a journal; files: the names of the files a journal
    // may replace.
    static Reading read(const QByteArray &text, const QStringList &files);

    // ".<file>.tmp-" and then this, then the random end.
    static const char kind[];
};
