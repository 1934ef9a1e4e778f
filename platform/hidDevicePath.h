#pragma once

#include <QString>

// The canonical path of a HID interface, the one form the enumeration and the
// device notifications give: "<native path>#vid_XXXX&pid_YYYY&mi_NN" (hex
// upper case), so that the callers' substring tests on the vendor and
// product texts work on both.
class hidDevicePath
{
public:
    static QString canonical(const QString &nativePath, unsigned short vendorId, unsigned short productId,
                             int interfaceNumber);
    // The native part of a canonical path (the path itself when it has no suffix).
    static QString native(const QString &path);
};
