#include "config/xmlSaveBatch.h"

#include "config/xmlFileCache.h"
#include "config/xmlFileSaver.h"
#include "config/xmlInterface.h"
#include "platform/AtomicFileWriter.h"

#include <QFile>
#include <QRecursiveMutex>

#include <tinyxml.h>

#include <map>

namespace {

struct OpenBatch
{
    // What the file held when the batch opened, shared with the cache and
    // never changed; null while the file does not exist.
    std::shared_ptr<const TiXmlDocument> original;
    // The batch's own document, copied from the original at its first
    // edit: a batch that only reads costs no copy.
    std::shared_ptr<TiXmlDocument> document;
    bool changed = false;

    std::shared_ptr<const TiXmlDocument> current() const
    {
        if (document)
            return document;
        return original;
    }
};

// Once the renames owed over file were tried: where one it is owed still
// waits, the text the group left for it, which is what the program keeps
// (this process or the next start puts it in place), rather than the older
// text on disk, so that what the user is shown is what the group saved.
// Null when there is neither.
std::shared_ptr<const TiXmlDocument> keptText(const QString &file)
{
    const QString owed = AtomicFileWriter::owedTemporary(file);
    if (!owed.isEmpty()) {
        if (std::shared_ptr<const TiXmlDocument> waiting = xmlFileCache::load(owed))
            return waiting;
    }
    return xmlFileCache::load(file);
}

// The open batches by file. Only touched under the store lock.
std::map<QString, OpenBatch> &openBatches()
{
    static std::map<QString, OpenBatch> batches;
    return batches;
}

} // namespace

// A group save cut short by a failed rename still owes renames over the
// files of its group: they are made before the store reads any of those
// files, so that what is read, and any change computed from it, is what
// stays (made later, they would land over that change, or leave it made
// from the group's older files). Where they fail again, the store reads
// the text the group still owes the file (keptText), and the save of a
// change made meanwhile fails.
bool xmlSaveBatch::finishOwedRenames(const QString &file, QString *failed, QString *reason)
{
    QString error;
    if (AtomicFileWriter::finishPending(file, &error, failed))
        return true;
    if (reason)
        *reason = error.section(QStringLiteral(": "), -1);
    return false;
}

xmlSaveBatch::xmlSaveBatch(const std::string &path)
    : m_file(QFile::decodeName(QByteArray::fromStdString(path)))
{
    xmlInterface::lock().lock();
    finishOwedRenames(m_file);
    // Within a batch already open on the file, this one leaves it to that.
    m_outermost = openBatches().count(m_file) == 0;
    if (!m_outermost)
        return;
    OpenBatch batch;
    batch.original = keptText(m_file);
    openBatches().emplace(m_file, std::move(batch));
}

xmlSaveBatch::~xmlSaveBatch()
{
    if (const std::shared_ptr<TiXmlDocument> document = takeChange())
        commit({{m_file, document}});
    xmlInterface::lock().unlock();
}

std::shared_ptr<TiXmlDocument> xmlSaveBatch::takeChange()
{
    if (!m_outermost)
        return nullptr;
    m_outermost = false;
    const auto batch = openBatches().find(m_file);
    const OpenBatch done = batch->second;
    openBatches().erase(batch);
    return done.changed ? done.document : nullptr;
}

bool xmlSaveBatch::commit(const std::vector<std::pair<QString, std::shared_ptr<TiXmlDocument>>> &changes)
{
    std::vector<std::pair<QString, const TiXmlDocument *>> documents;
    for (const auto &change : changes) {
        if (change.second)
            documents.emplace_back(change.first, change.second.get());
    }
    // The cache holds what the disk holds: a group cut by a failed rename
    // has some files new and the rest as they were.
    QStringList inPlace;
    const bool saved = xmlFileSaver::saveGroup(documents, &inPlace);
    for (const auto &change : changes) {
        if (change.second && inPlace.contains(change.first))
            xmlFileCache::remember(change.first, change.second);
        else
            xmlFileCache::forget(change.first);
    }
    return saved;
}

std::shared_ptr<const TiXmlDocument> xmlSaveBatch::load(const QString &file)
{
    const auto batch = openBatches().find(file);
    if (batch != openBatches().end())
        return batch->second.current();
    finishOwedRenames(file);
    return keptText(file);
}

std::shared_ptr<TiXmlDocument> xmlSaveBatch::loadForEdit(const QString &file)
{
    const auto batch = openBatches().find(file);
    if (batch == openBatches().end()) {
        finishOwedRenames(file);
        if (!AtomicFileWriter::isPending(file))
            return xmlFileCache::loadForEdit(file);
        // The kept text may be the cache's document of a temporary, which
        // must stay as the temporary holds it: the edit is made on a copy.
        const std::shared_ptr<const TiXmlDocument> kept = keptText(file);
        return kept ? std::make_shared<TiXmlDocument>(*kept) : nullptr;
    }
    OpenBatch &open = batch->second;
    if (!open.document && open.original)
        open.document = std::make_shared<TiXmlDocument>(*open.original);
    return open.document;
}

bool xmlSaveBatch::save(const std::shared_ptr<TiXmlDocument> &document, const QString &file)
{
    const auto batch = openBatches().find(file);
    if (batch != openBatches().end()) {
        batch->second.document = document;
        batch->second.changed = true;
        return true;
    }
    return commit({{file, document}});
}

void xmlSaveBatch::drop(const QString &file)
{
    // A batch's document is the batch's own copy: an edit that went wrong
    // in it is the batch's to keep or lose.
    if (openBatches().count(file) == 0)
        xmlFileCache::forget(file);
}
