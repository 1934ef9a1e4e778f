/*
 * Holds each model's side Wave data as function-local statics, built once on the first call of
 * forModel and looked up by exact model name. Several names share one profile by pointer. Any
 * other name gets a default profile with no levels, no falling segments and known() false.
 */
#include "lighting/sideWaveProfile.h"

#include <QHash>

namespace {

// Levels from first to last in steps of step, inclusive.
QVector<int> run(int first, int last, int step)
{
    QVector<int> v;
    // The sign of step picks the direction, so run(10, 250, 10) gives 25 values from 10 to 250,
    // and run(252, 22, -10) gives 24 values from 252 to 22.
    for (int level = first; step > 0 ? level <= last : level >= last; level += step)
        v.append(level);
    return v;
}

} // namespace

sideWaveProfile::sideWaveProfile(QVector<int> levels, int fallingSegments, ledColorTable::SideStrip strip)
    : m_levels(std::move(levels))
    , m_fallingSegments(fallingSegments)
    , m_strip(ledColorTable::sideWaveStrip(strip))
    , m_known(true)
{
}

int sideWaveProfile::level(int validIndex) const
{
    // A negative index or one past the stored levels gives 0.
    return validIndex >= 0 && validIndex < m_levels.size() ? m_levels.at(validIndex) : 0;
}

const sideWaveProfile &sideWaveProfile::forModel(const QString &modelName)
{
    using namespace ledColorTable;
    static const sideWaveProfile none;
    static const sideWaveProfile rt406({10, 45, 80, 115, 150, 185, 215, 245, 245, 215, 185, 150, 115, 80, 45, 10}, 6,
                                       Strip16);
    static const sideWaveProfile h318({245, 225, 205, 185, 165, 145, 120, 100, 80, 60, 45, 30, 20, 10}, 6, Strip14a);
    static const sideWaveProfile h377({10, 45, 80, 120, 165, 205, 245, 245, 205, 165, 120, 80, 45, 10}, 6, Strip14b);
    // 25 rising and 24 falling values make 49 levels, with the first 26 segments falling.
    static const sideWaveProfile vr43(run(10, 250, 10) + run(252, 22, -10), 26, Strip49);
    // 25 rising values plus 20 falling ones, from 252 to 62, make 45 levels.
    static const sideWaveProfile px52(run(10, 250, 10) + run(252, 62, -10), 24, Strip45);
    // 17 values from 10 to 250 plus 16 from 230 to 5 make 33 levels.
    static const sideWaveProfile strip33(run(10, 250, 15) + run(230, 5, -15), 18, Strip33);
    static const QHash<QString, const sideWaveProfile *> models = {
        {QStringLiteral("RT406RGB"), &rt406},     {QStringLiteral("RT406UKRGB"), &rt406},
        {QStringLiteral("H318RGB"), &h318},       {QStringLiteral("H377RGB"), &h377},
        {QStringLiteral("H524UKRGB"), &h377},     {QStringLiteral("VR43RGB"), &vr43},
        {QStringLiteral("PX52JDRGB"), &px52},     {QStringLiteral("H318UKZEMRGB"), &strip33},
        {QStringLiteral("LV2TQ_MRGB"), &strip33},
    };
    // An unlisted name yields &none, so the reference always points to a static.
    return *models.value(modelName, &none);
}
