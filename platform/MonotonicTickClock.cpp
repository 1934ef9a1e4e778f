#include "platform/MonotonicTickClock.h"

#include <time.h>

quint32 MonotonicTickClock::now() const
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const quint32 ms = quint32(quint64(ts.tv_sec) * 1000u + quint64(ts.tv_nsec) / 1000000u);
    return ms ? ms : 1;
}
