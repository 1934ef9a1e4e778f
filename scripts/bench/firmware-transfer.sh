#!/bin/sh
# Time and processor share of a 64 KiB firmware transfer to the emulated
# bootloader (1 ms per status report). Argument: the build folder.
set -e
build=${1:-build}
QT_QPA_PLATFORM=offscreen "$build/bin/bench_firmware_transfer"
