/*
 * Turns emulated devices into the enumeration records the page reads, and installs an emulated
 * backend as the process-wide HidBackend for as long as a Bench lives. Bench::add creates a device
 * on that backend and picks mouse or keyboard firmware from the model table. plugged() walks the
 * backend in index order and builds, through infoOf, a record for each device that is plugged in.
 */
#pragma once

#include "config/fixedText.h"
#include "device/HidBackend.h"
#include "device/hidStructInfo.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuModels.h"

#include <QList>

// The record the enumeration gives for an emulated device.
inline hidStructInfo infoOf(const HidEmuDevice *device)
{
    hidStructInfo info;
    info.vendorId = device->vendorId();
    info.productId = device->productId();
    fixedTextCopy(info.hidPath, HidEmuBackend::pathOf(device));
    fixedTextCopy(info.manufacturer, "Braxolt");
    fixedTextCopy(info.product, device->product());
    fixedTextCopy(info.hidName, device->model());
    fixedTextCopy(info.chipName, "NUC121");
    // Mouse firmware gives type 1; every other firmware gives 0.
    info.type = device->kind() == HidEmuFirmware::Mouse ? 1 : 0;
    return info;
}

// The emulated devices behind HidBackend for one test; created before and
// destroyed after the page that talks to them.
class Bench
{
public:
    // The global backend points at a member, so the page that talks to it must be destroyed before
    // the Bench.
    Bench() { HidBackend::setInstance(&backend); }
    ~Bench() { HidBackend::setInstance(nullptr); }

    HidEmuDevice *add(const QString &code)
    {
        HidEmuModel model;
        // A code that is not in the model table fails find and gets keyboard firmware.
        const bool mouse = HidEmuModels::find(code, &model) && model.kind == 1;
        return backend.addDevice(mouse ? HidEmuFirmware::Mouse : HidEmuFirmware::Keyboard, code);
    }
    QList<hidStructInfo> plugged() const
    {
        QList<hidStructInfo> list;
        for (int n = 0; n < backend.deviceCount(); ++n) {
            if (backend.device(n)->isPlugged())
                list.append(infoOf(backend.device(n)));
        }
        return list;
    }

    HidEmuBackend backend;
};
