#pragma once

#include <QSize>
#include <QString>

// Operating-system queries the start-up code needs: the version code that
// decides high-DPI scaling, the screen metrics of the resolution-based
// scaling, and a few process operations. No state is kept.

// 1 only on the one legacy system that must run unscaled; 0 here.
int windowsVersionCode();
// Vertical logical DPI of the primary screen (96 without a screen).
float screenDpi();
// Horizontal logical DPI of the primary screen divided by 96.
float screenScaleFactor();
// Size of the primary screen in pixels (0x0 without a screen).
QSize screenResolution();

// True when the executable name of some running process contains `name`
// (case-sensitive).
bool isProcessRunning(const QString &name);
// Ends the first running process whose executable name is exactly `name`;
// true only when such a process existed and was signalled.
bool killProcessByName(const QString &name);
// Elevation is not available to a desktop program here: always false.
bool runAsAdministrator(const QString &path);
