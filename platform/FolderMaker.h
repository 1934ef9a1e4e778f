#pragma once

#include <QString>

// Makes a folder with the folders above it that are missing, as "mkdir -p"
// does, and says why where it cannot. QDir::mkpath says only no, and a file
// then written into the folder fails as a missing folder: the user would be
// told "No such file or directory" where the truth is a folder that could
// not be made (permission denied, a full disk).
class FolderMaker
{
public:
    // Empty when path is a folder now; otherwise the reason of the first
    // folder on the way that could not be made, as the system words it.
    static QString make(const QString &path);
};
