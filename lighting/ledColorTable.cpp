/*
 * Holds the fixed colour palettes and the per-layout grids, profiles, masks and orders that the
 * lighting effects look up by key count, with bounds checked on every lookup. layoutOf turns a key
 * count into a Layout, sending any unlisted count to Keys104, and each lookup picks its table
 * member from that. Grids stored as hues are converted once through hueColor into function-local
 * statics on first use. The radar tables are cut per layout from one master grid through radarCut.
 * Positions out of range give a default ledRgb, level 0 or mask 0.
 */
#include "lighting/ledColorTable.h"

#include <algorithm>
#include <array>

namespace ledColorTable {

namespace {

// Fixed palettes; paletteOf below wraps each one with a count taken from its array size.
const ledRgb randomEntries[] = {
    {255, 0, 255}, {191, 0, 255}, {150, 0, 255}, {127, 0, 255}, {0, 127, 255},
    {0, 255, 191}, {0, 255, 63}, {127, 255, 0}, {255, 255, 0}, {255, 127, 0}};
const ledRgb twinkleEntries[] = {
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
    {0, 0, 255}, {255, 0, 255}, {255, 255, 255}, {0, 0, 0}};
const ledRgb breathEntries[] = {
    {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
    {0, 0, 255}, {255, 0, 255}, {255, 255, 255}, {0, 0, 0}};
const ledRgb speedRespondEntries[] = {
    {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 0, 0}};
const ledRgb musicColumnEntries[] = {
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {128, 255, 0}, {0, 255, 0}, {0, 255, 128},
    {0, 255, 255}, {0, 128, 255}, {0, 0, 255}, {128, 0, 255}, {255, 0, 255}};
const ledRgb musicColumn34Entries[] = {
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255},
    {128, 0, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
const ledRgb collisionEntries[] = {
    {255, 0, 255}, {127, 0, 255}, {0, 127, 255}, {0, 255, 191},
    {0, 255, 63}, {255, 255, 0}, {255, 127, 0}, {255, 63, 0}};
const ledRgb mouseRingEntries[] = {
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0},
    {0, 255, 255}, {255, 0, 255}, {128, 0, 255}, {0, 0, 255}};
const ledRgb mouseReactiveEntries[] = {
    {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
    {0, 0, 255}, {128, 0, 255}, {255, 0, 255}, {255, 0, 0}};
const ledRgb waveCenterRingEntries[] = {
    {255, 0, 0}, {255, 140, 0}, {230, 255, 0}, {90, 255, 0}, {0, 255, 50}, {0, 255, 190},
    {0, 179, 255}, {0, 39, 255}, {101, 0, 255}, {241, 0, 255}, {255, 0, 129}, {255, 0, 63}};

// Side strip palettes returned by sideWaveStrip, holding 14, 14 and 16 entries.
const ledRgb strip14aEntries[] = {
    {255, 0, 0}, {255, 85, 0}, {255, 170, 0}, {255, 255, 0}, {127, 255, 0}, {0, 255, 33},
    {0, 255, 191}, {0, 255, 255}, {0, 127, 255}, {0, 0, 255}, {85, 0, 255}, {171, 0, 255},
    {255, 0, 191}, {255, 0, 85}};
const ledRgb strip14bEntries[] = {
    {128, 0, 255}, {0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 128, 0},
    {255, 0, 0}, {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
    {0, 0, 255}, {128, 0, 255}};
const ledRgb strip16Entries[] = {
    {128, 0, 255}, {0, 0, 255}, {0, 128, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0},
    {255, 128, 0}, {255, 0, 0}, {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0},
    {0, 255, 255}, {0, 128, 255}, {0, 0, 255}, {128, 0, 255}};
// Hue positions converted once inside sideWaveStrip; the closing 0 gives the 33rd entry the same
// colour as the first, (255, 0, 0).
const short strip33Hues[] = {
    0, 52, 104, 156, 208, 258, 310, 394, 446, 498, 562, 614, 666, 718, 762, 810, 852,
    894, 936, 978, 1020, 1062, 1104, 1146, 1188, 1230, 1278, 1320, 1362, 1404, 1446, 1488, 0};

// N is deduced from the array, so the palette count always matches the initializer; twinkleEntries
// gives a count of 9.
template <std::size_t N>
constexpr Palette paletteOf(const ledRgb (&entries)[N])
{
    return Palette{entries, static_cast<int>(N)};
}

// Ring entries per key; -1: no key at that position.
static const signed char waveCenterMapGrid[7][6][22] = {
    { // 61 keys
        {8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, -1, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, -1, -1},
        {6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, -1, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 9, 10, -1, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, -1, -1, -1},
    },
    { // 63 keys
        {8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, -1, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, -1, -1},
        {6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, -1, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -1, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, -1, -1, -1},
    },
    { // 84 keys
        {8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, -1, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, -1, -1},
        {6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 10, -1, -1, -1},
        {6, -1, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -1, -1},
        {6, -1, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -1, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, -1, -1},
    },
    { // 87 keys
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, -1, -1},
        {8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 9, 10, -1, -1},
        {8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -1},
        {8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 9, 10, -1, -1},
        {8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, -1, -1},
    },
    { // 98 keys
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, -1, -1},
        {8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, -1},
        {7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 9, 10, -1, -1},
        {8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -1},
        {8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, -1, -1},
        {8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, -1, -1},
    },
    { // 104 keys
        {10, -1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11},
        {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10},
        {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10},
        {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11},
    },
    { // 108 keys
        {10, -1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11},
        {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, -1, 3, 4, 5, 6, 7, 8, 9, 10},
        {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, -1, 3, 4, 5, 6, 7, 8, 9, 10},
        {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11},
    },
};

// Hue positions; -1: no key.
static const short waveRowHueA[6][22] = {
    {0, 63, 127, 191, 255, 319, 383, 417, 477, 543, 603, 701, 765, 829, 893, 957, 1020, 1083, 1147, 1211, 1339, 1467},
    {0, 63, 127, 191, 255, 319, 383, 447, 510, 573, 637, 701, 765, 829, 893, 957, 1020, 1083, 1147, 1211, 1339, 1467},
    {20, 93, 157, 221, 289, 359, 413, 477, 543, 603, 667, 731, 799, 829, 893, 957, 1020, 1083, 1147, 1211, 1339, 1467},
    {30, 63, 103, 167, 231, 299, 369, 423, 487, 553, 613, 677, 741, 809, 893, 957, 1020, 1083, 1147, 1211, 1339, 1467},
    {0, 83, 137, 201, 279, 319, 383, 447, 533, 593, 657, 721, 795, 869, 893, 957, 1020, 1083, 1147, 1211, 1339, 1467},
    {0, 93, 147, 191, 255, 319, 393, 447, 510, 573, 613, 711, 795, 893, 893, 957, 1020, 1083, 1177, 1211, 1339, 1467},
};

// Read for the 61, 63, 84 and 87 key layouts. Its -1 columns pass through hueColor, which returns
// a default ledRgb for any negative hue. The value 1490 in row 2 converts to (255, 0, 40).
static const short waveRowHueB[6][22] = {
    {0, 85, 170, 255, 340, 425, 510, 555, 640, 725, 805, 935, 1020, 1105, 1190, 1275, 1360, 1445, -1, -1, -1, -1},
    {0, 85, 170, 255, 340, 425, 510, 595, 680, 765, 850, 935, 1020, 1105, 1190, 1275, 1360, 1445, -1, -1, -1, -1},
    {1490, 125, 210, 295, 380, 465, 550, 635, 720, 805, 890, 975, 1065, 1105, 1190, 1275, 1360, 1445, -1, -1, -1, -1},
    {1500, 85, 140, 225, 290, 395, 480, 565, 680, 765, 850, 935, 1020, 1145, 1190, 1275, 1360, 1445, -1, -1, -1, -1},
    {0, 105, 190, 275, 360, 445, 530, 615, 700, 785, 870, 955, 1040, 1125, 1190, 1275, 1360, 1445, -1, -1, -1, -1},
    {0, 115, 200, 285, 370, 455, 520, 625, 710, 795, 880, 965, 1050, 1135, 1190, 1275, 1360, 1445, -1, -1, -1, -1},
};

// Master hues for radarMap; each layout takes a window of these columns through radarCut rather
// than having its own grid.
static const short radarHueMaster[6][22] = {
    {457, 467, 477, 490, 500, 543, 563, 586, 601, 667, 720, 863, 929, 957, 987, 1028, 1038, 1053, 1063, 1083, 1093, 1103},
    {419, 429, 435, 442, 447, 460, 480, 490, 540, 637, 765, 863, 987, 1040, 1070, 1083, 1087, 1091, 1095, 1099, 1103, 1107},
    {393, 399, 404, 409, 414, 419, 427, 435, 442, 457, 573, 1080, 1098, 1101, 1111, 1116, 1121, 1126, 1131, 1136, 1141, 1143},
    {447, 437, 427, 417, 410, 400, 383, 355, 329, 319, 127, 1319, 1205, 1218, 1225, 1182, 1177, 1172, 1167, 1162, 1158, 1153},
    {365, 355, 345, 335, 329, 319, 299, 279, 221, 127, 1497, 1373, 1320, 1300, 1265, 1240, 1211, 1221, 1207, 1197, 1187, 1177},
    {335, 319, 309, 295, 290, 280, 221, 221, 127, 63, 0, 1403, 1339, 1320, 1300, 1265, 1255, 1245, 1235, 1225, 1211, 1221},
};

// Five members for 61/63, 84, 87 and 98 keys, with the last one read for every layout
// waveCenterProfile does not match.
static const unsigned char waveCenterProfileGrid[5][6][22] = {
    { // 61 keys
        {102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0, 0},
        {148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0},
        {202, 164, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0},
        {152, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0},
        {102, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0},
        {102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0, 0},
    },
    { // 84 keys
        {102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 84, 0, 0, 0, 0, 0},
        {148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0},
        {202, 252, 210, 160, 110, 60, 10, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0},
        {202, 0, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0},
        {202, 0, 252, 210, 160, 110, 60, 10, 60, 110, 160, 210, 252, 202, 152, 102, 84, 0, 0, 0, 0, 0},
        {152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 84, 0, 0, 0, 0, 0, 0},
    },
    { // 87 keys
        {52, 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0},
        {84, 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0},
        {102, 0, 164, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0},
        {102, 152, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0},
        {84, 102, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0},
        {52, 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0},
    },
    { // 98 keys
        {52, 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 32, 0, 0, 0},
        {84, 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 92, 0, 0, 0},
        {102, 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 92, 0, 0, 0},
        {102, 152, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 92, 0, 0, 0},
        {84, 102, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 92, 0, 0, 0},
        {52, 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 32, 0, 0, 0},
    },
    { // 104 keys
        {36, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 92, 133, 174, 240, 208, 166, 124, 84, 40, 25, 10},
        {60, 122, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 153, 174, 235, 218, 166, 124, 84, 40, 25},
        {84, 144, 208, 240, 215, 174, 133, 92, 51, 10, 10, 51, 92, 133, 174, 200, 240, 218, 166, 124, 84, 40},
        {84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25},
        {60, 84, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25},
        {40, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25, 10},
    },
};

// Master levels for radarProfile, cut per layout like radarHueMaster but with radarCut's narrower
// profile widths.
static const unsigned char radarProfileMaster[6][22] = {
    {154, 156, 160, 164, 168, 174, 186, 196, 214, 238, 254, 214, 192, 178, 168, 154, 148, 144, 140, 136, 130, 106},
    {148, 132, 154, 156, 158, 164, 172, 178, 194, 224, 244, 190, 170, 160, 146, 134, 132, 130, 128, 126, 124, 120},
    {138, 140, 142, 144, 146, 146, 148, 152, 156, 162, 202, 178, 136, 128, 124, 122, 120, 120, 118, 116, 114, 112},
    {132, 132, 130, 128, 126, 124, 124, 124, 118, 112, 46, 54, 86, 72, 98, 100, 100, 102, 104, 106, 108, 108},
    {110, 106, 102, 98, 94, 92, 88, 80, 60, 46, 12, 32, 54, 68, 72, 80, 88, 90, 92, 94, 96, 98},
    {112, 98, 94, 92, 88, 86, 84, 64, 44, 24, 2, 22, 44, 54, 74, 76, 78, 82, 84, 86, 88, 92},
};

// Read through twinkleOrder, which returns 0 for any index outside 0 to keyPositions - 1.
const unsigned char twinkleOrderTable[keyPositions] = {
    42, 109, 17, 125, 114, 72, 100, 16, 99, 27, 94, 82, 97, 62, 89, 60, 127, 31, 44, 58, 22, 119,
    76, 55, 85, 46, 67, 1, 47, 41, 36, 96, 57, 128, 117, 52, 43, 18, 4, 78, 34, 77, 115, 32,
    71, 66, 88, 2, 87, 53, 123, 86, 37, 28, 122, 29, 69, 106, 129, 74, 48, 19, 54, 83, 26, 103,
    0, 116, 92, 38, 68, 50, 39, 126, 12, 105, 120, 6, 61, 21, 30, 64, 75, 49, 65, 80, 124, 11,
    13, 95, 130, 81, 101, 56, 5, 102, 40, 84, 14, 73, 59, 112, 10, 118, 108, 33, 113, 131, 8, 51,
    3, 110, 25, 23, 111, 79, 35, 121, 98, 63, 45, 9, 91, 104, 70, 20, 90, 24, 15, 107, 7, 93,
};

// Read through twinklePhase, with the same bound check as twinkleOrder.
const unsigned char twinklePhaseTable[keyPositions] = {
    3, 1, 4, 5, 5, 2, 1, 2, 5, 1, 1, 2, 0, 1, 2, 6, 2, 6, 1, 7, 4, 7,
    6, 3, 1, 0, 0, 4, 1, 2, 6, 0, 1, 2, 6, 5, 6, 4, 5, 1, 0, 2, 5, 5,
    0, 5, 4, 3, 6, 6, 3, 5, 7, 6, 4, 4, 1, 7, 0, 2, 4, 1, 3, 5, 2, 5,
    3, 7, 6, 7, 3, 5, 4, 1, 6, 7, 4, 7, 5, 1, 2, 4, 7, 3, 1, 3, 2, 4,
    7, 6, 7, 2, 3, 6, 6, 2, 6, 4, 5, 5, 2, 1, 0, 2, 5, 4, 6, 1, 2, 0,
    6, 1, 5, 1, 3, 4, 5, 7, 6, 5, 3, 0, 4, 1, 4, 4, 0, 3, 6, 1, 2, 4,
};

// Masks of the key rows that start one way (bit r = row r), per column.
const unsigned char waveCenterMask104[columns] = {0x3F, 0x3F, 0x3F, 0x3B, 0x21, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0x21, 0x3B, 0x3F, 0x3F, 0x3F, 0x3F, 0};
const unsigned char waveCenterMask98[columns] = {0x3F, 0x3F, 0x3F, 0x3F, 0x21, 0, 0, 0, 0, 0, 0,
                                                 0, 0, 0, 0x21, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};
const unsigned char waveCenterMask87[columns] = {0x3F, 0x3F, 0x3F, 0x3F, 0x21, 0, 0, 0, 0, 0, 0,
                                                 0, 0, 0, 0x21, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0};
const unsigned char waveCenterMask84[columns] = {0x3F, 0x3F, 0x3B, 0x01, 0, 0, 0, 0, 0, 0, 0,
                                                 0, 0x20, 0x21, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};
const unsigned char waveCenterMask61[columns] = {0x3F, 0x3F, 0x3F, 0x21, 0, 0, 0, 0, 0, 0, 0,
                                                 0, 0, 0x21, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};
// Arrays given fewer than 22 initializers are zero-filled. radarMask104 has mask 0 in its last
// eleven columns, radarMask84 from column 8 on and radarMask98 from column 9 on.
const unsigned char radarMask104[columns] = {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x38};
const unsigned char radarMask34[columns] = {0x3F, 0x3F, 0x3F, 0x38, 0, 0, 0, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};
const unsigned char radarMask84[columns] = {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};
const unsigned char radarMask98[columns] = {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};

// Indexed by column only, so every key in a column shares one level; profile B is 0 from column 18
// on.
const unsigned char waveRowProfileA[columns] = {10, 24, 48, 72, 96, 120, 144, 168, 192, 216, 240,
                                                240, 224, 200, 176, 152, 128, 104, 80, 56, 32, 10};
const unsigned char waveRowProfileB[columns] = {10, 39, 68, 97, 126, 155, 184, 213, 242, 241, 212,
                                                183, 154, 125, 96, 67, 38, 10, 0, 0, 0, 0};

// The bounds check shared by the row-and-column lookups; rows is 6 and columns 22, the shape of
// the hue grids passed to buildHueGrid.
bool inMatrix(int row, int column)
{
    return row >= 0 && row < rows && column >= 0 && column < columns;
}

bool usesShortRowTables(Layout layout)
{
    // These four layouts read the B hue and row profile tables, whose last four columns hold -1 or
    // 0.
    return layout == Keys61 || layout == Keys63 || layout == Keys84 || layout == Keys87;
}

// How a radar member is cut from the master grid: the master row of each
// member row, the first master column and the member's width, or a rotation.
struct RadarCut
{
    // The master row read for each of the six member rows; the 61 and 63 key cut reads master row
    // 0 for both member rows 0 and 1.
    std::array<int, rows> sourceRow;
    // The master column shown at member column 0, or the rotation offset when rotated.
    int firstColumn;
    // Member columns from this width on show nothing; it is not consulted when rotated.
    int width;
    // A rotated cut wraps round all 22 master columns instead of clipping.
    bool rotated;
};

// profile picks the width used for levels, which is one or two columns narrower than the colour
// width for 61 to 98 keys. 34 keys and the default case use the full 22 columns either way.
RadarCut radarCut(Layout layout, bool profile)
{
    const std::array<int, rows> same = {0, 1, 2, 3, 4, 5};
    switch (layout) {
    case Keys34:
        // 34 keys rotate by 7: member column 15 reads master column (15 + 7) % 22 = 0.
        return {same, 7, columns, true};
    case Keys61:
    case Keys63:
        return {{0, 0, 1, 2, 3, 4}, 3, profile ? 17 : 19, false};
    case Keys84:
        return {same, 3, profile ? 17 : 19, false};
    case Keys87:
        return {same, 2, profile ? 18 : 20, false};
    case Keys98:
        return {same, 2, profile ? 19 : 20, false};
    default:
        return {same, 0, columns, false};
    }
}

// Master column shown at (row, column) of a cut member, or -1 beyond the cut.
int radarSourceColumn(const RadarCut &cut, int column)
{
    if (cut.rotated)
        return (column + cut.firstColumn) % columns;
    // With 87 key colours (first column 2, width 20), member column 19 reads master column 21 and
    // column 20 gets -1.
    return column < cut.width ? cut.firstColumn + column : -1;
}

using ColourGrid = std::array<std::array<ledRgb, columns>, rows>;

// Builds every layout's colour grid once. The loop casts 0 to 7 to Layout and radarMap indexes by
// layoutOf, so each Layout value has to fall in 0 to 7.
std::array<ColourGrid, 8> buildRadarMaps()
{
    std::array<ColourGrid, 8> maps{};
    for (int l = 0; l < 8; ++l) {
        const RadarCut cut = radarCut(static_cast<Layout>(l), false);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const int source = radarSourceColumn(cut, c);
                // Columns outside the cut get a default ledRgb; the rest convert their master hue
                // through hueColor.
                maps[l][r][c] = source < 0 ? ledRgb() : hueColor(radarHueMaster[cut.sourceRow[r]][source]);
            }
    }
    return maps;
}

// Converts a 6 by 22 hue grid to colours, so each -1 entry becomes a default ledRgb.
ColourGrid buildHueGrid(const short (&hues)[rows][columns])
{
    ColourGrid grid{};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            grid[r][c] = hueColor(hues[r][c]);
    return grid;
}

// Encodes each step as row * 32 + column, reversing direction on every other row counted from
// firstRow. With firstRow 1 and lastColumn 14, row 1 gives 32 to 46 and row 2 gives 78 down to 64.
// The path then holds (6 - 1) * (14 + 1) = 75 entries.
QVector<unsigned char> buildSnakePath(int firstRow, int lastColumn)
{
    QVector<unsigned char> path;
    for (int r = firstRow; r < rows; ++r) {
        const bool leftToRight = (r - firstRow) % 2 == 0;
        for (int i = 0; i <= lastColumn; ++i)
            path.append(static_cast<unsigned char>(r * 32 + (leftToRight ? i : lastColumn - i)));
    }
    return path;
}

std::array<ledRgb, 49> buildStrip49()
{
    // Six runs round the hue hexagon, each stepping one channel by 31.
    const int runs[6][2] = {{0, 9}, {277, 8}, {525, 8}, {771, 9}, {1050, 8}, {1296, 7}};
    // Run lengths 9 + 8 + 8 + 9 + 8 + 7 fill all 49 entries; the second run covers hues 277 to
    // 494.
    std::array<ledRgb, 49> strip{};
    int i = 0;
    for (const auto &run : runs)
        for (int k = 0; k < run[1]; ++k)
            strip[i++] = hueColor(run[0] + 31 * k);
    return strip;
}

} // namespace

// These palettes point into the arrays above, which have static storage and so outlive every
// lookup.
const Palette randomPalette = paletteOf(randomEntries);
const Palette twinklePalette = paletteOf(twinkleEntries);
const Palette breathPalette = paletteOf(breathEntries);
const Palette speedRespondPalette = paletteOf(speedRespondEntries);
const Palette musicColumnPalette = paletteOf(musicColumnEntries);
const Palette musicColumnPalette34 = paletteOf(musicColumn34Entries);
const Palette collisionPalette = paletteOf(collisionEntries);
const Palette mouseRingPalette = paletteOf(mouseRingEntries);
const Palette mouseReactivePalette = paletteOf(mouseReactiveEntries);
const Palette waveCenterRing = paletteOf(waveCenterRingEntries);

// Any count not listed, 104 included, maps to Keys104.
Layout layoutOf(int keyCount)
{
    switch (keyCount) {
    case 34: return Keys34;
    case 61: return Keys61;
    case 63: return Keys63;
    case 84: return Keys84;
    case 87: return Keys87;
    case 98: return Keys98;
    case 108: return Keys108;
    default: return Keys104;
    }
}

const Palette &musicColumnPaletteFor(int keyCount)
{
    // Only the 34-key layout takes the 34 palette; every other count, unlisted ones too, gets the
    // 11-colour palette.
    return layoutOf(keyCount) == Keys34 ? musicColumnPalette34 : musicColumnPalette;
}

Palette sideWaveStrip(SideStrip strip)
{
    // Built on the first call and reused; the Palettes returned below point into these
    // function-local statics.
    static const std::array<ledRgb, 33> strip33 = [] {
        std::array<ledRgb, 33> s{};
        for (int i = 0; i < 33; ++i)
            s[i] = hueColor(strip33Hues[i]);
        return s;
    }();
    static const std::array<ledRgb, 49> strip49 = buildStrip49();
    switch (strip) {
    case Strip14a: return paletteOf(strip14aEntries);
    case Strip14b: return paletteOf(strip14bEntries);
    case Strip16: return paletteOf(strip16Entries);
    case Strip33: return Palette{strip33.data(), 33};
    // Strip45 reuses the first 45 entries of the 49 strip, dropping the last four hues of its
    // final run.
    case Strip45: return Palette{strip49.data(), 45};
    case Strip49: return Palette{strip49.data(), 49};
    }
    // Reached only for a SideStrip value the switch does not list, giving an empty palette with a
    // null pointer.
    return Palette{nullptr, 0};
}

// Walks the hue hexagon in six 255-wide segments, with one channel rising or falling in each. h =
// 300 falls in the second segment: (510 - 300, 255, 0) = (210, 255, 0). h = 1400 falls in the
// last: (255, 0, 130).
ledRgb hueColor(int h)
{
    // Anything outside 0 to 1529 gives a default ledRgb, the -1 gaps in the hue tables included.
    if (h < 0 || h > 1529)
        return ledRgb();
    if (h <= 255)
        return ledRgb(255, h, 0);
    if (h <= 510)
        return ledRgb(510 - h, 255, 0);
    if (h <= 765)
        return ledRgb(0, 255, h - 510);
    if (h <= 1020)
        return ledRgb(0, 1020 - h, 255);
    if (h <= 1275)
        return ledRgb(h - 1020, 0, 255);
    return ledRgb(255, 0, 1530 - h);
}

ledRgb waveCenterMap(int keyCount, int row, int column)
{
    if (!inMatrix(row, column))
        return ledRgb();
    const Layout layout = layoutOf(keyCount);
    // The grid holds the seven layouts from 61 keys on; 34 keys read 104.
    const int member = (layout == Keys34 ? Keys104 : layout) - Keys61;
    // Each grid entry is an index into the twelve-colour waveCenterRing.
    return waveCenterRing.at(waveCenterMapGrid[member][row][column]);
}

ledRgb waveRowMap(int keyCount, int row, int column)
{
    // Both hue grids are converted once, on the first call.
    static const ColourGrid mapA = buildHueGrid(waveRowHueA);
    static const ColourGrid mapB = buildHueGrid(waveRowHueB);
    if (!inMatrix(row, column))
        return ledRgb();
    // Short-row layouts read grid B and all others grid A.
    return (usesShortRowTables(layoutOf(keyCount)) ? mapB : mapA)[row][column];
}

ledRgb radarMap(int keyCount, int row, int column)
{
    // The eight radar grids are built once and then indexed by layout.
    static const std::array<ColourGrid, 8> maps = buildRadarMaps();
    if (!inMatrix(row, column))
        return ledRgb();
    return maps[layoutOf(keyCount)][row][column];
}

int waveRowProfile(int keyCount, int column)
{
    if (column < 0 || column >= columns)
        return 0;
    return usesShortRowTables(layoutOf(keyCount)) ? waveRowProfileB[column] : waveRowProfileA[column];
}

int waveCenterProfile(int keyCount, int row, int column)
{
    if (!inMatrix(row, column))
        return 0;
    // Starts at the last member, so 34, 104 and 108 keys and unlisted counts share it.
    int member = 4;
    switch (layoutOf(keyCount)) {
    case Keys61:
    case Keys63: member = 0; break;
    case Keys84: member = 1; break;
    case Keys87: member = 2; break;
    case Keys98: member = 3; break;
    default: break;
    }
    return waveCenterProfileGrid[member][row][column];
}

int waveCenterMask(int keyCount, int column)
{
    if (column < 0 || column >= columns)
        return 0;
    // 61 and 63 keys share a mask, and 34, 104 and 108 keys fall to the 104 mask.
    switch (layoutOf(keyCount)) {
    case Keys61:
    case Keys63: return waveCenterMask61[column];
    case Keys84: return waveCenterMask84[column];
    case Keys87: return waveCenterMask87[column];
    case Keys98: return waveCenterMask98[column];
    default: return waveCenterMask104[column];
    }
}

int radarProfile(int keyCount, int row, int column)
{
    if (!inMatrix(row, column))
        return 0;
    // Levels use the narrower cut: 98 keys read master columns 2 to 20, and member columns 19 to
    // 21 give level 0.
    const RadarCut cut = radarCut(layoutOf(keyCount), true);
    const int source = radarSourceColumn(cut, column);
    return source < 0 ? 0 : radarProfileMaster[cut.sourceRow[row]][source];
}

int radarMask(int keyCount, int column)
{
    if (column < 0 || column >= columns)
        return 0;
    // 61, 63 and 84 keys share the 84 mask and 87 and 98 keys the 98 mask; 104, 108 and unlisted
    // counts use the 104 mask.
    switch (layoutOf(keyCount)) {
    case Keys34: return radarMask34[column];
    case Keys61:
    case Keys63:
    case Keys84: return radarMask84[column];
    case Keys87:
    case Keys98: return radarMask98[column];
    default: return radarMask104[column];
    }
}

// Each path is built once, on the first call. 61 and 63 keys skip row 0 and cover columns 0 to 14.
// 104, 108, 34 and unlisted counts get the full path over all 22 columns of all 6 rows, 132
// entries.
const QVector<unsigned char> &snakePath(int keyCount)
{
    static const QVector<unsigned char> full = buildSnakePath(0, 21);
    static const QVector<unsigned char> path98 = buildSnakePath(0, 18);
    static const QVector<unsigned char> path87 = buildSnakePath(0, 17);
    static const QVector<unsigned char> path84 = buildSnakePath(0, 15);
    static const QVector<unsigned char> path61 = buildSnakePath(1, 14);
    switch (layoutOf(keyCount)) {
    case Keys61:
    case Keys63: return path61;
    case Keys84: return path84;
    case Keys87: return path87;
    case Keys98: return path98;
    default: return full;
    }
}

int twinkleOrder(int index)
{
    // Out-of-range indices return 0 rather than reading past the table.
    return index >= 0 && index < keyPositions ? twinkleOrderTable[index] : 0;
}

int twinklePhase(int position)
{
    return position >= 0 && position < keyPositions ? twinklePhaseTable[position] : 0;
}

} // namespace ledColorTable
