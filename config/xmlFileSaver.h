#pragma once

#include <QByteArray>
#include <QString>

class TiXmlDocument;

// Writes a store document to disk through the program's one atomic file
// writer: the whole new text or the old file untouched. A failure is
// written to the debug stream and counted for xmlSaveWatch.
class xmlFileSaver
{
public:
    static bool save(const TiXmlDocument &document, const QString &path);

    // The document as TinyXML saves it: declaration, one element per line,
    // four blanks of indentation per level.
    static QByteArray print(const TiXmlDocument &document);
};
