#pragma once

// One side-light LED entry of a key layout file (row 00).
struct sideLightInfoData
{
    int PosX = 0;
    int PosY = 0;
    int Width = 0;
    int Height = 0;
    int Index = 0;
    int validStatus = 0;    // 1 a real LED, 0 a slot without one
    int SidePosition = 0;
    char Mark[16] = {};
};
