#pragma once

// One lit key of a custom light layout, addressed by its key-matrix cell.
struct customLightItemInfo
{
    char keyCode[16] = {};  // HID usage, decimal text
    char codeName[64] = {}; // caption
    int indexX = 0;         // matrix row
    int indexY = 0;         // matrix column
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    int transparentNum = 0;
};
