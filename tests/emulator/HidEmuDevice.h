#pragma once

#include "tests/emulator/HidEmuFirmware.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class HidEmuBootloaderFirmware;
class HidEmuEndpoint;
class HidEmuRecorder;

// One emulated device: its identity, its firmware and its interfaces 0
// (the plain keyboard or mouse interface, which answers nothing) and 2 (the
// vendor interface the program talks to). A keyboard told 0x0B leaves and
// comes back, under the same number, as its bootloader (other identifiers,
// one interface 0); after the image's end report it returns as the keyboard
// with the version the image carries.
class HidEmuDevice
{
public:
    HidEmuDevice(int number, HidEmuFirmware::Kind kind, const QString &model, unsigned short vendorId,
                 unsigned short productId, const QString &product, HidEmuRecorder *recorder);
    ~HidEmuDevice();

    int number() const { return m_number; }
    HidEmuFirmware::Kind kind() const { return m_kind; }
    QString model() const { return m_model; }
    // The identifiers it shows now: the bootloader's while it runs.
    unsigned short vendorId() const;
    unsigned short productId() const;
    QString product() const { return m_product; }
    static QList<int> interfaceNumbers() { return {0, 2}; }
    // The interfaces it shows now.
    QList<int> currentInterfaces() const;
    bool inBootloader() const { return m_inBootloader; }
    // Null for an interface the device does not have.
    HidEmuEndpoint *endpoint(int interfaceNumber) const;
    HidEmuEndpoint *vendorEndpoint() const { return m_vendor.get(); }

    // Input reports as read by the host from the vendor interface.
    void inject(const QByteArray &report, int delayMs = 0);
    static QByteArray keyReport(unsigned char modifiers, const QList<unsigned char> &keys);
    static QByteArray fullKeyReport(const QByteArray &thirteenBytes);
    static QByteArray mediaReport(unsigned char media, unsigned char browser, unsigned char tools);
    static QByteArray mouseReport(unsigned char buttons, signed char wheel);

    // Arrival (true) and removal (false) of each interface path, told
    // without any lock of the device held.
    void setChangeListener(std::function<void(const QString &path, bool arrived)> listener);

    void unplug();
    void plug();
    bool isPlugged() const;
    // Host handles open on the vendor interface.
    int openHandles() const;
    void setRefuseOpen(bool refuse);
    void setReplyDelayMs(int ms);
    void dropReplies(int n);
    // Acknowledgements of one command (0x18 or 0x19): later by ms, or the
    // next n dropped (-1: all until set to 0), after the first `after` of
    // them have gone through. Other replies are untouched.
    void setAckDelayMs(unsigned char command, int ms);
    void dropAcks(unsigned char command, int n, int after = 0);
    void setWriteTimeMs(int ms);
    void holdWrites(bool hold);
    int heldWrites() const;

    // Firmware settings (see HidEmuFirmware), safe while the host talks to it.
    void setSerialMode(HidEmuFirmware::SerialMode mode);
    void setSerial(const QByteArray &serial);
    QByteArray serial() const;
    void setWinLock(bool on);
    void setInfoText(const QByteArray &text);
    void setBuildDate(const QByteArray &text);
    void setSendBuildDate(bool on);
    void setStaleInfoReplies(int n);
    void setHostile(bool on);
    // A zone's light-mode list in place of the model's (HidEmuFirmware).
    void setLightModes(int zone, const QList<int> &ids);
    // Fields of the information text (0 chip … 5 version).
    void setInfoField(int index, const QByteArray &value);
    QByteArray infoText() const;

    // The bootloader (see HidEmuBootloaderFirmware).
    void setBootStatus(unsigned char status, int block = -1);
    void setBootReplies(bool on);
    void setBootUnplugAtBlock(int block);
    QByteArray bootImage() const;
    int bootBlocksReceived() const;
    // Image size and information offset the returning keyboard reads its
    // version from, by chip; 0 for a chip without image.
    static int infoOffsetOf(const QByteArray &chip);

private:
    void onRequest(int request);
    void enterBootloader();
    void leaveBootloader();
    void tell(const QList<int> &interfaces, bool arrived);
    void withBootloader(const std::function<void(HidEmuBootloaderFirmware *)> &f) const;

    const int m_number;
    const HidEmuFirmware::Kind m_kind;
    const QString m_model;
    const unsigned short m_vendorId;
    const unsigned short m_productId;
    const QString m_product;
    std::unique_ptr<HidEmuFirmware> m_firmware;
    std::unique_ptr<HidEmuEndpoint> m_plain;
    std::unique_ptr<HidEmuEndpoint> m_vendor;
    std::unique_ptr<HidEmuFirmware> m_bootFirmware;
    std::unique_ptr<HidEmuEndpoint> m_boot;
    std::atomic<bool> m_inBootloader{false};
    std::mutex m_listenerLock;
    std::function<void(const QString &, bool)> m_listener;
};
