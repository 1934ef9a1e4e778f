#pragma once

#include "lighting/lightView.h"

#include <QColor>

// The LED dots of the mouse picture as the mouse engine paints them, in LED
// order.
class mouseLightView : public lightView
{
    Q_OBJECT
public:
    using lightView::lightView;

    // Dots in the list, never more than the mouse's 18 LEDs.
    virtual int dotCount() const = 0;
    // A dot that stands for a real LED of the model; one whose widget has
    // gone counts as none.
    virtual bool isDotValid(int index) const = 0;
    // Gives a dot its colour and asks for its paint.
    virtual void setDotColor(int index, const QColor &color) = 0;
    // The same, only when the colour changed.
    virtual void showDotColor(int index, const QColor &color) = 0;
};
