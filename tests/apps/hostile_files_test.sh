#!/usr/bin/env bash
# Names in Картинки, Фоны and Звуки that reading would wait on for ever: a FIFO
# nobody writes to, a link to it, and a link to /dev/stdin (itself a FIFO
# here). Each run ends at once: pictures and backgrounds are not found, a
# sound is missing and beeps (the program goes on). A program file that is a FIFO is
# refused as unreadable. `timeout` turns a hang into a failure.
#   hostile_files_test.sh ZIGLET-RUN
set -u
runner=$1
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
folder=$work/program
mkdir -p "$folder/Картинки" "$folder/Фоны" "$folder/Звуки"
mkfifo "$work/труба" "$work/ввод"
# Standard input is a FIFO held open for writing: reading it never ends.
exec 3<>"$work/ввод"
for sub in Картинки Фоны Звуки; do
    mkfifo "$folder/$sub/труба.bmp"
    ln -s "$work/труба" "$folder/$sub/ссылка.bmp"
    ln -s /dev/stdin "$folder/$sub/ввод.bmp"
done
failures=0
cases=0

# check NAME PROGRAM-TEXT EXPECTED-OUTPUT (the last line "exit N")
check() {
    local name=$1 text=$2 want=$3 got
    cases=$((cases + 1))
    printf '%s' "$text" > "$work/$name.txt"
    got=$(timeout 20 "$runner" --folder "$folder" "$work/$name.txt" <&3 2>"$work/stderr"
          echo "exit $?")
    if [ "$got" != "$want" ]; then
        echo "FAIL: $name"; diff <(echo "$want") <(echo "$got") | head -10; cat "$work/stderr"
        failures=$((failures + 1))
    fi
}

for file in труба.bmp ссылка.bmp ввод.bmp ТРУБА.BMP; do
    check "picture $file" "картинка p"$'\r\n'"p = $file"$'\r\n' \
        "MESSAGE: Ошибка в строке 2. | Файл картинки не найден.
exit 1"
    check "background $file" "фон = $file"$'\r\n' \
        "MESSAGE: Ошибка в строке 1. | Файл фона не найден.
exit 1"
    # Programs are read lower-cased, the name printed too.
    check "sound $file" "звук = $file"$'\r\n'"вперед 5"$'\r\n' "SOUND ${file,,}
BEEP
exit 0"
done

# The program file itself.
cases=$((cases + 1))
timeout 20 "$runner" --folder "$folder" "$work/труба" <&3 >/dev/null 2>&1
status=$?
if [ "$status" != 3 ]; then
    echo "FAIL: a FIFO as the program file: exit $status"; failures=$((failures + 1))
fi

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" = 0 ]
