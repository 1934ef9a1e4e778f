#pragma once

#include "platform/WindowsHookInterface.h"

#include <QMap>
#include <QObject>

// The capture hooks report to the hook object made last, which is the macro
// page's once that page exists: the page records the keys or hands them on
// to the device page. The macro page is made only when first opened, so
// until then this object, made after the device page's own hook objects,
// takes their place and hands every captured key on to the device page,
// as a HID usage, as the macro page does while it is not shown.
class hookKeyRelay : public QObject
{
    Q_OBJECT
public:
    explicit hookKeyRelay(QObject *parent = nullptr);

signals:
    // dataFrom 0, the key's HID usage (-1 when the layout lacks it), flag 1
    // press or 0 release.
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

private:
    void onKeyboardRecviveStream(int keyCode, int flag, int hookFlag);

    WindowsHookInterface m_hook;
    // Read at the first captured key, so that nothing is read at start-up.
    QMap<int, int> m_vkUsageMap;
};
