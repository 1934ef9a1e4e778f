#include "config/xmlSaveLeftovers.h"

#include "config/DDataManager.h"
#include "platform/AtomicFileWriter.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>

namespace {

QMutex seenMutex;
QSet<QString> seen;
// The temporaries that stay with a journal of a group save that stays.
QSet<QString> waiting;

// True the first time key is asked for in this process.
bool firstTime(const QString &key)
{
    QMutexLocker locker(&seenMutex);
    if (seen.contains(key))
        return false;
    seen.insert(key);
    return true;
}

// A path as the file system resolves it: the journal and the folder walk
// may spell one folder apart (a link in a folder above).
QString resolved(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

bool isWaiting(const QString &temporary)
{
    const QString path = resolved(temporary);
    QMutexLocker locker(&seenMutex);
    return waiting.contains(path);
}

// The files a group save may replace: the store's, in a device's folder
// and in the settings folder. A journal that names any other is none of
// the program's.
const QStringList &storeFiles()
{
    static const QStringList names{QStringLiteral("zandroProFile.xml"), QStringLiteral("zandroOnboardProFile.xml"),
                                   QStringLiteral("OnboardDefaultProFile.xml"), QStringLiteral("OnboardFN1ProFile.xml"),
                                   QStringLiteral("zandroMacro.xml")};
    return names;
}

// A group save cut between its renames is made whole before any leftover
// goes: its temporaries are the new files of the group, not leftovers.
// Groups are written only to the program's own folders.
void finishGroupsIn(const QString &folder)
{
    QStringList kept;
    AtomicFileWriter::finishCutGroups(folder, storeFiles(), &kept);
    for (QString &temporary : kept)
        temporary = resolved(temporary);
    QMutexLocker locker(&seenMutex);
    for (const QString &temporary : qAsConst(kept))
        waiting.insert(temporary);
}

// Removes the dead writers' temporaries in folder: of every file, or of
// the file named only when one is given.
int removeIn(const QString &folder, const QString &only)
{
    const QString pattern = AtomicFileWriter::temporaryPrefix(only.isEmpty() ? QStringLiteral("*") : only) + '*';
    const QFileInfoList entries = QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    int removed = 0;
    for (const QFileInfo &entry : entries) {
        const QString owner = AtomicFileWriter::fileOfTemporary(entry.fileName());
        if (owner.isEmpty() || (!only.isEmpty() && owner != only) || isWaiting(entry.filePath()))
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

// True when folder is the program's data folder or lies below it.
bool isOwnFolder(const QString &folder)
{
    const QString data = QDir::cleanPath(DDataManager::appDataLocation());
    return !data.isEmpty() && (folder == data || folder.startsWith(data + QLatin1Char('/')));
}

// The folder of path, and the target's folder where path is a link, each
// only the first time. In the program's own folders the temporaries of
// every file go; in a folder of the user's (an export, an import) only
// those of the file named.
void sweep(const QString &path)
{
    const QFileInfo named(path);
    if (firstTime(QStringLiteral("file:") + named.absoluteFilePath())) {
        const QString folder = QDir::cleanPath(named.absolutePath());
        const bool own = isOwnFolder(folder);
        if (own && firstTime(QStringLiteral("folder:") + folder)) {
            finishGroupsIn(folder);
            removeIn(folder, QString());
        } else if (!own) {
            removeIn(folder, named.fileName());
        }
    }
    if (!named.isSymLink())
        return;
    // Where the writer puts its temporaries when path is a link.
    const QFileInfo target(AtomicFileWriter::replacedPath(path));
    if (target.absolutePath() != named.absolutePath() && firstTime(QStringLiteral("target:") + target.absoluteFilePath()))
        removeIn(target.absolutePath(), target.fileName());
}

} // namespace

bool xmlSaveLeftovers::isLeftoverName(const QString &fileName, const QString &name)
{
    return AtomicFileWriter::isTemporaryName(fileName, name);
}


void xmlSaveLeftovers::removeStaleOnce(const QString &path)
{
    // No file, no folder of its own to look in.
    if (QFileInfo(path).fileName().isEmpty())
        return;
    sweep(path);
}

int xmlSaveLeftovers::removeStaleBelow(const QString &folder)
{
    const QString top = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Every file's temporaries go only where all files are the program's.
    if (!isOwnFolder(top) || !QFileInfo(top).isDir())
        return 0;
    // Links are not followed: what lies behind one is not the program's.
    QStringList folders{top};
    QDirIterator below(top, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (below.hasNext())
        folders << QDir::cleanPath(below.next());
    folders.erase(std::remove_if(folders.begin(), folders.end(),
                                 [](const QString &each) { return !firstTime(QStringLiteral("folder:") + each); }),
                  folders.end());
    // Every group first: a group's file may be a link into another of
    // these folders, whose temporaries would otherwise go before it.
    for (const QString &each : qAsConst(folders))
        finishGroupsIn(each);
    int removed = 0;
    for (const QString &each : qAsConst(folders))
        removed += removeIn(each, QString());
    return removed;
}
