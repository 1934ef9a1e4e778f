#pragma once

#include <QString>
#include <QStringList>

struct _XDisplay;

// Whether the program can reach the X display it is to show its windows on,
// asked before the GUI starts: the windowing library aborts when it cannot,
// which would look like a crash.
//
// The connection made to ask is kept until release() (or the end of the
// object): an X server left without clients resets itself (a bare server or
// Xvfb do, and it runs the keyboard map compiler again), and the windowing
// library's own connection would wait for that reset, a tenth of a second
// or more before the first window. Release it once the GUI has connected.
class DisplayCheck
{
public:
    // `arguments` are the program's own, which may name a display (-display)
    // or a window system (-platform).
    explicit DisplayCheck(const QStringList &arguments);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    // Empty when the display can be opened, or when another window system
    // than X is chosen (QT_QPA_PLATFORM or -platform); otherwise one line
    // that names the problem.
    QString problem() const { return m_problem; }
    // Closes the connection made for the check.
    void release();

private:
    QString m_problem;
    _XDisplay *m_connection = nullptr;
};
