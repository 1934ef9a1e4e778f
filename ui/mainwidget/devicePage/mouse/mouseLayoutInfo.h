#pragma once

#include <QList>

// One button of a mouse layout: the leader line from the picture (01) over
// its bend (02) to the caption (03), the button id and the stored codes.
struct mouseKeyInfoData
{
    int PosX01 = 0;
    int PosY01 = 0;
    int PosX02 = 0;
    int PosY02 = 0;
    int PosX03 = 0;
    int PosY03 = 0;
    int Index = -1;
    int Dec = 0;
    int qtDec = 0;
    char Character[64] = {};
};

// One LED dot of a mouse layout; invalid LEDs are placeholders.
struct mouseLightInfoData
{
    int PosX = -1;
    int PosY = -1;
    int Width = 0;
    int Height = 0;
    int Index = 0;
    int validStatus = 0;
    int SidePosition = 3;
    char Mark[16] = {};
};

// What a mouse layout file holds.
struct mouseLayoutInfo
{
    bool hasMouse = false;
    int showInfoTextWidth = 110;
    int showInfoTextHeight = 20;
    int supportEnableXY = 1;
    QList<mouseKeyInfoData> keys;
    QList<mouseLightInfoData> lights;
};
