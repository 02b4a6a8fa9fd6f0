#!/usr/bin/env bash
# The content copy fills a program folder with what ships, but never
# overwrites a file that is already there (a user may have changed it).
#   content_copy_test.sh CMAKE SOURCE_ROOT
set -u
cmake=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy() { "$cmake" -DSOURCE="$root/assets/content" -DDESTINATION="$work" -P "$root/cmake/copy_content.cmake"; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/Проекты"
printf 'вперед 1\r\n' > "$work/Проекты/квадрат.txt"   # the user's own square
copy || fail "first copy failed"
for file in Картинки/кот.bmp Фоны/02.jpg Проекты/звезда.txt; do
    cmp -s "$root/assets/content/$file" "$work/$file" || fail "$file was not copied"
done
[ "$(cat "$work/Проекты/квадрат.txt")" = $'вперед 1\r' ] || fail "a user's file was overwritten"

rm "$work/Картинки/кот.bmp"
copy || fail "second copy failed"
[ -f "$work/Картинки/кот.bmp" ] || fail "a deleted file was not copied again"
shipped=$(cd "$root/assets/content" && find Картинки Фоны Звуки Проекты Задания -type f | wc -l)
present=$(cd "$work" && find Картинки Фоны Звуки Проекты Задания -type f | wc -l)
[ "$shipped" = "$present" ] || fail "$present files in the folder, $shipped shipped"

echo "$failures failed"
[ "$failures" = 0 ]
