#pragma once

#include <QCoreApplication>
#include <QString>

// The text a page shows when an action that stores something ends. A store
// save that failed during the action (and that no one has told the user
// of yet) turns its success text into a failure text: the action's own,
// where it has one, or a short general one. The failure then counts as
// told, so the general notice for unclaimed failures stays away.
class DSaveOutcome
{
    Q_DECLARE_TR_FUNCTIONS(DSaveOutcome)
public:
    static QString text(const QString &success, const QString &failure = QString());

    // True, and the failure counts as told, when a save failed.
    static bool failed();

    static QString failureText() { return tr("Could not save the change"); }
    // A stored file of the user's that could not be used, named with its
    // folder (every device's profile has the same name): set aside beside
    // itself as asidePath, or, when that is empty, left where it was.
    static QString setAsideText(const QString &path, const QString &asidePath);
    // A path or file name to put in a told text: as the system writes it,
    // and kept reading left to right inside a right-to-left language (else
    // its leading "/" shows at its end).
    static QString pathText(const QString &path);
};
