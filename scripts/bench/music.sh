#!/bin/bash
# Spectrum and band mapping time, and the capture's CPU while the output is silent.
set -e
"${1:-build}/bin/bench_music"
