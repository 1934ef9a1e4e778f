#include "lighting/sideEffectFamily.h"

#include "lighting/lightEngineState.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

#include <algorithm>

int sideEffectFamily::segmentCount() const
{
    return std::min<int>(m_state.sideButtons.size(), lightEngineState::sideLeds);
}

bool sideEffectFamily::segmentValid(int index) const
{
    if (index < 0 || index >= segmentCount())
        return false;
    const sideLightButtonCustom *segment = m_state.sideButtons.at(index).data();
    return segment && segment->getValidStatus() == 1;
}
