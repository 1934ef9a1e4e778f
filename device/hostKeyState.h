#pragma once

#include <QMutex>
#include <functional>

// The key state and the synthesized mouse state that the host answers the
// device with. The GUI thread (live key events) and the macro player change
// them concurrently; one lock serialises changes and each send, so a report
// always carries a state that was current when it was queued and reports
// leave in the order of the changes they carry.
class hostKeyState
{
public:
    static constexpr int reportBytes = 8;
    static constexpr int firstKeySlot = 2;

    // Modifier usages set or clear their bit; other usages take the next
    // free slot on press (a seventh key is dropped) and leave every slot
    // holding them on release.
    void setKey(int usage, bool press);
    void clearKeys();
    bool keyHeld(int usage) const;
    void keySnapshot(unsigned char out[reportBytes]) const;
    unsigned char modifiers() const;
    void setModifiers(unsigned char byte);

    // Button bits are set and cleared as bits, never by arithmetic, so two
    // assignments of the same button cannot carry into another one.
    void pressMouse(unsigned char button, int wheel);
    void releaseMouse(unsigned char button, int wheel);
    unsigned char mouseButtons() const;
    signed char mouseWheel() const;
    bool mouseIdle() const;
    void resetMouseWheel();

    // Runs send with a copy of the state while the lock is held.
    void sendKeys(const std::function<void(const unsigned char *state)> &send) const;
    void sendMouse(const std::function<void(const unsigned char *state)> &send) const;

private:
    static signed char boundedWheel(int value);

    mutable QMutex m_lock;
    unsigned char m_keyState[reportBytes] = {};
    int m_keyCount = firstKeySlot;
    unsigned char m_mouseButtons = 0;
    signed char m_mouseWheel = 0;
};
