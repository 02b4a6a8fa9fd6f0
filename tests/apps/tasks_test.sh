#!/usr/bin/env bash
# The shipped tasks and ziglet-run --check: every task's solution passes its
# own task with two stars, the same solution with one wrong turn fails; a
# right drawing made another way passes, a forbidden word, an endless program
# and an error fail with their reasons; the gallery with --task marks every
# card and puts the failing first.
#   tasks_test.sh ZIGLET_RUN CONTENT_FOLDER
set -u
runner=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$content"/Картинки "$content"/Фоны "$content"/Звуки "$work"/
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The solution of a task file: the lines after "Решение:".
solution() { sed -n '/^Решение:/,$p' "$1" | tail -n +2; }

# check TASK PROGRAM_TEXT EXPECTED_CODE WANTED_LINE [options]: runs --check on the text.
check() {
    local task=$1 text=$2 code=$3 wanted=$4
    shift 4
    printf '%s\n' "$text" > "$work/программа.txt"
    local out
    out=$("$runner" --check "$task" "$@" "$work/программа.txt" 2>&1)
    local got=$?
    [ "$got" = "$code" ] || fail "$(basename "$task"): exit $got, not $code: $out"
    grep -qxF -- "$wanted" <<<"$out" || fail "$(basename "$task"): no line '$wanted' in: $out"
}

# Each task: the sed expression that makes one wrong turn (or one wrong number).
tasks=0
while IFS='|' read -r name wrong; do
    task="$content/Задания/$name.txt"
    [ -f "$task" ] || { fail "no task $name"; continue; }
    tasks=$((tasks + 1))
    right=$(solution "$task")
    check "$task" "$right" 0 "PASSED"
    check "$task" "$right" 0 "STARS: 2"
    broken=$(sed -e "$wrong" <<<"$right")
    [ "$broken" != "$right" ] || fail "$name: the wrong variant is the solution"
    check "$task" "$broken" 6 "FAILED"
done <<TABLE
01-квадрат|s/направо 90/направо 80/
02-треугольник|s/направо 120/направо 110/
03-лесенка|s/налево 90/налево 80/
04-круг|s/направо 10/направо 12/
05-звезда|s/направо 144/направо 140/
06-спираль|s/направо 90/направо 85/
07-домик|s/направо 30/направо 40/
08-снежинка|s/направо 60/направо 50/
09-таблица|s/3 \* к$/3 + к/
10-звездное-небо|s/случайное \* 600/случайное * 500/
11-кот-идет|s/кот.угол = 90/кот.угол = 80/
12-стрелки|s/.угол = 0/.угол = 10/
TABLE
shipped=$(find "$content/Задания" -name '*.txt' | wc -l)
[ "$tasks" = "$shipped" ] || fail "$tasks tasks tested, $shipped shipped"

square="$content/Задания/01-квадрат.txt"
# The same square drawn the other way round: right, one star for the longer program.
check "$square" $'направо 90\nповторить 4 {\nвперед 100\nналево 90\n}' 0 "STARS: 1"
check "$square" $'направо 90\nповторить 4 {\nвперед 100\nналево 90\n}' 0 "MATCHED: program 100.0%, solution 100.0%"
# Another colour, a wider pen and the turtle hidden: the same drawing.
check "$square" $'цвет 4\nперо 3\nповторить 4 {\nвперед 100\nнаправо 90\n}\nспрятать черепаху' 0 "PASSED"
# Off by a pixel everywhere: still the square (a task of every word).
printf 'Решение:\nповторить 4 {\nвперед 100\nнаправо 90\n}\n' > "$work/квадрат.txt"
check "$work/квадрат.txt" $'поднять перо\nместо 401, 301\nопустить перо\nповторить 4 {\nвперед 100\nнаправо 90\n}' 0 "PASSED"
# A word the task does without, however right the drawing: the run never starts.
forbidden=$'повторить 4 {\nвперед 100\nназад 0\nвперед 0\nнаправо 90\n}'
check "$square" "$forbidden" 6 "REASON: Ошибка в строке 3. В этом задании без «назад» можно обойтись."
check "$square" "$forbidden" 6 "MATCHED: program 100.0%, solution 0.0%"
# A program that never ends fails within its budget.
start=$(date +%s)
check "$work/квадрат.txt" $'повторять пока 1 = 1 {\nвперед 1\n}' 6 "REASON: Программа не закончилась вовремя." --max-seconds 1
[ $(($(date +%s) - start)) -le 10 ] || fail "the endless program took more than 10 s"
# An error ends it with the message.
check "$square" $'вперед 100\nлетать 5' 6 "FAILED"
# Nothing drawn.
check "$square" $'' 6 "MATCHED: program 100.0%, solution 0.0%"

