#pragma once

#include "lighting/lightEffectFamily.h"

class MusicBandMap;
class lightEngineState;

// Musical Rhythm (100): each key column belongs to a frequency band; the
// music mapping lights a column from the bottom up to its band's level, and
// every frame the top lit key falls back, then the one below it.
class keyMusicEffects : public lightEffectFamily
{
public:
    keyMusicEffects(lightEngineState &state, const MusicBandMap &bands);

    void initKeyMusic();
    void stepKeyMusic();

private:
    lightEngineState &m_state;
    const MusicBandMap &m_bands;
};
