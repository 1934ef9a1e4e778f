#include "config/xmlFileCache.h"

#include "config/xmlSaveLeftovers.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <tinyxml.h>

#include <cstdio>
#include <map>

namespace {

// More than the longest step TinyXML takes over a multi-byte sequence.
constexpr int parseSlackBytes = 16;

struct CacheEntry
{
    QByteArray bytes;
    std::shared_ptr<const TiXmlDocument> document;
    quint64 lastUse = 0;
};

// The store works on a handful of files at a time (macro file, the current
// device's profile files, a resource copy); a few more entries cover
// switching between devices.
constexpr std::size_t maxEntries = 16;

QMutex cacheMutex;
std::map<QString, CacheEntry> entries;
quint64 useCounter = 0;

void evictOldest()
{
    auto oldest = entries.begin();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->second.lastUse < oldest->second.lastUse)
            oldest = it;
    }
    if (oldest != entries.end())
        entries.erase(oldest);
}

} // namespace

std::shared_ptr<const TiXmlDocument> xmlFileCache::parse(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    // TinyXML's own file loader normalises line ends and detects the
    // encoding; feeding it the bytes through a memory stream keeps exactly
    // its behaviour for files on disk.
    //
    // TinyXML steps over a multi-byte UTF-8 sequence by its announced
    // length without looking for the terminator, so a file that ends inside
    // such a sequence made it read past its own buffer. Zero bytes after the
    // end land every such step on a terminator; its loader stops copying
    // text at the first zero, so what it parses is unchanged.
    QByteArray copy = bytes;
    copy.append(QByteArray(parseSlackBytes, '\0'));
    FILE *fp = fmemopen(copy.data(), static_cast<size_t>(copy.size()), "rb");
    if (!fp)
        return nullptr;
    auto document = std::make_shared<TiXmlDocument>();
    const bool ok = document->LoadFile(fp, TIXML_DEFAULT_ENCODING);
    std::fclose(fp);
    if (!ok || document->Error())
        return nullptr;
    return document;
}

std::shared_ptr<const TiXmlDocument> xmlFileCache::load(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    xmlSaveLeftovers::removeStaleOnce(path);
    // Only regular files: a pipe or device reports no size and would be
    // read without end.
    if (file.isSequential() || file.size() > maxFileBytes)
        return nullptr;
    // read(maxFileBytes + 1) would reserve the whole limit on every call;
    // the size check above already bounds what readAll takes.
    const QByteArray bytes = file.readAll();
    if (bytes.size() > maxFileBytes)
        return nullptr;

    QMutexLocker locker(&cacheMutex);
    auto found = entries.find(path);
    if (found != entries.end() && found->second.bytes == bytes) {
        found->second.lastUse = ++useCounter;
        return found->second.document;
    }
    auto document = parse(bytes);
    if (found == entries.end() && entries.size() >= maxEntries)
        evictOldest();
    CacheEntry &entry = entries[path];
    entry.bytes = bytes;
    entry.document = document;
    entry.lastUse = ++useCounter;
    return document;
}

void xmlFileCache::clear()
{
    QMutexLocker locker(&cacheMutex);
    entries.clear();
}
