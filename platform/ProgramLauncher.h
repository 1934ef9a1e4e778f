#pragma once

#include <QString>

// Starts a program or opens a document the way the desktop does: an
// executable file is started directly with no arguments, anything else is
// handed to the desktop's opener. No shell ever sees the path, so its
// characters carry no meaning beyond naming a file. Either way the program
// starts with every signal at its default (DetachedProcess).
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;

    // False when nothing was started (no such file, or the start failed).
    virtual bool launch(const QString &path);

    // The launcher in use; the desktop one unless a test put another in place.
    static ProgramLauncher *instance();
    // Null puts the desktop launcher back. The caller keeps ownership.
    static void setInstance(ProgramLauncher *launcher);
};
