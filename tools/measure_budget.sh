#!/usr/bin/env bash
# How far past --max-seconds a run of slow pictures ends: eight backgrounds
# of 4096x4096 pixels, progressive JPEGs, each decoded in a good part of a
# second. The budget is checked after every picture a run reads.
#   tools/measure_budget.sh [BUILD]   (default: build)
set -eu
build=${1:-build}
source "$(dirname "$0")/measuring.sh"
install_packages $(missing_packages convert:imagemagick)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Фоны"
convert -size 4096x4096 plasma:fractal -blur 0x2 -interlace JPEG -quality 90 "$work/Фоны/1.jpg"
for i in 2 3 4 5 6 7 8; do cp "$work/Фоны/1.jpg" "$work/Фоны/$i.jpg"; done
printf 'фон = %d.jpg\r\n' 1 2 3 4 5 6 7 8 > "$work/eight.txt"
printf 'фон = 1.jpg\r\n' > "$work/one.txt"
echo "one background: $( { /usr/bin/time -f '%e s' "$build/ziglet-run" "$work/one.txt"; } 2>&1)"
for budget in 0 0.5 1 2 5; do
    result=$( { /usr/bin/time -f '%e s' "$build/ziglet-run" --max-seconds "$budget" "$work/eight.txt"; } 2>&1 |
              tail -1)
    echo "eight backgrounds, --max-seconds $budget: ended after $result"
done
