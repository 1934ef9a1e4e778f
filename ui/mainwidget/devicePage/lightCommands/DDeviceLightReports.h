#pragma once

#include "config/colorInfoData.h"

#include <QByteArray>

// The effect reports the device page sends for a confirmed light record,
// and the tables between the page's light-mode buttons and effect ids.
class DDeviceLightReports
{
public:
    // 0x07 keys effect, 0x08 side-light effect: 64 bytes.
    static QByteArray keyEffectReport(const colorInfoData &record);
    static QByteArray sideEffectReport(const colorInfoData &record);
    // The lights on/off report: the record's colours and colour mode as
    // stored, byte 17 the new switch value; 0x07 for a keyboard, 0x42 for a
    // mouse.
    static QByteArray switchReport(const colorInfoData &record, int deviceType, int openOrClose);

    // Button id of the light-mode menu -> effect id; -1 where the button
    // has no effect for that device (deviceType 0 keyboard, 1 mouse).
    static int ledTypeOfButton(int deviceType, int buttonId);
    // Effect id -> button id; -1 for an id without a button.
    static int buttonOfLedType(int deviceType, int ledType);
    static int sideLedTypeOfButton(int buttonId);
    static int sideButtonOfLedType(int ledType);

private:
    static QByteArray effectReport(const colorInfoData &record, char command, char length, bool fullColor);
};
