#pragma once

#include "app/DataFolderInUse.h"
#include "platform/SingleInstanceGuard.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class DMainWidget;

// The locks that keep a second instance of the program away, taken in a
// fixed order: the session's, then the data folder's (DataFolderInUse), so
// that two instances that both get past the session's always meet on the
// first of the folder's that both can take. Only a lock that another
// process holds refuses the start; one that cannot be taken (a folder that
// cannot be written, NFS without its lock manager) lets it go on, and says
// why.
class InstanceLocks
{
public:
    enum class Start {
        Go,
        RunningInSession, // another instance holds the session's lock
        DataFolderInUse,  // another instance holds one of the data folder's
    };

    explicit InstanceLocks(const QString &dataFolder);
    Start take();
    void release();

    // Each lock that could not be taken, in one line with the lock file
    // and the system's reason.
    QStringList problems() const { return m_problems; }
    // False when no lock of the data folder is held: a second instance on
    // it, from another session or computer, would go unseen.
    bool guardsDataFolder() const;
    // What the user is told then, in the current language; empty while
    // the folder is guarded.
    QString unguardedText() const;
    // Writes the problems to the log and, where the data folder is not
    // guarded, tells it once in the window's lasting notice: once there is
    // a window, in the language the start chose.
    void tell(DMainWidget *window) const;

private:
    QString m_dataFolder;
    SingleInstanceGuard m_session;
    std::vector<SingleInstanceGuard> m_dataLocks;
    QStringList m_problems;
    QList<DataFolderInUse::Unusable> m_unusable;
};
