#!/usr/bin/env bash
# Every example program that ships runs in ziglet-run without a message.
#   examples_test.sh ZIGLET_RUN CONTENT_FOLDER
# Each program runs in a copy of the content folder (Картинки, Фоны, Звуки), so
# the pictures, backgrounds and sounds it names are found as a user would have them.
set -u
runner=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$content"/. "$work"/

# Examples that cannot pass yet, with the reason.
skip=()

# Options per example: arrow keys for the ones that listen to them; every
# example ends by itself, then a few frames are composed and Esc stops the run.
options_for() {
    case "$1" in
        стрелки.txt) echo "--frames 120 --key 39@5-40 --key 38@41-70 --key 37@71-90 --key 40@91-110" ;;
        игра.txt) echo "--frames 20 --max-frames 20000 --key 39@30-60 --key 37@200-260" ;;
        *) echo "--frames 50 --max-frames 5000" ;;
    esac
}

passed=0
failures=0
count=0
for program in "$work"/Проекты/*.txt; do
    name=$(basename "$program")
    count=$((count + 1))
    if [[ " ${skip[*]-} " == *" $name "* ]]; then
        echo "SKIP: $name"
        continue
    fi
    # shellcheck disable=SC2046
    "$runner" --folder "$work" $(options_for "$name") "$program" >"$work/out" 2>&1
    code=$?
    if [ "$code" != 0 ] || grep -q '^MESSAGE:' "$work/out"; then
        echo "FAIL: $name: exit $code"
        cat "$work/out"
        failures=$((failures + 1))
    else
        passed=$((passed + 1))
    fi
done

if [ "$count" -lt 10 ]; then
    echo "FAIL: only $count example programs in $content/Проекты"
    failures=$((failures + 1))
fi
echo "$passed passed, $failures failed"
[ "$failures" = 0 ]
