#pragma once

#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuRecorder.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Emulated devices put in place of hidapi for the life of the object.
class EmulatedDevices
{
public:
    EmulatedDevices();
    ~EmulatedDevices();
    EmulatedDevices(const EmulatedDevices &) = delete;
    EmulatedDevices &operator=(const EmulatedDevices &) = delete;

    HidEmuBackend &backend() { return m_backend; }
    HidEmuDevice *add(HidEmuFirmware::Kind kind, const QString &model) { return m_backend.addDevice(kind, model); }

    // Reports of one direction on a device's vendor interface, oldest first;
    // command 0 takes every command.
    QList<HidEmuRecord> records(int device, char direction, int command = 0) const;
    QList<QByteArray> written(int device, int command = 0) const;

private:
    HidEmuBackend m_backend;
};

// A 64-byte report from hex digits (blanks allowed), zero-padded.
QByteArray reportHex(const char *hex);

// The data manager's device lists filled with every emulated model.
void installDeviceLists();
// Private folders for the data manager, before its first use.
void useTestFolders();
