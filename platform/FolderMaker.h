#pragma once

#include <QString>

// Makes a folder with the folders above it that are missing, as "mkdir -p"
// does, and says why where it cannot. QDir::mkpath says only no, and a file
// then written into the folder fails as a missing folder: the user would be
// told "No such file or directory" where the truth is a folder that could
// not be made (permission denied, a full disk).
// Every folder the program makes is made here, and its owner can always
// write and look through it: a umask that takes the owner's bits (0277)
// would otherwise leave a folder nothing can ever be saved in, nor a folder
// made below. The group's and others' bits follow the umask.
class FolderMaker
{
public:
    // Empty when path is a folder now; otherwise the reason of the first
    // folder on the way that could not be made, as the system words it.
    static QString make(const QString &path);
    // Makes the one folder path (its parent there already): 0, or the
    // system's error number (EEXIST where something is there). Only
    // async-signal-safe calls, for the crash handler.
    static int makeOne(const char *path);
};
