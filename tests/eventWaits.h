#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

// Counts the events that match, whoever receives them, from its making on.
// An application-wide filter sees each event before its receiver does, and
// the receiver handles it before the event loop returns: once a wait on the
// count returns to the test, the event has had its effect. A test waits so
// for the event that brings what it checks, however long a busy machine
// takes, instead of a fixed time.
class EventsSeen : public QObject
{
public:
    using Match = std::function<bool(QObject *receiver, QEvent *event)>;

    explicit EventsSeen(Match match)
        : m_match(std::move(match))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (m_match(receiver, event))
            ++m_count;
        return false;
    }

private:
    Match m_match;
    int m_count = 0;
};

// Lets the windows take in what a step did. Its changes come as posted
// events (layouts, pages shown, queued signals, timers due at once) that
// post more of their own, and the frame that shows them is drawn after
// them: once a pass of the event loop delivers nothing, every window is laid
// out and drawn as the user sees it, however slow each pass. A window that
// never rests is taken as it is after giveUpMs.
inline void settleEvents(int giveUpMs = 3000)
{
    const EventsSeen delivered([](QObject *, QEvent *) { return true; });
    const QDeadlineTimer giveUp(giveUpMs);
    int seen = -1;
    while (delivered.count() != seen && !giveUp.hasExpired()) {
        seen = delivered.count();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
