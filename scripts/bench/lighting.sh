#!/bin/bash
# Darkening of one key frame, microseconds per key effect step and per
# refresh, a 10 s light stream to a paced emulated keyboard, and the CPU of
# the engine running its heaviest effect.
set -e
QT_QPA_PLATFORM=offscreen "${1:-build}/bin/bench_lightbasics"
QT_QPA_PLATFORM=offscreen "${1:-build}/bin/bench_lightengine" 2>/dev/null | grep -E '^(step|refresh|stream|engine)'
