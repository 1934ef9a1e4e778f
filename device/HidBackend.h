#pragma once

#include <QList>
#include <QString>
#include <cstddef>

// One HID interface as the enumeration reports it. The path is canonical:
// "<native path>#vid_XXXX&pid_YYYY&mi_NN", so substring tests on the
// interface number and the ids work on every backend.
struct HidDeviceEntry
{
    QString path;
    unsigned short vendorId = 0;
    unsigned short productId = 0;
    int interfaceNumber = -1;
    QString manufacturer;
    QString product;
    QString serialNumber;
};

// An open device of some backend; only that backend looks inside.
class HidHandle
{
public:
    virtual ~HidHandle() = default;
};

// Every HID access of the program goes through this hidapi-shaped interface,
// so the emulated devices can stand in for real ones. Handles may be used
// from one thread at a time each; enumerate and open may come from any thread.
class HidBackend
{
public:
    virtual ~HidBackend() = default;

    // Library-wide set-up and release; calls are counted, and the library
    // is released only after the last release and the last close.
    virtual int init() = 0;
    virtual int exit() = 0;

    // vendorId and productId 0 list everything.
    virtual QList<HidDeviceEntry> enumerate(unsigned short vendorId = 0, unsigned short productId = 0) = 0;
    // Opens a canonical (or native) path; null when it cannot be opened.
    virtual HidHandle *openPath(const QString &path) = 0;
    // Why this user cannot open the path for reading and writing, as an
    // errno value (EACCES when the node's permissions keep the user out);
    // 0 when nothing stands in the way as far as can be told. Asked after a
    // failed openPath, so the user can be told the fix.
    virtual int openError(const QString &path);
    virtual void close(HidHandle *handle) = 0;

    // Like hid_write: bytes written or -1.
    virtual int write(HidHandle *handle, const unsigned char *data, std::size_t length) = 0;
    // Like hid_read_timeout: bytes read, 0 when nothing came, -1 on error.
    // timeoutMs -1 blocks, 0 polls.
    virtual int readTimeout(HidHandle *handle, unsigned char *data, std::size_t length, int timeoutMs) = 0;
    // Like hid_read: honours the blocking mode set by setNonBlocking.
    virtual int read(HidHandle *handle, unsigned char *data, std::size_t length) = 0;
    virtual int setNonBlocking(HidHandle *handle, int nonBlock) = 0;

    // Makes a readTimeout in progress on the handle (or the next one, when
    // none is in progress) return 0 soon, so a thread waiting for input also
    // wakes for other work. Safe to call from any thread while the handle is open.
    virtual void interruptRead(HidHandle *handle) = 0;

    virtual QString error(HidHandle *handle) = 0;
    virtual QString manufacturerString(HidHandle *handle) = 0;
    virtual QString productString(HidHandle *handle) = 0;
    virtual QString serialNumberString(HidHandle *handle) = 0;

    // The process-wide backend: the emulated devices when HIDEMU_DEVICES is
    // set, hidapi otherwise. Created on first use and never destroyed.
    static HidBackend *instance();
    // How the emulated devices are made. The program gives it at start;
    // without it HIDEMU_DEVICES is ignored.
    static void setEmulation(HidBackend *(*create)());
    // Tests put their own backend in place (null goes back to the default
    // choice at the next instance()). The caller keeps ownership.
    static void setInstance(HidBackend *backend);

    static QString canonicalPath(const QString &nativePath, unsigned short vendorId,
                                 unsigned short productId, int interfaceNumber);
    // The native part of a canonical path (the path itself when it has no suffix).
    static QString nativePath(const QString &path);
};
