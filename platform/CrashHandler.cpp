#include "platform/CrashHandler.h"

#include "platform/DefaultSignals.h"
#include "platform/FolderMaker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <csignal>
#include <sched.h>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Prepared at install time; the handler reads them only.
char gDumpDir[4096];
char gParentDir[4096];
char gNotice[4096];
// The notice process's argument vector, made before any crash: the handler
// may not allocate.
char gNoticeArgument[] = "--crash-notice";
char *gNoticeArgv[] = {gNotice, gNoticeArgument, nullptr};
long gUtcOffset = 0;
char gAltStack[64 * 1024];
// The stack the notice process starts on, before it becomes the program.
alignas(16) char gNoticeStack[64 * 1024];

const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

char *putText(char *p, const char *end, const char *s)
{
    while (*s && p < end)
        *p++ = *s++;
    return p;
}

char *putNumber(char *p, const char *end, long v, int width)
{
    char digits[24];
    int n = 0;
    bool neg = v < 0;
    unsigned long u = neg ? static_cast<unsigned long>(-v) : static_cast<unsigned long>(v);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u && n < 20);
    while (n < width && n < 20)
        digits[n++] = '0';
    if (neg && p < end)
        *p++ = '-';
    while (n > 0 && p < end)
        *p++ = digits[--n];
    return p;
}

// Civil date from days since 1970-01-01 (proleptic Gregorian), without the
// C library's time zone code, which is not safe inside a signal handler.
void civilFromDays(long z, long &y, int &m, int &d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = yoe + era * 400;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    if (m <= 2)
        ++y;
}

int startNotice(void *)
{
    // The notice is a program like any other this one starts: not with
    // SIGPIPE ignored, nor with the crashing signal blocked as it is while
    // the handler runs. The clone has a signal table of its own.
    DefaultSignals::restore();
    ::execve(gNotice, gNoticeArgv, environ);
    ::_exit(127);
}

void handler(int sig)
{
    FolderMaker::makeOne(gParentDir);
    FolderMaker::makeOne(gDumpDir);

    const long t = static_cast<long>(::time(nullptr)) + gUtcOffset;
    long days = t / 86400;
    long secs = t % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    long year;
    int month, day;
    civilFromDays(days, year, month, day);

    char path[4200];
    char *end = path + sizeof(path) - 1;
    char *p = putText(path, end, gDumpDir);
    p = putText(p, end, "/");
    p = putNumber(p, end, year, 4);
    p = putText(p, end, "_");
    p = putNumber(p, end, month, 2);
    p = putText(p, end, "_");
    p = putNumber(p, end, day, 2);
    p = putText(p, end, "_");
    p = putNumber(p, end, secs / 3600, 2);
    p = putText(p, end, "_");
    p = putNumber(p, end, (secs / 60) % 60, 2);
    p = putText(p, end, "_");
    p = putNumber(p, end, secs % 60, 2);
    p = putText(p, end, ".dmp");
    *p = '\0';

    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char head[128];
        char *h = putText(head, head + sizeof(head) - 1, "signal ");
        h = putNumber(h, head + sizeof(head) - 1, sig, 1);
        h = putText(h, head + sizeof(head) - 1, "\nbacktrace:\n");
        ssize_t ignored = ::write(fd, head, static_cast<size_t>(h - head));
        (void)ignored;
        void *frames[64];
        const int n = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, n, fd);
        ::close(fd);
    }

    // fork() would run the allocator's fork handlers, which wait for its
    // lock: a crash inside malloc would then hang here for good. A clone
    // that shares the memory and goes straight to execve touches no lock;
    // the parent waits only until the exec.
    // Until the clone has reset its handlers, a signal that reached it
    // would run this handler there, on this process's own memory.
    if (gNotice[0]) {
        sigset_t previous;
        DefaultSignals::blockAll(&previous);
        ::clone(startNotice, gNoticeStack + sizeof(gNoticeStack), CLONE_VM | CLONE_VFORK | SIGCHLD, nullptr);
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    }

    // The handler was installed with SA_RESETHAND: the default action ends
    // the process when the signal is raised again.
    ::raise(sig);
}

void copyPath(char *dst, size_t size, const QString &text)
{
    const QByteArray bytes = QFile::encodeName(text);
    const size_t n = qMin(static_cast<size_t>(bytes.size()), size - 1);
    std::memcpy(dst, bytes.constData(), n);
    dst[n] = '\0';
}

} // namespace

QString CrashHandler::dumpFileName(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".dmp");
}

bool CrashHandler::install(const QString &dumpDir, const QString &noticeProgram)
{
    const QString clean = QDir::cleanPath(dumpDir);
    if (QFile::encodeName(clean).size() >= static_cast<int>(sizeof(gDumpDir)) - 32)
        return false;
    FolderMaker::make(clean);
    copyPath(gDumpDir, sizeof(gDumpDir), clean);
    copyPath(gParentDir, sizeof(gParentDir), QFileInfo(clean).path());
    copyPath(gNotice, sizeof(gNotice), noticeProgram);
    gUtcOffset = QDateTime::currentDateTime().offsetFromUtc();

    // backtrace() loads its unwinder on first use; do that now, not in the handler.
    void *warm[2];
    ::backtrace(warm, 2);

    stack_t ss{};
    ss.ss_sp = gAltStack;
    ss.ss_size = sizeof(gAltStack);
    if (::sigaltstack(&ss, nullptr) != 0)
        return false;

    struct sigaction sa{};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int s : kSignals) {
        if (::sigaction(s, &sa, nullptr) != 0)
            return false;
    }
    return true;
}
