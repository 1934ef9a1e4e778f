/*
 * Opens one xmlSaveBatch per path, in the given order, and when destroyed saves every batch's
 * change in a single commit.
 */
#include "config/xmlSaveBatchGroup.h"

#include "config/xmlSaveBatch.h"

#include <QString>

#include <tinyxml.h>

#include <utility>

xmlSaveBatchGroup::xmlSaveBatchGroup(const std::vector<std::string> &paths)
{
    m_batches.reserve(paths.size());
    for (const std::string &path : paths)
        m_batches.push_back(std::make_unique<xmlSaveBatch>(path));
}

xmlSaveBatchGroup::~xmlSaveBatchGroup()
{
    std::vector<std::pair<QString, std::shared_ptr<TiXmlDocument>>> changes;
    for (const std::unique_ptr<xmlSaveBatch> &batch : m_batches) {
        // Once taken, a batch's change is gone from it, so the destructions below commit nothing
        // and only release the lock.
        if (std::shared_ptr<TiXmlDocument> document = batch->takeChange())
            changes.emplace_back(batch->file(), std::move(document));
    }
    if (!changes.empty())
        xmlSaveBatch::commit(changes);
    // The store's lock is let go last.
    while (!m_batches.empty())
        m_batches.pop_back();
}
