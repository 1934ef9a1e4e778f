#pragma once

#include <QString>
#include <QStringList>

// The desktop's auto-start entry of the program: an XDG autostart file
// "<config home>/autostart/<name>.desktop" (HomeFolder::configHome: no
// entry, and write() fails, without a home) whose Exec line starts the
// program with its arguments. No shell is involved: the path is quoted by
// the Desktop Entry rules, not pasted into a command string. TryExec names
// the same program, so that a desktop skips the entry once the program is
// gone (uninstalled, or a build folder removed).
class AutoStartEntry
{
public:
    explicit AutoStartEntry(const QString &name);

    QString filePath() const;
    // Both false on failure, with the system's reason in reason (when
    // given); write() without a home gives none.
    bool write(const QString &program, const QStringList &arguments, QString *reason = nullptr);
    bool remove(QString *reason = nullptr);
    bool exists() const;
    // The entry is there and a desktop starts this program by it at login:
    // not hidden (Hidden=true, what a desktop's startup tool writes when
    // the user switches the program off there), not disabled
    // (X-GNOME-Autostart-enabled=false), and its Exec, and its TryExec
    // where it has one, name the program.
    bool starts(const QString &program) const;

    // The Exec value for a program and its arguments.
    static QString execLine(const QString &program, const QStringList &arguments);
    // The TryExec value: the path itself, not a command line (no quotes, a
    // percent sign stays single), with the escapes of a string value.
    static QString tryExecValue(const QString &program);

private:
    QString m_name;
};
