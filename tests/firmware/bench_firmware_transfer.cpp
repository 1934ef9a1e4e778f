// Time and processor use of one 64 KiB image transfer to an emulated
// bootloader that answers each block 1 ms after it arrived. The transfer
// waits in blocking reads paced by the device, so the process should use
// only a small share of one core.
#include "device/HidBackend.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "ui/firmware/firmwareTransferThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <ctime>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    HidEmuBackend backend;
    HidEmuDevice *keyboard = backend.addDevice(HidEmuFirmware::Keyboard, QStringLiteral("H661RGB"));
    keyboard->setReplyDelayMs(1);
    // Into the bootloader, as the switch report does.
    HidHandle *h = backend.openPath(HidEmuBackend::pathOf(keyboard));
    const unsigned char into[64] = {0x01, 0x0B};
    backend.write(h, into, 64);
    backend.close(h);
    HidHandle *boot = backend.openPath(HidEmuBackend::pathOf(keyboard, 0));
    if (!keyboard->inBootloader() || !boot) {
        std::fprintf(stderr, "no bootloader\n");
        return 1;
    }
    QByteArray image(0x10000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 31);

    firmwareTransferThread transfer(&backend, boot, image, 0x10000);
    int result = -1;
    QEventLoop loop;
    QObject::connect(&transfer, &firmwareTransferThread::sigTransferFinished, &loop, [&](int r) {
        result = r;
        loop.quit();
    });
    QElapsedTimer wall;
    const std::clock_t cpu0 = std::clock();
    wall.start();
    transfer.start();
    loop.exec();
    transfer.wait();
    const double cpuMs = 1000.0 * double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const qint64 wallMs = wall.elapsed();
    std::printf("firmware transfer 64 KiB, 1366 blocks, 1 ms per status: result %d, %lld ms, cpu %.0f ms (%.1f %% of one core)\n",
                result, static_cast<long long>(wallMs), cpuMs, wallMs > 0 ? 100.0 * cpuMs / double(wallMs) : 0.0);
    std::fflush(stdout);
    return result == 0 && keyboard->bootImage() == image ? 0 : 1;
}
