#pragma once

#include <QString>

// Keeps a second copy of the program from starting. The guard is an
// exclusive lock on a per-user file named after the key; the kernel drops
// the lock when the holder ends in any way, so a crashed or killed instance
// never blocks the next start.
class SingleInstanceGuard
{
public:
    // The lock file of the user's session (the runtime folder).
    explicit SingleInstanceGuard(const QString &key);
    // The lock file lockFile, wherever it lies: in a data folder, a lock
    // that holds for every process that uses the folder, in whatever
    // session or on whatever computer (a home shared over the network).
    static SingleInstanceGuard atPath(const QString &lockFile);
    SingleInstanceGuard(SingleInstanceGuard &&other) noexcept;
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(SingleInstanceGuard &&) = delete;
    ~SingleInstanceGuard();

    // True when this process now holds the guard. False when another
    // instance holds it, or when the lock file cannot be opened at all,
    // which problem() then tells.
    bool tryAcquire();
    void release();
    bool isHeld() const { return fd >= 0; }

    QString lockPath() const { return path; }
    // Why the last tryAcquire() could not even try the lock, in one line
    // with the system's reason; empty when it could.
    QString problem() const { return m_problem; }

private:
    SingleInstanceGuard() = default;

    QString path;
    QString m_problem;
    int fd = -1;
};
