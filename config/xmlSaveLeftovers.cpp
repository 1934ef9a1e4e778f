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
    const QFileInfo file(path);
    if (!file.isFile())
        return 0;
    const QDateTime fileTime = file.lastModified();
    const QString fileName = file.fileName();
    const QFileInfoList siblings = file.dir().entryInfoList(
        {AtomicFileWriter::temporaryPrefix(fileName) + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    int removed = 0;
    for (const QFileInfo &sibling : siblings) {
        if (!isLeftoverName(fileName, sibling.fileName()) || sibling.lastModified() >= fileTime)
            continue;
        if (QFile::remove(sibling.filePath())) {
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
