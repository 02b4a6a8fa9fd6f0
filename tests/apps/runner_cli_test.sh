#!/usr/bin/env bash
# ziglet-run's answers to bad input: a clear message on stderr and exit code 3,
# or a normal run, never a crash. Output that cannot be written is an error too.
set -u
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

# expect CODE DESCRIPTION -- ARGS...; standard output goes to $OUT when set.
expect() {
    local want=$1 what=$2
    shift 3
    cases=$((cases + 1))
    timeout 60 "$runner" "$@" >"${OUT:-$work/out}" 2>"$work/err"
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
expect 3 "an empty png name" -- --png "" "$work/ok.txt"
expect 3 "a key code that overflows" -- --key 99999999999999999999@1-1 "$work/ok.txt"
expect 3 "a key frame that overflows" -- --key 38@1-99999999999999999999 "$work/ok.txt"
expect 3 "negative seconds" -- --max-seconds -1 "$work/ok.txt"
expect 3 "seconds that are no number" -- --max-seconds soon "$work/ok.txt"
expect 3 "a png on a full disk" -- --png /dev/full "$work/ok.txt"
expect 3 "a png in a missing folder" -- --png "$work/none/screen.png" "$work/ok.txt"
OUT=/dev/full expect 3 "the dump on a full disk" -- --dump --folder "$work" "$work/ok.txt"
OUT=/dev/full expect 3 "the help on a full disk" -- --help
expect 0 "a plain program" -- --folder "$work" "$work/ok.txt"
expect 0 "a png" -- --png "$work/screen.png" "$work/ok.txt"
if ! head -c 8 "$work/screen.png" | grep -q PNG; then echo "FAIL: no PNG written"; failures=$((failures + 1)); fi
timeout 60 "$runner" --folder "$work" "$work/garbage.txt" >/dev/null 2>&1
code=$?
cases=$((cases + 1))
# Any answer of the language will do (a message, a stop), not a crash or a usage error.
if [ "$code" -gt 2 ] && [ "$code" != 5 ]; then echo "FAIL: garbage program: exit $code"; failures=$((failures + 1)); fi

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" = 0 ]
