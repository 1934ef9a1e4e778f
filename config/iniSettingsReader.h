#pragma once

#include <QByteArray>
#include <QSettings>
#include <QStringList>

// Settings text read into keys and values exactly as Qt's own INI format
// reads the same bytes, hand-edited ones included: a ';' outside quotes
// ends what a line says (a comment after a value is no part of it), a line
// ends at LF, CR or CRLF, a backslash carries a line on except in a comment,
// a quote carries it over a line end, "[Group] key=value" on one line names
// the group only, a repeated key keeps the value read last. Where Qt would
// drop what a person wrote, it is dropped here too, and said.
//
// One difference: a value that is not UTF-8 is taken as Latin-1 (an editor
// that saves Latin-1 wrote it), where Qt's reader set to UTF-8 would give
// replacement characters, and a value in UTF-8 is read as UTF-8 where Qt's
// unset reader would give Latin-1 characters for its bytes.
class iniSettingsReader
{
public:
    // The keys and values of text; what is not read (a line that is no
    // setting, a group left open, words after a group's name, a value set
    // again further on) is said in skipped, one line each, when given.
    static QSettings::SettingsMap read(const QByteArray &text, QStringList *skipped = nullptr);

    // A value's text as Qt takes it: one of its typed notations
    // ("@ByteArray(...)", "@Rect(...)", ...) as that value, else the text.
    static QVariant typedValue(const QString &text);
};
