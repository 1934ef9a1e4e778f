#pragma once

#include <QString>

// Writes a crash report when the process faults: "<dumpDir>/<stamp>.dmp"
// (stamp "yyyy_MM_dd_hh_mm_ss", local time) holding the signal and a
// backtrace, then lets the default action end the process. The handler runs
// on an alternate stack and only makes async-signal-safe calls; everything
// it needs is prepared here. When noticeProgram is given, it is started
// (a clone that goes straight to exec: no fork handlers, no shell) with the
// single argument "--crash-notice" to tell the user, since no window can be
// shown from inside the handler.
class CrashHandler
{
public:
    static bool install(const QString &dumpDir, const QString &noticeProgram = QString());

    // The file name the handler would use for a crash at local time t.
    static QString dumpFileName(const class QDateTime &t);
};
