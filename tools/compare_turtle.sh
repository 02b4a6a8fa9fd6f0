#!/usr/bin/env bash
# ziglet-run against Python's turtle module drawing the same spiral of 20000
# segments (each a little longer than the last, 89 degrees apart). Python draws
# under a virtual display with tracer(0) and one update() at the end; ziglet-run
# composes its frames for nobody and the last one for real. Both are timed as
# whole processes, in turn, RUNS times each; the medians and their ratio are
# printed from this one run.
#   tools/compare_turtle.sh [BUILD_DIR] [RUNS]     (default: build, 7)
# As root it installs python3-tk and xvfb when they are missing.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RUNS=${2:-7}
SEGMENTS=20000
RUNNER=$BUILD/ziglet-run
PYTHON=/usr/bin/python3  # the system's, which python3-tk serves

source "$ROOT/tools/measuring.sh"

if [ "${3:-}" != --inside-display ]; then
    "$PYTHON" -c 'import tkinter' 2>/dev/null || install_packages python3-tk
    enter_display "$RUNNER" "" "$BUILD" "$RUNS"
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The same spiral in both languages: the turtle starts upwards at the centre.
printf 'переменная i\r\nповторить для i = 1 до %d {\r\nвперед 1 + i / 80\r\nнаправо 89\r\n}\r\n' \
    "$SEGMENTS" >"$WORK/spiral.txt"
cat >"$WORK/spiral.py" <<EOF
import turtle
screen = turtle.Screen()
screen.setup(800, 600)
screen.tracer(0)
t = turtle.Turtle()
t.left(90)
for i in range(1, $SEGMENTS + 1):
    t.forward(1 + i / 80)
    t.right(89)
screen.update()
EOF

# Wall and processor seconds of one whole process: "wall cpu".
timed() {
    local start end
    start=$EPOCHREALTIME  # bash's own clock: no date process inside the measurement
    /usr/bin/time -f '%U %S' -o "$WORK/cpu" "$@" >"$WORK/out" 2>&1 ||
        { echo "compare_turtle: failed: $*" >&2; cat "$WORK/out" >&2; exit 1; }
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" '{ printf "%.4f %.4f\n", e - s, $1 + $2 }' "$WORK/cpu"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Warm the caches of both once, then take turns.
timed "$RUNNER" "$WORK/spiral.txt" >/dev/null
timed "$PYTHON" "$WORK/spiral.py" >/dev/null
: >"$WORK/z"
: >"$WORK/p"
# The X server goes on drawing Python's lines after Python has exited: a pause
# after each run keeps that work out of the next run's time.
for _ in $(seq "$RUNS"); do
    timed "$RUNNER" "$WORK/spiral.txt" >>"$WORK/z"
    sleep 0.3
    timed "$PYTHON" "$WORK/spiral.py" >>"$WORK/p"
    sleep 0.3
done
paste "$WORK/z" "$WORK/p" | awk '{ print $3 / $1 }' >"$WORK/ratio"

zw=$(cut -d' ' -f1 "$WORK/z" | median)
zc=$(cut -d' ' -f2 "$WORK/z" | median)
pw=$(cut -d' ' -f1 "$WORK/p" | median)
pc=$(cut -d' ' -f2 "$WORK/p" | median)
ratio=$(median <"$WORK/ratio")
echo "spiral of $SEGMENTS segments, $RUNS runs each on $(nproc) cores, medians"
printf 'ziglet-run       wall %6.3f s   cpu %6.3f s\n' "$zw" "$zc"
printf 'python3 turtle   wall %6.3f s   cpu %6.3f s\n' "$pw" "$pc"
printf 'python / ziglet  %.1fx (median of the pairs'"'"' wall ratios; target 10x)\n' "$ratio"
