#pragma once

#include "lighting/colorCycleState.h"
#include "lighting/keyLedData.h"
#include "lighting/ledDarkenCache.h"
#include "lighting/lightWorkingRecord.h"
#include "lighting/lightZoneLevels.h"
#include "lighting/rippleQueue.h"
#include "lighting/sideCollisionState.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <random>

class keyLightView;

// What the keyboard engine's effects read and write: the per-LED records and
// shown colours of the key matrix and the side light, both zones' records
// and levels, and the state the effects share. Effects compute plain colours
// here; only the engine's refresh and the inits paint the view.
class lightEngineState
{
public:
    static constexpr int rows = 6;
    static constexpr int columns = 22;
    static constexpr int sideLeds = 49;

    lightEngineState();

    keyLedData key[rows][columns];
    QColor keyColor[rows][columns];
    keyLedData side[sideLeds];
    QColor sideColor[sideLeds];

    lightWorkingRecord keyRecord;
    lightWorkingRecord sideRecord;
    lightZoneLevels keyLevels;
    lightZoneLevels sideLevels;
    colorCycleState cycle;
    ledDarkenCache darken;
    rippleQueue ripples;
    sideCollisionState collision;
    // The engine's own generator, so no other user of rand() can change the
    // sequence of an effect's random choices.
    std::minstd_rand random;

    int keyEffect = -1;
    int sideEffect = -1;
    int pressedRow = -10;
    int pressedColumn = -10;
    int keyCount = 104;
    int snakeLength = 131;
    bool m252 = false;
    QString modelName;

    // The on-screen keyboard, when there is one; guarded, as the page that
    // shows it may go while the engine runs.
    QPointer<keyLightView> view;

    static bool inMatrix(int row, int column)
    {
        return row >= 0 && row < rows && column >= 0 && column < columns;
    }

    // The shown colour of a key: colour with alpha, darkened by the key
    // zone's brightness.
    void finishKey(int row, int column, const ledRgb &colour, int alpha);
    void finishSide(int index, const ledRgb &colour, int alpha);

    // Alphas of the effect frames.
    int fadeAlpha(const keyLedData &record) const;
    int trailAlpha(const keyLedData &record) const;
    static constexpr int solidAlpha = 180;

    // A key's record blended, opaque, toward the background or, for the
    // trail effects in full colour, toward the trail colour of its counter.
    ledRgb keyDisplayColor(int row, int column) const;

    // The full-colour trail: a record lit with counter 9 pulses through the
    // odd trail colours and ends dark; then shows the key with trail alpha.
    // toBackground: the effect also gives a finished record the background.
    void trailCycle(int row, int column, int step, bool toBackground);
    // One frame of a key behind the front of Aurora or Striation: the trail
    // in full colour, else a fade by 7 that ends at rest.
    void fadeBehindFront(int row, int column);
    // Advances a phase by one, 3 becoming wrapTo.
    static void advancePhase(keyLedData &record, int wrapTo);

    // Levels and tick counters that Fireworks and Striation share.
    int effectTickLimit = 40;
    int effectTicks = 0;

    void fillKeys(const keyLedData &record);
    // Custom's frame: every key's record as it is, a dark one transparent.
    void finishCustomKeys();
    // Makes the effect current and shows the starting records at the zone's
    // brightness.
    void applyKeyLedData(int effect);
    void applySideLedData(int effect);
};
