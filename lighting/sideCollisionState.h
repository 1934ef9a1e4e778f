#pragma once

// Where the two lights of the side Collision effect are: they start at both
// ends of LEDs 0..32, cross in the middle, pause and come back.
struct sideCollisionState
{
    static constexpr int lastLed = 32;
    static constexpr int marchMoves = 33;  // moves that light a pair
    static constexpr int pauseEnd = 36;    // moves 33..35 only wait

    int position = 0;   // 0..33, the distance of the next pair from the ends
    int moveCount = 0;  // 0..36
    bool reversed = false;
    int levelStep = 7;
    int tickLimit = 40;
    // Grows by the level step every frame; a move happens when it passes the
    // tick limit. A new effect does not restart it.
    unsigned short ticks = 0;
};
