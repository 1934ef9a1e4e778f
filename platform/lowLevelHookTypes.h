#pragma once

#include <QtGlobal>

// The shapes the hook code was written against: the message-parameter
// types, the low-level event records and the message numbers. They keep the
// hook signals and their receivers independent of the input source behind
// them.

typedef quintptr WPARAM;
typedef qintptr LPARAM;
typedef qintptr LRESULT;

// A hook procedure: code (0 = an event to act on), message, address of the
// event record. For the keyboard, a non-zero result withholds the key.
typedef LRESULT (*HookProcedure)(int nCode, WPARAM wParam, LPARAM lParam);

// Hook kinds.
constexpr int WH_KEYBOARD_LL = 13;
constexpr int WH_MOUSE_LL = 14;

// Keyboard messages.
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_SYSKEYDOWN = 0x0104;
constexpr unsigned WM_SYSKEYUP = 0x0105;

// Mouse messages (512 to 522).
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;

// One wheel notch, carried in the high word of mouseData.
constexpr int WHEEL_DELTA = 120;

// Low-level keyboard flags.
constexpr quint32 LLKHF_EXTENDED = 0x01;
constexpr quint32 LLKHF_INJECTED = 0x10;
constexpr quint32 LLKHF_ALTDOWN = 0x20;
constexpr quint32 LLKHF_UP = 0x80;

// One keyboard event as a keyboard hook procedure receives it.
struct LowLevelKeyRecord
{
    quint32 vkCode = 0;   // virtual-key code
    quint32 scanCode = 0; // hardware scan code, where known
    quint32 flags = 0;    // LLKHF_* bits
    quint32 time = 0;     // event time in ms
};

// One mouse event as a mouse hook procedure receives it. Its address is
// only valid while the procedure (and the signals it emits) runs.
struct LowLevelMouseRecord
{
    int x = 0;              // screen position
    int y = 0;
    quint32 mouseData = 0;  // wheel delta in the high word for WM_MOUSEWHEEL
    quint32 flags = 0;
    quint32 time = 0;       // event time in ms
};
