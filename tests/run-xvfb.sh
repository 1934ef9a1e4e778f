#!/bin/sh
# Runs one test under a private X server (hooks, screenshots, end-to-end).
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
