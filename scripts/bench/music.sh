#!/bin/bash
# Spectrum and band mapping time, the Musical Rhythm step, and the capture's
# CPU while the output is silent.
set -e
QT_QPA_PLATFORM=offscreen "${1:-build}/bin/bench_music"
