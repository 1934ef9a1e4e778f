#pragma once

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, whose default
// action ends the process. This program would rather see the write fail with
// EFBIG and tell the user, as on a full disk. The signal is caught by a
// handler that does nothing, not ignored: a caught signal goes back to its
// default action across exec, an ignored one stays ignored, and the programs
// started from here (a key's program, the desktop's settings tool, the
// browser) must be stopped at the limit as anywhere else, not left to fail
// their writes.
class FileSizeSignal
{
public:
    // Installs the handler for the whole process; false when it could not.
    static bool catchQuietly();
};
