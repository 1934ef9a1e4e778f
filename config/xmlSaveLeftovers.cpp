#include "config/xmlSaveLeftovers.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

constexpr int suffixLength = 6;

QMutex seenMutex;
QSet<QString> seen;

bool isAlnum(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

} // namespace

bool xmlSaveLeftovers::isLeftoverName(const QString &fileName, const QString &name)
{
    if (fileName.isEmpty() || name.size() != fileName.size() + 1 + suffixLength)
        return false;
    if (!name.startsWith(fileName) || name.at(fileName.size()) != QLatin1Char('.'))
        return false;
    for (int i = fileName.size() + 1; i < name.size(); ++i) {
        if (!isAlnum(name.at(i)))
            return false;
    }
    return true;
}

int xmlSaveLeftovers::removeStale(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return 0;
    const QDateTime fileTime = file.lastModified();
    const QString fileName = file.fileName();
    const QFileInfoList siblings = file.dir().entryInfoList(
        {fileName + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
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
