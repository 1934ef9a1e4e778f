// The device link's input-report dispatch, keyboard and mouse, App and
// on-board mode, with reports as the transport hands them over (64 bytes,
// the length byte bounded to the report). The links are opened on emulated
// devices, so every answer the link writes goes through the real transport.
#include "FuzzSupport.h"

#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/HidBackend.h"
#include "device/hidReport.h"
#include "device/hidStructInfo.h"
#include "config/fixedText.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuRecorder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Built once per process and kept for the whole run. It holds a profile file with key assignments
// and a macro, plus one keyboard link and one mouse link opened on emulated devices.
struct Bench
{
    HidEmuBackend backend;
    xmlInterface store;
    std::unique_ptr<DDeviceKeyboardLink> keyboard;
    std::unique_ptr<DDeviceKeyboardLink> mouse;
    std::string path;

    Bench()
    {
        // Installed first, so both links' transports talk to the emulator.
        HidBackend::setInstance(&backend);
        const QString file = QDir(fuzz::scratchDir().path()).filePath(QStringLiteral("zandroProFile.xml"));
        path = QFile::encodeName(file).toStdString();
        // The store works on the encoded path, while the links get the same file as a QString.
        store.CreateXmlFile(path);
        store.AddConfigNode(path, "1", "Profile1", "", "", 0);
        store.AddConfigNode(path, "2", "Profile2", "", "", 0);
        // Assignments that act at once and start nothing outside the process:
        // remap, combination, multimedia, mouse function, disable, and a
        // short macro played once.
        store.AddKeyItem(path, "1", "4", "A", "0", "1", "1", "5");
        store.AddKeyItem(path, "1", "5", "B", "2", "1", "1", "3,6");
        store.AddKeyItem(path, "1", "6", "C", "3", "1", "1", "2");
        store.AddKeyItem(path, "1", "7", "D", "4", "1", "1", "1");
        store.AddKeyItem(path, "1", "8", "E", "5", "1", "1", "-1");
        store.AddKeyItem(path, "1", "9", "F", "1", "1", "1", "1");
        store.AddKeyItem(path, "1", "2", "Right", "0", "1", "1", "4");
        store.AddKeyItem(path, "1", "4", "Middle", "3", "1", "1", "1");
        // A press and release of key code 10 ("G"), bound to profile 1 as a macro.
        macroItemInfo down;
        std::strcpy(down.mark, "0123456789abcdef");
        std::strcpy(down.delay, "0");
        std::strcpy(down.type, "key");
        std::strcpy(down.keyCode, "10");
        std::strcpy(down.codeName, "G");
        std::strcpy(down.operateExplain, "down");
        macroItemInfo up = down;
        std::strcpy(up.operateExplain, "up");
        store.AddBindMacro(path, "1", {down, up}, "1", "Macro1");
        // Link type 0 for the keyboard and 1 for the mouse; the same numbers go into
        // hidStructInfo.type.
        keyboard = open(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"), 0, file);
        mouse = open(HidEmuFirmware::Mouse, QStringLiteral("MQ70"), 1, file);
    }

    std::unique_ptr<DDeviceKeyboardLink> open(HidEmuFirmware::Kind kind, const QString &model, int type,
                                              const QString &file)
    {
        HidEmuDevice *device = backend.addDevice(kind, model);
        auto link = std::make_unique<DDeviceKeyboardLink>(type);
        link->setXmlInterface(&store, file);
        link->setProfileIndex(1);
        hidStructInfo info;
        fixedTextCopy(info.hidPath, HidEmuBackend::pathOf(device));
        fixedTextCopy(info.hidName, model);
        info.vendorId = device->vendorId();
        info.productId = device->productId();
        info.type = type;
        link->openHidDevice(info);
        QElapsedTimer clock;
        clock.start();
        // Pumps events for up to 3 s until the link reports its light type ready. The link is
        // returned either way.
        while (!link->isLightTypeReady() && clock.elapsed() < 3000)
            fuzz::drainEvents(5);
        return link;
    }
};

unsigned char *transportCopy(const uint8_t *report, size_t length)
{
    // A zero-filled buffer of full report size, so a short piece reads as a report padded with
    // zeros. The buffer is not freed here; it is handed to the link's handlers.
    auto *copy = new unsigned char[hidReport::size]();
    std::memcpy(copy, report, length);
    // Byte 5 is rewritten to the length bounded to the report, as the transport would hand it
    // over.
    copy[5] = static_cast<unsigned char>(hidReport::boundedLength(copy));
    return copy;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static Bench bench;
    if (size < 1)
        return 0;
    // The first byte picks the device and the mode; the rest are reports.
    DDeviceKeyboardLink *link = (data[0] & 1) ? bench.mouse.get() : bench.keyboard.get();
    link->setOnboardStatus((data[0] & 2) ? 1 : 0);
    ++data;
    --size;
    while (size > 0) {
        // Splits the rest into reports of at most hidReport::size bytes: with a size of 64, 130
        // bytes give pieces of 64, 64 and 2.
        const size_t length = size < hidReport::size ? size : hidReport::size;
        // Reports with 0x15 in their second byte also go through the serial-number handler, each
        // with its own copy.
        if (length > 1 && data[1] == 0x15)
            link->onHidSNDataArrived(nullptr, transportCopy(data, length), QString());
        link->onHidDataArrived(transportCopy(data, length), static_cast<int>(length), 0);
        data += length;
        size -= length;
    }
    // Runs the queued events once, then empties the recorder so its records do not grow across
    // inputs.
    fuzz::drainEvents();
    bench.backend.recorder()->clear();
    return 0;
}
