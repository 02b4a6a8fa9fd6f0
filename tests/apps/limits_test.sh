#!/usr/bin/env bash
# Program files at their size limit and file names that try to leave the
# program folder, through ziglet-run: each program runs or stops with its
# message, within seconds, and writes nothing but the program folder's backup.
#   limits_test.sh ZIGLET-RUN FILES   (FILES: tests/programs/files)
set -u
runner=$1
files=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/program
mkdir "$folder"
cp -r "$files/." "$folder/"
mkdir -p "$folder/Звуки"
cp "$folder/Картинки/кот.bmp" "$work/снаружи.bmp"
cp "$folder/Картинки/кот.bmp" "$work/снаружи.wav"
failures=0
cases=0

# check NAME EXPECTED-OUTPUT [BACKUP]: runs $work/NAME.txt with --dump and
# compares stdout and the exit code ("exit N" as the last line) with what is
# expected. A run that writes anything but BACKUP (the program folder's
# backup.txt unless told otherwise) fails too.
check() {
    local name=$1 want=$2 backup=${3-$folder/backup.txt}
    cases=$((cases + 1))
    local size
    size=$(stat -c %s "$work/$name.txt")
    if [ "$size" -gt 65000 ]; then
        echo "FAIL: $name: the generated program has $size bytes"
        failures=$((failures + 1))
        return
    fi
    local got written
    touch "$work/before"
    got=$(timeout 60 "$runner" --folder "$folder" --dump "$work/$name.txt" 2>"$work/stderr"
          echo "exit $?")
    if [ "$got" != "$want" ]; then
        echo "FAIL: $name"; diff <(echo "$want") <(echo "$got") | head -20; cat "$work/stderr"
        failures=$((failures + 1))
    fi
    # The run wrote its backup.txt into the program folder, and nothing else.
    written=$(find "$work" -newer "$work/before" -type f ! -path "$work/stderr")
    if [ "$written" != "$backup" ]; then
        echo "FAIL: $name: files written: $written"; failures=$((failures + 1))
    fi
}

turtle() { echo "TURTLE x=$1 y=$2 heading=0 pen=down colour=16711680 width=1 visible=1"; }

# Ones to add up, as "+1" repeated.
ones() { printf '+1%.0s' $(seq "$1"); }

# Three lines of 10000 additions each, padded to 65000 bytes by a comment.
{
    printf 'переменная x\r\n'
    for _ in 1 2 3; do printf 'x = x'; ones 10000; printf '\r\n'; done
} > "$work/long_lines.txt"
pad=$((65000 - $(stat -c %s "$work/long_lines.txt") - 1))
{ printf "'"; head -c "$pad" /dev/zero | tr '\0' 'a'; } >> "$work/long_lines.txt"
check long_lines "$(turtle 400 300)
VAR x \" 30000\"
exit 0"

# One line of 65000 bytes: a sum far longer than any expression's value stack.
{ printf 'переменная x\r\nx = 0'; ones 32479; } > "$work/one_line.txt"
check one_line "$(turtle 400 300)
VAR x \" 32479\"
exit 0"

# 64988 empty lines (line feeds alone) before one command. Written with CR LF,
# as a backup is, they would pass 65000 bytes, so no backup is written.
{ head -c 64988 /dev/zero | tr '\0' '\n'; printf 'назад 5'; } > "$work/many_lines.txt"
check many_lines "$(turtle 400 305)
exit 0" ""

# Pictures, backgrounds and sounds by names that leave their folder: not
# found, whatever exists there; a missing sound only beeps.
picture_missing="MESSAGE: Ошибка в строке 2. | Файл картинки не найден."
n=0
for name in ../../снаружи.bmp ../Картинки/кот.bmp Картинки/кот.bmp "$work/снаружи.bmp" \
        '..\..\снаружи.bmp' "$(head -c 60000 /dev/zero | tr '\0' 'a').bmp"; do
    n=$((n + 1))
    printf 'картинка p\r\np = %s\r\n' "$name" > "$work/picture_$n.txt"
    check "picture_$n" "$picture_missing
$(turtle 400 300)
PIC p \"\" \"0\" \"0\" \"0\" \"0\" \"1\" \"0\"
exit 1"
done
printf 'фон = ../Картинки/кот.bmp\r\n' > "$work/background.txt"
check background "MESSAGE: Ошибка в строке 1. | Файл фона не найден.
$(turtle 400 300)
exit 1"
printf 'звук = ../../снаружи.wav\r\nзвук = %s\r\nвперед 5\r\n' "$work/снаружи.wav" \
    > "$work/sound.txt"
# The program's lines are lower-cased, the names it gives with them.
check sound "SOUND ../../снаружи.wav
BEEP
SOUND ${work,,}/снаружи.wav
BEEP
$(turtle 400 295)
exit 0"

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" = 0 ]
