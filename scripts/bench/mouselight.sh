#!/bin/bash
# Mouse zone steps and the mouse light stream to an emulated mouse.
set -e
QT_QPA_PLATFORM=offscreen "${1:-build}/bin/bench_mouselight"
