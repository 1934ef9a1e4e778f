#pragma once

#include <memory>
#include <string>
#include <vector>

class xmlSaveBatch;

// An xmlSaveBatch on each of several files that one action changes
// together (the on-board configuration and its two layers): each file is
// written once, when the group goes, the last named first.
class xmlSaveBatchGroup
{
public:
    explicit xmlSaveBatchGroup(const std::vector<std::string> &paths);
    ~xmlSaveBatchGroup();
    xmlSaveBatchGroup(const xmlSaveBatchGroup &) = delete;
    xmlSaveBatchGroup &operator=(const xmlSaveBatchGroup &) = delete;

private:
    std::vector<std::unique_ptr<xmlSaveBatch>> m_batches;
};
