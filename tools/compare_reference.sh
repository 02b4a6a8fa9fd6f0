#!/usr/bin/env bash
# Runs ziglet-run of an earlier commit (the reference) and of this tree on the
# same programs and compares, for each, standard output, standard error, the
# exit code and the last screen (--png, compared by its pixels, since the two
# may compress it differently); this tree's texts also without --png.
#   tools/compare_reference.sh REF_COMMIT [N]
# The programs: every tests/programs/*.txt with its .args, every example under
# assets/content/Проекты with arrow keys pressed, the fuzz corpus when there is
# one (build-fuzz/corpus and build-fuzz/findings, or the folders in CORPUS),
# and N programs made from seeds FIRST_SEED.. by tool_program_generator (N
# default 100000, FIRST_SEED default 1: a long comparison can go on where an
# earlier one stopped). The reference is built once, Release, only ziglet-run, in
# build-ref/REF/ (a git worktree); this tree in $ZIGLET_BUILD_DIR or build/.
# A difference is checked by running the reference again: a program whose
# reference runs disagree (random numbers, a wall-clock budget) counts as
# nondeterministic, not as a difference, and so does one that names the random
# word. Differences are kept, with the
# program and its options, in build-ref/differences/. Exit code 1 when any
# program differs. JOBS (default: the number of cores) runs go at once.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
REF=${1:?usage: tools/compare_reference.sh REF_COMMIT [N]}
COUNT=${2:-100000}
FIRST_SEED=${FIRST_SEED:-1}
JOBS=${JOBS:-$(nproc)}
BUILD=${ZIGLET_BUILD_DIR:-$ROOT/build}
# Files of the fuzz corpus that are run, at most.
CORPUS_LIMIT=${CORPUS_LIMIT:-20000}

hash=$(git -C "$ROOT" rev-parse --verify "$REF^{commit}")
REF_DIR=$ROOT/build-ref/${hash:0:12}
KEEP=$ROOT/build-ref/differences
start=$EPOCHREALTIME

# The reference, built once.
if [ ! -x "$REF_DIR/build/ziglet-run" ]; then
    [ -d "$REF_DIR/src" ] || git -C "$ROOT" worktree add --detach "$REF_DIR/src" "$hash" >/dev/null
    cmake -S "$REF_DIR/src" -B "$REF_DIR/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$REF_DIR/build" --target ziglet-run -j "$JOBS" >/dev/null
fi
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target ziglet-run tool_program_generator tool_same_pixels -j "$JOBS" >/dev/null

WORK=$(mktemp -d)
# The random word in the editor's text and in the code page of program files.
RANDOM_WORDS=$WORK/random-words
for word in случайн Случайн СЛУЧАЙН; do
    printf '%s\n' "$word"
    printf '%s' "$word" | iconv -f UTF-8 -t CP1251
    echo
done >"$RANDOM_WORDS"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/generated" "$WORK/runs" "$WORK/results"
rm -rf "$KEEP"

