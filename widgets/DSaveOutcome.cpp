/*
 * Builds the texts that report how a save went, and settles whether a failure is still untold.
 * text() and failed() consult xmlSaveWatch and claim every unclaimed failure once they report one;
 * the other builders only put file names, folders and the system's reason into translatable
 * sentences. Each path or file name placed in a sentence passes through pathText, which gives it
 * native separators and, in a right-to-left layout, a left-to-right embedding.
 */
#include "widgets/DSaveOutcome.h"

#include "config/xmlSaveWatch.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

bool DSaveOutcome::failed()
{
    // With nothing unclaimed there is nothing to tell, and nothing is claimed.
    if (!xmlSaveWatch::hasUnclaimed())
        return false;
    // Everything is claimed at once, so a second call straight after this one returns false.
    xmlSaveWatch::claimAll();
    return true;
}

QString DSaveOutcome::text(const QString &success, const QString &failure)
{
    // Part of the change is on disk: "could not save" would not be true.
    // The files and what comes of them are told in a lasting notice
    // (DSaveFailureNotice); a toast holds one short line.
    const bool partly = xmlSaveWatch::unfinishedUnclaimed();
    // partly is read before failed(), because failed() claims the failures.
    if (!failed())
        return success;
    if (partly)
        return partlySavedText();
    // An empty failure text falls back to the general one.
    return failure.isEmpty() ? failureText() : failure;
}

namespace {

// The files' names, one folder's, for a told text.
QString namesOf(const QStringList &paths)
{
    // Only the file names are listed; the folder is named once, from the first path.
    QStringList names;
    for (const QString &path : paths)
        names << DSaveOutcome::pathText(QFileInfo(path).fileName());
    return names.join(QStringLiteral(", "));
}

// The system's reason, or what the folder is known to have said.
QString whyOf(const QString &reason)
{
    return reason.isEmpty() ? DSaveOutcome::tr("the folder could not be written") : reason;
}

QString folderOf(const QStringList &paths)
{
    // For an empty list, value(0) gives an empty string rather than reading out of range.
    return DSaveOutcome::pathText(QFileInfo(paths.value(0)).path());
}

} // namespace

QString DSaveOutcome::unfinishedText(const QStringList &paths, const QString &reason)
{
    // The owed renames are made before the store reads any of these files
    // again, and by the next start.
    const QString why = whyOf(reason);
    return tr("Only part of the change was saved: %1 in %2 could not be replaced (%3). The program tries again "
              "before it next reads or changes these files, and when it next starts.")
        .arg(namesOf(paths), folderOf(paths), why);
}

QString DSaveOutcome::unfinishedAtStartText(const QStringList &paths, const QString &reason)
{
    const QString why = whyOf(reason);
    return tr("A change that an earlier run saved only in part could not be finished: %1 in %2 could not be replaced "
              "(%3). The program tries again before it next reads or changes these files, and when it next starts.")
        .arg(namesOf(paths), folderOf(paths), why);
}

QString DSaveOutcome::notPassedOnText(PassedOn action, const QString &path, const QString &reason)
{
    const QString why = whyOf(reason);
    const QStringList paths{path};
    // Any action other than Export gets the download sentence.
    if (action == PassedOn::Export)
        return tr("Nothing was exported: the last change is saved only in part, %1 in %2 could not be replaced (%3).")
            .arg(namesOf(paths), folderOf(paths), why);
    return tr("Nothing was downloaded: the last change is saved only in part, %1 in %2 could not be replaced (%3).")
        .arg(namesOf(paths), folderOf(paths), why);
}

QString DSaveOutcome::setAsideText(const QString &path, const QString &asidePath, bool restored,
                                  const QList<KeptFile> &companions, const QString &reason)
{
    const QFileInfo file(path);
    const QString folder = pathText(file.path());
    // No copy was made: the file stays where it was and the defaults are used, and neither
    // restored nor reason is consulted.
    if (asidePath.isEmpty())
        return tr("%1 in %2 could not be read, nor set aside: the defaults are used").arg(pathText(file.fileName()), folder);
    const QString name = pathText(file.fileName());
    const QString aside = pathText(QFileInfo(asidePath).fileName());
    QString text;
    // Three cases: the defaults were restored, they were not and no reason is given, or they were
    // not and the system's reason is appended.
    if (restored)
        text = tr("%1 in %2 could not be read. It was kept as %3 in the same folder, and the defaults were restored.")
                   .arg(name, folder, aside);
    else if (reason.isEmpty())
        text = tr("%1 in %2 could not be read. It was kept as %3 in the same folder, but the defaults could not be "
                  "written there.")
                   .arg(name, folder, aside);
    else
        text = tr("%1 in %2 could not be read. It was kept as %3 in the same folder, but the defaults could not be "
                  "written there: %4.")
                   .arg(name, folder, aside, reason);
    // Each companion adds one sentence naming its file and its copy.
    for (const KeptFile &companion : companions)
        text += QLatin1Char(' ')
                + tr("%1, which belongs with it, was kept as %2.")
                      .arg(pathText(QFileInfo(companion.path).fileName()),
                           pathText(QFileInfo(companion.asidePath).fileName()));
    return text;
}

QString DSaveOutcome::notSavedText(const QString &path, const QString &reason, const QString &blocking)
{
    // With no blocking folder, the single file is told through the list form, so both forms give
    // the same words.
    if (blocking.isEmpty())
        return notSavedText(QStringList{path}, reason);
    const QString why = whyOf(reason);
    return tr("%1 could not be saved in %2: %3")
        .arg(pathText(QDir(blocking).relativeFilePath(path)), pathText(blocking), why);
}

QString DSaveOutcome::notSavedText(const QStringList &paths, const QString &reason)
{
    const QString why = whyOf(reason);
    return tr("%1 could not be saved in %2: %3").arg(namesOf(paths), folderOf(paths), why);
}

QString DSaveOutcome::pathText(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (shown.isEmpty() || QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return shown;
    // A left-to-right embedding, closed after the path.
    return QChar(0x202A) + shown + QChar(0x202C);
}
