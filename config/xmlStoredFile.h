#pragma once

#include "config/xmlFileCache.h"

#include <QString>

// A file of the user's that the program keeps (the macro file, a device's
// profile, the on-board files), checked before it is used. A file that is
// there but cannot be used (not XML, cut short, too large, nested too
// deep, not a regular file, or a root element other than the one expected)
// would make every reader give defaults and every writer change nothing
// while the pages report success: it is set aside instead, renamed beside
// itself, so that the caller writes the defaults in its place and tells
// the user. The user's bytes are never deleted.
class xmlStoredFile
{
public:
    enum class State {
        Usable,
        Missing,
        SetAside,        // moved to asidePath
        Unusable,        // damaged, and could not be moved either
    };

    struct Check
    {
        State state = State::Missing;
        QString asidePath;
        QString reason;
    };

    static Check check(const QString &path, const char *rootName = "Parameters");

    // Where a damaged path goes: "<path>.bad-<yyyyMMdd-hhmmss>", with "-2",
    // "-3", ... when that is taken. Never the shape of a save's temporary
    // (".<file>.tmp-XXXXXX"), which is what an interrupted save leaves and
    // what is cleaned away.
    static QString asideName(const QString &path);

    // Moves path to asideName(path). False when it cannot be moved.
    static bool setAside(const QString &path, QString *asidePath = nullptr);
};
