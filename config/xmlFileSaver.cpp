#include "config/xmlFileSaver.h"

#include "config/xmlSaveWatch.h"
#include "platform/AtomicFileWriter.h"

#include <QDebug>

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>

QByteArray xmlFileSaver::print(const TiXmlDocument &document)
{
    char *buffer = nullptr;
    size_t length = 0;
    FILE *fp = open_memstream(&buffer, &length);
    if (!fp)
        return QByteArray();
    document.SaveFile(fp);
    std::fclose(fp);
    QByteArray text(buffer, static_cast<int>(length));
    std::free(buffer);
    return text;
}

bool xmlFileSaver::save(const TiXmlDocument &document, const QString &path)
{
    const QByteArray text = print(document);
    QString error = QStringLiteral("nothing to write");
    if (!text.isEmpty() && AtomicFileWriter::write(path, text, &error))
        return true;
    qWarning().noquote() << QStringLiteral("-------------- *** XML save failed [%1]: %2 *** --------------")
                                .arg(path, error);
    xmlSaveWatch::record(path);
    return false;
}
