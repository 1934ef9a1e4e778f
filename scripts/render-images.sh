#!/bin/sh
# Renders every drawing resources/src/<path>.svg to resources/<path>.png at
# the drawing's own size. Run after changing a drawing; commit both files.
# Needs the svgrender tool: cmake --build build --target svgrender
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
tool=${SVGRENDER:-$top/build/bin/svgrender}
cd "$top/resources/src"
find . -name '*.svg' | while read -r f; do
  out="$top/resources/${f%.svg}.png"
  mkdir -p "$(dirname "$out")"
  "$tool" "$f" "$out"
done
# The tray icon is an ICO of the logo.
"$tool" "$top/resources/src/zandroLogo.svg" "$top/resources/trayLogo.ico" 32 32
