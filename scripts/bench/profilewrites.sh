#!/bin/bash
# Profile writes (each a whole file and a sync to disk) of the keyboard's
# lighting view: an effect click and its OK, a colour change and its OK, and
# of a switch to another profile.
set -e
QT_QPA_PLATFORM=offscreen "${1:-build}/bin/bench_profilewrites"
