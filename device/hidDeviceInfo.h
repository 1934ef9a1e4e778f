#pragma once

// The information reply (0x0D) of one device, as the firmware update reads
// it. Every field is a NUL-terminated text; the record is zeroed first.
struct hidDeviceInfo
{
    char chip[64] = {};        // MCU family
    char number[64] = {};
    char kind[64] = {};        // device class
    char vendorCode[64] = {};
    char model[64] = {};       // model code
    char extra[64] = {};       // left empty by the query
    char version[64] = {};     // firmware version
    char hidPath[256] = {};
    char newVersion[64] = {};  // filled by the firmware check
};

static_assert(sizeof(hidDeviceInfo) == 768, "hidDeviceInfo keeps its record size");
