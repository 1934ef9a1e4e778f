#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QMessageBox;

// A data folder is used by one instance of the program at a time. Two, in
// two sessions or on two computers that share a home, would each finish
// the other's saves cut short and put older content over newer; the
// single-instance lock of a session cannot see the other. The lock files
// lie in the data folder itself: at its top, and in UserConfig, where the
// saves go, so that two instances meet on one of them where the top cannot
// hold one (a folder that cannot be written). A start that finds one held
// is told why it stops, in the user's language, on the error output and
// in a message box; one that can hold none is told that a second instance
// cannot be seen.
class DataFolderInUse
{
    Q_DECLARE_TR_FUNCTIONS(DataFolderInUse)
public:
    // The lock files of the folder, in the order they are taken.
    static QStringList lockPaths(const QString &dataFolder);
    static QString text(const QString &dataFolder);
    // The box that tells it, laid out and written in the direction of the
    // language loaded, the path never split across two lines.
    static std::unique_ptr<QMessageBox> box(const QString &dataFolder);
    // Tells it, with an application object of its own; the exit code.
    static int tell(int argc, char **argv, const QString &dataFolder);

    // A lock file of the folder that could not be taken, with the system's
    // reason.
    struct Unusable
    {
        QString lockFile;
        QString reason;
    };
    // Where none of the folder's locks could be taken: a second instance
    // on it would go unseen. Each lock file is named with its reason.
    static QString unguardedText(const QString &dataFolder, const QList<Unusable> &locks);
};
