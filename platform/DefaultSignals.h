#pragma once

#include <csignal>

// A program this process starts begins as from a fresh login: every signal
// at its default action and none blocked. What this process ignores or
// blocks (SIGPIPE ignored by a library, SIGXFSZ caught here, the signal a
// crash handler is running for) would otherwise reach it through exec.
class DefaultSignals
{
public:
    // In the new process, between its fork (or clone) and its exec: only
    // async-signal-safe calls, no allocation, no lock. The handlers are
    // reset before any signal is let through.
    static void restore();

    // Around the fork (or clone), in this process: every signal blocked
    // from before it until the new process has reset its handlers, so that
    // no handler of this process runs in the new one (a clone that shares
    // the memory would run it on this process's very state). The mask the
    // thread had goes to previous, for this process to set again once the
    // new one is started. Async-signal-safe.
    static void blockAll(sigset_t *previous);
};
