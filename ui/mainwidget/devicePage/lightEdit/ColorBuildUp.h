#pragma once

#include <QColor>
#include <QList>

// A horizontal multi-stop gradient: stop positions from 0 to 1 and one
// colour per position, kept as two lists of equal length.
struct ColorBuildUp
{
    QList<double> listColorScale;
    QList<QColor> listColor;
};
