#pragma once

#include <QMap>
#include <QString>

class WindowsHookInterface;

// The hook procedures are process-wide; they find the object that reports
// their events here, under the key "HOOK". The most recently constructed
// WindowsHookInterface is the only entry.
extern QMap<QString, WindowsHookInterface *> hookInstanceMap;
