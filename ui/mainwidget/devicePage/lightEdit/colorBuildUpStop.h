#pragma once

#include <QColor>

// One stop of the gradient editor: the colour of its handle's arrow and the
// gradient's colour at the stop.
struct colorBuildUpStop
{
    QColor handleColor;
    QColor stopColor;
};
