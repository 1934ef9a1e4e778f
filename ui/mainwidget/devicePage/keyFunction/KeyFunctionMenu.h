#pragma once

// Ids of the key-function menu's buttons, as the menu's button group hands
// them to the device page.
enum KeyFunctionMenu {
    KeyMenuDefault = 0,
    KeyMenuMacro = 1,
    KeyMenuRemapKey = 2,
    KeyMenuMouse = 3,
    KeyMenuText = 4,
    KeyMenuDisable = 5,
    KeyMenuMultimedia = 6,
    KeyMenuCombinationKey = 7,
    KeyMenuOpenApp = 8,
    KeyMenuShortcuts = 9,
    KeyMenuSwitchProfile = 10,
};
