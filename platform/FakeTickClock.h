#pragma once

#include "platform/TickClock.h"

// A clock for tests that moves only when told to.
class FakeTickClock : public TickClock
{
public:
    quint32 now() const override { return ticks; }
    void set(quint32 value) { ticks = value; }
    void advance(quint32 ms) { ticks += ms; }

private:
    quint32 ticks = 1000;
};
