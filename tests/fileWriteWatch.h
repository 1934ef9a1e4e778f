#pragma once

#include "inotifyEvents.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

// What tells one version of a file from the next, read from the file
// system: a file replaced by a rename has another inode, one written in
// place another change time. "missing" when there is no such file.
inline QByteArray fileStamp(const QString &path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return "missing";
    return QByteArray::number(qulonglong(st.st_ino)) + ' ' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ' ' + QByteArray::number(qlonglong(st.st_ctim.tv_sec))
           + '.' + QByteArray::number(qlonglong(st.st_ctim.tv_nsec)) + ' ' + QByteArray::number(qlonglong(st.st_size));
}

// The names of the files written in a folder (closed after writing, renamed
// into it, or made: Qt links a new file's unnamed temporary in place) while
// it is watched, in the order the kernel saw them, whoever wrote them.
class FolderWriteWatch
{
public:
    explicit FolderWriteWatch(const QString &folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FolderWriteWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderWriteWatch(const FolderWriteWatch &) = delete;
    FolderWriteWatch &operator=(const FolderWriteWatch &) = delete;

    bool isValid() const { return m_fd >= 0; }

    // Every event so far, as "<name> closed", "<name> moved in" or
    // "<name> created"; where the kernel dropped events, kLost in their
    // place, so that no list compares equal to what was expected.
    QStringList written()
    {
        if (m_fd < 0)
            return m_seen;
        readInotifyEvents(m_fd, [this](const inotify_event &event) {
            if (event.mask & IN_Q_OVERFLOW) {
                m_seen << QLatin1String(kLost);
                return;
            }
            const QString name = event.len ? QFile::decodeName(event.name) : QString();
            const char *what = " closed";
            if (event.mask & IN_MOVED_TO)
                what = " moved in";
            else if (event.mask & IN_CREATE)
                what = " created";
            m_seen << name + QLatin1String(what);
        });
        return m_seen;
    }
    static constexpr const char *kLost = "(events lost: the kernel's event queue overflowed)";

private:
    int m_fd;
    QStringList m_seen;
};
