/*
 * Support code for the device tests. EmulatedDevices swaps its own emulated backend in for the
 * global HidBackend while it lives, and filters what the emulator's recorder saw.
 * installDeviceLists and useTestFolders prepare the data manager. useTestFolders has to run before
 * the manager's first use.
 */
#include "DeviceTestSupport.h"

#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "device/HidBackend.h"
#include "tests/emulator/HidEmuModels.h"

#include <QStandardPaths>

EmulatedDevices::EmulatedDevices()
{
    HidBackend::setInstance(&m_backend);
}

EmulatedDevices::~EmulatedDevices()
{
    // The instance is cleared only while it is still this backend, so an instance installed after
    // this one is left in place.
    if (HidBackend::instance() == &m_backend)
        HidBackend::setInstance(nullptr);
}

QList<HidEmuRecord> EmulatedDevices::records(int device, char direction, int command) const
{
    QList<HidEmuRecord> out;
    for (const HidEmuRecord &r : m_backend.recorder()->records()) {
        // Only interface 2 counts, the vendor interface in the header's terms.
        if (r.device != device || r.direction != direction || r.interfaceNumber != 2)
            continue;
        // The command is byte 1 of a report, and a command of 0 lets every command through.
        if (command && static_cast<unsigned char>(r.bytes[1]) != command)
            continue;
        out.append(r);
    }
    return out;
}

QList<QByteArray> EmulatedDevices::written(int device, int command) const
{
    QList<QByteArray> out;
    for (const HidEmuRecord &r : records(device, 'W', command))
        out.append(r.bytes);
    return out;
}

QByteArray reportHex(const char *hex)
{
    // Blanks are taken out before decoding, so "0105 77" gives three bytes; 61 zero bytes then pad
    // it to 64.
    QByteArray r = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    r.append(QByteArray(64 - r.size(), '\0'));
    return r;
}

void installDeviceLists()
{
    QList<hidSupportInfo> rows;
    QStringList models;
    for (const HidEmuModel &m : HidEmuModels::all()) {
        hidSupportInfo row;
        // Kind 1 is listed as a mouse, and every other kind as a keyboard.
        fixedTextCopy(row.hidType, m.kind == 1 ? "mouse" : "keyboard");
        // Ids become four upper-case hex digits, for example 0xB23C gives "B23C" and 0x0416 gives
        // "0416".
        fixedTextCopy(row.Vid, QStringLiteral("%1").arg(m.vendorId, 4, 16, QLatin1Char('0')).toUpper());
        fixedTextCopy(row.Pid, QStringLiteral("%1").arg(m.productId, 4, 16, QLatin1Char('0')).toUpper());
        row.type = m.kind;
        fixedTextCopy(row.nucName, m.chip);
        rows.append(row);
        // Model codes are appended in the same order as the rows, one per emulated model.
        models.append(m.code);
    }
    DDataManager::getInstance()->setSupportList(rows);
    DDataManager::getInstance()->setModelNameList(models);
}

void useTestFolders()
{
    QStandardPaths::setTestModeEnabled(true);
}
