#pragma once

#include <QString>
#include <QStringList>

// Starts a program that lives on by itself: not waited for, never left as
// this process's zombie, in a session of its own. The path and arguments go
// to the program as they are (no shell, no search of PATH). The program
// starts as from a fresh login, with every signal at its default action and
// none blocked: what this process ignores or blocks (SIGPIPE ignored by a
// library, SIGXFSZ caught here, signals a thread blocks) must not reach it,
// or a pipeline it runs would no longer stop at a closed pipe. QProcess's
// own detached start leaves SIGPIPE ignored in the program.
class DetachedProcess
{
public:
    // False when the program did not start: a relative or empty path, no
    // such file, not executable, or the system refused a process.
    static bool start(const QString &program, const QStringList &arguments = {});
};
