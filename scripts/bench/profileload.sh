#!/bin/bash
# Loading a keyboard profile of 100 key items on an emulated keyboard, with
# the rebuild of the profile list.
set -e
QT_QPA_PLATFORM=offscreen "${1:-build}/bin/bench_profileload"
