#!/usr/bin/env bash
# What a task's check costs, as whole processes: ziglet-run --check of the
# spiral task's solution (two runs and the comparison) beside a plain run of
# the same program, and a gallery of a class with --task beside the same
# gallery without it. The runs take turns, RUNS times each; the medians of the
# wall times are printed, and the median of the pairs' ratios.
#   tools/measure_tasks.sh [BUILD_DIR] [RUNS] [PROGRAMS]   (default: build, 11, 40)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RUNS=${2:-11}
PROGRAMS=${3:-40}
RUNNER=$BUILD/ziglet-run
source "$ROOT/tools/measuring.sh"
[ -x "$RUNNER" ] || { echo "measure_tasks: no $RUNNER (./dev build first)" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
TASK=$ROOT/assets/content/Задания/06-спираль.txt
sed -n '/^Решение:/,$p' "$TASK" | tail -n +2 >"$WORK/spiral.txt"
# A class: the solution, the same with a wrong turn, and one drawn the other way.
mkdir "$WORK/class"
for i in $(seq 1 "$PROGRAMS"); do
    case $((i % 3)) in
        0) cp "$WORK/spiral.txt" "$WORK/class/$i.txt" ;;
        1) sed 's/направо 90/направо 85/' "$WORK/spiral.txt" >"$WORK/class/$i.txt" ;;
        2) sed 's/направо 90/налево 90/' "$WORK/spiral.txt" >"$WORK/class/$i.txt" ;;
    esac
done

run() {
    case $1 in
        plain) process_seconds "$RUNNER" "$WORK/spiral.txt" ;;
        check) process_seconds "$RUNNER" --check "$TASK" "$WORK/spiral.txt" ;;
        gallery) process_seconds "$RUNNER" --gallery "$WORK/page.html" "$WORK/class" ;;
        gallery-task) process_seconds "$RUNNER" --gallery "$WORK/page.html" --task "$TASK" "$WORK/class" ;;
    esac
}

# pair A B: RUNS turns of each; the medians and the median ratio A/B.
pair() {
    local a=$1 b=$2 ta tb ratios=() as=() bs=()
    run "$a" >/dev/null
    run "$b" >/dev/null
    for _ in $(seq 1 "$RUNS"); do
        ta=$(run "$a" | cut -d' ' -f1)
        tb=$(run "$b" | cut -d' ' -f1)
        as+=("$ta")
        bs+=("$tb")
        ratios+=("$(awk -v x="$ta" -v y="$tb" 'BEGIN { printf "%.4f", x / y }')")
    done
    printf '%-13s median %.3f s\n' "$a" "$(printf '%s\n' "${as[@]}" | median)"
    printf '%-13s median %.3f s\n' "$b" "$(printf '%s\n' "${bs[@]}" | median)"
    printf '%s / %s: median ratio %.2f\n' "$a" "$b" "$(printf '%s\n' "${ratios[@]}" | median)"
}

pair check plain
pair gallery-task gallery
