#pragma once

#include "device/hidReport.h"

class MainHidInterFace;

// The report that puts the device's current profile back to its factory
// contents. Keyboards and mice take the same report; no reply comes back.
hidReport profileResetReport();

// Queues the reset on the transport. False when it could not be queued (no
// transport, or its device is closed), so callers can tell the user.
bool sendProfileReset(MainHidInterFace *hid);
