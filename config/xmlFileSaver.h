#pragma once

#include <QByteArray>
#include <QString>

class TiXmlDocument;

// Writes a store document to disk without ever leaving half a file: the
// text goes to a temporary file in the same folder, which then replaces the
// old file in one rename. A failure is written to the debug stream, and the
// old file stays as it was.
class xmlFileSaver
{
public:
    static bool save(const TiXmlDocument &document, const QString &path);

    // The document as TinyXML saves it: declaration, one element per line,
    // four blanks of indentation per level.
    static QByteArray print(const TiXmlDocument &document);

    // Test seam: with n >= 0 every save stops after writing n bytes of the
    // temporary file and fails, as a full disk or a crash would. -1 turns
    // it off.
    static void setFailAfterBytes(qint64 n);
};
