/* Plays a race for the tests of the single-instance guard: another start
 * removes the lock file between the guard's two opens of it. Where
 * OPEN_RACE names a file, the first open that would make it (O_CREAT |
 * O_EXCL) finds it made just before (EEXIST), and the open that follows
 * finds it removed just before (ENOENT); every later open is the system's.
 * Linked into a test program, this open (and the checked form a build with
 * _FORTIFY_SOURCE calls where no mode is given) is the one every open of
 * the process calls. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static int stage;

static int systemOpen(const char *path, int flags, mode_t mode)
{
    return (int)syscall(SYS_openat, AT_FDCWD, path, flags, mode);
}

static int racedOpen(const char *path, int flags, mode_t mode)
{
    const char *raced = getenv("OPEN_RACE");
    if (raced && strcmp(raced, path) == 0) {
        if (stage == 0 && (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) {
            const int made = systemOpen(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (made >= 0)
                close(made);
            stage = 1;
        } else if (stage == 1) {
            unlink(path);
            stage = 2;
        }
    }
    return systemOpen(path, flags, mode);
}

int open(const char *path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    return racedOpen(path, flags, mode);
}

int __open_2(const char *path, int flags)
{
    return racedOpen(path, flags, 0);
}
