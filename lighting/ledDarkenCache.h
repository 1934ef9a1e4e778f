#pragma once

#include "lighting/ledRgb.h"

#include <QColor>
#include <array>

// QColor::darker through a small direct-mapped cache: a key frame darkens
// 132 colours, mostly the same few, and Qt's HSV round trip is the larger
// part of an effect step. Results are Qt's own, so they equal darker().
class ledDarkenCache
{
public:
    // The colour, opaque, darkened by factor (100 leaves it as it is).
    const QColor &darker(const ledRgb &colour, int factor);
    // The shown colour of an LED: colour with alpha, darkened by factor.
    QColor finish(const ledRgb &colour, int alpha, int factor);

private:
    struct Entry
    {
        quint32 rgb = 0;
        int factor = -1;
        QColor result; // Qt's own value, to its full precision
    };
    static constexpr int size = 4096;
    std::array<Entry, size> m_entries{};
};
