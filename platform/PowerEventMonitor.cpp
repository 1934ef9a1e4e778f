#include "platform/PowerEventMonitor.h"

#include <QDBusConnection>

PowerEventMonitor::PowerEventMonitor(QObject *parent)
    : QObject(parent)
{
}

bool PowerEventMonitor::start()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    return bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                       SLOT(onPrepareForSleep(bool)));
}

void PowerEventMonitor::onPrepareForSleep(bool start)
{
    if (start)
        emit sleeping();
    else
        emit resumed();
}
