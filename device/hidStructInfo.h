#pragma once

// One enumerated device interface, passed by value. Texts are
// NUL-terminated and cut to their field.
struct hidStructInfo
{
    int vendorId = 0;
    int productId = 0;
    char hidPath[256] = {};      // canonical path of the interface
    char manufacturer[64] = {};
    char product[64] = {};
    char hidName[128] = {};      // model code from the information reply
    char chipName[128] = {};     // first four information fields run together
    int type = 0;                // 0 keyboard, 1 mouse
};

static_assert(sizeof(hidStructInfo) == 652, "hidStructInfo keeps its record size");
