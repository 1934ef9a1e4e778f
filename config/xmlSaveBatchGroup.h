#pragma once

#include <memory>
#include <string>
#include <vector>

class xmlSaveBatch;

// An xmlSaveBatch on each of several files that one action changes
// together (the on-board configuration and its two layers). When the group
// goes, the files it changed are written together: every new content is
// on disk before the first rename, so a failed write leaves all of them as
// they were, and the renames follow the order the paths are given in.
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
