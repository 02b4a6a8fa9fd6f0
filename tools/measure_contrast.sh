#!/usr/bin/env bash
# The contrast of a child's first drawing, a square in the default blue pen,
# against the default background, where it is lowest.
#   tools/measure_contrast.sh [BUILD_FOLDER]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'повторить 4 {\r\nвперед 100\r\nнаправо 90\r\n}\r\n' >"$work/square.txt"
# The background alone: the turtle hidden.
printf 'спрятать черепаху\r\n' >"$work/empty.txt"
"$build/ziglet-run" --folder "$work" --png "$work/square.png" "$work/square.txt" >/dev/null
"$build/ziglet-run" --folder "$work" --png "$work/empty.png" "$work/empty.txt" >/dev/null
"$build/tools/tool_line_contrast" "$work/square.png" "$work/empty.png"
