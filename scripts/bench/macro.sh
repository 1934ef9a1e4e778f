#!/bin/bash
# Macro page: one recorded event from the capture until its row is shown,
# and a rebuild of a list of 200 macros.
set -e
QT_QPA_PLATFORM=offscreen "${1:-build}/bin/bench_macro"
