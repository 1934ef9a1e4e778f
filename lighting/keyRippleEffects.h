#pragma once

#include "lighting/lightEffectFamily.h"

class lightEngineState;

// The key effects that spread light outward from a point: Aurora (7), Ripple
// (8), Fireworks (16) from the presses waiting in the ripple queue, Auto
// Ripple (14) from start points of its own. Ripple takes one of two shapes:
// full-height columns, or diamonds on M252 keyboards.
class keyRippleEffects : public lightEffectFamily
{
public:
    explicit keyRippleEffects(lightEngineState &state);


    void initKeyAurora();
    void stepKeyAurora();
    void initKeyRipple();
    void stepKeyRipple();
    void initKeyAutoRipple();
    void stepKeyAutoRipple();
    void initKeyFireworks();
    void stepKeyFireworks();

    void removeRipple(int slot);
    void removeRippleFull(int slot);
    void expandAuroraRipples();
    void expandColumnRipples();
    void expandDiamondRipples();
    void expandAutoRipple();
    void expandFireworks();
    bool lightAuroraPair(int row, int column, int radius);
    bool lightColumnRing(int row, int column, int radius);
    void lightColumnRippleKey(int row, int column, int radius);
    bool lightDiamondRing(int row, int column, int radius, int colourIndex, int order);
    void lightDiamondKey(int row, int column, int colourIndex, int layer, int order);
    void buildAutoRippleTables();
    void startAutoRipple();
    void lightFireworkKey(int row, int column, int stage);
    bool lightFireworkStage(int row, int column, int stage);

    static constexpr int autoRippleTableSize = 100;
    const unsigned char *autoRippleColours() const { return m_autoColours; }
    const unsigned char *autoRipplePositions() const { return m_autoPositions; }
    int colourCursor() const { return m_colourCursor; }
    int positionCursor() const { return m_positionCursor; }

private:
    void resetRecordsAndQueue();
    // After a slot's ring is drawn: even directions grow until the ring has
    // left the matrix, odd ones shrink to the centre.
    void applyExpansionRule(int slot, bool lit, bool fullRemoval);
    void stepDiamondPositions();

    lightEngineState &m_state;
    int m_auroraTicks = 0;
    int m_columnTicks = 0;
    int m_diamondTicks = 0;
    int m_autoRippleTicks = 0;

    unsigned char m_autoFlags = 0; // bit 0 on, bit 1 tables to be rebuilt
    int m_autoTickCount = 0;
    int m_autoSeed = 0;
    unsigned char m_autoColours[autoRippleTableSize] = {};
    unsigned char m_autoPositions[autoRippleTableSize] = {};
    int m_colourCursor = 0;
    int m_positionCursor = 0;
};
