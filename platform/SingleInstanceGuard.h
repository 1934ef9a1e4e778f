#pragma once

#include <QString>

// Keeps a second copy of the program from starting. The guard is an
// exclusive lock on a per-user file named after the key; the kernel drops
// the lock when the holder ends in any way, so a crashed or killed instance
// never blocks the next start.
class SingleInstanceGuard
{
public:
    // The lock file of the user's session: in the session's runtime folder,
    // else (a session without one: su, some remote logins) in the system's
    // temporary folder, which every user may write.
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

    enum class Outcome {
        Held,          // this process holds the guard now
        HeldByAnother, // another process holds it: the only sign of another instance
        // Nothing tells whether another instance runs: the lock file cannot
        // be opened or made (a folder that cannot be written, a file its
        // owner cannot read), or the system refuses the lock itself (an NFS
        // home whose lock manager is not running: ENOLCK; NFS on a
        // descriptor opened only for reading: EBADF; a file system without
        // locks), or, in a folder other users may write, the file is not
        // one of the user's own (another's, a link, not a regular file):
        // another user holding it would stop every start. problem() and
        // reason() say why.
        CannotTake,
    };
    Outcome tryAcquire();
    void release();
    bool isHeld() const { return fd >= 0; }

    QString lockPath() const { return path; }
    // Why the last tryAcquire() could not take the lock, in one line with
    // the lock file and the system's reason; empty unless it was CannotTake.
    QString problem() const { return m_problem; }
    // The system's reason alone ("No locks available"), for a told text.
    QString reason() const { return m_reason; }

    // True while this process holds a folder's lock (atPath) that lies in
    // file's folder or in a folder above it: no other instance of the
    // program can be writing there.
    static bool guardsFolderOf(const QString &file);

private:
    SingleInstanceGuard() = default;
    Outcome cannotTake(const char *what, const QString &reason);

    QString path;
    QString m_problem;
    QString m_reason;
    int fd = -1;
    bool m_guardsFolder = false;
};
