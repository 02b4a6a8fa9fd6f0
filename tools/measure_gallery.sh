#!/usr/bin/env bash
# Peak memory and time of a gallery of many programs, under an address-space
# limit that a page held whole in memory would break: the page is written card
# by card, so memory does not grow with the class.
#   tools/measure_gallery.sh [BUILD] [PROGRAMS] [LIMIT_KB]   (build, 2000, 300000)
set -eu
build=${1:-build}
programs=${2:-2000}
limit=${3:-300000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/class"
for i in $(seq "$programs"); do
    printf 'повторить 36 {\r\nвперед %d\r\nнаправо 10\r\n}\r\n' $((i % 200 + 5)) > "$work/class/p$i.txt"
done
(ulimit -v "$limit"; exec /usr/bin/time -f '%e s, %M KB peak (the gallery or its largest run)' \
    "$build/ziglet-run" --gallery "$work/page.html" "$work/class") 2>"$work/err"
echo "exit $?, $programs programs under ulimit -v $limit"
tail -1 "$work/err"
echo "page: $(du -m "$work/page.html" | cut -f1) MB, $(grep -c '^<section' "$work/page.html") cards"
