#pragma once

#include <QtGlobal>

// Translation of X keysyms to Windows virtual-key codes and the "extended"
// bit of the low-level flags, for the keys of a PC keyboard.
class X11KeyMap
{
public:
    struct Key
    {
        int virtualKey = 0; // 0: no virtual-key code for this keysym
        bool extended = false;
    };

    // `keysym` is the key's unshifted (level 0) keysym; for keypad digit
    // keys with Num Lock on, the caller passes the digit keysym instead.
    static Key fromKeysym(quint32 keysym);

    // True for keypad keys whose meaning follows Num Lock (digits and the
    // decimal point), given either of their keysyms.
    static bool followsNumLock(quint32 keysym);
};
