/*
 * Answers the mouse's own commands: 0x43 returns the three zone lists back to back in one report,
 * and 0x47 is acknowledged.
 */
#include "tests/emulator/HidEmuMouseFirmware.h"

QList<int> HidEmuMouseFirmware::aroundEffects()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8};
}

QList<int> HidEmuMouseFirmware::scrollEffects()
{
    return {0, 1, 2, 3};
}

QList<int> HidEmuMouseFirmware::logoEffects()
{
    return {0, 1, 2, 3};
}

QList<QByteArray> HidEmuMouseFirmware::answerOwn(const QByteArray &in)
{
    const unsigned char command = static_cast<unsigned char>(in[1]);
    switch (command) {
    case 0x43:
        // The default lists take 12 + 7 + 7 = 26 bytes (ids, marker, two maxima each); in hostile
        // mode each list is 58 bytes and report cuts the joined 174 to 58.
        return {finish(report(0x43, typeList(lightModes(0, aroundEffects()), speedMax, brightnessMax)
                                        + typeList(lightModes(1, scrollEffects()), speedMax, brightnessMax)
                                        + typeList(lightModes(2, logoEffects()), speedMax, brightnessMax)))};
    case 0x47:
        return {acknowledgement(in)};
    default:
        return {};
    }
}
