#pragma once

// One colour of a profile's palette.
struct customColorInfo
{
    int index = 0;          // palette position
    int actionStatus = 0;   // 1 for a colour the user added
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    int transparentNum = 0; // alpha
};
