#pragma once

#include <QStringList>

class QTextStream;

// The program's command line. --help and --version are answered at once,
// before the crash handler, the single-instance lock or any window; every
// other argument (--AutoUp, "reopen", Qt's own options such as -platform)
// goes on to the application as it is.
class CommandLineOptions
{
public:
    // True when the arguments asked for help or the version: the answer is
    // written to out and the program ends with *exitCode.
    static bool answer(const QStringList &arguments, QTextStream &out, int *exitCode);
    // The same for the process's own argv, answering on standard output.
    static bool answer(int argc, char **argv, int *exitCode);
};
