#pragma once

#include "testFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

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

    // Empty when a process of that status has every signal at its default
    // and none blocked, as a program the utility starts must; else what it
    // has instead.
    static QString notDefault(const QByteArray &status)
    {
        quint64 ignored = ~quint64(0);
        quint64 blocked = ~quint64(0);
        if (!read(status, "SigIgn", &ignored) || !read(status, "SigBlk", &blocked))
            return QStringLiteral("no signal sets in the status");
        if (ignored == 0 && blocked == 0)
            return QString();
        return QStringLiteral("SigIgn %1, SigBlk %2")
            .arg(ignored, 16, 16, QLatin1Char('0'))
            .arg(blocked, 16, 16, QLatin1Char('0'));
    }

    // A program that writes its arguments (their number first, one a line)
    // and its own status, then marks the status whole. Shell builtins only:
    // it runs whatever PATH says.
    static bool writeReporter(const QString &program, const QString &arguments, const QString &status)
    {
        const QByteArray args = "\"" + QFile::encodeName(arguments) + "\"";
        const QByteArray report = "\"" + QFile::encodeName(status) + "\"";
        return writeWholeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " + args
                                           + "\nwhile IFS= read -r line; do echo \"$line\"; done < /proc/$$/status > "
                                           + report + "\necho end >> " + report + "\n")
            && QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};
