#include "config/iniSettingsLock.h"

#include "config/xmlStoredFile.h"
#include "platform/SingleInstanceGuard.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kSaveMs = qint64(iniSettingsLock::kSaveSeconds) * 1000;
// A save makes its lock file and locks it at once: an empty file it has not
// locked yet is one it made within this.
constexpr qint64 kLockingMs = 25;
// A wait the log tells of.
constexpr qint64 kToldMs = 250;

std::atomic<int> g_saving{0};

enum class Found {
    Nothing, // no lock file: the way is free
    Removed, // one no save holds, removed
    Live,    // one a save may hold now
    Stuck,   // one that cannot be removed (a folder)
    Moved,   // it changed while it was judged: look again
};

struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity &other) const { return device == other.device && inode == other.inode; }
};

// What the looks of one save's way know of the lock file: each lock file is
// given its own time, a new one being a new save's.
struct Watch
{
    Identity file;
    QElapsedTimer seenFor; // invalid until a file is seen

    void see(const Identity &identity)
    {
        if (seenFor.isValid() && identity == file)
            return;
        file = identity;
        seenFor.start();
    }
    // Seen unlocked and empty longer than a save takes to lock it.
    bool emptyIsDead() const { return seenFor.elapsed() > kLockingMs; }
    // Seen for a save's time.
    bool outlived() const { return seenFor.elapsed() >= kSaveMs; }
};

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString nameOf(const QByteArray &path)
{
    return QFileInfo(QFile::decodeName(path)).fileName();
}

qint64 ageMs(const struct stat &st)
{
    const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - modified;
}

Found remove(const QByteArray &path, const QString &because, QString *why)
{
    if (::unlink(path.constData()) != 0) {
        if (errno == ENOENT)
            return Found::Moved;
        *why = QStringLiteral("%1: %2").arg(nameOf(path), systemReason(errno));
        return Found::Stuck;
    }
    qWarning().noquote() << QStringLiteral("Removed the lock of a settings save that no save holds (%1): %2")
                                .arg(because, QFile::decodeName(path));
    return Found::Removed;
}

// Judges the lock file at path and removes it when no save holds it. The
// descriptor that judged it (and the system's lock on it, where it was
// taken) is held until the file is gone, so that no save takes it
// meanwhile.
Found look(const QByteArray &path, Watch *watch, bool guarded, QString *why)
{
    struct stat st{};
    // Missing, or beyond reach (a folder that cannot be searched): Qt
    // meets the same at once and fails the save.
    if (::lstat(path.constData(), &st) != 0)
        return Found::Nothing;
    watch->see({st.st_dev, st.st_ino});
    // Qt would wait for it for ever, and none of its content is the
    // program's to remove: it is moved aside, beside itself.
    if (S_ISDIR(st.st_mode)) {
        QString aside;
        if (!xmlStoredFile::setAside(QFile::decodeName(path), &aside)) {
            *why = QStringLiteral("%1: %2").arg(nameOf(path), systemReason(errno));
            return Found::Stuck;
        }
        qWarning().noquote() << QStringLiteral("Moved a folder out of the way of the settings' saves: %1 is now %2")
                                    .arg(QFile::decodeName(path), aside);
        return Found::Removed;
    }
    // Removing a name never touches what a link leads to.
    if (!S_ISREG(st.st_mode))
        return remove(path, S_ISLNK(st.st_mode) ? QStringLiteral("a symbolic link") : QStringLiteral("not a file"), why);
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.constData(), O_RDWR | flags);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::open(path.constData(), O_RDONLY | flags);
    int refused = 0;
    if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP)
            return Found::Moved;
        // Another user's, or one its owner may not read: no lock to ask.
        refused = errno;
    } else {
        struct stat opened{};
        if (::fstat(fd, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
            ::close(fd);
            return Found::Moved;
        }
        st = opened;
        refused = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    }
    QString because;
    if (refused == 0) {
        if (st.st_size > 0 || watch->emptyIsDead())
            because = QStringLiteral("no save has it locked");
    } else if (watch->outlived() || qAbs(ageMs(st)) > kSaveMs) {
        because = QStringLiteral("older than a save takes, %1").arg(systemReason(refused));
    } else if (refused != EWOULDBLOCK && guarded && g_saving.load() == 0) {
        because = QStringLiteral("no other instance uses its folder, %1").arg(systemReason(refused));
    }
    Found found = Found::Live;
    if (!because.isEmpty())
        found = remove(path, because, why);
    if (fd >= 0)
        ::close(fd);
    return found;
}

} // namespace

iniSettingsLock::Saving::Saving()
{
    ++g_saving;
}

iniSettingsLock::Saving::~Saving()
{
    --g_saving;
}

bool iniSettingsLock::removeIfDead(const QString &path)
{
    Watch watch;
    QString why;
    return look(QFile::encodeName(path + QStringLiteral(".lock")), &watch, SingleInstanceGuard::guardsFolderOf(path),
                &why)
           == Found::Removed;
}

bool iniSettingsLock::makeWay(const QString &path, QString *why)
{
    const QByteArray lock = QFile::encodeName(path + QStringLiteral(".lock"));
    const bool guarded = SingleInstanceGuard::guardsFolderOf(path);
    QElapsedTimer waited;
    waited.start();
    Watch watch;
    bool told = false;
    while (waited.elapsed() < 2 * kSaveMs) {
        switch (look(lock, &watch, guarded, why)) {
        case Found::Nothing:
            return true;
        case Found::Stuck:
            return false;
        case Found::Removed:
        case Found::Moved:
            continue;
        case Found::Live:
            break;
        }
        // A save under way ends within a frame. Longer, the wait blocks
        // all the same, as Qt's own wait for a lock does: in an event loop,
        // whatever ran meanwhile and read the settings would have Qt write
        // this save's change at once, under this very lock, and wait for it
        // without end.
        const bool brief = waited.elapsed() < kLockingMs;
        if (waited.elapsed() >= kToldMs && !told) {
            told = true;
            qWarning().noquote() << "Waiting for the lock of a settings save, which may be under way:"
                                 << QFile::decodeName(lock);
        }
        QThread::msleep(brief ? 2 : 50);
    }
    *why = QStringLiteral("%1 is held by another save").arg(nameOf(lock));
    return false;
}
