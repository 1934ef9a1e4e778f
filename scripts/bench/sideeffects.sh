#!/bin/bash
# Side-light effect steps over 49 LEDs and mouse zone effect steps over 18.
set -e
QT_QPA_PLATFORM=offscreen "${1:-build}/bin/bench_sideeffects"
