#pragma once

// Function kinds of a key assignment (customKeyInfo::operateType).
enum KeyOperateType {
    OperateEmpty = -1,
    OperateRemapKey = 0,
    OperateMacro = 1,
    OperateCombinationKey = 2,
    OperateMultimedia = 3,
    OperateMouse = 4,
    OperateDisable = 5,
    OperateText = 6,
    OperateSwitchProfile = 7,
    OperateOpenApp = 8,
    OperateShortcuts = 9,
};
