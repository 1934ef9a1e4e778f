#pragma once

// Number and display name of one macro (or profile) node.
struct macroNameInfo
{
    int index = 0;
    char name[48] = {};
};
