#pragma once

// Where a key sits in the keyboard's lighting matrix.
struct keyMatrixPosition
{
    int row = 0;
    int column = 0;
};
