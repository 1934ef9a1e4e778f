#pragma once

#include <QString>

class QTemporaryDir;

namespace fuzz {

// One offscreen application for the whole run (widgets and queued signals
// need it). Quiet: the program's debug lines would swamp the fuzzer's output.
void ensureApplication();

// A folder that lives as long as the process, in memory where it can be.
QTemporaryDir &scratchDir();

// Runs queued events for at most ms milliseconds.
void drainEvents(int ms = 0);

} // namespace fuzz
