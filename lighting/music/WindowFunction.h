#pragma once

#include <QMetaType>

// The weighting applied to a block of samples before its FFT.
enum WindowFunction {
    NoWindow = 0,
    HannWindow = 1
};

Q_DECLARE_METATYPE(WindowFunction)
