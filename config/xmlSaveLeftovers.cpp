#include "config/xmlSaveLeftovers.h"

#include "platform/AtomicFileWriter.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

QMutex seenMutex;
QSet<QString> seen;

} // namespace

bool xmlSaveLeftovers::isLeftoverName(const QString &fileName, const QString &name)
{
    return AtomicFileWriter::isTemporaryName(fileName, name);
}

int xmlSaveLeftovers::removeStale(const QString &path)
{
    // Where the writer puts its temporaries.
    const QFileInfo file(AtomicFileWriter::replacedPath(path));
    if (!file.isFile())
        return 0;
    const QDateTime fileTime = file.lastModified();
    const QString fileName = file.fileName();
    const QFileInfoList siblings = file.dir().entryInfoList(
        {AtomicFileWriter::temporaryPrefix(fileName) + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    int removed = 0;
    for (const QFileInfo &sibling : siblings) {
        if (!isLeftoverName(fileName, sibling.fileName()))
            continue;
        const AtomicFileWriter::Leftover found = AtomicFileWriter::removeIfAbandoned(sibling.filePath());
        const bool gone = found == AtomicFileWriter::Leftover::Removed
                          || (found == AtomicFileWriter::Leftover::Unknown && sibling.lastModified() < fileTime
                              && QFile::remove(sibling.filePath()));
        if (gone) {
            ++removed;
            qDebug().noquote() << "Removed the leftover of an interrupted save:" << sibling.filePath();
        }
    }
    return removed;
}

void xmlSaveLeftovers::removeStaleOnce(const QString &path)
{
    {
        QMutexLocker locker(&seenMutex);
        if (seen.contains(path))
            return;
        seen.insert(path);
    }
    removeStale(path);
}
