#pragma once

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

// Hands every event waiting on a non-blocking inotify descriptor to onEvent,
// in the order the kernel queued them. When the kernel's queue was full it
// dropped what came next and queued one IN_Q_OVERFLOW event (on no watch,
// without a name) in its place: a reader that counts or lists events must
// take that as a failure, never as the end of what happened.
template <typename OnEvent>
void readInotifyEvents(int fd, OnEvent &&onEvent)
{
    alignas(struct inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        for (ssize_t at = 0; at + ssize_t(sizeof(struct inotify_event)) <= n;) {
            const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
            onEvent(*event);
            at += ssize_t(sizeof(struct inotify_event)) + event->len;
        }
    }
}
