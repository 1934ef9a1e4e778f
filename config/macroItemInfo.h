#pragma once

// One recorded macro event. The down and the up event of one press share a
// mark, which is how the editor addresses an event pair.
struct macroItemInfo
{
    char mark[64] = {};
    char delay[16] = {};          // milliseconds, decimal text
    char type[16] = {};           // "key" or "mouse"
    char keyCode[16] = {};        // decimal code of the key or button
    char codeName[64] = {};       // display name of the key or button
    char operateExplain[64] = {}; // "down" or "up"
};
