#pragma once

#include "config/xmlStoredFile.h"

#include <QString>

#include <functional>

// The program's own files (macro file, profiles, on-board files) checked
// before it relies on them.
class DStoredFiles
{
public:
    // True when path holds no usable file, so that the caller writes its
    // defaults there. A file that is there but cannot be used is set aside
    // beside itself (its bytes kept), written to the log, and tell (when
    // given) is called once with the text for the user.
    static bool needsDefaults(const QString &path, const std::function<void(const QString &text)> &tell);
    // The same, saying what was found.
    static xmlStoredFile::State check(const QString &path, const std::function<void(const QString &text)> &tell);
};
