#pragma once

#include <QByteArray>
#include <QSettings>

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
class iniSettingsFormat
{
public:
    // Registered with QSettings on first use.
    static QSettings::Format format();

    // Sets key to value unless the settings hold it already, as the file
    // would write it ("true" for true, "3" for 3). QSettings writes the
    // whole file again for every value set, changed or not. True when the
    // value was set.
    static bool setIfChanged(QSettings &settings, const QString &key, const QVariant &value);

    static QByteArray toText(const QSettings::SettingsMap &map);
    static QSettings::SettingsMap fromText(const QByteArray &text);
};
