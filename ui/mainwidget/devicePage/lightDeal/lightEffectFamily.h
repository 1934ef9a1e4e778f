#pragma once

#include <QList>

// A group of related effects of one zone (key matrix or side light). The
// engine runs an effect's init when a record selects it and its step on
// every tick of the zone; a family adds itself to the engine's dispatch by
// the effect ids it serves.
class lightEffectFamily
{
public:
    virtual ~lightEffectFamily() = default;
    virtual QList<int> effectIds() const = 0;
    virtual void init(int effect) = 0;
    virtual void step(int effect) = 0;
    // A key press that the engine leaves to the effect (the press entry
    // handles the shared reactions itself).
    virtual void keyPress(int effect, int row, int column) {}
};
