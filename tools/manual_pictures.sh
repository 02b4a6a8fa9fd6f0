#!/usr/bin/env bash
# Makes the manual's pictures (assets/manual/NAME.png) from its examples with
# data-picture="NAME", by running each through ziglet-run. Run it after changing
# an example or anything that changes what programs draw, and commit the result;
# tests/apps/manual_test.sh fails while a picture is out of date.
#   tools/manual_pictures.sh [BUILD_FOLDER]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
source "$root/tools/manual_examples.sh"
make_manual_pictures "$build/ziglet-run" "$build/tools/tool_manual_picture" "$root/assets/ziglet.html" \
    "$root/assets/content" "$root/assets/manual"
