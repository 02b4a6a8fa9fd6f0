#!/usr/bin/env bash
# ziglet-run --gallery on a class folder of thirty programs, some broken: every
# program gets its card, sorted by name, with the words its run ended in, and a
# broken, endless or unreadable one never stops the others.
#   gallery_test.sh ZIGLET_RUN CONTENT_FOLDER
set -u
runner=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
class=$work/class
mkdir "$class"
cp -r "$content"/Картинки "$content"/Фоны "$content"/Звуки "$class"/
# Twenty programs that end by themselves without a message: the examples, twice.
for example in "$content"/Проекты/*.txt; do
    cp "$example" "$class/"
    cp "$example" "$class/копия $(basename "$example")"
done
# Ten more: NAME (printf format for the name) | TEXT (printf format) | THE STATUS ON THE PAGE
while IFS='|' read -r name text status; do
    [ -n "$text" ] && printf "$text" > "$class/$(printf "$name")"
done <<TABLE
ошибка.txt|вперед 10\r\nлетать 5\r\n|ошибка в строке 2
выражение.txt|переменная а\r\nа = 1 / 0\r\n|ошибка в строке 2
загрузка.txt|событие нажата клавиша 38\r\nвперед 1\r\n|не загрузилась: ошибка в строке 1
метка.txt|перейти к <b>&amp;\r\n|ошибка: Метка "<b>&amp;" не найдена.
бесконечный.txt|повторять пока 1=1 {\r\n}\r\n|не уложилась в 5000 кадров
событие.txt|переменная n\r\nсобытие нажата клавиша 38\r\nповторять пока 1=1 {\r\nn = n + 1\r\n}\r\nконец события\r\n|не уложилась в 2 секунды
перо.txt|вперед 1\r\nперо 1E300\r\n|остановилась в строке 2
\xff\xfe-не-utf8.txt|вперед 50\r\n|без ошибок
большой.txt||файл слишком велик
канал.txt||файл не читается
TABLE
head -c 65001 /dev/zero | tr '\0' 'a' > "$class/большой.txt"
mkfifo "$class/канал.txt"
mkdir "$class/папка.txt"
printf 'not a program\n' > "$class/заметки.md"
count=$(find "$class" -maxdepth 1 -name '*.txt' ! -type d | wc -l)
[ "$count" = 30 ] || { echo "FAIL: the class has $count programs, not 30"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Few frames, so that an endless loop meets the frame limit long before the
# time budget even in a sanitized build on a busy machine.
timeout 300 "$runner" --gallery "$work/page.html" --max-seconds 2 --max-frames 5000 --key 38@1-1 "$class" \
    >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 0 ] || fail "exit $code"
[ -s "$work/out" ] && fail "standard output is not empty: $(head -3 "$work/out")"
# Standard error is the progress and nothing else.
seq 1 30 | sed 's/.*/gallery: & of 30/' | diff - "$work/err" >/dev/null || fail "stderr: $(grep -v '^gallery: ' "$work/err" | head -3)"

page=$work/page.html
sections=$(grep -c '^<section' "$page")
[ "$sections" = 30 ] || fail "$sections cards, not 30"
grep -q '<p class="summary">Программ: 30. Без ошибок: 21. С ошибками: 5. Не уложились, упали или не прочитаны: 4.</p>' "$page" ||
    fail "summary: $(grep 'class="summary"' "$page")"
# Sorted by name: byte order is code point order, and the names are lower case.
sed -n 's/^<h2>\(.*\)<\/h2>$/\1/p' "$page" > "$work/names"
LC_ALL=C sort -c "$work/names" || fail "cards not sorted by name"
# Every run that started has its screen, but for the one that did not load.
screens=$(grep -c 'src="data:image/png;base64,iVBORw0KGgo' "$page")
[ "$screens" = 27 ] || fail "$screens screens, not 27"
for example in "$content"/Проекты/*.txt; do
    name=$(basename "$example")
    grep -A1 -xF "<h2>$name</h2>" "$page" | grep -qxF '<p class="status">без ошибок</p>' || fail "$name: not без ошибок"
done
while IFS='|' read -r name text status; do
    shown=$(printf "$name" | iconv -f UTF-8 -t UTF-8 -c 2>/dev/null)
    [ "$shown" = "$(printf "$name")" ] || shown=$'\uFFFD\uFFFD'"${shown}"
    grep -A1 -xF "<h2>$shown</h2>" "$page" | grep -qxF "<p class=\"status\">$status</p>" ||
        fail "$shown: not '$status': $(grep -A1 -xF "<h2>$shown</h2>" "$page" | tail -1)"
done <<TABLE
ошибка.txt||ошибка в строке 2
выражение.txt||ошибка в строке 2
загрузка.txt||не загрузилась: ошибка в строке 1
метка.txt||ошибка: Метка &quot;&lt;b&gt;&amp;amp;&quot; не найдена.
бесконечный.txt||не уложилась в 5000 кадров
событие.txt||не уложилась в 2 секунды
перо.txt||остановилась в строке 2
\xff\xfe-не-utf8.txt||без ошибок
большой.txt||файл слишком велик
канал.txt||файл не читается
TABLE
# The program's own text never becomes markup.
grep -qF '<li>Метка &quot;&lt;b&gt;&amp;amp;&quot; не найдена.</li>' "$page" || fail "the message is not escaped"
grep -qF '<b>&amp;' "$page" && fail "the program's text reached the page raw"

# Bad requests: a usage error, no page.
for request in "--gallery" "--gallery $work/p.html" "--gallery $work/p.html --png x.png $class" \
               "--gallery $work/none/p.html $class/ошибка.txt"; do
    # shellcheck disable=SC2086 # the request is words
    timeout 60 "$runner" $request >/dev/null 2>&1
    code=$?
    [ "$code" = 3 ] || fail "$request: exit $code, not 3"
done

# Messages as the workbench's panel shows them, and nothing in a name or a
# message that acts on the page or turns its text around.
# NAME (printf format) ~ TEXT (printf format) ~ A LINE OF THE PAGE
odd=$work/odd
mkdir "$odd"
while IFS='~' read -r name text line; do
    rm -f "$odd"/*
    printf "$text" > "$odd/$(printf "$name")"
    timeout 60 "$runner" --gallery "$work/odd.html" "$odd" >/dev/null 2>"$work/err"
    grep -qxF -- "$line" "$work/odd.html" ||
        fail "$name: no line $line: $(grep -e '^<h2>' -e '^<li>' "$work/odd.html")"
done <<'TABLE'
a.txt~место a | b\\c\r\n~<li>Ошибка в строке 1.<br>Место a | b\c задано неверно.</li>
b.txt~перейти к x\342\200\256y\033[2J\r\n~<li>Метка &quot;x<span class="escape">\u202e</span>y<span class="escape">\x1b</span>[2j&quot; не найдена.</li>
\342\200\256txt.exe.txt~вперед 1\r\n~<h2><span class="escape">\u202e</span>txt.exe.txt</h2>
TABLE

echo "gallery: $failures failed"
[ "$failures" = 0 ]
