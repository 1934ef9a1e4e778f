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

// True the first time key is asked for in this process.
bool firstTime(const QString &key)
{
    QMutexLocker locker(&seenMutex);
    if (seen.contains(key))
        return false;
    seen.insert(key);
    return true;
}

// Removes the dead writers' temporaries in folder: of every file, or of
// the file named only when one is given.
int removeIn(const QString &folder, const QString &only)
{
    const QString pattern = only.isEmpty() ? QStringLiteral(".*.tmp-*") : AtomicFileWriter::temporaryPrefix(only) + '*';
    const QFileInfoList entries = QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    int removed = 0;
    for (const QFileInfo &entry : entries) {
        const QString owner = xmlSaveLeftovers::ownerOf(entry.fileName());
        if (owner.isEmpty() || (!only.isEmpty() && owner != only))
            continue;
        const AtomicFileWriter::Leftover found = AtomicFileWriter::removeIfAbandoned(entry.filePath());
        bool gone = found == AtomicFileWriter::Leftover::Removed;
        if (found == AtomicFileWriter::Leftover::Unknown) {
            // No lock to ask: only what its file has already replaced goes.
            const QFileInfo file(folder + QLatin1Char('/') + owner);
            gone = file.isFile() && entry.lastModified() < file.lastModified() && QFile::remove(entry.filePath());
        }
        if (gone) {
            ++removed;
            qDebug().noquote() << "Removed the leftover of an interrupted save:" << entry.filePath();
        }
    }
    return removed;
}

// The folder of path, and the target's folder where path is a link (each
// only the first time when once).
int sweep(const QString &path, bool once)
{
    const QFileInfo named(path);
    int removed = 0;
    if (!once || firstTime(QStringLiteral("folder:") + named.absolutePath()))
        removed += removeIn(named.absolutePath(), QString());
    if (!named.isSymLink())
        return removed;
    // Where the writer puts its temporaries when path is a link.
    const QFileInfo target(AtomicFileWriter::replacedPath(path));
    if (target.absolutePath() != named.absolutePath()
        && (!once || firstTime(QStringLiteral("target:") + target.absoluteFilePath())))
        removed += removeIn(target.absolutePath(), target.fileName());
    return removed;
}

} // namespace

bool xmlSaveLeftovers::isLeftoverName(const QString &fileName, const QString &name)
{
    return AtomicFileWriter::isTemporaryName(fileName, name);
}

QString xmlSaveLeftovers::ownerOf(const QString &name)
{
    const QString mark = QStringLiteral(".tmp-");
    const int ownerLength = name.size() - 1 - mark.size() - AtomicFileWriter::temporarySuffixLength;
    if (ownerLength <= 0)
        return QString();
    const QString owner = name.mid(1, ownerLength);
    return isLeftoverName(owner, name) ? owner : QString();
}

int xmlSaveLeftovers::removeStale(const QString &path)
{
    return sweep(path, false);
}

void xmlSaveLeftovers::removeStaleOnce(const QString &path)
{
    sweep(path, true);
}
