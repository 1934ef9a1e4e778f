#pragma once

#include "config/xmlStoredFile.h"

#include <QString>

#include <functional>

// The program's own files (macro file, profiles, on-board files, the
// settings file) checked before it relies on them.
class DStoredFiles
{
public:
    // True when path holds no usable file, so that the caller writes its
    // defaults there. A file that is there but cannot be used is set aside
    // beside itself (its bytes kept), written to the log, and tell (when
    // given) is called once with the text for the user, which names the
    // file's folder and the copy.
    static bool needsDefaults(const QString &path, const std::function<void(const QString &text)> &tell);
    // The same, saying what was found.
    static xmlStoredFile::State check(const QString &path, const std::function<void(const QString &text)> &tell);
    // Logs a file found unusable (set aside or not) and calls tell with the
    // text for the user.
    static void report(const QString &path, const xmlStoredFile::Check &file,
                       const std::function<void(const QString &text)> &tell);
    // Reports each settings file set aside since the last call: it is set
    // aside by whichever settings object reads it first, before anything
    // could tell the user.
    static void reportSettingsSetAside(const std::function<void(const QString &text)> &tell);
};
