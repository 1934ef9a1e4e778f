#pragma once

#include "ui/mainwidget/devicePage/keyInfoData.h"
#include "ui/mainwidget/devicePage/sideLightInfoData.h"

#include <QList>

// Everything one key layout file holds: the model switches, the side-light
// LEDs (row 00) and the key rows 01 to 07 (keyRows[0] is row 01).
struct keyLayoutInfo
{
    static constexpr int keyRowCount = 7;

    int sideLightHave = 0;
    int supportOnboard = 0;
    int specialEnterKey = 0;
    int showOnboardSelect = 0;
    int specialEnterKeyShape = 0;
    QList<sideLightInfoData> sideLights;
    QList<keyInfoData> keyRows[keyRowCount];
};
