#include "widgets/DSaveOutcome.h"

#include "config/xmlSaveWatch.h"

#include <QDir>
#include <QFileInfo>

bool DSaveOutcome::failed()
{
    if (!xmlSaveWatch::hasUnclaimed())
        return false;
    xmlSaveWatch::claimAll();
    return true;
}

QString DSaveOutcome::text(const QString &success, const QString &failure)
{
    if (!failed())
        return success;
    return failure.isEmpty() ? failureText() : failure;
}

QString DSaveOutcome::setAsideText(const QString &path, const QString &asidePath)
{
    const QFileInfo file(path);
    const QString folder = QDir::toNativeSeparators(file.path());
    if (asidePath.isEmpty())
        return tr("%1 in %2 could not be read, nor set aside: the defaults are used").arg(file.fileName(), folder);
    return tr("%1 in %2 could not be read. It was kept as %3 in the same folder, and the defaults were restored.")
        .arg(file.fileName(), folder, QFileInfo(asidePath).fileName());
}
