#!/usr/bin/env bash
# The manual (assets/ziglet.html): every example runs in ziglet-run without a
# message, and every picture is the one its example draws now.
#   manual_test.sh ZIGLET_RUN MANUAL_PICTURE SOURCE_FOLDER
set -u
runner=$1
cutter=$2
root=$3
page=$root/assets/ziglet.html
source "$root/tools/manual_examples.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/assets/content"/. "$work"/
mkdir "$work/examples"
manual_examples "$page" "$work/examples"

failures=0
count=0
for program in "$work"/examples/*.txt; do
    count=$((count + 1))
    # Examples with keyboard events keep listening: a few frames, then Esc.
    "$runner" --folder "$work" --frames 10 --max-frames 5000 "$program" >"$work/out" 2>&1
    code=$?
    if [ "$code" != 0 ] || grep -q '^MESSAGE:' "$work/out"; then
        echo "FAIL: example $(basename "$program" .txt): exit $code"
        cat "$program" "$work/out"
        failures=$((failures + 1))
    fi
done
if [ "$count" -lt 30 ]; then
    echo "FAIL: only $count examples found in $page"
    failures=$((failures + 1))
fi

# Pictures: shown by the page, checked in, and what the examples draw today.
make_manual_pictures "$runner" "$cutter" "$page" "$root/assets/content" "$work/pictures"
for picture in "$work"/pictures/*.png; do
    name=$(basename "$picture")
    if ! grep -q "src=\"manual/$name\"" "$page"; then
        echo "FAIL: the page does not show manual/$name"
        failures=$((failures + 1))
    elif ! cmp -s "$picture" "$root/assets/manual/$name"; then
        echo "FAIL: assets/manual/$name is not what its example draws; run tools/manual_pictures.sh"
        failures=$((failures + 1))
    fi
done
# Every picture the page shows is there, the workbench's own (watch_*) too.
for name in $(grep -o 'src="manual/[^"]*"' "$page" | sed 's/^src="manual\///; s/"$//'); do
    if [ ! -f "$root/assets/manual/$name" ]; then
        echo "FAIL: the page shows manual/$name, which is not in assets/manual"
        failures=$((failures + 1))
    fi
done
echo "$count examples, $failures failures"
[ "$failures" = 0 ]
