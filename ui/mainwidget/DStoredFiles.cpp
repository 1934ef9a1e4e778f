#include "ui/mainwidget/DStoredFiles.h"

#include "config/DDataManager.h"
#include "config/xmlStoredFile.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>
#include <QFileInfo>

bool DStoredFiles::needsDefaults(const QString &path, const std::function<void(const QString &)> &tell)
{
    return check(path, tell) != xmlStoredFile::State::Usable;
}

xmlStoredFile::State DStoredFiles::check(const QString &path, const std::function<void(const QString &)> &tell)
{
    const xmlStoredFile::Check file = xmlStoredFile::check(path);
    if (file.state == xmlStoredFile::State::Usable || file.state == xmlStoredFile::State::Missing)
        return file.state;
    const QString line = file.state == xmlStoredFile::State::SetAside
                             ? QStringLiteral("Stored file %1 is %2: set aside as %3, defaults written")
                                   .arg(path, file.reason, file.asidePath)
                             : QStringLiteral("Stored file %1 is %2 and could not be set aside").arg(path, file.reason);
    qWarning().noquote() << line;
    DDataManager::getInstance()->writeLog(line);
    if (tell)
        tell(DSaveOutcome::setAsideText(QFileInfo(path).fileName()));
    return file.state;
}
