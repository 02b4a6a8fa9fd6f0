#!/usr/bin/env bash
# Time and peak memory of ziglet-run on crafted picture files: JPEGs of
# thousands of empty scans, 35-byte GIFs of 4096x4096 pixels, a bmp header
# claiming 30000x30000. Each program runs with /usr/bin/time.
#   tools/measure_images.sh [BUILD]   (default: build)
set -eu
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/tool_crafted_images" "$work"
program() { printf '%b' "$2" > "$work/$1.txt"; }
program scans_picture 'картинка p\r\np = сканы.jpg\r\n'
program scans_background 'фон = сканы.jpg\r\n'
program thousand_scans 'картинка p\r\np = тысяча.jpg\r\n'
program huge_bmp 'картинка p\r\np = огромная.bmp\r\n'
twenty='' nine='картинка p\r\n'
for i in $(seq 20); do twenty+="картинка p$i\\r\\n"; done
for i in $(seq 20); do twenty+="p$i = большая.gif\\r\\n"; done
for i in $(seq 9); do nine+="p = $i.gif\\r\\n"; done
program twenty_of_one_gif "$twenty"
program nine_different_gifs "$nine"
for name in scans_picture scans_background thousand_scans huge_bmp twenty_of_one_gif \
            nine_different_gifs; do
    measured=$(/usr/bin/time -f '%e s, %M KB peak' "$build/ziglet-run" --folder "$work" \
                   "$work/$name.txt" 2>&1 >/dev/null | grep 'KB peak')
    message=$("$build/ziglet-run" --folder "$work" "$work/$name.txt" 2>/dev/null | head -1)
    printf '%-20s %-22s %s\n' "$name" "$measured" "${message:-(no message)}"
done
