#!/usr/bin/env bash
# ziglet-run's fixed costs, as whole processes: the start and end of an empty
# program, and what --png adds, on the empty program and on the spiral of
# 20000 segments of tools/compare_turtle.sh, beside the least a Qt process
# costs (tools/qt_floor.cpp). The runs take turns, RUNS times
# each; the medians are printed, and for --png the median of the pairs'
# differences.
#   tools/measure_runner.sh [BUILD_DIR] [RUNS]     (default: build, 21)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RUNS=${2:-21}
RUNNER=$BUILD/ziglet-run
# A process that only loads QtGui, makes an image and returns (tools/qt_floor.cpp).
FLOOR=$BUILD/tools/tool_qt_floor
source "$ROOT/tools/measuring.sh"
for binary in "$RUNNER" "$FLOOR"; do
    [ -x "$binary" ] || { echo "measure_runner: no $binary (./dev build first)" >&2; exit 1; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
: >"$WORK/empty.txt"
printf 'переменная i\r\nповторить для i = 1 до 20000 {\r\nвперед 1 + i / 80\r\nнаправо 89\r\n}\r\n' >"$WORK/spiral.txt"

# The four commands, by name.
run() {
    case $1 in
        empty) process_seconds "$RUNNER" "$WORK/empty.txt" ;;
        empty-png) process_seconds "$RUNNER" --png "$WORK/screen.png" "$WORK/empty.txt" ;;
        spiral) process_seconds "$RUNNER" "$WORK/spiral.txt" ;;
        spiral-png) process_seconds "$RUNNER" --png "$WORK/screen.png" "$WORK/spiral.txt" ;;
        floor) process_seconds "$FLOOR" ;;
    esac
}
names=(empty empty-png spiral spiral-png floor)
for name in "${names[@]}"; do run "$name" >/dev/null; done  # warm the caches
for _ in $(seq "$RUNS"); do
    for name in "${names[@]}"; do run "$name" >>"$WORK/$name"; done
done

ms() { awk '{ printf "%.1f", $1 * 1000 }'; }
column() { cut -d' ' -f"$2" "$WORK/$1" | median | ms; }
# The median of the pairs' differences, wall or cpu (field 1 or 2).
added() { paste -d' ' "$WORK/$2" "$WORK/$1" | awk -v f="$3" '{ print $(f + 2) - $f }' | median | ms; }
echo "ziglet-run, $RUNS runs each on $(nproc) cores, medians in ms"
printf '%-22s wall %6s  cpu %6s\n' "empty program" "$(column empty 1)" "$(column empty 2)"
printf '%-22s wall %6s  cpu %6s   --png adds wall %s, cpu %s\n' "empty program, --png" \
    "$(column empty-png 1)" "$(column empty-png 2)" "$(added empty-png empty 1)" "$(added empty-png empty 2)"
printf '%-22s wall %6s  cpu %6s\n' "spiral" "$(column spiral 1)" "$(column spiral 2)"
printf '%-22s wall %6s  cpu %6s   --png adds wall %s, cpu %s\n' "spiral, --png" \
    "$(column spiral-png 1)" "$(column spiral-png 2)" "$(added spiral-png spiral 1)" "$(added spiral-png spiral 2)"
printf '%-22s wall %6s  cpu %6s\n' "Qt's floor" "$(column floor 1)" "$(column floor 2)"
echo "targets: the empty program under 10 ms; --png adds under 10 ms"
