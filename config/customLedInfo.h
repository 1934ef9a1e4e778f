#pragma once

// Header of one custom per-key light layout.
struct customLedInfo
{
    char index[16] = {};
    char name[64] = {};
    char isUsing[16] = {};   // "Using" or "UnUsing"
    int usingFlagIndex = 0;  // custom slot 0 or 1, -1 when not in use
};
