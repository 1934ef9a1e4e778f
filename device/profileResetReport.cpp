/*
 * Builds the reset command report with 0x01 as its first payload byte and sends it; a negative
 * send result counts as a failure.
 */
#include "device/profileResetReport.h"

#include "device/MainHidInterFace.h"

hidReport profileResetReport()
{
    hidReport report(hidCommand::Reset);
    report[hidReport::payloadOffset] = 0x01;
    return report;
}

bool sendProfileReset(MainHidInterFace *hid)
{
    if (!hid)
        return false;
    hidReport report = profileResetReport();
    return hid->sendHidData(report.data(), hidReport::size) >= 0;
}
