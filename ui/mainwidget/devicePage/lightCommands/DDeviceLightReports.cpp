/*
 * Builds the 64-byte effect and switch reports from a light record, and maps menu buttons to
 * effect ids and back. All three reports share the layout built by effectReport and differ in
 * command, length, colour override and bytes 16 and 17.
 */
#include "ui/mainwidget/devicePage/lightCommands/DDeviceLightReports.h"

namespace {

// Button ids 0..17 of the light-mode menu.
constexpr int keyboardTypes[18] = {0, 3, 1, 2, 9, 5, 4, 7, 8, 12, 6, 10, 11, -1, 100, 14, 15, 16};
constexpr int mouseTypes[18] = {0, 3, 1, 2, 6, 4, -1, -1, -1, 8, 5, -1, -1, 7, -1, -1, -1, -1};
constexpr int sideTypes[5] = {0, 4, 1, 2, 3};

// These effects always show their own colours.
bool carriesColours(int ledType)
{
    switch (ledType) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
        return true;
    default:
        return false;
    }
}

} // namespace

QByteArray DDeviceLightReports::effectReport(const colorInfoData &record, char command, char length, bool fullColor)
{
    // Bytes not set below stay zero.
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = command;
    r[5] = length;
    r[6] = char(record.ledType);
    r[7] = char(record.ledBrightness);
    r[8] = char(record.ledSpeed);
    const int colours[6] = {record.ledModeR, record.ledModeG, record.ledModeB,
                            record.ledBgR,   record.ledBgG,   record.ledBgB};
    for (int i = 0; i < 6; ++i)
        r[9 + i] = char(fullColor ? (i == 0 ? 255 : 0) : colours[i]);
    r[15] = char(record.ledDirection);
    // Effect 0 always sends mode type 0, whatever the record stores.
    r[16] = char(record.ledType == 0 ? 0 : record.ledModeType);
    r[17] = char(record.ledOpenOrClose);
    return r;
}

QByteArray DDeviceLightReports::keyEffectReport(const colorInfoData &record)
{
    const int modeType = record.ledType == 0 ? 0 : record.ledModeType;
    // Example: ledType 2 with ledModeType 1 gives the fixed colours. ledType 0 never does, since
    // its mode type counts as 0.
    return effectReport(record, 0x07, 14, modeType == 1 && !carriesColours(record.ledType));
}

QByteArray DDeviceLightReports::sideEffectReport(const colorInfoData &record)
{
    const int modeType = record.ledType == 0 ? 0 : record.ledModeType;
    // Same as the key rule, except that effect 3 always keeps the record's colours.
    const bool fullColor = record.ledType != 3 && modeType == 1 && !carriesColours(record.ledType);
    return effectReport(record, 0x08, 13, fullColor);
}

QByteArray DDeviceLightReports::switchReport(const colorInfoData &record, int deviceType, int openOrClose)
{
    QByteArray r = effectReport(record, deviceType == 1 ? 0x42 : 0x07, 14, false);
    // Unlike effectReport, the stored mode type goes out even for effect 0.
    r[16] = char(record.ledModeType);
    r[17] = char(openOrClose);
    return r;
}

int DDeviceLightReports::ledTypeOfButton(int deviceType, int buttonId)
{
    if (buttonId < 0 || buttonId >= 18)
        return -1;
    // Any deviceType other than 1 reads the keyboard table.
    return deviceType == 1 ? mouseTypes[buttonId] : keyboardTypes[buttonId];
}

int DDeviceLightReports::buttonOfLedType(int deviceType, int ledType)
{
    for (int id = 0; id < 18; ++id) {
        // The ledType >= 0 guard keeps a query for -1 from matching an empty button. For example,
        // mouse ledType -1 gives -1, not button 6. The first matching button wins.
        if (ledType >= 0 && ledTypeOfButton(deviceType, id) == ledType)
            return id;
    }
    return -1;
}

int DDeviceLightReports::sideLedTypeOfButton(int buttonId)
{
    return buttonId >= 0 && buttonId < 5 ? sideTypes[buttonId] : -1;
}

int DDeviceLightReports::sideButtonOfLedType(int ledType)
{
    for (int id = 0; id < 5; ++id) {
        if (ledType >= 0 && sideTypes[id] == ledType)
            return id;
    }
    return -1;
}
