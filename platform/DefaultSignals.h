#pragma once

// A program this process starts begins as from a fresh login: every signal
// at its default action and none blocked. What this process ignores or
// blocks (SIGPIPE ignored by a library, SIGXFSZ caught here, the signal a
// crash handler is running for) would otherwise reach it through exec.
class DefaultSignals
{
public:
    // In the new process, between its fork (or clone) and its exec: only
    // async-signal-safe calls, no allocation, no lock.
    static void restore();
};
