// Prints how long darkening one key frame of 132 colours takes, through
// QColor::darker directly and through the engines' cache.
#include "lighting/ledColorTable.h"
#include "lighting/ledDarkenCache.h"

#include <QColor>
#include <QElapsedTimer>

#include <cstdio>

// The summed rgba values feed the exit code, so every timed darkening has a result that is used.
int main()
{
    namespace lt = ledColorTable;
    constexpr int frames = 20000;
    // Position p takes the 104-key row wave colour at row p / columns and column p % columns.
    ledRgb colours[lt::keyPositions];
    for (int p = 0; p < lt::keyPositions; ++p)
        colours[p] = lt::waveRowMap(104, p / lt::columns, p % lt::columns);

    QElapsedTimer timer;
    quint64 sink = 0;
    timer.start();
    for (int f = 0; f < frames; ++f)
        for (const ledRgb &c : colours) {
            // Alpha 180 and factor 164 match cache.finish below; lightZoneLevels gives 164 for
            // level 3 under maxima 4.
            QColor q(c.r, c.g, c.b, 180);
            sink += q.darker(164).rgba();
        }
    // Nanoseconds / 1000 gives microseconds, and dividing by frames gives one 132-colour frame.
    const double direct = timer.nsecsElapsed() / 1000.0 / frames;

    ledDarkenCache cache;
    timer.restart();
    for (int f = 0; f < frames; ++f)
        for (const ledRgb &c : colours)
            sink += cache.finish(c, 180, 164).rgba();
    const double cached = timer.nsecsElapsed() / 1000.0 / frames;

    std::printf("darkening 132 colours, QColor::darker: %.2f us per frame\n", direct);
    std::printf("darkening 132 colours, cached:         %.2f us per frame\n", cached);
    // The process exits 1 only if the sum happens to be exactly 42.
    return sink == 42 ? 1 : 0;
}
