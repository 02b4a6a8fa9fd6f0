#!/usr/bin/env bash
# The files ziglet-run writes at names it is given (--png, --gif, the gallery's page),
# and the gallery under hostile conditions. A name that is a program, a FIFO,
# a device, a folder or in a folder that cannot be written is refused at once
# (exit 3) before any program runs; a write that fails leaves yesterday's file
# whole; and nothing temporary is left behind, whatever ends the gallery.
#   outputs_test.sh ZIGLET-RUN CONTENT_FOLDER
# Every run is under `timeout`, so that a regression fails rather than hangs.
set -u
runner=$1
content=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
# The gallery's temporary folder and the runtime folder go here: it must end empty.
export TMPDIR=$work/tmp
mkdir "$TMPDIR"
failures=0
cases=0

fail() {
    echo "FAIL: $what: $*"; sed 's/^/  stderr: /' "$work/err" | head -5
    failures=$((failures + 1))
}

# run DESCRIPTION ARGS...: stdout in $work/out, stderr in $work/err, exit code in $code.
run() {
    what=$1
    shift
    cases=$((cases + 1))
    timeout 60 "$runner" "$@" >"$work/out" 2>"$work/err"
    code=$?
}

nothing_left() {
    [ -z "$(ls -A "$TMPDIR")" ] || fail "left in the temporary folder: $(ls -A "$TMPDIR")"
    rm -rf "${TMPDIR:?}"/*
}

class=$work/class
mkdir "$class"
printf 'вперед 10\r\n' > "$class/a.txt"
printf 'назад 10\r\n' > "$class/b.txt"
o=$work/o

programs_untouched() {
    cmp -s "$class/a.txt" <(printf 'вперед 10\r\n') || fail "a.txt was written over"
    cmp -s "$class/b.txt" <(printf 'назад 10\r\n') || fail "b.txt was written over"
}

# --- Names refused at once, for --png, --gif and for the page. ----------------
# DESCRIPTION | MADE BY (shell) | THE NAME
while IFS='|' read -r description make name; do
    for how in --png --gif --gallery; do
        rm -rf "$o" "$class/backup.txt"
        mkdir "$o"
        eval "$make"
        name=$(eval echo "$name")
        kind=$(stat -c %F "$name" 2>/dev/null)
        if [ "$how" != --gallery ]; then
            run "$how $description" "$how" "$name" "$class/a.txt"
        else
            run "the page $description" --gallery "$name" "$class/a.txt" "$class/b.txt"
        fi
        [ "$code" = 3 ] || fail "exit $code, not 3"
        [ "$(wc -l < "$work/err")" = 1 ] && grep -q '^ziglet-run: Не могу сохранить файл: .* (.*)$' "$work/err" ||
            fail "not one line with the reason"
        [ -e "$class/backup.txt" ] && fail "a program ran"
        [ "$(stat -c %F "$name" 2>/dev/null)" = "$kind" ] || fail "$name is no longer '$kind'"
        programs_untouched
        [ -z "$(ls -A "$o" | grep -v -x -e link -e hard -e fifo -e folder -e dangling)" ] ||
            fail "left beside it: $(ls -A "$o")"
        nothing_left
    done
done <<'TABLE'
is the program||$class/a.txt
is a link to the program|ln -s ../class/a.txt "$o/link"|$o/link
is a hard link to the program|ln "$class/a.txt" "$o/hard"|$o/hard
is a FIFO|mkfifo "$o/fifo"|$o/fifo
is a folder|mkdir "$o/folder"|$o/folder
is a device||/dev/null
is a link to nothing|ln -s nothing "$o/dangling"|$o/dangling
is in a folder that does not exist||$o/none/page
has a program's name||$o/new.txt
TABLE

# The page's name forgotten: the first program would be the page.
run "the page's name forgotten" --gallery "$class"/*.txt
[ "$code" = 3 ] || fail "exit $code, not 3"
grep -q '^gallery: ' "$work/err" && fail "programs ran"
programs_untouched

if [ "$(id -u)" != 0 ]; then
    mkdir -p "$o/locked"
    chmod 500 "$o/locked"
    for how in --png --gif --gallery; do
        run "$how in a folder that cannot be written" $how "$o/locked/page" "$class/a.txt"
        [ "$code" = 3 ] || fail "exit $code, not 3"
        grep -q '^gallery: ' "$work/err" && fail "programs ran"
    done
    chmod 700 "$o/locked"
fi

# --- A write that fails keeps yesterday's file whole. -------------------------
# The file size limit stands in for a full disk; the write fails rather than
# the process ending. The page of two programs is some 220 KB, a screen 80 KB.
# OPTION | FILE SIZE LIMIT (KB) | PROGRAMS
while IFS='|' read -r option limit programs; do
    rm -rf "$o"
    mkdir "$o"
    echo yesterday > "$o/old"
    what="$option on a full disk"
    cases=$((cases + 1))
    # shellcheck disable=SC2086 # the programs are words
    (trap '' XFSZ; ulimit -f "$limit"; exec timeout 60 "$runner" "$option" "$o/old" $programs) \
        >"$work/out" 2>"$work/err"
    code=$?
    [ "$code" = 3 ] || fail "exit $code, not 3"
    grep -qxF "ziglet-run: Не могу сохранить файл: $o/old" "$work/err" || fail "no line says so"
    [ "$(cat "$o/old")" = yesterday ] || fail "yesterday's file is gone"
    [ "$(ls -A "$o")" = old ] || fail "left beside it: $(ls -A "$o")"
    nothing_left
done <<TABLE
--png|20|$class/a.txt
--gif|20|$class/a.txt
--gallery|150|$class/a.txt $class/b.txt
TABLE

# --- The gallery's own troubles. -------------------------------------------------
# A --folder that does not exist, as a single run says.
run "a --folder that does not exist" --gallery "$work/page.html" --folder "$work/none" "$class"
[ "$code" = 3 ] || fail "exit $code, not 3"
grep -qxF "ziglet-run: Папка не найдена: $work/none" "$work/err" || fail "no reason given"
[ -e "$work/page.html" ] && fail "a page was written"

# Progress lines to a pipe its reader closed: the page is written all the same.
for i in 1 2 3 4 5 6; do cp "$class/a.txt" "$class/c$i.txt"; done
what="progress lines to a closed pipe"
cases=$((cases + 1))
timeout 120 "$runner" --gallery "$work/page.html" "$class" 2>&1 | head -1 > /dev/null
code=${PIPESTATUS[0]}
[ "$code" = 0 ] || fail "exit $code, not 0"
grep -q '</html>' "$work/page.html" || fail "no whole page"
nothing_left
rm -f "$class"/c*.txt "$work/page.html"

# Names that are not UTF-8 hold no descriptor once their run is over: sixty
# programs under a limit that three descriptors a program would pass.
many=$work/many
mkdir "$many"
for i in $(seq 10 69); do printf 'вперед %d\r\n' "$i" > "$many/$(printf "$i \xff.txt")"; done
what="sixty programs named in bytes that are not UTF-8"
cases=$((cases + 1))
(ulimit -n 96; exec timeout 300 "$runner" --gallery "$work/page.html" "$many") >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 0 ] || fail "exit $code, not 0"
ok=$(grep -c '^<p class="status">без ошибок</p>$' "$work/page.html")
[ "$ok" = 60 ] || fail "$ok of 60 ran"
nothing_left

# A signal ends the gallery as an error would: its runs killed, its temporary
# files removed, yesterday's page whole; the exit code is the shell's for it.
printf 'вперед 1\r\n' > "$class/0 first.txt"
printf 'повторять пока 1=1 {\r\n}\r\n' > "$class/endless.txt"
for signal in INT TERM HUP; do
    echo yesterday > "$work/page.html"
    what="SIG$signal"
    cases=$((cases + 1))
    "$runner" --gallery "$work/page.html" --max-seconds 100 --max-frames 1000000000 "$class" \
        >"$work/out" 2>"$work/err" &
    gallery=$!
    # Under way once a program has finished and the endless one runs.
    for _ in $(seq 300); do grep -q '^gallery: 1 of' "$work/err" && break; sleep 0.1; done
    kill -"$signal" "$gallery"
    wait "$gallery"
    code=$?
    [ "$code" = $((128 + $(kill -l "$signal"))) ] || fail "exit $code"
    [ "$(cat "$work/page.html")" = yesterday ] || fail "yesterday's page is gone"
    [ -z "$(ls "$work" | grep '^page\.html\.')" ] || fail "the new page is left: $(ls "$work")"
    pgrep -f -- "$class/endless.txt" >/dev/null && fail "a run goes on"
    nothing_left
done
rm -f "$class/0 first.txt" "$class/endless.txt"

# --- The time budget is kept after every picture a run reads. -----------------
cp -r "$content/Фоны" "$class/"
printf 'фон = 01.jpg\r\nвперед 10\r\n' > "$class/background.txt"
run "a budget that ends before the first picture is read" --max-seconds 0 "$class/background.txt"
[ "$code" = 4 ] || fail "exit $code, not 4"
grep -qxF 'ziglet-run: stopped after 0 s (--max-seconds)' "$work/err" || fail "not stopped by the budget"

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" = 0 ]
