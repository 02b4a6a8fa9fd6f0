#!/usr/bin/env bash
# The workbench's processor use while a finished program waits in the frame
# loop: starts build/ziglet under a virtual display, runs the empty program
# with F5 (xdotool), checks that the game screen came up, then reads the
# process's processor time from /proc over SECONDS and prints it as a share of
# one core. The workbench idle before the run and the virtual display's own
# share during the run are printed beside it.
#   tools/measure_idle.sh [BUILD_DIR] [SECONDS]     (default: build, 10)
# As root it installs xdotool, xvfb and imagemagick (for the check) when missing.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
SECONDS_MEASURED=${2:-10}

source "$ROOT/tools/measuring.sh"

[ "${3:-}" = --inside-display ] ||
    enter_display "$BUILD/ziglet" "xdotool:xdotool import:imagemagick" "$BUILD" "$SECONDS_MEASURED"

WORK=$(mktemp -d)
PID=
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

TICKS=$(getconf CLK_TCK)
# Processor ticks (user + system) of a process; the name in field 2 may hold blanks.
ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# The share of one core that process $1 used over $2 seconds, in per cent.
share() {
    local a b t0 t1
    a=$(ticks "$1")
    t0=$(date +%s.%N)
    sleep "$2"
    b=$(ticks "$1")
    t1=$(date +%s.%N)
    awk -v a="$a" -v b="$b" -v t0="$t0" -v t1="$t1" -v hz="$TICKS" \
        'BEGIN { printf "%.1f", (b - a) / hz / (t1 - t0) * 100 }'
}
# How many pixels of the window differ between two screenshots.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# The program folder is the build folder; its backup.txt is written by the run.
"$BUILD/ziglet" >"$WORK/log" 2>&1 &
PID=$!
WINDOW=$(timeout 30 xdotool search --sync --onlyvisible --name 'Ziglet' | head -1)
sleep 2  # the splash's second and the start-up steps
idle_before=$(share "$PID" "$SECONDS_MEASURED")

import -window "$WINDOW" "$WORK/before.png"
# Into the editor (empty: the program finishes at once), then F5.
xdotool mousemove --window "$WINDOW" 300 300 click 1
sleep 0.3
xdotool key F5
sleep 1.5  # the Run delay of 150 ms, the load pass and the first frames
import -window "$WINDOW" "$WORK/after.png"
changed=$(differing "$WORK/before.png" "$WORK/after.png")
if [ "${changed%%.*}" -lt 240000 ]; then  # 800 x 600 = 480000
    echo "measure_idle: the game screen did not come up ($changed pixels changed)" >&2
    exit 1
fi

display=${DISPLAY#:}
SERVER=$(pgrep -f "Xvfb :${display%%.*} " | head -1 || true)
if [ -n "$SERVER" ]; then
    ticks_server=$(ticks "$SERVER")
fi
running=$(share "$PID" "$SECONDS_MEASURED")
if [ -n "$SERVER" ]; then
    server=$(awk -v a="$ticks_server" -v b="$(ticks "$SERVER")" -v hz="$TICKS" -v s="$SECONDS_MEASURED" \
        'BEGIN { printf "%.1f", (b - a) / hz / s * 100 }')
fi

echo "workbench, finished program in the frame loop: ${running}% of one core over ${SECONDS_MEASURED} s (target: under 5%)"
echo "workbench before the run, editor waiting:      ${idle_before}%"
[ -n "$SERVER" ] && echo "virtual display during the run:                ~${server}%"
echo "resident memory during the run: $(awk '/VmRSS/ { print $2 / 1024 " MB" }' "/proc/$PID/status")"
