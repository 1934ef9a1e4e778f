#pragma once

#include <QtGlobal>

// A millisecond count that only moves forward, for measuring the time
// between recorded input events. Zero is never returned, so callers may keep
// zero as "no event yet".
class TickClock
{
public:
    virtual ~TickClock() = default;
    virtual quint32 now() const = 0;

    // The clock callers use: the one set with setCurrent(), else the system's
    // monotonic clock.
    static TickClock *current();
    // `clock` is not owned; null restores the system clock.
    static void setCurrent(TickClock *clock);
};
