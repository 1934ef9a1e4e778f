#pragma once

// How a macro assignment plays (customKeyInfo::mode).
enum MacroPlayMode {
    playOne = 1,             // once per press
    playMany = 2,            // repeatNum times per press
    playKeyPressRelStop = 3, // a press starts, the next press stops
    playWhellKeyPress = 4,   // while the key is held
};
