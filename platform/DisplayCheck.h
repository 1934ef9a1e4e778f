#pragma once

#include <QString>
#include <QStringList>

// Whether the program can reach the X display it is to show its windows on,
// asked before the GUI starts: the windowing library aborts when it cannot,
// which would look like a crash.
class DisplayCheck
{
public:
    // Empty when the display can be opened, or when another window system
    // than X is chosen (QT_QPA_PLATFORM or -platform); otherwise one line
    // that names the problem. `arguments` are the program's own, which may
    // name a display (-display) or a window system.
    static QString problem(const QStringList &arguments);
};
