#pragma once

#include <QString>
#include <QStringList>

// The desktop's auto-start entry of the program: an XDG autostart file
// "$XDG_CONFIG_HOME/autostart/<name>.desktop" whose Exec line starts the
// program with its arguments. No shell is involved: the path is quoted by
// the Desktop Entry rules, not pasted into a command string.
class AutoStartEntry
{
public:
    explicit AutoStartEntry(const QString &name);

    QString filePath() const;
    bool write(const QString &program, const QStringList &arguments);
    bool remove();
    bool exists() const;

    // The Exec value for a program and its arguments.
    static QString execLine(const QString &program, const QStringList &arguments);

private:
    QString m_name;
};
