#pragma once

#include "config/iniSettingsFormat.h"
#include "config/xmlStoredFile.h"
#include "widgets/DSaveOutcome.h"

#include <QList>
#include <QString>

#include <functional>

// The program's own files (macro file, profiles, on-board files, the
// settings file) checked before it relies on them. A file that is there but
// cannot be used is set aside beside itself (its bytes kept) and written to
// the log; the user is told once its defaults are written, or could not
// be: never of a repair that is not on disk yet.
class DStoredFiles
{
public:
    using Tell = std::function<void(const QString &text)>;

    // Where path holds no usable file, makes its folder where it is
    // missing and calls writeDefaults to put the defaults there, then tells
    // (when given) of a file that had to be set aside: with the copy's
    // name, and whether the defaults went in its place (and why not); or,
    // where there was no file, of defaults that could not be written (or
    // their folder made), where and why. The state found.
    static xmlStoredFile::State makeUsable(const QString &path, const std::function<void()> &writeDefaults,
                                           const Tell &tell);
    // What path holds; a file that cannot be used is set aside and logged,
    // not told.
    static xmlStoredFile::Check check(const QString &path);
    // Tells of a file check() found unusable, after its defaults were
    // written (restored) or could not be (for the system's reason, when
    // given), with the files set aside with it.
    static void tellSetAside(const QString &path, const xmlStoredFile::Check &file, bool restored,
                             const QList<DSaveOutcome::KeptFile> &companions, const Tell &tell,
                             const QString &reason = QString());
    // Logs and tells (when given) that path could not be written, where
    // and for the system's reason: in the folder whose permissions refused,
    // where one did.
    static void tellNotSaved(const QString &path, const QString &reason, const Tell &tell);
    // Logs text and tells it (when tell is given).
    static void logAndTell(const QString &text, const Tell &tell);
    // The settings files set aside (and the lines of them skipped) since
    // the last call, logged; the set-aside ones are given back for telling
    // once the settings are written again.
    static QList<iniSettingsFormat::SetAside> takeSettingsSetAside();

    // A file that is there but cannot be used, set aside or not.
    static bool isUnusable(xmlStoredFile::State state);

private:
    static void log(const QString &path, const xmlStoredFile::Check &file);
};
