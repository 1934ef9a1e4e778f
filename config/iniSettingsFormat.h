#pragma once

#include "config/xmlStoredFile.h"

#include <QByteArray>
#include <QList>
#include <QSettings>
#include <QStringList>

// The format of the user's settings file: INI text as Qt's own INI format
// writes it, for every type a QVariant holds (texts, numbers, switches and
// lists as text; byte arrays, rectangles, sizes and points in Qt's
// "@ByteArray()", "@Rect()", "@Size()", "@Point()"; anything else streamed
// into "@Variant()"), so either format reads what the other wrote and a
// value comes back with its type.
//
// It exists for its write: Qt's INI writer hands its text to a buffered
// save file and never looks whether the buffer reached the disk, so on a
// full disk (or over a quota or file-size limit) it replaces the settings
// with an empty or cut-off file and reports success. Here the write checks
// every byte and the flush; a save that fails leaves the old file as it
// was and QSettings reports QSettings::AccessError.
//
// A settings file is text a person may edit: it is read key for key as
// Qt's INI format reads the same bytes (iniSettingsReader, which says
// where values that are not UTF-8 differ), comments after values and old
// line ends included; what Qt would not read either (a typo such as
// "selectThemeIndex 2", a stray word) is skipped and logged. Only a file that is not text at all (binary data,
// a file of zeros a crash left behind, one past the size limit) is not
// read as settings: its junk would come back as groups of escaped bytes
// and be written again with every save. It is set aside beside itself, as
// the store sets aside a damaged profile (xmlStoredFile::asideName),
// whichever settings object reads it first, and the settings start from
// their defaults; the program tells the user of what takeSetAside() gives.
class iniSettingsFormat
{
public:
    struct SetAside
    {
        QString path;
        xmlStoredFile::Check check; // SetAside, or Unusable when it could not be moved
    };

    // A settings file is far smaller: a larger one is not read.
    static constexpr qint64 maxFileSize = 1024 * 1024;

    // Registered with QSettings on first use.
    static QSettings::Format format();

    // Sets key to value unless the settings hold it already, as the file
    // would write it ("true" for true, "3" for 3). QSettings writes the
    // whole file again for every value set, changed or not. True when the
    // value was set. Every value of the user's settings is set here: save()
    // knows from it which saves write.
    static bool setIfChanged(QSettings &settings, const QString &key, const QVariant &value);

    // Why bytes are no settings text, or an empty text when they are. Text
    // never holds a zero byte or another control character than the
    // blanks (tab, line ends, form feed); anything else an editor writes
    // passes (comments, blank lines, Windows line ends, a byte order mark,
    // UTF-8 or Latin-1 values, lines that are no setting).
    static QString unusableReason(const QByteArray &bytes);

    // The settings files set aside (or found unusable) since the last
    // call, each once.
    static QList<SetAside> takeSetAside();

    // The lines of settings files that were skipped since the last call
    // (each once in a run), as log lines.
    static QStringList takeSkippedLines();

    // Saves settings (QSettings::sync). False when the save failed, and
    // reason (when given) then says why as the system words it ("No space
    // left on device"): what the writer met, or, where QSettings gave up
    // before it ran (at its lock file, or at a folder in the file's place),
    // what a write there meets; empty where nothing says. A save that
    // writes first makes way through the lock file a save left
    // (iniSettingsLock), which Qt would wait for without end.
    static bool save(QSettings &settings, QString *reason = nullptr);

    // Removes what a settings save killed at its rename left beside path:
    // "<file>.XXXXXX" (six letters), Qt's name for the new file until it
    // replaces the old one. Only while the lock file that save left is
    // there and no writer holds it, and only what was written after that
    // lock was taken, within a save's time of it: a user's "<file>.backup"
    // of before or of since stays. How many were removed.
    static int removeCutSaves(const QString &path);
    static QByteArray toText(const QSettings::SettingsMap &map);
    // What Qt's INI format reads of text (iniSettingsReader); what it does
    // not read is said in skipped, when given.
    static QSettings::SettingsMap fromText(const QByteArray &text, QStringList *skipped = nullptr);
};