# One case a line: NAME<TAB>PROGRAM<TAB>FOLDER TO LINK<TAB>OPTIONS. --png is the
# comparison's own, so a test's --png is dropped.
cases=$WORK/cases
: >"$cases"
for program in "$ROOT"/tests/programs/*.txt; do
    name=$(basename "$program" .txt)
    options=
    [ -f "${program%.txt}.args" ] && options=$(head -n1 "${program%.txt}.args" | sed -E 's/--png +[^ ]+//')
    printf 'test-%s\t%s\t%s\t%s\n' "$name" "$program" "$ROOT/tests/programs/files" "$options" >>"$cases"
done
n=0
for program in "$ROOT"/assets/content/Проекты/*.txt; do
    n=$((n + 1))
    printf 'example-%d\t%s\t%s\t%s\n' "$n" "$program" "$ROOT/assets/content" \
        "--frames 60 --max-frames 3000 --key 39@5-30 --key 37@31-50 --key 38@51-55 --key 32@52-53" >>"$cases"
done
corpus=${CORPUS:-"$ROOT/build-fuzz/corpus $ROOT/build-fuzz/findings"}
n=0
for folder in $corpus; do
    [ -d "$folder" ] || continue
    while IFS= read -r -d '' program; do
        n=$((n + 1))
        [ "$n" -le "$CORPUS_LIMIT" ] || break
        # The fuzzer's own limits: a few frames, the keys programs listen to most.
        printf 'corpus-%d\t%s\t%s\t%s\n' "$n" "$program" "$ROOT/tests/programs/files" \
            "--dump --frames 20 --max-frames 200 --key 38@2-6 --key 37@4-9 --key 32@3-3 --key 40@1-2" >>"$cases"
    done < <(find "$folder" -maxdepth 1 -type f -size -65001c -print0 | sort -z)
done
"$BUILD/tools/tool_program_generator" "$FIRST_SEED" "$COUNT" "$WORK/generated"
for ((seed = FIRST_SEED; seed < FIRST_SEED + COUNT; seed++)); do
    printf 'seed-%d\t%s\t%s\t%s\n' "$seed" "$WORK/generated/$seed.txt" "$ROOT/assets/content" \
        "$(<"$WORK/generated/$seed.args")" >>"$cases"
done

# run SIDE RUNNER CASE_FOLDER PROGRAM OPTIONS: SIDE.out (standard output and
# the exit code), SIDE.err and SIDE.png in the case's folder, which is the
# program folder too (backup.txt lands there). The side "bare" writes no PNG.
run() {
    local side=$1 runner=$2 dir=$3 program=$4 code=0 png
    shift 4
    png=(--png "$dir/$side.png")
    [ "$side" != bare ] || png=()
    timeout -k 5 300 "$runner" --folder "$dir" "$@" "${png[@]}" "$program" \
        >"$dir/$side.out" 2>"$dir/$side.err" </dev/null || code=$?
    echo "exit $code" >>"$dir/$side.out"
}

# The texts of two sides agree (the pictures are compared apart).
same_texts() { cmp -s "$1/$2.out" "$1/$3.out" && cmp -s "$1/$2.err" "$1/$3.err"; }

# One batch of cases, in one process: both runners on each, the pixels of the
# pairs whose PNG bytes differ at once, and the reference again for whatever
# differs. One result line a case: NAME identical|differs|nondeterministic.
compare_batch() {
    local results line name program files options dir pairs=() suspects=()
    results=$(mktemp "$WORK/results/XXXXXX")
    for line in "$@"; do
        IFS=$'\t' read -r name program files options <<<"$line"
        dir=$WORK/runs/$name
        mkdir -p "$dir"
        ln -s "$files"/Картинки "$files"/Фоны "$files"/Звуки "$dir"/
        run ref "$REF_RUNNER" "$dir" "$program" $options
        run new "$NEW_RUNNER" "$dir" "$program" $options
        # Without --png this tree keeps nothing for a last frame and draws
        # lines in one pass: what the program prints must not change.
        run bare "$NEW_RUNNER" "$dir" "$program" $options
        if ! same_texts "$dir" ref new || ! same_texts "$dir" ref bare; then
            suspects+=("$line")
        elif [ -f "$dir/ref.png" ] || [ -f "$dir/new.png" ]; then
            cmp -s "$dir/ref.png" "$dir/new.png" 2>/dev/null || pairs+=("$name $dir/ref.png $dir/new.png")
        fi
    done
    if [ ${#pairs[@]} -gt 0 ]; then
        local differing
        differing=$(printf '%s\n' "${pairs[@]}" | "$SAME_PIXELS")
        for line in "$@"; do
            name=${line%%$'\t'*}
            grep -qxF -- "$name" <<<"$differing" && suspects+=("$line")
        done
    fi
    for line in "${suspects[@]}"; do
        IFS=$'\t' read -r name program files options <<<"$line"
        dir=$WORK/runs/$name
        # The random word is seeded by the clock: two runs of the reference
        # agree on it only by chance.
        if grep -qaiF -f "$RANDOM_WORDS" "$program"; then
            echo "$name nondeterministic" >>"$results"
            continue
        fi
        run again "$REF_RUNNER" "$dir" "$program" $options
        if ! same_texts "$dir" ref again || ! cmp -s "$dir/ref.png" "$dir/again.png" 2>/dev/null; then
            echo "$name nondeterministic" >>"$results"
        else
            echo "$name differs" >>"$results"
            mkdir -p "$KEEP/$name"
            cp "$program" "$KEEP/$name/program.txt"
            printf '%s\n' "$options" >"$KEEP/$name/options"
            cp "$dir"/ref.* "$dir"/new.* "$dir"/bare.* "$KEEP/$name/"
        fi
    done
    for line in "$@"; do
        name=${line%%$'\t'*}
        grep -q "^$name " "$results" || echo "$name identical" >>"$results"
        rm -rf "${WORK:?}/runs/$name"
    done
}
export -f run same_texts compare_batch
export WORK KEEP RANDOM_WORDS
export REF_RUNNER=$REF_DIR/build/ziglet-run NEW_RUNNER=$BUILD/ziglet-run SAME_PIXELS=$BUILD/tools/tool_same_pixels

total=$(wc -l <"$cases")
echo "compare_reference: $total programs, reference ${hash:0:12} against this tree ($JOBS at once)" >&2
tr '\n' '\0' <"$cases" | xargs -0 -n 50 -P "$JOBS" bash -c 'compare_batch "$@"' _

cat "$WORK"/results/* >"$WORK/all"
summary() {
    awk -v kind="$1" '
        { split($1, parts, "-"); if (kind != "" && parts[1] != kind) next; n++; count[$2]++ }
        END { printf "%-10s %7d compared  %7d identical  %4d differing  %4d nondeterministic\n",
              (kind == "" ? "all" : kind), n, count["identical"], count["differs"], count["nondeterministic"] }' \
        "$WORK/all"
}
for kind in test example corpus seed; do summary "$kind"; done
summary ""
compared=$(wc -l <"$WORK/all")
awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "took %.0f s\n", e - s }'
[ "$compared" -eq "$total" ] || { echo "compare_reference: only $compared of $total programs were compared" >&2; exit 1; }
if grep -q ' differs$' "$WORK/all"; then
    echo "first differences (program, options and both sides' output kept in $KEEP):"
    grep ' differs$' "$WORK/all" | sort -V | head -n 10 | while read -r name _; do
        echo "  $name: $(cat "$KEEP/$name/options")"
        diff <(cat "$KEEP/$name/ref.out" "$KEEP/$name/ref.err") \
            <(cat "$KEEP/$name/new.out" "$KEEP/$name/new.err") | head -n 6 | sed 's/^/    /'
    done
    exit 1
fi
nondeterministic=$(grep ' nondeterministic$' "$WORK/all" | cut -d' ' -f1 | sort -V | head -n 20 | tr '\n' ' ')
[ -z "$nondeterministic" ] || echo "nondeterministic (the first 20): $nondeterministic"
exit 0
