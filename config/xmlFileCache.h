#pragma once

#include <QString>

#include <memory>

class TiXmlDocument;

// Loads XML files for the store. Every call reads the file from disk, so a
// change made by anyone is always seen; only the parse is reused, and only
// when the bytes are identical to those it was made from. Comparing bytes
// rather than size and modification time keeps the reuse exact whatever
// the file system's timestamp granularity.
class xmlFileCache
{
public:
    // The parsed document, or null when the file is missing, unreadable,
    // larger than maxFileBytes or not well-formed XML. The document is
    // shared and must not be changed; writers copy it.
    static std::shared_ptr<const TiXmlDocument> load(const QString &path);

    // Drops every reused parse (tests use it to measure the cold path).
    static void clear();

    // Data files hold a few hundred elements; anything far larger is not
    // one of ours and is refused instead of being read into memory.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

    // Parses bytes as TinyXML loads a file (line ends normalised, encoding
    // taken from the declaration). Null when they are not well-formed.
    static std::shared_ptr<const TiXmlDocument> parse(const QByteArray &bytes);
};
