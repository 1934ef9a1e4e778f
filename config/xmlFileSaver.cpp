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

QStringList pathsOf(const std::vector<AtomicFileWriter::File> &files, size_t from, size_t to)
{
    QStringList paths;
    for (size_t n = from; n < to; ++n)
        paths << files[n].path;
    return paths;
}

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

bool xmlFileSaver::saveGroup(const std::vector<std::pair<QString, const TiXmlDocument *>> &documents,
                             QStringList *inPlace)
{
    std::vector<AtomicFileWriter::File> files;
    QStringList held;
    QString error;
    for (const auto &document : documents) {
        const QByteArray text = print(*document.second);
        if (text.isEmpty()) {
            error = QStringLiteral("nothing to write");
            break;
        }
        if (!AtomicFileWriter::isPending(document.first) && AtomicFileWriter::holds(document.first, text))
            held << document.first;
        else
            files.push_back({document.first, text});
    }
    int replaced = 0;
    QString blockedBy;
    if (error.isEmpty()) {
        writeCounter += files.size();
        if (AtomicFileWriter::writeGroup(files, &error, &replaced, &blockedBy)) {
            if (inPlace)
                *inPlace = held + pathsOf(files, 0, files.size());
            return true;
        }
    }
    if (replaced == 0) {
        if (inPlace)
            inPlace->clear();
        if (!blockedBy.isEmpty()) {
            // Refused because an earlier save's rename, still owed, failed
            // again: that file is the one that cannot be saved, and its
            // reason is not these files' own.
            QStringList refused;
            for (const auto &document : documents)
                refused << document.first;
            qWarning().noquote() << QStringLiteral("-------------- *** XML save refused [%1]: %2 waits *** --------------")
                                        .arg(refused.join(QStringLiteral(", ")), blockedBy);
            reportUnsaved(blockedBy, error);
            return false;
        }
        for (const auto &document : documents)
            reportUnsaved(document.first, error);
        return false;
    }
    // Part of the group is on disk; the rest waits beside its files until
    // this process next reads or saves one of them, else the next start.
    const QStringList waiting = pathsOf(files, size_t(replaced), files.size());
    qWarning().noquote() << QStringLiteral("-------------- *** XML save cut short [%1]: %2 *** --------------")
                                .arg(waiting.join(QStringLiteral(", ")), error);
    xmlSaveWatch::recordUnfinished(waiting, error);
    if (inPlace)
        *inPlace = held + pathsOf(files, 0, size_t(replaced));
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
