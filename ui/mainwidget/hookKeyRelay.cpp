/*
 * Turns each captured key into its HID usage and emits it again; the key-to-usage table is read
 * from the layout when the first key arrives.
 */
#include "ui/mainwidget/hookKeyRelay.h"

#include "ui/mainwidget/hookKeyTable.h"

hookKeyRelay::hookKeyRelay(QObject *parent)
    : QObject(parent)
{
    connect(&m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this, &hookKeyRelay::onKeyboardRecviveStream);
}

void hookKeyRelay::onKeyboardRecviveStream(int keyCode, int flag, int hookFlag)
{
    // A failed read leaves the map empty, so the read is tried again at the next key.
    if (m_vkUsageMap.isEmpty()) {
        QByteArray layout;
        QMap<int, QString> names;
        if (hookKeyTable::readLayout(&layout))
            hookKeyTable::parse(layout, &names, &m_vkUsageMap);
    }
    hookKeyTable::splitEnter(keyCode, flag, hookFlag);
    emit sigHookKeyboardRecviveStream(0, m_vkUsageMap.value(keyCode, -1), flag);
}
