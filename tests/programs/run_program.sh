#!/usr/bin/env bash
# Runs one language test: tests/programs/NAME.txt through ziglet-run and
# compares what it prints, and its exit code, with NAME.out.
#   NAME.args    options for ziglet-run (one line, optional)
#   NAME.out     the expected output; its last line is "exit N"
#   NAME.backup  the expected bytes of backup.txt (optional)
# Each test runs in a fresh program folder holding a copy of files/.
set -u
runner=$1
program=$2
dir=$(dirname "$program")
name=$(basename "$program" .txt)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$dir/files" ] && cp -r "$dir/files/." "$work/"
args=()
[ -f "$dir/$name.args" ] && read -r -a args < "$dir/$name.args"
(cd "$work" && "$runner" --folder "$work" "${args[@]}" "$program") > "$work/actual.out" 2>"$work/stderr"
echo "exit $?" >> "$work/actual.out"
status=0
if ! diff -u "$dir/$name.out" "$work/actual.out"; then
    cat "$work/stderr" >&2
    status=1
fi
if [ -f "$dir/$name.backup" ] && ! cmp "$dir/$name.backup" "$work/backup.txt"; then
    echo "backup.txt differs" >&2
    status=1
fi
exit $status
