#pragma once

#include "inotifyEvents.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

// Counts the writes of every file below a few folders as the file system
// sees them, whoever made them: a new file, a rename onto a file (how the
// safe writer and QSaveFile replace one), a close of a file that was
// written in place (changed or truncated since it was opened; a file opened for
// writing and closed unchanged, as QSettings opens its file to read it, is
// no write), and a removal or a rename away of a file of the user. The
// program's own counters are not asked. Temporaries of the safe writer, Qt's
// unnamed temporaries and lock files are not files of the user and are not
// counted. Events are read whenever the event loop runs, so a folder made
// later is watched from the first turn of the loop after its making; what
// is already in it then counts as written once. Events the kernel dropped
// (its queue full, the loop not run for long) make every count from then on
// unknown, never a smaller one.
class FileWriteCounter
{
public:
    explicit FileWriteCounter(const QStringList &roots)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const QString &root : roots)
            watchTree(root);
        if (m_fd >= 0) {
            m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
        }
    }
    ~FileWriteCounter()
    {
        m_notifier.reset();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileWriteCounter(const FileWriteCounter &) = delete;
    FileWriteCounter &operator=(const FileWriteCounter &) = delete;

    bool isValid() const { return m_fd >= 0; }

    // Writes since the last call, by absolute path; none at all once the
    // kernel dropped events: the writes it did not tell of are unknown.
    std::optional<QMap<QString, int>> take()
    {
        drain();
        QMap<QString, int> counts;
        counts.swap(m_counts);
        m_made.clear();
        if (m_lost)
            return std::nullopt;
        return counts;
    }

    // How many events of the watched folders were seen since the counter
    // started, whether they count as writes or not (a temporary filled, a
    // file written in place, a folder made): a caller waiting for the
    // writing to stop watches it grow.
    qint64 activity()
    {
        drain();
        return m_activity;
    }

    // Whether a file of the user is open with changes not yet closed (it
    // counts when it is closed).
    bool writing()
    {
        drain();
        return !m_lost && !m_modified.isEmpty();
    }

    // A path's count in a result of take, also when it was not written.
    static int of(const QMap<QString, int> &counts, const QString &path) { return counts.value(path, 0); }

    static bool isScratchName(const QString &name)
    {
        return (name.startsWith(QLatin1Char('.')) && name.contains(QLatin1String(".tmp-")))
               || name.startsWith(QLatin1Char('#')) || name.endsWith(QLatin1String(".lock"))
               || name.endsWith(QLatin1String(".lck"));
    }

private:
    void watchTree(const QString &root, bool countWhatIsThere = false)
    {
        if (m_fd < 0 || !QDir(root).exists())
            return;
        addWatch(root);
        QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (folders.hasNext())
            addWatch(folders.next());
        if (!countWhatIsThere)
            return;
        QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = QDir::cleanPath(files.next());
            if (!isScratchName(QFileInfo(path).fileName()))
                count(path);
        }
    }

    void addWatch(const QString &folder)
    {
        const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                           IN_MOVED_TO | IN_MOVED_FROM | IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_DELETE | IN_ONLYDIR);
        if (wd >= 0)
            m_folders.insert(wd, QDir::cleanPath(folder));
    }

    void drain()
    {
        if (m_fd >= 0)
            readInotifyEvents(m_fd, [this](const struct inotify_event &event) { note(event); });
    }

    void note(const struct inotify_event &event)
    {
        ++m_activity;
        if (event.mask & IN_Q_OVERFLOW)
            m_lost = true;
        if (event.len == 0 || !m_folders.contains(event.wd))
            return;
        const QString name = QFile::decodeName(QByteArray(event.name));
        const QString path = m_folders.value(event.wd) + QLatin1Char('/') + name;
        if (event.mask & IN_ISDIR) {
            if (event.mask & (IN_CREATE | IN_MOVED_TO))
                watchTree(path, true);
            return;
        }
        if (isScratchName(name))
            return;
        // A new file counts once, when it appears, however it is filled: a
        // plain create, write and close, or Qt's unnamed temporary linked
        // in place (which no close of that name follows).
        if (event.mask & IN_CREATE) {
            m_created.insert(path);
            m_made.insert(path);
            count(path);
        }
        if ((event.mask & IN_MODIFY) && !m_created.contains(path))
            m_modified.insert(path);
        if (event.mask & IN_MOVED_TO)
            count(path);
        if (event.mask & IN_CLOSE_WRITE) {
            m_created.remove(path);
            if (m_modified.remove(path))
                count(path);
        }
        if (event.mask & (IN_MOVED_FROM | IN_DELETE)) {
            // No close of that name is to come.
            m_modified.remove(path);
            // A file made and then renamed away or removed was a temporary
            // under some other writer's own name (QSaveFile's
            // "<file>.XXXXXX"); any other file was the user's, and is gone.
            if (!m_made.remove(path))
                count(path);
            else if (--m_counts[path] == 0)
                m_counts.remove(path);
        }
    }

    void count(const QString &path) { ++m_counts[path]; }

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    qint64 m_activity = 0;
    bool m_lost = false;
    QMap<int, QString> m_folders;
    QMap<QString, int> m_counts;
    QSet<QString> m_modified;
    QSet<QString> m_created; // made, and still open from its making
    QSet<QString> m_made;    // made since the last take
};
