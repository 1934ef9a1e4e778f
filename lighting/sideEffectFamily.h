#pragma once

#include "lighting/lightEffectFamily.h"

class lightEngineState;

// A family of side-light effects: they walk the side-light list, whose
// segments the model's layout gives in LED order, each with record i and
// colour i.
class sideEffectFamily : public lightEffectFamily
{
public:
    explicit sideEffectFamily(lightEngineState &state)
        : m_state(state)
    {
    }

protected:
    // Segments in the list, never more than the side light's 49 records.
    int segmentCount() const;
    // A segment that stands for a real LED of the model; a segment whose
    // widget has gone counts as none.
    bool segmentValid(int index) const;

    lightEngineState &m_state;
};
