#pragma once

#include "config/DDataManager.h"
#include "devicepage/devicePageFixture.h"
#include "testFile.h"
#include "tests/emulator/HidEmuRecorder.h"

#include <QByteArray>
#include <QFile>
#include <QList>

// What the host wrote to the emulated devices with the given command byte,
// oldest first.
inline QList<QByteArray> writtenReports(const Bench &bench, int command)
{
    QList<QByteArray> reports;
    for (const HidEmuRecord &record : bench.backend.recorder()->records()) {
        if (record.direction == 'W' && record.bytes.size() == 64
            && static_cast<unsigned char>(record.bytes.at(1)) == command)
            reports.append(record.bytes);
    }
    return reports;
}

// A 64-byte report from the hex text of its first bytes; the rest is zero.
inline QByteArray reportOf(const QByteArray &hexHead)
{
    QByteArray bytes = QByteArray::fromHex(QByteArray(hexHead).replace(' ', ""));
    bytes.append(QByteArray(64 - bytes.size(), '\0'));
    return bytes;
}

