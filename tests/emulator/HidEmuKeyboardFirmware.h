#pragma once

#include "tests/emulator/HidEmuFirmware.h"

// A keyboard: light-mode lists of the key zone (0x0A) and the side light
// (0x02), acknowledgements of the on-board download (0x18, 0x19); 0x0B
// sends it into its bootloader.
class HidEmuKeyboardFirmware : public HidEmuFirmware
{
public:
    explicit HidEmuKeyboardFirmware(const QString &model) : HidEmuFirmware(model) {}
    Kind kind() const override { return Keyboard; }

    static QList<int> keyEffects();
    static QList<int> sideEffects();
    static constexpr int speedMax = 4;
    static constexpr int brightnessMax = 4;

protected:
    QList<QByteArray> answerOwn(const QByteArray &report) override;
};
