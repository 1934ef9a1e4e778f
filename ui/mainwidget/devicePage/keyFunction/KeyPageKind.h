#pragma once

// The key page the device page shows last; it decides where a captured or
// clicked target key goes.
enum KeyPageKind {
    KeyPageNone = -1,
    KeyPageMacro = 0,
    KeyPageRemapKey = 1,
    KeyPageCombinationKey = 2,
    KeyPageMultimedia = 3,
    KeyPageMouse = 4,
    KeyPageDisable = 5,
    KeyPageText = 6,
    KeyPageSwitchProfile = 7,
    KeyPageOpenApp = 8,
    KeyPageShortcuts = 9,
    KeyPageDefault = 10,
};
