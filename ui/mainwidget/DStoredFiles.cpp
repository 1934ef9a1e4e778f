#include "ui/mainwidget/DStoredFiles.h"

#include "config/DDataManager.h"
#include "config/iniSettingsFormat.h"
#include "config/xmlStoredFile.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>

bool DStoredFiles::needsDefaults(const QString &path, const std::function<void(const QString &)> &tell)
{
    return check(path, tell) != xmlStoredFile::State::Usable;
}

xmlStoredFile::State DStoredFiles::check(const QString &path, const std::function<void(const QString &)> &tell)
{
    const xmlStoredFile::Check file = xmlStoredFile::check(path);
    if (file.state == xmlStoredFile::State::SetAside || file.state == xmlStoredFile::State::Unusable)
        report(path, file, tell);
    return file.state;
}

void DStoredFiles::report(const QString &path, const xmlStoredFile::Check &file,
                          const std::function<void(const QString &)> &tell)
{
    const bool setAside = file.state == xmlStoredFile::State::SetAside;
    const QString line = setAside ? QStringLiteral("Stored file %1 is %2: set aside as %3, defaults written")
                                        .arg(path, file.reason, file.asidePath)
                                  : QStringLiteral("Stored file %1 is %2 and could not be set aside").arg(path, file.reason);
    qWarning().noquote() << line;
    DDataManager::getInstance()->writeLog(line);
    if (tell)
        tell(DSaveOutcome::setAsideText(path, setAside ? file.asidePath : QString()));
}

void DStoredFiles::reportSettingsSetAside(const std::function<void(const QString &)> &tell)
{
    for (const iniSettingsFormat::SetAside &file : iniSettingsFormat::takeSetAside())
        report(file.path, file.check, tell);
}
