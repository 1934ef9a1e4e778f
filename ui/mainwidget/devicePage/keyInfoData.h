#pragma once

// One key entry of a key layout file (rows 01 to 07) as the readers take it.
// Character holds the entry's caption printed back as a JSON string literal,
// double quotes included, as UTF-8 cut on a character boundary.
struct keyInfoData
{
    int PosX = 0;
    int PosY = 0;
    int Width = 0;
    int Height = 0;
    int Dec = 0;        // HID usage; -10 the Fn key, 0 a placeholder
    int qtDec = 0;      // Windows virtual-key code, -1 none
    char Character[64] = {};
};
