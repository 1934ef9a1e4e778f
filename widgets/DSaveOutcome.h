#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The text a page shows when an action that stores something ends. A store
// save that failed during the action (and that no one has told the user
// of yet) turns its success text into a failure text: the action's own,
// where it has one, or a short general one. The failure then counts as
// told, so the general notice for unclaimed failures stays away.
class DSaveOutcome
{
    Q_DECLARE_TR_FUNCTIONS(DSaveOutcome)
public:
    // A group saved in part is told so, whatever the action's own text.
    static QString text(const QString &success, const QString &failure = QString());

    // True, and the failure counts as told, when a save failed.
    static bool failed();

    static QString failureText() { return tr("Could not save the change"); }
    static QString partlySavedText() { return tr("Only part of the change was saved"); }
    // A group of files saved in part: paths are those left as they were,
    // for the system's reason. Their new content waits beside them.
    static QString unfinishedText(const QStringList &paths, const QString &reason);
    // The same for a group that a save cut short before this start left,
    // and that the start could not finish.
    static QString unfinishedAtStartText(const QStringList &paths, const QString &reason);
    // What the user's last change left is not on disk whole yet (path
    // could not be replaced, for reason): an action that would pass the
    // files on is refused.
    enum class PassedOn { Export, Download };
    static QString notPassedOnText(PassedOn action, const QString &path, const QString &reason);
    // A file set aside with another that could not be used, as it and its
    // copy.
    struct KeptFile
    {
        QString path;
        QString asidePath;
    };
    // A stored file of the user's that could not be used, named with its
    // folder (every device's profile has the same name): set aside beside
    // itself as asidePath, or, when that is empty, left where it was.
    // restored: the defaults were written in its place (said only once
    // they are); where they were not, reason gives the system's reason
    // when there is one. companions: the files that belong with it and
    // were set aside with it, each named.
    static QString setAsideText(const QString &path, const QString &asidePath, bool restored = true,
                                const QList<KeptFile> &companions = {}, const QString &reason = QString());
    // A file of the program's that could not be written, with its folder
    // and the system's reason (empty when there is none to give). blocking:
    // the folder whose permissions refused, where one did; one above the
    // file's own is named in its place, with the file's path from there
    // (the folders between may not be there to look for).
    static QString notSavedText(const QString &path, const QString &reason, const QString &blocking = QString());
    // The same for files of one folder that failed for one reason: the
    // text of one file is the text above, so that a failure told by both
    // the action and the general notice is told once.
    static QString notSavedText(const QStringList &paths, const QString &reason);
    // A path or file name to put in a told text: as the system writes it,
    // and kept reading left to right inside a right-to-left language (else
    // its leading "/" shows at its end).
    static QString pathText(const QString &path);
};
