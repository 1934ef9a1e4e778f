#pragma once

// One row of the supported-device list (hidListSupport.xml).
struct hidSupportInfo
{
    char hidType[64] = {};   // device class, "keyboard"
    char addTime[64] = {};
    char Vid[16] = {};       // four hex digits, no prefix
    char Pid[16] = {};
    int type = 0;            // 0 keyboard, 1 mouse
    char nucName[128] = {};  // microcontroller family, "NUC121", "M252"
};
