#pragma once

// Values of a system-shortcut assignment.
enum ShortcutAction {
    CloseWindow = 0,
    ChangWindow = 1,
    ShowDesktop = 2,
    OpenMyComputer = 3,
    LockingComputer = 4,
    Copy = 5,
    Cut = 6,
    Paste = 7,
    Find = 8,
    CreateNew = 9,
    Print = 10,
    Save = 11,
};

// The chord of a shortcut as HID usages; both 0 for an unknown value.
struct ShortcutChord
{
    int modifier;
    int key;
};

inline ShortcutChord shortcutChord(int value)
{
    switch (value) {
    case CloseWindow: return {226, 61};
    case ChangWindow: return {226, 43};
    case ShowDesktop: return {227, 7};
    case OpenMyComputer: return {227, 8};
    case LockingComputer: return {227, 15};
    case Copy: return {224, 6};
    case Cut: return {224, 27};
    case Paste: return {224, 25};
    case Find: return {224, 9};
    case CreateNew: return {224, 17};
    case Print: return {224, 19};
    case Save: return {224, 22};
    default: return {0, 0};
    }
}
