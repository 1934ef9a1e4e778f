#!/bin/bash
# Profile list: switching to a keyboard profile with 100 assigned keys.
set -e
QT_QPA_PLATFORM=offscreen "${1:-build}/bin/bench_profileswitch"
