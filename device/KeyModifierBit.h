#pragma once

// Bits of the modifier byte of a key report; bit i is HID usage 224 + i.
enum KeyModifierBit {
    LeftCtrl = 0x01,
    LeftShift = 0x02,
    LeftAlt = 0x04,
    LeftWin = 0x08,
    RightCtrl = 0x10,
    RightShift = 0x20,
    RightAlt = 0x40,
    RightWin = 0x80,
};

constexpr int firstModifierUsage = 224;
constexpr int lastModifierUsage = 231;

inline bool isModifierUsage(int usage)
{
    return usage >= firstModifierUsage && usage <= lastModifierUsage;
}