# --seed: the same random numbers at every run.
printf 'переменная а\nа = случайное\n' > "$work/случай.txt"
first=$("$runner" --seed 3 --dump "$work/случай.txt" | grep '^VAR')
[ -n "$first" ] && [ "$first" = "$("$runner" --seed 3 --dump "$work/случай.txt" | grep '^VAR')" ] ||
    fail "--seed 3 gave two numbers"
[ "$first" != "$("$runner" --seed 4 --dump "$work/случай.txt" | grep '^VAR')" ] ||
    fail "--seed 3 and 4 gave one number"

# A game whose main program never ends is played as long as the solution's.
arrows="$content/Задания/12-стрелки.txt"
check "$arrows" "$(printf 'повторять пока 1 = 1 {\nпауза 20\n}\n'; solution "$arrows")" 0 "PASSED"

# The difference picture: written, a PNG of the screen's size.
printf 'вперед 100\n' > "$work/половина.txt"
"$runner" --check "$square" --difference "$work/отличия.png" "$work/половина.txt" >/dev/null
[ "$(head -c 8 "$work/отличия.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] ||
    fail "no PNG difference picture"
# Usage errors: 3.
"$runner" --difference "$work/x.png" "$work/половина.txt" >/dev/null 2>&1
[ $? = 3 ] || fail "--difference without --check is no usage error"
"$runner" --check "$work/нет.txt" "$work/половина.txt" >/dev/null 2>&1
[ $? = 3 ] || fail "a missing task is no usage error"
printf 'Решение:\nлетать 5\n' > "$work/сломанное.txt"
"$runner" --check "$work/сломанное.txt" "$work/половина.txt" >/dev/null 2>&1
[ $? = 3 ] || fail "a task whose solution fails is no usage error"
# A task's solution leaves nothing of itself in the child's folder.
grep -q 'повторить' "$work/backup.txt" && fail "backup.txt holds the solution"

# The target: the solution's last screen, its background clear (which pixels
# are is DrawnLayer's test).
"$runner" --target "$square" --folder "$work" --png "$work/образец.png" ||
    fail "--target of the square failed"
# A PNG with an alpha channel: colour type 6, the byte after the bit depth.
[ "$(od -An -tu1 -j25 -N1 "$work/образец.png" | tr -d ' ')" = 6 ] ||
    fail "the target has no transparency"
"$runner" --target "$work/сломанное.txt" --png "$work/нет.png" >/dev/null 2>&1
[ $? = 3 ] && [ ! -e "$work/нет.png" ] || fail "a failing solution made a target"
for wrong in "--target $square" "--target $square --png $work/x.png $work/половина.txt"; do
    # shellcheck disable=SC2086
    "$runner" $wrong >/dev/null 2>&1
    [ $? = 3 ] || fail "'$wrong' is no usage error"
done

# The class with a task: every card marked, the failing ones first.
class=$work/class
mkdir "$class"
cp -r "$work"/Картинки "$class"/
printf 'повторить 4 {\r\nвперед 100\r\nнаправо 90\r\n}\r\n' > "$class/а-верно.txt"
printf 'повторить 4 {\r\nвперед 100\r\nнаправо 80\r\n}\r\n' > "$class/б-неверно.txt"
printf 'назад 100\r\n' > "$class/в-назад.txt"
"$runner" --gallery "$work/page.html" --task "$square" "$class" 2>/dev/null ||
    fail "the gallery with a task failed"
page=$work/page.html
grep -q 'Выполнили задание: 1. Не выполнили: 2.' "$page" || fail "the summary counts no task"
order=$(grep -o '<h2>[^<]*</h2>' "$page" | tr -d '\n')
[ "$order" = '<h2>б-неверно.txt</h2><h2>в-назад.txt</h2><h2>а-верно.txt</h2>' ] ||
    fail "cards in the order $order"
grep -q 'задание выполнено ★★' "$page" || fail "no passed card"
grep -q 'задание не выполнено: Рисунок пока не такой, как нужно.' "$page" || fail "no failed card"
grep -q 'без «назад» можно обойтись' "$page" || fail "no forbidden word on the page"
[ "$(grep -c 'Отличия программы' "$page")" = 3 ] || fail "not three difference pictures"

echo "$failures failed"
[ "$failures" = 0 ]
