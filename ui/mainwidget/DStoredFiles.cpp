#include "ui/mainwidget/DStoredFiles.h"

#include "config/DDataManager.h"
#include "config/xmlSaveWatch.h"
#include "platform/BlockingFolder.h"
#include "platform/FolderMaker.h"

#include <QDebug>
#include <QFileInfo>

bool DStoredFiles::isUnusable(xmlStoredFile::State state)
{
    return state == xmlStoredFile::State::SetAside || state == xmlStoredFile::State::Unusable;
}

xmlStoredFile::State DStoredFiles::makeUsable(const QString &path, const std::function<void()> &writeDefaults,
                                              const Tell &tell)
{
    const xmlStoredFile::Check file = check(path);
    if (file.state == xmlStoredFile::State::Usable)
        return file.state;
    // A folder that cannot be made is told for its own reason: the write
    // into it would meet only a missing folder.
    const QString noFolder = FolderMaker::make(QFileInfo(path).path());
    if (!noFolder.isEmpty()) {
        tellNotSaved(path, noFolder, tell);
        return file.state;
    }
    xmlSaveWatch watch;
    writeDefaults();
    const bool restored = !watch.failed();
    // Nothing the user did asked for this write: it is told here, where and
    // why, and the passing notice for failures no one told of stays away.
    watch.claim();
    if (isUnusable(file.state))
        tellSetAside(path, file, restored, {}, tell, restored ? QString() : xmlSaveWatch::lastReason());
    else if (!restored)
        tellNotSaved(path, xmlSaveWatch::lastReason(), tell);
    return file.state;
}

void DStoredFiles::tellNotSaved(const QString &path, const QString &reason, const Tell &tell)
{
    // The folder to set right, where its permissions are what refused: the
    // file's own may not even be there, made impossible by one above it.
    logAndTell(DSaveOutcome::notSavedText(path, reason, BlockingFolder::of(QFileInfo(path).path())), tell);
}

void DStoredFiles::logAndTell(const QString &text, const Tell &tell)
{
    qWarning().noquote() << text;
    DDataManager::getInstance()->writeLog(text);
    if (tell)
        tell(text);
}

xmlStoredFile::Check DStoredFiles::check(const QString &path)
{
    const xmlStoredFile::Check file = xmlStoredFile::check(path);
    if (isUnusable(file.state))
        log(path, file);
    return file;
}

void DStoredFiles::log(const QString &path, const xmlStoredFile::Check &file)
{
    const QString line = file.state == xmlStoredFile::State::SetAside
                             ? QStringLiteral("Stored file %1 is %2: set aside as %3").arg(path, file.reason, file.asidePath)
                             : QStringLiteral("Stored file %1 is %2 and could not be set aside").arg(path, file.reason);
    qWarning().noquote() << line;
    DDataManager::getInstance()->writeLog(line);
}

void DStoredFiles::tellSetAside(const QString &path, const xmlStoredFile::Check &file, bool restored,
                                const QList<DSaveOutcome::KeptFile> &companions, const Tell &tell,
                                const QString &reason)
{
    const bool setAside = file.state == xmlStoredFile::State::SetAside;
    DDataManager::getInstance()->writeLog(
        restored ? QStringLiteral("Defaults written in place of %1").arg(path)
                 : QStringLiteral("Defaults could not be written in place of %1: %2").arg(path, reason));
    if (tell)
        tell(DSaveOutcome::setAsideText(path, setAside ? file.asidePath : QString(), restored, companions, reason));
}

QList<iniSettingsFormat::SetAside> DStoredFiles::takeSettingsSetAside()
{
    for (const QString &line : iniSettingsFormat::takeSkippedLines())
        DDataManager::getInstance()->writeLog(line);
    const QList<iniSettingsFormat::SetAside> found = iniSettingsFormat::takeSetAside();
    for (const iniSettingsFormat::SetAside &file : found)
        log(file.path, file.check);
    return found;
}
