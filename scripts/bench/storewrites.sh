#!/bin/bash
# Writes of each stored file (profiles, macros, on-board files, settings, the
# autostart entry, exports) for every user action that stores something, on
# the real window over an emulated keyboard and mouse. The file system counts
# them (renames onto a file, files written in place), not the program. An
# action may write a file it changes once, and a file it leaves as it was
# not at all. The bench's own steps between the actions that wrote a file
# have rows of their own, "(step) ...". Parts can be named: profiles
# keyboard mouse onboard macros settings.
set -e
build=${1:-build}
shift || true
QT_QPA_PLATFORM=offscreen "$build/bin/bench_storewrites" "$@"
