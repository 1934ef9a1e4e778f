#include "config/xmlSaveBatchGroup.h"

#include "config/xmlSaveBatch.h"

xmlSaveBatchGroup::xmlSaveBatchGroup(const std::vector<std::string> &paths)
{
    m_batches.reserve(paths.size());
    for (const std::string &path : paths)
        m_batches.push_back(std::make_unique<xmlSaveBatch>(path));
}

xmlSaveBatchGroup::~xmlSaveBatchGroup()
{
    while (!m_batches.empty())
        m_batches.pop_back();
}
