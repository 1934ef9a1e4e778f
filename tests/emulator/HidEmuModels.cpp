/*
 * Holds the fixed table of emulated models, built once on the first call to all(), and looks a
 * model up by its code.
 */
#include "tests/emulator/HidEmuModels.h"

const QList<HidEmuModel> &HidEmuModels::all()
{
    static const QList<HidEmuModel> models = {
        {QStringLiteral("VR43RGB"), QStringLiteral("VR43 RGB"), 0, 0x0416, 0xB23C, QStringLiteral("NUC121")},
        {QStringLiteral("PX52JDRGB"), QStringLiteral("PX52 RGB"), 0, 0x0416, 0xB23D, QStringLiteral("NUC121")},
        {QStringLiteral("H318RGB"), QStringLiteral("H318 RGB"), 0, 0x0416, 0xB23E, QStringLiteral("NUC121")},
        {QStringLiteral("QL7730VRGB"), QStringLiteral("QL7730 RGB"), 0, 0x0416, 0xB240, QStringLiteral("NUC121")},
        {QStringLiteral("H661RGB"), QStringLiteral("H661 RGB"), 0, 0x0416, 0xB241, QStringLiteral("M252")},
        {QStringLiteral("LV2TQ_MRGB"), QStringLiteral("LV2TQ RGB"), 0, 0x0416, 0xB242, QStringLiteral("M252")},
        {QStringLiteral("MQ70"), QStringLiteral("MQ70 Mouse"), 1, 0x0416, 0xB250, QStringLiteral("SN")},
    };
    return models;
}

// Linear search where the code must match exactly and the first match wins; model may be null to
// test only whether the code exists, and on a miss it is left untouched.
bool HidEmuModels::find(const QString &code, HidEmuModel *model)
{
    for (const HidEmuModel &m : all()) {
        if (m.code == code) {
            if (model)
                *model = m;
            return true;
        }
    }
    return false;
}
