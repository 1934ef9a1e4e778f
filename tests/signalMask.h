#pragma once

#include <QByteArray>

#include <csignal>

// Reads the signal sets of a process's status (/proc/<pid>/status): the
// hexadecimal mask of a line such as "SigIgn:\t0000000001001000", in which
// signal n is bit n - 1.
struct SignalMask
{
    // The mask of field in status; false when there is no such line.
    static bool read(const QByteArray &status, const QByteArray &field, quint64 *mask)
    {
        for (const QByteArray &line : status.split('\n')) {
            if (!line.startsWith(field + ':'))
                continue;
            bool ok = false;
            *mask = line.mid(field.size() + 1).trimmed().toULongLong(&ok, 16);
            return ok;
        }
        return false;
    }
    static bool has(quint64 mask, int signal) { return mask & (quint64(1) << (signal - 1)); }
};
