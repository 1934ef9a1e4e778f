/*
 * Takes the program's instance locks in a fixed order and keeps a record for later: take() stops
 * at the first lock another process holds, records each one that cannot be taken in m_problems
 * and, for the folder's, in m_unusable, and otherwise lets the start go on. guardsDataFolder,
 * unguardedText and tell read that record after take().
 */
#include "app/InstanceLocks.h"

#include "config/DDataManager.h"
#include "platform/FolderMaker.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QFileInfo>

#include <algorithm>

InstanceLocks::InstanceLocks(const QString &dataFolder)
    : m_dataFolder(dataFolder), m_session(QStringLiteral("BRAXOLT1.0"))
{
}

InstanceLocks::Start InstanceLocks::take()
{
    // A repeated take() starts with nothing held and nothing recorded.
    release();
    m_problems.clear();
    m_unusable.clear();
    switch (m_session.tryAcquire()) {
    case SingleInstanceGuard::Outcome::HeldByAnother:
        // Refused before any lock of the data folder is touched.
        return Start::RunningInSession;
    case SingleInstanceGuard::Outcome::CannotTake:
        m_problems << m_session.problem();
        break;
    case SingleInstanceGuard::Outcome::Held:
        break;
    }
    for (const QString &path : DataFolderInUse::lockPaths(m_dataFolder)) {
        // Kept even when never taken, so guardsDataFolder counts it as not held.
        m_dataLocks.push_back(SingleInstanceGuard::atPath(path));
        SingleInstanceGuard &lock = m_dataLocks.back();
        // A folder that cannot be made says why, not the missing file.
        const QString noFolder = FolderMaker::make(QFileInfo(path).path());
        if (!noFolder.isEmpty()) {
            m_problems << QStringLiteral("cannot open the lock file %1: %2").arg(path, noFolder);
            m_unusable.append({path, noFolder});
            continue;
        }
        switch (lock.tryAcquire()) {
        case SingleInstanceGuard::Outcome::HeldByAnother:
            // Whatever this start holds of the folder goes with it.
            m_dataLocks.clear();
            return Start::DataFolderInUse;
        case SingleInstanceGuard::Outcome::CannotTake:
            m_problems << lock.problem();
            m_unusable.append({path, lock.reason()});
            break;
        case SingleInstanceGuard::Outcome::Held:
            break;
        }
    }
    return Start::Go;
}

void InstanceLocks::release()
{
    m_dataLocks.clear();
    m_session.release();
}

bool InstanceLocks::guardsDataFolder() const
{
    // One held lock of the folder is enough; false with none, as before any take().
    return std::any_of(m_dataLocks.begin(), m_dataLocks.end(),
                       [](const SingleInstanceGuard &lock) { return lock.isHeld(); });
}

QString InstanceLocks::unguardedText() const
{
    return guardsDataFolder() ? QString() : DataFolderInUse::unguardedText(m_dataFolder, m_unusable);
}

void InstanceLocks::tell(DMainWidget *window) const
{
    for (const QString &problem : m_problems)
        DDataManager::getInstance()->writeLog(QStringLiteral("Instance lock not taken: ") + problem);
    if (!guardsDataFolder())
        window->tellUntilSeen(unguardedText());
}
