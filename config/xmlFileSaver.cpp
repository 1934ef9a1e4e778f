#include "config/xmlFileSaver.h"

#include "config/xmlSaveWatch.h"
#include "platform/AtomicFileWriter.h"

#include <QDebug>
#include <QFile>

#include <tinyxml.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<quint64> writeCounter{0};

} // namespace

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
    return saveGroup({{path, &document}});
}

bool xmlFileSaver::saveGroup(const std::vector<std::pair<QString, const TiXmlDocument *>> &documents)
{
    std::vector<AtomicFileWriter::File> files;
    QString error;
    for (const auto &document : documents) {
        const QByteArray text = print(*document.second);
        if (text.isEmpty()) {
            error = QStringLiteral("nothing to write");
            break;
        }
        if (!AtomicFileWriter::holds(document.first, text))
            files.push_back({document.first, text});
    }
    if (error.isEmpty()) {
        writeCounter += files.size();
        if (AtomicFileWriter::writeGroup(files, &error))
            return true;
    }
    for (const auto &document : documents)
        reportUnsaved(document.first, error);
    return false;
}

void xmlFileSaver::reportUnsaved(const QString &path, const QString &reason)
{
    qWarning().noquote() << QStringLiteral("-------------- *** XML save failed [%1]: %2 *** --------------")
                                .arg(path, reason);
    xmlSaveWatch::record(path, reason);
}

quint64 xmlFileSaver::fileWrites()
{
    return writeCounter;
}
