#!/usr/bin/env bash
# ziglet-run against hostile program folders and programs that never end: a
# run always ends within its budgets and says which one ended it, backup.txt
# is written only as a plain file that is not the program, a run that a
# command ends quietly names its line, and names need not be UTF-8.
#   runner_hostile_test.sh ZIGLET-RUN FILES   (FILES: tests/programs/files)
# Every run is under `timeout`, so that a regression fails rather than hangs.
set -u
runner=$1
files=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

fail() {
    echo "FAIL: $what: $*"; sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
}

# run DESCRIPTION ARGS...: stdout in $work/out, stderr in $work/err, exit code in $code.
run() {
    what=$1
    shift
    cases=$((cases + 1))
    timeout 30 "$runner" "$@" >"$work/out" 2>"$work/err"
    code=$?
}

# expect_end CODE LINE: the exit code, and LINE (or no such line when empty)
# among the lines on stderr that begin with its first word.
expect_end() {
    local want=$1 line=$2
    [ "$code" = "$want" ] || fail "exit $code, expected $want"
    if [ -n "$line" ]; then
        grep -qxF -- "$line" "$work/err" || fail "no line: $line"
    elif grep -q '^STOPPED\|^ziglet-run: stopped' "$work/err"; then
        fail "an unexpected stop"
    fi
}

# --- Runs that never end: each budget ends them, as Esc would. ---------------
# DESCRIPTION | PROGRAM (printf format) | OPTIONS | THE LINE ON STDERR
runaway_event='переменная n\r\nсобытие нажата клавиша 38\r\nповторять пока 1=1 {\r\nn = n + 1\r\n}\r\nконец события\r\n'
seconds='ziglet-run: stopped after 1 s (--max-seconds)'
while IFS='|' read -r description program options line; do
    printf "$program" > "$work/runaway.txt"
    # shellcheck disable=SC2086 # the options are words
    run "$description" --folder "$work" $options "$work/runaway.txt"
    expect_end 4 "$line"
done <<TABLE
an event loop under Turbo, which composes no frame|$runaway_event|--max-seconds 1 --key 38@1-1|$seconds
an event loop without Turbo, frames unlimited|$runaway_event|--max-seconds 1 --max-frames 1000000000 --turbo off --key 38@1-1|$seconds
an event loop without Turbo|$runaway_event|--max-frames 500 --turbo off --key 38@1-1|ziglet-run: stopped after 500 frames (--max-frames)
an event jumping back under Turbo, frames unlimited|событие нажата клавиша 38\r\nм:\r\nперейти к м\r\nконец события\r\n|--max-seconds 1 --max-frames 1000000000 --key 38@1-1|$seconds
a main loop|повторять пока 1=1 {\r\n}\r\n|--max-frames 300|ziglet-run: stopped after 300 frames (--max-frames)
a main loop, frames unlimited|повторять пока 1=1 {\r\n}\r\n|--max-seconds 1 --max-frames 1000000000|$seconds
a main loop of long pauses, frames unlimited|повторять пока 1=1 {\r\nпауза 65535\r\n}\r\n|--max-seconds 1 --max-frames 1000000000|$seconds
frames after the main program, frames unlimited|вперед 1\r\n|--max-seconds 1 --frames 1000000000 --max-frames 1000000000|$seconds
TABLE

# --- Runs that a command ends without a message: one line names it. ---------
# DESCRIPTION | PROGRAM (printf format) | OPTIONS | EXIT | THE LINE ON STDERR
while IFS='|' read -r description program options want line; do
    printf "$program" > "$work/stopped.txt"
    # shellcheck disable=SC2086
    run "$description" --folder "$work" $options "$work/stopped.txt"
    expect_end "$want" "$line"
