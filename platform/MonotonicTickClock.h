#pragma once

#include "platform/TickClock.h"

// The system's monotonic clock in milliseconds.
class MonotonicTickClock : public TickClock
{
public:
    quint32 now() const override;
};
