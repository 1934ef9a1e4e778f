#pragma once

#include "platform/AutoStartEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// An entry's text with one "key=value" line put in: in place of the line
// of that key, or at the end. As a desktop's startup tool or the user
// edits the program's own entry.
inline QByteArray withEntryLine(const QByteArray &text, const QByteArray &line)
{
    const QByteArray key = line.left(line.indexOf('=') + 1);
    QList<QByteArray> lines = text.split('\n');
    bool replaced = false;
    for (QByteArray &l : lines) {
        if (l.startsWith(key)) {
            l = line;
            replaced = true;
        }
    }
    if (!replaced) {
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        lines << line << QByteArray();
    }
    return lines.join('\n');
}

// Empty when the text is an entry that a desktop starts the program by at
// login (--AutoUp, not hidden, enabled, Exec and TryExec naming it); else
// what is wrong.
inline QString startFault(const QByteArray &text, const QString &program)
{
    const QByteArray exec = "\nExec=" + AutoStartEntry::execLine(program, {"--AutoUp"}).toUtf8() + "\n";
    const QByteArray tryExec = "\nTryExec=" + AutoStartEntry::tryExecValue(program).toUtf8() + "\n";
    if (!text.startsWith("[Desktop Entry]\n"))
        return QStringLiteral("no [Desktop Entry] group first");
    if (!text.contains(exec) || text.count("Exec=") != 2)
        return QStringLiteral("Exec is not %1").arg(QString::fromUtf8(exec.trimmed()));
    if (!text.contains(tryExec))
        return QStringLiteral("TryExec is not %1").arg(QString::fromUtf8(tryExec.trimmed()));
    if (text.contains("Hidden="))
        return QStringLiteral("a Hidden line");
    if (!text.contains("\nX-GNOME-Autostart-enabled=true\n") || text.count("X-GNOME-Autostart-enabled=") != 1)
        return QStringLiteral("not enabled");
    return QString();
}
