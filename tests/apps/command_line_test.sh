#!/usr/bin/env bash
# Both programs' command-line manners without a display: --help and --version
# answered with nothing on stderr (no Qt warning), and the workbench without a
# desktop saying so in one line and failing, never with Qt's plugin failure.
set -u
ziglet=$1
runner=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect CODE STDOUT-PATTERN STDERR-PATTERN -- [VAR=VALUE ...] PROGRAM ARGS...
# An empty pattern means the stream must be empty; the no-desktop line is
# all of stderr.
expect() {
    local code=$1 out=$2 err=$3
    shift 4
    timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$work/out" 2>"$work/err"
    local got=$? what="$*"
    if [ "$got" != "$code" ]; then
        echo "FAIL: $what: exit $got, expected $code"; cat "$work/out" "$work/err"
        failures=$((failures + 1)); return
    fi
    for stream in out err; do
        local pattern=$out
        [ $stream = err ] && pattern=$err
        if [ -z "$pattern" ]; then
            [ -s "$work/$stream" ] && { echo "FAIL: $what: std$stream not empty:"; cat "$work/$stream";
                                        failures=$((failures + 1)); }
        elif ! grep -qE "$pattern" "$work/$stream"; then
            echo "FAIL: $what: std$stream lacks /$pattern/:"; cat "$work/$stream"
            failures=$((failures + 1))
        fi
    done
    if [ "$code" = 1 ] && [ "$(wc -l <"$work/err")" != 1 ]; then
        echo "FAIL: $what: more than one line on stderr:"; cat "$work/err"
        failures=$((failures + 1))
    fi
}

no_desktop='^ziglet: нужен графический рабочий стол.*ziglet-run.*needs a graphical desktop'
printf 'вперед 10\r\n' >"$work/a.txt"

expect 0 '^usage: ziglet \[FILE\]' '' -- "$ziglet" --help
expect 0 '^usage: ziglet \[FILE\]' '' -- "$ziglet" "$work/a.txt" -h
expect 0 "^ziglet $version\$" '' -- "$ziglet" --version
expect 0 '^usage: ziglet-run' '' -- "$runner" --help
expect 0 "^ziglet-run $version\$" '' -- "$runner" --version
expect 1 '' "$no_desktop" -- "$ziglet"
expect 1 '' "$no_desktop" -- "$ziglet" "$work/a.txt"
expect 1 '' "$no_desktop" -- QT_QPA_PLATFORM=xcb "$ziglet"
# A display named but not there: Qt's plugin fails, the one line is told instead.
expect 1 '' "$no_desktop" -- DISPLAY=:999 "$ziglet"
# Qt's own options are taken before the file; an unknown one of ours is refused.
expect 2 '' 'unknown option --frames' -- QT_QPA_PLATFORM=offscreen "$ziglet" --frames

# An answer that cannot be written is no clean answer.
for program in "$ziglet" "$runner"; do
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version >/dev/full 2>/dev/null
    [ $? != 0 ] || { echo "FAIL: $program --version on a full disk: exit 0"; failures=$((failures + 1)); }
done

[ $failures = 0 ] && echo "command line: all cases pass" || exit 1
