#include "platform/X11KeyMap.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

namespace {

struct Entry
{
    quint32 keysym;
    int virtualKey;
    bool extended;
};

// Keys whose virtual-key code does not follow from a keysym range.
const Entry table[] = {
    {XK_BackSpace, 0x08, false},
    {XK_Tab, 0x09, false},
    {XK_ISO_Left_Tab, 0x09, false},
    {XK_Return, 0x0D, false},
    {XK_KP_Enter, 0x0D, true},
    {XK_Pause, 0x13, false},
    {XK_Break, 0x13, false},
    {XK_Caps_Lock, 0x14, false},
    {XK_Escape, 0x1B, false},
    {XK_space, 0x20, false},
    {XK_Prior, 0x21, true},
    {XK_Next, 0x22, true},
    {XK_End, 0x23, true},
    {XK_Home, 0x24, true},
    {XK_Left, 0x25, true},
    {XK_Up, 0x26, true},
    {XK_Right, 0x27, true},
    {XK_Down, 0x28, true},
    {XK_Print, 0x2C, true},
    {XK_Sys_Req, 0x2C, true},
    {XK_Insert, 0x2D, true},
    {XK_Delete, 0x2E, true},
    // Keypad navigation (Num Lock off) is not extended.
    {XK_KP_Prior, 0x21, false},
    {XK_KP_Next, 0x22, false},
    {XK_KP_End, 0x23, false},
    {XK_KP_Home, 0x24, false},
    {XK_KP_Left, 0x25, false},
    {XK_KP_Up, 0x26, false},
    {XK_KP_Right, 0x27, false},
    {XK_KP_Down, 0x28, false},
    {XK_KP_Begin, 0x0C, false},
    {XK_KP_Insert, 0x2D, false},
    {XK_KP_Delete, 0x2E, false},
    {XK_KP_Multiply, 0x6A, false},
    {XK_KP_Add, 0x6B, false},
    {XK_KP_Separator, 0x6C, false},
    {XK_KP_Subtract, 0x6D, false},
    {XK_KP_Decimal, 0x6E, false},
    {XK_KP_Divide, 0x6F, true},
    {XK_Super_L, 0x5B, true},
    {XK_Super_R, 0x5C, true},
    {XK_Menu, 0x5D, true},
    {XK_Num_Lock, 0x90, true},
    {XK_Scroll_Lock, 0x91, false},
    {XK_Shift_L, 0xA0, false},
    {XK_Shift_R, 0xA1, false},
    {XK_Control_L, 0xA2, false},
    {XK_Control_R, 0xA3, true},
    {XK_Alt_L, 0xA4, false},
    {XK_Meta_L, 0xA4, false},
    {XK_Alt_R, 0xA5, true},
    {XK_Meta_R, 0xA5, true},
    {XK_ISO_Level3_Shift, 0xA5, true},
    {XK_semicolon, 0xBA, false},
    {XK_equal, 0xBB, false},
    {XK_comma, 0xBC, false},
    {XK_minus, 0xBD, false},
    {XK_period, 0xBE, false},
    {XK_slash, 0xBF, false},
    {XK_grave, 0xC0, false},
    {XK_bracketleft, 0xDB, false},
    {XK_backslash, 0xDC, false},
    {XK_bracketright, 0xDD, false},
    {XK_apostrophe, 0xDE, false},
    {XK_less, 0xE2, false},
    {XF86XK_AudioMute, 0xAD, true},
    {XF86XK_AudioLowerVolume, 0xAE, true},
    {XF86XK_AudioRaiseVolume, 0xAF, true},
    {XF86XK_AudioNext, 0xB0, true},
    {XF86XK_AudioPrev, 0xB1, true},
    {XF86XK_AudioStop, 0xB2, true},
    {XF86XK_AudioPlay, 0xB3, true},
    {XF86XK_Mail, 0xB4, true},
    {XF86XK_Calculator, 0xB7, true},
    {XF86XK_HomePage, 0xAC, true},
};

} // namespace

X11KeyMap::Key X11KeyMap::fromKeysym(quint32 keysym)
{
    if (keysym >= XK_a && keysym <= XK_z)
        return {int(0x41 + keysym - XK_a), false};
    if (keysym >= XK_A && keysym <= XK_Z)
        return {int(0x41 + keysym - XK_A), false};
    if (keysym >= XK_0 && keysym <= XK_9)
        return {int(0x30 + keysym - XK_0), false};
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return {int(0x60 + keysym - XK_KP_0), false};
    if (keysym >= XK_F1 && keysym <= XK_F24)
        return {int(0x70 + keysym - XK_F1), false};
    for (const Entry &e : table) {
        if (e.keysym == keysym)
            return {e.virtualKey, e.extended};
    }
    return {};
}

bool X11KeyMap::followsNumLock(quint32 keysym)
{
    switch (keysym) {
    case XK_KP_Insert: case XK_KP_End: case XK_KP_Down: case XK_KP_Next:
    case XK_KP_Left: case XK_KP_Begin: case XK_KP_Right: case XK_KP_Home:
    case XK_KP_Up: case XK_KP_Prior: case XK_KP_Delete: case XK_KP_Decimal:
        return true;
    default:
        return keysym >= XK_KP_0 && keysym <= XK_KP_9;
    }
}
