#pragma once

// The renames and syncs of the on-board files test, counted, killed at one
// of them, or made to fail. It defines the C library's rename, renameat and
// fsync for the whole test program: include it in one source of it only.

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Renames and syncs made through the C library come to this test's own
// definitions. Once armed they are counted, and the one numbered g_killAt
// of the kind g_killKind is never made: the process is killed in its
// place, as a power cut or a kill would stop it there.
enum class Kind { None, Rename, Sync };
Kind g_killKind = Kind::None;
int g_killAt = 0;
bool g_armed = false;
int g_renames = 0;
int g_syncs = 0;

void count(Kind kind)
{
    if (!g_armed)
        return;
    const int n = kind == Kind::Rename ? ++g_renames : ++g_syncs;
    if (kind == g_killKind && n == g_killAt)
        ::raise(SIGKILL);
}

} // namespace

// While not empty, a rename over the file of this name fails, as over a
// file made immutable.
QByteArray g_failRenameOf;

extern "C" int rename(const char *from, const char *to)
{
    count(Kind::Rename);
    if (!g_failRenameOf.isEmpty() && QByteArray(to).endsWith("/" + g_failRenameOf)) {
        errno = EPERM;
        return -1;
    }
    return int(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    count(Kind::Rename);
    return int(::syscall(SYS_renameat, fromFolder, from, toFolder, to));
}

// While not empty, the sync of a save's temporary of the file of this
// name fails, as a quota or a network file system reports a lack of room.
QByteArray g_failSyncOf;

bool isTemporaryOf(int fd, const QByteArray &fileName)
{
    char name[4096];
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), name, sizeof name);
    return n > 0 && QByteArray(name, int(n)).contains("/." + fileName + ".tmp-");
}

extern "C" int fsync(int fd)
{
    count(Kind::Sync);
    if (!g_failSyncOf.isEmpty() && isTemporaryOf(fd, g_failSyncOf)) {
        errno = EDQUOT;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}
