#!/usr/bin/env bash
# Makes the manual's pictures (assets/manual/NAME.png) from its examples with
# data-picture="NAME", by running each through ziglet-run, and the pictures of
# the workbench at work (watch_*.png) by tool_manual_screens, offscreen. Run it after changing
# an example or anything that changes what programs draw, and commit the result;
# tests/apps/manual_test.sh fails while a picture is out of date.
#   tools/manual_pictures.sh [BUILD_FOLDER]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
source "$root/tools/manual_examples.sh"
make_manual_pictures "$build/ziglet-run" "$build/tools/tool_manual_picture" "$root/assets/ziglet.html" \
    "$root/assets/content" "$root/assets/manual"
cmake --build "$build" --target tool_manual_screens >/dev/null
content=$(mktemp -d)
trap 'rm -rf "$content"' EXIT
cp -r "$root/assets/content"/. "$content"/
QT_QPA_PLATFORM=offscreen "$build/tools/tool_manual_screens" "$content" "$root/assets/manual"
