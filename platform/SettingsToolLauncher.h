#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Opens the desktop's own keyboard or mouse settings. The first settings
// program of a fixed list found on PATH is started detached with fixed
// arguments (no shell), never waited for; with none found a debug line
// says so.
class SettingsToolLauncher
{
public:
    enum Target { KeyboardSettings, MouseSettings };

    struct Tool
    {
        QString program;
        QStringList arguments;
    };

    virtual ~SettingsToolLauncher() = default;
    // False when no settings program could be started.
    virtual bool open(Target target);

    // The programs tried for a target, in order.
    static QVector<Tool> candidates(Target target);

    // The launcher in use; the desktop one unless a test put another in place.
    static SettingsToolLauncher *instance();
    // Null puts the desktop launcher back. The caller keeps ownership.
    static void setInstance(SettingsToolLauncher *launcher);
};

// A launcher for tests: remembers every target it is asked to open and
// starts nothing; it answers as a desktop with or without a settings program.
class RecordingSettingsToolLauncher : public SettingsToolLauncher
{
public:
    bool open(Target target) override
    {
        m_opened.append(target);
        return m_found;
    }
    QVector<Target> opened() const { return m_opened; }
    void setFound(bool found) { m_found = found; }

private:
    QVector<Target> m_opened;
    bool m_found = true;
};
