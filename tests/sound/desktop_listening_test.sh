#!/usr/bin/env bash
# Listens to the workbench as a child runs it: the real window on an X server
# (Xvfb, the xcb platform), the program opened from its file, F5 and the other
# keys sent through the X server (xdotool), the sounds played into a private
# sound server whose mix is recorded; sound_match then tells whether every
# sound was heard whole, from its start until its file ends or the next sound
# replaces it, and whether Esc silenced the last one.
#   desktop_listening_test.sh ZIGLET SOUND_MATCH CONTENT_FOLDER
# Exit 77 (skipped) when there is no X server, xdotool or sound server here.
set -u
ziglet=$1
matcher=$2
content=$3
here=$(dirname "$0")
source "$here/sound_server.sh"
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v xdotool >/dev/null || skip "xdotool is not installed"

work=$(mktemp -d)
SOUND_SERVER= display_server= workbench= recorder=
cleanup() {
    for p in $workbench $recorder $display_server $SOUND_SERVER; do
        kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
start_sound_server "$work"

# An X server on the first free display.
exec {displays}<> <(:)
Xvfb -displayfd "$displays" -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log" &
display_server=$!
read -r -t 10 number <&"$displays" || { cat "$work/xvfb.log"; skip "Xvfb did not start"; }
export DISPLAY=:$number QT_QPA_PLATFORM=xcb

# The workbench reads its folders beside its executable: a folder of its own
# with the shipped sounds and pictures (an empty picture folder would greet
# the child with a message) and the folders it would otherwise make.
app=$work/app
mkdir -p "$app/Фоны" "$app/Проекты"
cp -r "$content/Звуки" "$content/Картинки" "$app/"
ln "$ziglet" "$app/ziglet" 2>/dev/null || cp "$ziglet" "$app/ziglet"

failures=0
# listen NAME KEYS PROGRAM ENTRY...: KEYS is "MS:KEY ..." after F5, the last
# one ending the listening (Esc, or "-" to only wait); the ENTRYs are
# sound_match's.
listen() {
    local name=$1 keys=$2 program=$3
    shift 3
    printf '%s\n' "$program" | sed 's/$/\r/' | iconv -f UTF-8 -t CP1251 >"$app/Проекты/prog.txt"
    "$app/ziglet" "$app/Проекты/prog.txt" >"$work/workbench.log" 2>&1 &
    workbench=$!
    # The splash gives way to the main window, whose title names the program
    # its editor holds.
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^prog\.txt' 2>/dev/null | tail -1)
    xdotool windowfocus --sync "$window" 2>/dev/null
    rm -f "$work/heard.raw"
    parec --raw --format=s16le --rate=44100 --channels=1 --latency-msec=10 \
        -d @DEFAULT_MONITOR@ >"$work/heard.raw" &
    recorder=$!
    # F5 once the recording runs: a loaded machine starts parec slowly.
    local waited
    for waited in $(seq 100); do
        [ "$(stat -c %s "$work/heard.raw" 2>/dev/null || echo 0)" -ge 17640 ] && break  # 200 ms
        sleep 0.05
    done
    xdotool key F5
    local elapsed=0 entry at key
    for entry in $keys; do
        at=${entry%%:*} key=${entry#*:}
        sleep "$(awk -v d=$((at - elapsed)) 'BEGIN { print d / 1000 }')"
        elapsed=$at
        # Held for a tenth of a second, as a finger would: held keys are
        # polled at frames, so a press shorter than a frame may go unseen.
        [ "$key" != - ] && xdotool keydown "$key" sleep 0.1 keyup "$key"
    done
    sleep 0.4
    kill "$recorder" && wait "$recorder" 2>/dev/null
    recorder=
    kill "$workbench" && wait "$workbench" 2>/dev/null
    workbench=
    echo "== $name"
    if ! "$matcher" "$work/heard.raw" "$app/Звуки" "$@"; then
        failures=$((failures + 1))
        cp "$work/heard.raw" "${LISTENING_KEEP:-$work}/$name.raw" 2>/dev/null
    fi
}

listen four-files "8400:Escape" $'звук = бип.wav\nпауза 2000\nзвук = прыжок.wav\nпауза 2000\nзвук = мелодия.wav\nпауза 2000\nзвук = бип.wav\nпауза 2000' \
    бип.wav:0 прыжок.wav:2000 мелодия.wav:2000 бип.wav:2000
listen one-file-twice "4400:Escape" $'звук = мелодия.wav\nпауза 2000\nзвук = мелодия.wav\nпауза 2000' \
    мелодия.wav:0 мелодия.wav:2000
listen short-pauses "4000:Escape" $'звук = ой.wav\nпауза 1200\nзвук = монета.wav\nпауза 1200\nзвук = ой.wav\nпауза 1200' \
    ой.wav:0 монета.wav:1200 ой.wav:1200
# A key's event plays a sound over the main program's, while the main program
# loops (a frame each pass: held keys are polled at frames, never during a
# pause) and after it has ended (the frame loop); the event runs once a press.
key_program=$'переменная н\nсобытие нажата клавиша 32\nесли н = 0 то звук = монета.wav\nн = 1\nконец события\nзвук = мелодия.wav'
listen key-during-loop "700:space 2500:Escape" "$key_program"$'\nповторить 60 {\nпауза 50\n}' \
    мелодия.wav:0 монета.wav:?
listen key-after-main "700:space 2500:Escape" "$key_program" мелодия.wav:0 монета.wav:?
# Fifty sounds, each ending just before the next.
fifty=() && for _ in $(seq 50); do fifty+=(хлоп.wav:120); done
listen fifty "6800:Escape" $'повторить 50 {\nзвук = хлоп.wav\nпауза 120\n}' "${fifty[@]}"
# Esc silences the sound that plays.
listen stopped "500:Escape 1800:-" $'звук = мелодия.wav\nпауза 5000' мелодия.wav:0:stopped

[ "$failures" = 0 ] || { echo "$failures of the runs were not heard as written"; exit 1; }
