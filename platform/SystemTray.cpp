#include "platform/SystemTray.h"

#include <QSystemTrayIcon>

namespace {

SystemTray *g_tray = nullptr;

} // namespace

bool SystemTray::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

SystemTray *SystemTray::instance()
{
    static SystemTray desktop;
    return g_tray ? g_tray : &desktop;
}

void SystemTray::setInstance(SystemTray *tray)
{
    g_tray = tray;
}
