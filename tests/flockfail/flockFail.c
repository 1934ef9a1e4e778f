/* Makes flock fail as it fails on an NFS home, for the tests that start a
 * program with this library preloaded (LD_PRELOAD). FLOCK_FAIL says how:
 *   "nolock-lockfiles"  ENOLCK on every file whose name ends in ".lock"
 *                       (a lock manager that is not running);
 *   "nolock-all"        ENOLCK on every file;
 *   "nolock-settings"   ENOLCK on a settings save's lock alone (a name that
 *                       ends in ".ini.lock"), the data folder's locked;
 *   "readonly-badf"     EBADF on every descriptor open for reading only
 *                       (NFS emulates flock with a write lock).
 * Unset or anything else: flock as the system does it. The variable is read
 * at every call, so a test process may turn it on and off. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static int endsWith(int fd, const char *end)
{
    char link[64];
    char target[4096];
    const size_t endLength = strlen(end);
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length < (ssize_t)endLength)
        return 0;
    target[length] = '\0';
    return strcmp(target + length - endLength, end) == 0;
}

static int refusal(int fd)
{
    const char *mode = getenv("FLOCK_FAIL");
    if (!mode)
        return 0;
    if (strcmp(mode, "nolock-all") == 0)
        return ENOLCK;
    if (strcmp(mode, "nolock-lockfiles") == 0)
        return endsWith(fd, ".lock") ? ENOLCK : 0;
    if (strcmp(mode, "nolock-settings") == 0)
        return endsWith(fd, ".ini.lock") ? ENOLCK : 0;
    if (strcmp(mode, "readonly-badf") == 0) {
        const int flags = fcntl(fd, F_GETFL);
        return flags >= 0 && (flags & O_ACCMODE) == O_RDONLY ? EBADF : 0;
    }
    return 0;
}

int flock(int fd, int operation)
{
    const int error = refusal(fd);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return (int)syscall(SYS_flock, fd, operation);
}
