#pragma once

class QWindow;

// Whether a compositing manager draws the screen a window is on. Only then
// do a window's transparent pixels show what lies below it: without one an
// X server shows them as they are stored, black, so a rounded or shadowed
// pop-up has to be drawn opaque and cut to its shape instead.
class CompositingCheck
{
public:
    virtual ~CompositingCheck() = default;

    // The answer of the moment: a compositing manager can be started or
    // stopped while the program runs. It is about the X server the program's
    // windows are on (the one `-display` names, not necessarily $DISPLAY's),
    // and cheap enough to ask at every showing of a pop-up. `window` picks
    // the screen; null, or a window not created yet, stands for the
    // display's default screen. Window systems other than X compose every
    // window themselves (Wayland) or blend window images into their own
    // screen image (offscreen, linuxfb), so they answer true. When the X
    // server cannot be asked the answer is false: an opaque pop-up looks
    // right on either kind of screen.
    virtual bool isRunning(QWindow *window);

    // The check in use; the window system's unless a test put another in place.
    static CompositingCheck *instance();
    // Null puts the window system's check back. The caller keeps ownership.
    static void setInstance(CompositingCheck *check);
};
