#pragma once

#include <QHash>
#include <QList>
#include <functional>

// A group of related effects of one zone (key matrix or side light). The
// engine runs an effect's init when a record selects it and its step on
// every tick of the zone; a family names the effect ids it serves with their
// init and step, and the engine adds them to its dispatch.
class lightEffectFamily
{
public:
    virtual ~lightEffectFamily() = default;

    QList<int> effectIds() const { return m_order; }
    void init(int effect) const { run(effect, true); }
    void step(int effect) const { run(effect, false); }
    // A key press that the engine leaves to the effect (the press entry
    // handles the shared reactions itself).
    virtual void keyPress(int effect, int row, int column) {}

protected:
    void addEffect(int effect, std::function<void()> init, std::function<void()> step)
    {
        m_effects.insert(effect, {std::move(init), std::move(step)});
        m_order.append(effect);
    }

private:
    void run(int effect, bool init) const
    {
        const auto it = m_effects.constFind(effect);
        if (it != m_effects.constEnd())
            (init ? it->first : it->second)();
    }

    QHash<int, std::pair<std::function<void()>, std::function<void()>>> m_effects;
    QList<int> m_order;
};
