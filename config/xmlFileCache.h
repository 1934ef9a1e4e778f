#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class TiXmlDocument;

// Loads XML files for the store and keeps what it parsed. A file is read and
// parsed again only when it is no longer the same file: another inode, size,
// modification or change time (the store's own saves put a new inode in
// place and hand the saved document over, so the call after a save needs no
// read at all). Before any byte reaches the parser the file must be a
// regular file, no larger than maxFileBytes and nested no deeper than
// xmlNestingDepth::maxDepth.
//
// Only called under the store's lock.
class xmlFileCache
{
public:
    enum class Verdict {
        Usable,
        Missing,     // no such file, or it cannot be opened
        NotAFile,    // a folder, pipe, socket or device node
        TooLarge,
        TooDeep,
        Malformed,   // not well-formed XML, or empty
    };

    // The parsed document, or null with the reason in verdict. The document
    // is shared: readers must not change it. Writers take it with
    // loadForEdit. A path ":/..." names a table compiled into the program,
    // read where it is: a scratch copy on disk could fail (a full disk, a
    // file-size limit) and leave the program without its device lists.
    static std::shared_ptr<const TiXmlDocument> load(const QString &path, Verdict *verdict = nullptr);

    // The kept document itself, to be edited in place. After the edit the
    // caller either saves it and hands it back with remember, or calls
    // forget, so that no edit that missed the disk is ever read back.
    static std::shared_ptr<TiXmlDocument> loadForEdit(const QString &path, Verdict *verdict = nullptr);

    // document is now what path holds on disk (the store has just saved it).
    static void remember(const QString &path, const std::shared_ptr<TiXmlDocument> &document);
    static void forget(const QString &path);

    // Drops every kept document (tests use it to measure the cold path).
    static void clear();

    // A profile is 7 to 20 KB; the largest file of ours is far below this.
    // Anything larger is not read into memory.
    static constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

    // Parses bytes as TinyXML loads a file (cut at a zero byte, line ends
    // normalised, encoding from the declaration), after the nesting check.
    // Null with the reason when they are refused or not well-formed.
    static std::shared_ptr<TiXmlDocument> parse(const QByteArray &bytes, Verdict *verdict = nullptr);

    // Called after every parse with the nesting the check measured and what
    // the parser built, well-formed or not, so that a test can hold the
    // measure against the parser. Null (the default): none.
    using ParseObserver = void (*)(int measuredDepth, const TiXmlDocument &document);
    static void setParseObserver(ParseObserver observer);

    // How often a file's bytes were read, and parsed, in this process (the
    // benchmark prints them).
    static quint64 fileReads();
    static quint64 parses();

    static QString describe(Verdict verdict);

private:
    // Read a few times in a run (start-up, a new profile) and small: parsed
    // at each call rather than kept among the files.
    static std::shared_ptr<const TiXmlDocument> loadResource(const QString &path, Verdict *verdict);
};
