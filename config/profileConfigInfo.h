#pragma once

// The header of one profile.
struct profileConfigInfo
{
    char index[8] = {};
    char name[128] = {};
    char proFileAppName[256] = {}; // linked application, empty for none
    char proFileAppIco[256] = {};  // that application's icon
};
