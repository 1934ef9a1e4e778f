#pragma once

#include <QCoreApplication>
#include <QString>

// A data folder is used by one instance of the program at a time. Two, in
// two sessions or on two computers that share a home, would each finish
// the other's saves cut short and put older content over newer; the
// single-instance lock of a session cannot see the other. The lock file
// lies in the data folder itself, and a start that finds it held is told
// why it stops, in the user's language, on the error output and in a
// message box.
class DataFolderInUse
{
    Q_DECLARE_TR_FUNCTIONS(DataFolderInUse)
public:
    static QString lockPath(const QString &dataFolder);
    static QString text(const QString &dataFolder);
    // Tells it, with an application object of its own; the exit code.
    static int tell(int argc, char **argv, const QString &dataFolder);
};
