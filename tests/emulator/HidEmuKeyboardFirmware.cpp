/*
 * Answers the keyboard's own commands: the key-zone (0x0A) and side-light (0x02) mode lists,
 * acknowledgements, and the jump into the bootloader. Each list comes from the zone's override set
 * through setLightModes, else from keyEffects (ids 0 to 16) or sideEffects (0 to 4).
 */
#include "tests/emulator/HidEmuKeyboardFirmware.h"

QList<int> HidEmuKeyboardFirmware::keyEffects()
{
    QList<int> ids;
    for (int id = 0; id <= 16; ++id)
        ids.append(id);
    return ids;
}

QList<int> HidEmuKeyboardFirmware::sideEffects()
{
    return {0, 1, 2, 3, 4};
}

QList<QByteArray> HidEmuKeyboardFirmware::answerOwn(const QByteArray &in)
{
    const unsigned char command = static_cast<unsigned char>(in[1]);
    switch (command) {
    case 0x0A:
        return {finish(report(0x0A, typeList(lightModes(0, keyEffects()), speedMax, brightnessMax)))};
    case 0x02:
        return {finish(report(0x02, typeList(lightModes(1, sideEffects()), speedMax, brightnessMax)))};
    case 0x0B:
        // Leaves at once for its bootloader; nothing is answered.
        m_request = IntoBootloader;
        return {};
    case 0x18:
    case 0x19:
        return {acknowledgement(in)};
    default:
        return {};
    }
}
