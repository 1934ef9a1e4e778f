#pragma once

#include <QList>

// What a device reports about one lighting zone; empty until its reply arrives.
struct lightTypeInfo
{
    QList<int> lightTypeList; // supported effect codes, in the device's order
    int speedMax = 0;
    int brightnessMax = 0;
};