done <<'TABLE'
a pen too wide|вперед 1\r\nналево  5\r\n  перо   1E300\r\nвперед 1\r\n||5|STOPPED: line 3: перо 1E300
a pause out of range|пауза 70000\r\n||5|STOPPED: line 1: пауза 70000
a point far away in a loop|повторить 3 раза {\r\nточка 1e300, 1\r\n}\r\n||5|STOPPED: line 2: точка 1e300, 1
a key-down event without Turbo|событие нажата клавиша 38\r\nперо 1e300\r\nконец события\r\n|--turbo off --frames 5 --key 38@2-2|5|STOPPED: line 2: перо 1e300
control characters in the line|перо 1e300 '\033[31m\\\r\n||5|STOPPED: line 1: перо 1e300 '\x1b[31m\\
an event under Turbo: that frame ends, the run goes on|событие нажата клавиша 38\r\nперо 1e300\r\nконец события\r\n|--frames 5 --key 38@2-2|0|
TABLE

# --- What stands at backup.txt. ----------------------------------------------
# The program has LF line ends: a backup (Windows-1251, CR LF) would differ.
printf 'вперед 1\nвперед 2\n' > "$work/program.txt"
for kind in "a link to someone's work" "a link to nothing" "a FIFO" "a folder" \
        "the program itself" "a hard link to the program"; do
    folder=$work/folder
    rm -rf "$folder" "$work/nothing.txt"
    mkdir "$folder"
    echo "someone's work" > "$work/work.txt"
    program=$work/program.txt
    case $kind in
        "a link to someone's work") ln -s ../work.txt "$folder/backup.txt" ;;
        "a link to nothing") ln -s ../nothing.txt "$folder/backup.txt" ;;
        "a FIFO") mkfifo "$folder/backup.txt" ;;  # opening it would wait for ever
        "a folder") mkdir "$folder/backup.txt" ;;
        "the program itself") cp "$work/program.txt" "$folder/backup.txt"; program=$folder/backup.txt ;;
        "a hard link to the program") ln "$work/program.txt" "$folder/backup.txt" ;;
    esac
    kind_before=$(stat -c %F "$folder/backup.txt")
    run "backup.txt as $kind" --folder "$folder" "$program"
    expect_end 0 ""
    [ "$(stat -c %F "$folder/backup.txt")" = "$kind_before" ] || fail "backup.txt is no longer $kind_before"
    [ "$(cat "$work/work.txt")" = "someone's work" ] || fail "someone's work was written over"
    [ ! -e "$work/nothing.txt" ] || fail "a file was made through the link"
    cmp -s "$program" <(printf 'вперед 1\nвперед 2\n') || fail "the program was written over"
    [ "$(ls -A "$folder")" = backup.txt ] || fail "other files left: $(ls -A "$folder")"
done
# A plain backup.txt is replaced, with the program as it ran.
rm -rf "$folder/backup.txt"
echo "an old backup" > "$folder/backup.txt"
printf '\xe2\xef\xe5\xf0\xe5\xe4 1\r\n' > "$work/cp1251.txt"  # "вперед 1" in Windows-1251
run "a plain backup.txt" --folder "$folder" "$work/cp1251.txt"
expect_end 0 ""
cmp -s "$folder/backup.txt" "$work/cp1251.txt" || fail "backup.txt does not hold the program"

# --- Names that are not UTF-8. --------------------------------------------------
folder=$work/$'\xff\xfe folder'
mkdir -p "$folder"
cp -r "$files/." "$folder/"
program=$folder/$'program \xff.txt'
printf 'картинка p\r\np = кот.bmp\r\nвперед 10\r\n' > "$program"
for how in "by the program's folder" "by --folder"; do
    rm -f "$folder/backup.txt"
    if [ "$how" = "by --folder" ]; then
        cp "$program" "$work/plain.txt"
        run "a folder not named in UTF-8, $how" --dump --folder "$folder" "$work/plain.txt"
    else
        run "a program not named in UTF-8, $how" --dump "$program"
    fi
    expect_end 0 ""
    grep -qxF 'PIC p "кот.bmp" "0" "0" "32" "32" "1" "0"' "$work/out" || fail "the picture was not found: $(cat "$work/out")"
    [ -f "$folder/backup.txt" ] || fail "no backup.txt in the folder"
done

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" = 0 ]
