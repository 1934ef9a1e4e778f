#include "config/xmlFileSaver.h"

#include "config/xmlSaveWatch.h"
#include "platform/AtomicFileWriter.h"

#include <QDebug>

#include <tinyxml.h>

#include <cstdio>

QByteArray xmlFileSaver::print(const TiXmlDocument &document)
{
    // TinyXML prints only to a stream: one whose writes land in the text,
    // through a buffer on the stack.
    QByteArray text;
    cookie_io_functions_t io{};
    io.write = [](void *cookie, const char *data, size_t size) -> ssize_t {
        static_cast<QByteArray *>(cookie)->append(data, static_cast<int>(size));
        return static_cast<ssize_t>(size);
    };
    FILE *fp = fopencookie(&text, "w", io);
    if (!fp)
        return QByteArray();
    char buffer[16384];
    std::setvbuf(fp, buffer, _IOFBF, sizeof buffer);
    const bool printed = document.SaveFile(fp);
    if (std::fclose(fp) != 0 || !printed)
        return QByteArray();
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
