#pragma once

// One DPI level of a mouse profile. The file writes index first; the record
// keeps selectStatus first because every consumer was built on this order.
struct dpiConfigInfo
{
    int selectStatus = 0; // 1 when the level is enabled
    int index = 0;        // level number, 6 is the sniper level
    int isXY = 0;         // 1 when X and Y resolutions differ
    int dpiX = 0;
    int dpiY = 0;
    int dpiColorR = 0;
    int dpiColorG = 0;
    int dpiColorB = 0;
};
