#pragma once

// Whether the desktop has a notification area to hold the program's tray
// icon. Many have none (GNOME without an extension, a bare X server); a
// window sent "to the tray" there could never be brought back.
class SystemTray
{
public:
    virtual ~SystemTray() = default;
    virtual bool isAvailable() const;

    // The tray in use: the desktop's unless a test put a stand-in in place.
    static SystemTray *instance();
    // Null puts the desktop's back. The caller keeps ownership.
    static void setInstance(SystemTray *tray);
};
