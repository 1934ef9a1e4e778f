#pragma once

#include "lighting/ledColorTable.h"

#include <QString>
#include <QVector>

// What the side Wave effect knows of a keyboard model's side light: the
// start level of each valid LED in single colour, the leading segments that
// start falling, and the colour strip of full colour. A model without data
// starts every LED at level 0 and shows a black strip.
class sideWaveProfile
{
public:
    static const sideWaveProfile &forModel(const QString &modelName);

    bool known() const { return m_known; }
    // The start level of the k-th valid LED; 0 past the end of the profile,
    // as a layout may have more valid LEDs than the model's data.
    int level(int validIndex) const;
    // Whether segment j starts falling.
    bool startsFalling(int segment) const { return segment >= 0 && segment < m_fallingSegments; }
    // The strip colour of the k-th valid LED; black past its end.
    ledRgb stripColor(int validIndex) const { return m_strip.at(validIndex); }
    int levelCount() const { return m_levels.size(); }

private:
    sideWaveProfile() = default;
    sideWaveProfile(QVector<int> levels, int fallingSegments, ledColorTable::SideStrip strip);

    QVector<int> m_levels;
    int m_fallingSegments = 0;
    ledColorTable::Palette m_strip{nullptr, 0};
    bool m_known = false;
};
