/*
 * Tests a path against each bootloader pair in table order, requiring both ids, each matched
 * case-insensitively.
 */
#include "device/bootloaderIds.h"

bool bootloaderIds::matchesPath(const QString &path)
{
    for (const Pair &ids : table) {
        if (path.contains(QLatin1String(ids.vendor), Qt::CaseInsensitive)
            && path.contains(QLatin1String(ids.product), Qt::CaseInsensitive))
            return true;
    }
    return false;
}
