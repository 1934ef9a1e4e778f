#include "platform/DetachedProcess.h"

#include "platform/DefaultSignals.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QVector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

void reportErrno(int pipe)
{
    const int error = errno;
    while (::write(pipe, &error, sizeof error) < 0 && errno == EINTR) {
    }
}

} // namespace

bool DetachedProcess::start(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty() || !QDir::isAbsolutePath(program))
        return false;

    // Everything the new processes use is made here: past the fork they may
    // not allocate.
    QVector<QByteArray> words;
    words.reserve(arguments.size() + 1);
    words << QFile::encodeName(program);
    for (const QString &argument : arguments)
        words << argument.toLocal8Bit();
    QVector<char *> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray &word : words)
        argv << word.data();
    argv << nullptr;
    // The copies call nothing of the containers: data() of a shared one
    // would copy it, and past the fork no allocation is safe.
    char *const *const argumentVector = argv.data();

    // Holds the errno of a failed start; closed unwritten by a successful exec.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;

    // No handler of this process may run in the copies before the exec.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t middle = ::fork();
    if (middle == 0) {
        // This process ends at once and is reaped below; the program, its
        // child, goes to init, so nobody has to wait for it.
        ::close(report[0]);
        ::setsid();
        const pid_t started = ::fork();
        if (started == 0) {
            DefaultSignals::restore();
            ::execve(argumentVector[0], argumentVector, environ);
            reportErrno(report[1]);
            ::_exit(127);
        }
        if (started < 0)
            reportErrno(report[1]);
        ::_exit(0);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::close(report[1]);
    if (middle < 0) {
        ::close(report[0]);
        return false;
    }
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }

    int error = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    return got == 0;
}
