#!/bin/bash
# The on-board download without macro keys against a keyboard that
# acknowledges at once: total time and the longest GUI thread stall.
set -e
QT_QPA_PLATFORM=offscreen "${1:-build}/bin/bench_onboarddownload"
