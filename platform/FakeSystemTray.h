#pragma once

#include "platform/SystemTray.h"

// A stand-in for tests: a desktop with or without a tray, as it is told.
class FakeSystemTray : public SystemTray
{
public:
    explicit FakeSystemTray(bool available) : m_available(available) {}
    bool isAvailable() const override { return m_available; }
    void setAvailable(bool available) { m_available = available; }

private:
    bool m_available;
};
