#pragma once

#include "lighting/lightEngineState.h"
#include "lighting/lightView.h"

#include <QColor>

// The on-screen keyboard as the keyboard engine paints it: one light colour
// per key of the matrix and one per segment of the side light, in LED order.
// Positions without a key, and segments past the list, take nothing.
class keyLightView : public lightView
{
    Q_OBJECT
public:
    using lightView::lightView;

    // The light colour a key holds; invalid where there is no key.
    virtual QColor keyLightColor(int row, int column) const = 0;
    // Gives a key its light colour and asks for its paint.
    virtual void setKeyLightColor(int row, int column, const QColor &color) = 0;
    // These keys now have these colours: the keys whose colour changed are
    // repainted, together.
    virtual void showKeyColors(const QColor (&colors)[lightEngineState::rows][lightEngineState::columns]) = 0;

    // Segments of the side light, never more than its 49 LEDs.
    virtual int sideSegmentCount() const = 0;
    // A segment that stands for a real LED of the model; one whose widget
    // has gone counts as none.
    virtual bool isSideSegmentValid(int index) const = 0;
    virtual void setSideColor(int index, const QColor &color) = 0;
    // The first sideSegmentCount() colours, repainted where they changed.
    virtual void showSideColors(const QColor (&colors)[lightEngineState::sideLeds]) = 0;
};
