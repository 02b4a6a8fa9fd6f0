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
# Standard error holds only ziglet-run's own lines, whatever the runtime folder
# (Qt warns at start-up when it is missing or not private); a private one made
# for the run is gone after it.
mkdir -p "$work/tmp" "$work/shared-runtime" "$work/private-runtime"
chmod 755 "$work/shared-runtime"
chmod 700 "$work/private-runtime"
for runtime in unset "" "$work/none" "$work/ok.txt" "$work/shared-runtime" "$work/private-runtime"; do
    cases=$((cases + 1))
    if [ "$runtime" = unset ]; then
        env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" timeout 60 "$runner" "$work/ok.txt" >/dev/null 2>"$work/err"
    else
        XDG_RUNTIME_DIR=$runtime TMPDIR="$work/tmp" timeout 60 "$runner" "$work/ok.txt" >/dev/null 2>"$work/err"
    fi
    if [ -s "$work/err" ] || [ -n "$(ls -A "$work/tmp")" ]; then
        echo "FAIL: XDG_RUNTIME_DIR $runtime: stderr or a folder left in TMPDIR"; cat "$work/err"; ls -A "$work/tmp"
        failures=$((failures + 1))
    fi
done

timeout 60 "$runner" --folder "$work" "$work/garbage.txt" >/dev/null 2>&1
code=$?
cases=$((cases + 1))
# Any answer of the language will do (a message, a stop), not a crash or a usage error.
if [ "$code" -gt 2 ] && [ "$code" != 5 ]; then echo "FAIL: garbage program: exit $code"; failures=$((failures + 1)); fi

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" = 0 ]
