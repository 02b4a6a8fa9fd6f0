#!/usr/bin/env bash
# The desktop entry that file managers read: valid without a single hint, and
# it hands the file over and is offered for text files.
set -u
entry=$1
out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "$out"; exit 1; }
grep -qx 'Exec=ziglet %f' "$entry" || { echo "Exec does not pass the file"; exit 1; }
grep -qx 'MimeType=text/plain;' "$entry" || { echo "not offered for text files"; exit 1; }
echo "desktop entry: valid"
