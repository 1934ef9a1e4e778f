#pragma once

#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuRecorder.h"

#include <QtTest>

// The reports the host wrote to emulated device 0 that start with prefix.
inline QList<QByteArray> keyboardWrites(const HidEmuBackend &backend, const QByteArray &prefix)
{
    QList<QByteArray> out;
    for (const HidEmuRecord &r : backend.recorder()->records()) {
        if (r.device == 0 && r.direction == 'W' && r.bytes.startsWith(prefix))
            out << r.bytes;
    }
    return out;
}

// A keyboard's load sends its effect reports from the transport's thread;
// tests that count reports start after them.
inline void waitForLoadReports(const HidEmuBackend &backend)
{
    QElapsedTimer waited;
    waited.start();
    while (keyboardWrites(backend, QByteArray::fromHex("0107")).isEmpty() && waited.elapsed() < 5000)
        QTest::qWait(20);
    QTest::qWait(200);
}
