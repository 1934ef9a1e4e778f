#pragma once

#include <QString>

// The vendor and product ids a keyboard comes back with once it has switched
// into its bootloader. The device-change handling, the firmware transfer and
// the udev rules all take them from here.
namespace bootloaderIds {

struct Pair
{
    const char *vendor;
    const char *product;
};

// In the order the discovery tests them.
constexpr Pair table[] = {{"0416", "3f00"}, {"0416", "3f02"}, {"0C45", "6565"}, {"0C45", "4560"}};

// A device path that holds both ids of one pair, in either case.
bool matchesPath(const QString &path);

} // namespace bootloaderIds
