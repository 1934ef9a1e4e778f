#pragma once

#include <QString>

// Keeps a second copy of the program from starting. The guard is an
// exclusive lock on a per-user file named after the key; the kernel drops
// the lock when the holder ends in any way, so a crashed or killed instance
// never blocks the next start.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &key);
    ~SingleInstanceGuard();

    // True when this process now holds the guard.
    bool tryAcquire();
    void release();
    bool isHeld() const { return fd >= 0; }

    QString lockPath() const { return path; }

private:
    QString path;
    int fd = -1;
};
