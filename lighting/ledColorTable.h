#pragma once

#include "lighting/ledRgb.h"

#include <QVector>

// The colours and start levels that the lighting engines take from built-in
// tables rather than from the user: palettes, side-light strips, per-key maps
// and level grids of the key matrix, and the orders of the walking effects.
// Every lookup is bounded: a palette index past its end gives black, a
// position outside the 6 x 22 matrix gives black or level 0.
namespace ledColorTable {

constexpr int rows = 6;
constexpr int columns = 22;
constexpr int keyPositions = rows * columns;

// Layouts with tables of their own; every other key count reads the 104-key
// members unless a table says otherwise.
enum Layout { Keys34, Keys61, Keys63, Keys84, Keys87, Keys98, Keys104, Keys108 };
Layout layoutOf(int keyCount);

// A fixed list of colours; reading past either end gives black.
struct Palette
{
    const ledRgb *entries;
    int size;
    ledRgb at(int index) const
    {
        return index >= 0 && index < size ? entries[index] : ledRgb();
    }
};

extern const Palette randomPalette;
extern const Palette twinklePalette;
extern const Palette breathPalette;
extern const Palette speedRespondPalette;
extern const Palette musicColumnPalette;
extern const Palette musicColumnPalette34;
extern const Palette collisionPalette;
extern const Palette mouseRingPalette;
extern const Palette mouseReactivePalette;
extern const Palette waveCenterRing;
// The music palette of a layout: the 34-key layout has one of its own.
const Palette &musicColumnPaletteFor(int keyCount);

// Side-light strips of the side Wave effect, one per side-light kind.
enum SideStrip { Strip14a, Strip14b, Strip16, Strip33, Strip45, Strip49 };
Palette sideWaveStrip(SideStrip strip);

// The colour at position h (0..1529) on the edge of the RGB hue hexagon;
// positions outside that range give black.
ledRgb hueColor(int hue);

// Per-key colour maps (black where the layout has no key).
ledRgb waveCenterMap(int keyCount, int row, int column);
ledRgb waveRowMap(int keyCount, int row, int column);
ledRgb radarMap(int keyCount, int row, int column);

// Start levels and rising/falling masks of single-colour Wave and Radar.
int waveRowProfile(int keyCount, int column);
int waveCenterProfile(int keyCount, int row, int column);
int waveCenterMask(int keyCount, int column);
int radarProfile(int keyCount, int row, int column);
int radarMask(int keyCount, int column);

// The serpentine walk of the snake effect, row * 32 + column per step.
const QVector<unsigned char> &snakePath(int keyCount);

// Twinkle: the order of positions p = column * 6 + row, and each position's
// first palette entry. Indexes outside 0..131 give 0.
int twinkleOrder(int index);
int twinklePhase(int position);

} // namespace ledColorTable
