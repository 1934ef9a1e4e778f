#pragma once

#include "device/HidBackend.h"
#include "tests/emulator/HidEmuFirmware.h"

#include <QMutex>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class HidEmuDevice;
class HidEmuEndpoint;
class HidEmuRecorder;
class HidEmuScript;

// The emulated devices behind the program's HID access. A device's number
// is its position (from 0) in the order the devices were added.
class HidEmuBackend : public HidBackend
{
public:
    HidEmuBackend();
    ~HidEmuBackend() override;

    // From HIDEMU_DEVICES ("keyboard:VR43RGB,mouse:MQ70"), HIDEMU_LOG (file
    // every report is appended to), HIDEMU_SCRIPT (timed input reports) and
    // HIDEMU_WRITE_MS (write pacing of every device).
    static HidEmuBackend *fromEnvironment();

    // Adds the devices of a HIDEMU_DEVICES text; false when an entry names an
    // unknown kind, model or option (an unknown kind or model skips the
    // entry, an unknown option only itself). Options follow the model after
    // slashes: keyboard:H661RGB/version=V1.00.01/bootstatus=1@0.
    bool addDevices(const QString &devices);
    // Paces every device (HidEmuDevice::setWriteTimeMs) by a HIDEMU_WRITE_MS
    // text; false, and nothing changed, when it is not 0..60000.
    bool setWriteTimeMs(const QString &ms);
    // One "name=value" option of an entry; false when it is not understood.
    static bool applyOption(HidEmuDevice *device, const QString &option);

    // Every arrival and removal of an interface of the devices, from any
    // thread. Returns an id for removeChangeListener; a listener is never
    // called after its removal has returned.
    using ChangeListener = std::function<void(const QString &path, bool arrived)>;
    int addChangeListener(ChangeListener listener);
    void removeChangeListener(int id);
    // A model of the device lists, with its identifiers.
    HidEmuDevice *addDevice(HidEmuFirmware::Kind kind, const QString &model);
    // Any model and identifiers, for devices the lists do not have.
    HidEmuDevice *addDevice(HidEmuFirmware::Kind kind, const QString &model, unsigned short vendorId,
                            unsigned short productId);
    HidEmuDevice *device(int number) const;
    int deviceCount() const;

    HidEmuRecorder *recorder() const { return m_recorder.get(); }
    bool setLogFile(const QString &path);
    bool runScript(const QString &path);

    static QString nativePathOf(int device, int interfaceNumber);
    // The path the enumeration reports for one of a device's interfaces
    // (the vendor interface 2 unless told otherwise).
    static QString pathOf(const HidEmuDevice *device, int interfaceNumber = 2);

    int init() override { return 0; }
    int exit() override { return 0; }
    QList<HidDeviceEntry> enumerate(unsigned short vendorId, unsigned short productId) override;
    HidHandle *openPath(const QString &path) override;
    // A refused open stands for a node the user has no permission on.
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
    // The interface a path names, and its device; null when there is none.
    HidEmuEndpoint *endpointOf(const QString &path, HidEmuDevice **owner) const;
    HidEmuDevice *adopt(std::unique_ptr<HidEmuDevice> device);
    void tellChange(const QString &path, bool arrived);

    std::unique_ptr<HidEmuRecorder> m_recorder;
    QMutex m_listenerLock;
    std::map<int, ChangeListener> m_listeners;
    int m_nextListener = 1;
    mutable QMutex m_lock;
    std::vector<std::unique_ptr<HidEmuDevice>> m_devices;
    std::unique_ptr<HidEmuScript> m_script;
};
