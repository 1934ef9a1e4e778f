#pragma once

#include "tests/emulator/HidEmuFirmware.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class HidEmuEndpoint;
class HidEmuRecorder;

// One emulated device: its identity, its firmware and its interfaces 0
// (the plain keyboard or mouse interface, which answers nothing) and 2 (the
// vendor interface the program talks to).
class HidEmuDevice
{
public:
    HidEmuDevice(int number, HidEmuFirmware::Kind kind, const QString &model, unsigned short vendorId,
                 unsigned short productId, const QString &product, HidEmuRecorder *recorder);
    ~HidEmuDevice();

    int number() const { return m_number; }
    HidEmuFirmware::Kind kind() const { return m_kind; }
    QString model() const { return m_model; }
    unsigned short vendorId() const { return m_vendorId; }
    unsigned short productId() const { return m_productId; }
    QString product() const { return m_product; }
    static QList<int> interfaceNumbers() { return {0, 2}; }
    // Null for an interface the device does not have.
    HidEmuEndpoint *endpoint(int interfaceNumber) const;
    HidEmuEndpoint *vendorEndpoint() const { return m_vendor.get(); }

    // Input reports as read by the host from the vendor interface.
    void inject(const QByteArray &report, int delayMs = 0);
    static QByteArray keyReport(unsigned char modifiers, const QList<unsigned char> &keys);
    static QByteArray fullKeyReport(const QByteArray &thirteenBytes);
    static QByteArray mediaReport(unsigned char media, unsigned char browser, unsigned char tools);
    static QByteArray mouseReport(unsigned char buttons, signed char wheel);

    void unplug();
    void plug();
    bool isPlugged() const;
    // Host handles open on the vendor interface.
    int openHandles() const;
    void setRefuseOpen(bool refuse);
    void setReplyDelayMs(int ms);
    void dropReplies(int n);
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

private:
    const int m_number;
    const HidEmuFirmware::Kind m_kind;
    const QString m_model;
    const unsigned short m_vendorId;
    const unsigned short m_productId;
    const QString m_product;
    std::unique_ptr<HidEmuFirmware> m_firmware;
    std::unique_ptr<HidEmuEndpoint> m_plain;
    std::unique_ptr<HidEmuEndpoint> m_vendor;
};
