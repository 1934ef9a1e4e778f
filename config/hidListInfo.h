#pragma once

// One row of the device model list (hidList.xml): a keyboard or mouse model
// as the device names itself in its information reply.
struct hidListInfo
{
    char hidType[64] = {};      // device class, "keyboard"
    char addTime[64] = {};      // date text of the row
    int SizeWidth = 0;
    int SizeHeight = 0;
    char hidName[128] = {};     // model code reported by the device
    int keyNum = 0;
    char productName[128] = {};
    char likeName[128] = {};    // display name
};
