#include "platform/TickClock.h"

#include "platform/MonotonicTickClock.h"

namespace {
TickClock *currentClock = nullptr;
}

TickClock *TickClock::current()
{
    static MonotonicTickClock systemClock;
    return currentClock ? currentClock : &systemClock;
}

void TickClock::setCurrent(TickClock *clock)
{
    currentClock = clock;
}
