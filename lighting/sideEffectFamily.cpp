/*
 * Limits side-light indexes to the segments the view lists and the side records can hold.
 */
#include "lighting/sideEffectFamily.h"

#include "lighting/keyLightView.h"
#include "lighting/lightEngineState.h"

#include <algorithm>

int sideEffectFamily::segmentCount() const
{
    const keyLightView *view = m_state.view.data();
    // With no view there are no segments, so every segment tests invalid.
    return view ? std::min<int>(view->sideSegmentCount(), lightEngineState::sideLeds) : 0;
}

bool sideEffectFamily::segmentValid(int index) const
{
    if (index < 0 || index >= segmentCount())
        return false;
    return m_state.view->isSideSegmentValid(index);
}
