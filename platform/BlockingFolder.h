#pragma once

#include <QString>

// The folder whose permissions keep a file from being written into a
// folder: the one to name to the user, where the folder itself may not be
// there at all (it could not be made) and the one that refused is higher
// up. Asked of the kernel as the process is, with its effective ids and
// capabilities.
class BlockingFolder
{
public:
    // From the top down through the folders of folder that are there: the
    // first that cannot be looked through, else the deepest of them (folder
    // itself where it is there) where it cannot be written; empty where
    // none refuses.
    static QString of(const QString &folder);
};
