#pragma once

#include <QtGlobal>

class QWindow;

// Lets every pointer event through a top-level window to whatever lies
// below it, at the window system's level: a hover tip shown over other
// controls must never take a click meant for them. The windowing library's
// own flag for this is not applied to tip windows on X, and a window
// manager's frame around a managed window would take the click instead.
class InputPassThrough
{
public:
    // For a tip window (Qt::ToolTip, so that no window manager frames it),
    // once it is shown. False where it cannot be done (no X display).
    static bool apply(QWindow *window);
};
