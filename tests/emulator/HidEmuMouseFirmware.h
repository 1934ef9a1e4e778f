#pragma once

#include "tests/emulator/HidEmuFirmware.h"

// A mouse: the three zone lists (0x43) and the acknowledgement of a key
// assignment (0x47).
class HidEmuMouseFirmware : public HidEmuFirmware
{
public:
    explicit HidEmuMouseFirmware(const QString &model) : HidEmuFirmware(model) {}
    Kind kind() const override { return Mouse; }

    static QList<int> aroundEffects();
    static QList<int> scrollEffects();
    static QList<int> logoEffects();
    static constexpr int speedMax = 4;
    static constexpr int brightnessMax = 4;

protected:
    QList<QByteArray> answerOwn(const QByteArray &report) override;
};
