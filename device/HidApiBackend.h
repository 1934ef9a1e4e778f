/*
 * Declares the hidapi-based implementation of HidBackend for real devices, which
 * HidBackend::instance() creates when no emulation is chosen.
 */
#pragma once

#include "device/HidBackend.h"

#include <QMutex>

// The backend of real devices: Debian's hidapi (hidraw).
class HidApiBackend : public HidBackend
{
public:
    HidApiBackend() = default;
    ~HidApiBackend() override = default;

    int init() override;
    int exit() override;
    QList<HidDeviceEntry> enumerate(unsigned short vendorId, unsigned short productId) override;
    HidHandle *openPath(const QString &path) override;
    // Overrides the base version, which always answers 0.
    int openError(const QString &path) override;
    void close(HidHandle *handle) override;
    int write(HidHandle *handle, const unsigned char *data, std::size_t length) override;
    int readTimeout(HidHandle *handle, unsigned char *data, std::size_t length, int timeoutMs) override;
    int read(HidHandle *handle, unsigned char *data, std::size_t length) override;
    int setNonBlocking(HidHandle *handle, int nonBlock) override;
    void interruptRead(HidHandle *handle) override;
    QString error(HidHandle *handle) override;
    QString manufacturerString(HidHandle *handle) override;
    QString productString(HidHandle *handle) override;
    QString serialNumberString(HidHandle *handle) override;

private:
    void releaseWhenUnused();

    // hid_init/hid_exit/hid_enumerate/hid_open_path share library state.
    QMutex lock;
    // Counts init calls not yet matched by exit, and handles not yet closed; the interface
    // contract allows the library to be released only once both have dropped to zero.
    int initCount = 0;
    int openCount = 0;
    bool libraryUp = false;
};
