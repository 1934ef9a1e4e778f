#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class QTemporaryDir;

namespace fuzz {

// One offscreen application for the whole run (widgets and queued signals
// need it). Quiet: the program's debug lines would swamp the fuzzer's output.
void ensureApplication();

// A folder that lives as long as the process, in memory where it can be.
QTemporaryDir &scratchDir();

// Writes a target's input to path, dated a while back: a file the store
// sees as just written is compared byte for byte on every call, which is
// not what the targets are after.
bool writeInput(const QString &path, const uint8_t *data, size_t size);

// Runs queued events for at most ms milliseconds.
void drainEvents(int ms = 0);

} // namespace fuzz
