#!/usr/bin/env bash
# ziglet-run's answers to bad input: a clear message on stderr and exit code 3,
# or a normal run, never a crash.
set -u
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() {  # expect CODE DESCRIPTION -- ARGS...
    local want=$1 what=$2
    shift 3
    "$runner" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL: $what: exit $got, expected $want"; cat "$work/out" "$work/err"
        failures=$((failures + 1))
    elif [ "$want" = 3 ] && ! grep -q . "$work/err"; then
        echo "FAIL: $what: no message on stderr"; failures=$((failures + 1))
    fi
}

printf 'вперед 0\r\n' > "$work/ok.txt"
head -c 4000 /dev/urandom > "$work/garbage.txt"
printf '\x00\xff\xfe\r\n\x01' >> "$work/garbage.txt"
head -c 65001 /dev/zero | tr '\0' 'a' > "$work/big.txt"
mkdir "$work/folder.txt"

expect 3 "no program" --
expect 3 "missing program" -- "$work/none.txt"
expect 3 "a folder as the program" -- "$work/folder.txt"
expect 3 "a program over 65000 bytes" -- "$work/big.txt"
expect 3 "unknown option" -- --fly "$work/ok.txt"
expect 3 "bad key script" -- --key 38@5-2 "$work/ok.txt"
expect 3 "bad frame count" -- --frames many "$work/ok.txt"
expect 3 "missing folder" -- --folder "$work/none" "$work/ok.txt"
expect 0 "a plain program" -- --folder "$work" "$work/ok.txt"
"$runner" --folder "$work" "$work/garbage.txt" >/dev/null 2>&1
code=$?
if [ "$code" -gt 2 ]; then echo "FAIL: garbage program: exit $code"; failures=$((failures + 1)); fi

echo "$((9 + 1 - failures)) passed, $failures failed"
[ "$failures" = 0 ]
