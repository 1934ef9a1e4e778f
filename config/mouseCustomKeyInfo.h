#pragma once

#include "config/customKeyInfo.h"

// A mouse button's assignment: the button's code and the profile's record
// for it.
struct mouseCustomKeyInfo
{
    int buttonCode = 0;
    customKeyInfo info;
};
