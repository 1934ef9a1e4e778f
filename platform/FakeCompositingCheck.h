#pragma once

#include "platform/CompositingCheck.h"

// A check for tests: answers what it was told and counts the questions, so a
// test can switch compositing on and off between two showings of a pop-up.
class FakeCompositingCheck : public CompositingCheck
{
public:
    explicit FakeCompositingCheck(bool running = false)
        : m_running(running)
    {
    }

    bool isRunning(QWindow *) override
    {
        ++m_asked;
        return m_running;
    }

    void setRunning(bool running) { m_running = running; }
    int asked() const { return m_asked; }

private:
    bool m_running;
    int m_asked = 0;
};
