#pragma once

// The function assigned to one key of a profile. Callers pre-fill keyCode
// with "-1" to tell "no assignment" from an assignment after a lookup.
struct customKeyInfo
{
    char keyCode[16] = {};     // the key's HID usage, decimal text
    char keyChar[64] = {};     // the key's caption
    char operateType[8] = {};  // function kind, -1 to 9
    char repeatNum[8] = {};    // how often a macro plays
    char mode[8] = {};         // macro play mode, "1" for other kinds
    char Value[5120] = {};     // the function's argument, UTF-8
};
