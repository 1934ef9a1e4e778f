#pragma once

#include <cstring>

// The 64-byte report both directions use: byte 0 the report id (always
// 0x01), byte 1 the command, bytes 2-4 sub-fields, byte 5 a length or count
// whose meaning each command fixes, payload from byte 6, the rest zero.
struct hidReport
{
    static constexpr int size = 64;
    static constexpr int payloadOffset = 6;
    static constexpr int payloadSize = size - payloadOffset;
    static constexpr unsigned char reportId = 0x01;

    unsigned char bytes[size] = {};

    hidReport() = default;
    explicit hidReport(unsigned char command)
    {
        bytes[0] = reportId;
        bytes[1] = command;
    }

    unsigned char *data() { return bytes; }
    const unsigned char *data() const { return bytes; }
    unsigned char &operator[](int i) { return bytes[i]; }
    unsigned char operator[](int i) const { return bytes[i]; }

    // Only a whole report under our report id is acted on: anything else on
    // the interface is not ours to interpret, and never answered.
    static bool isVendorReport(const unsigned char *report, int length)
    {
        return report && length == size && report[0] == reportId;
    }

    // A device's length or count byte can claim more than the report holds;
    // readers of the payload take this instead of byte 5.
    static int boundedLength(const unsigned char *report)
    {
        return report[5] > payloadSize ? payloadSize : report[5];
    }
};

static_assert(sizeof(hidReport) == 64, "a report is exactly 64 bytes");

// Command numbers of the protocol (byte 1).
namespace hidCommand {
enum : unsigned char {
    KeepAlive = 0x01,
    InquireSideLightMode = 0x02,
    KeyInputUnused = 0x03,
    SixKey = 0x04,
    FullKey = 0x05,
    Multimedia = 0x06,
    WriteLed = 0x07,
    WriteSideLed = 0x08,
    WriteCustomLed = 0x09,
    InquireLightMode = 0x0A,
    IntoFirmware = 0x0B,
    BootloaderBlock = 0x0C,
    DeviceInfo = 0x0D,
    KeyboardColor = 0x0F,
    MouseKey = 0x13,
    Reset = 0x14,
    InquireSN = 0x15,
    WriteSN = 0x16,
    LightSynchronous = 0x17,
    OnboardData = 0x18,
    OnboardMacro = 0x19,
    MouseButtons = 0x40,
    WriteDpi = 0x41,
    WriteMouseLight = 0x42,
    CheckMouseLightModeList = 0x43,
    MouseReportRate = 0x46,
    MouseKeyAssign = 0x47,
    MouseColor = 0x48,
};
}
