#!/usr/bin/env bash
# Starts a private PulseAudio server with a null sink and runs the listening
# test against it; the server is stopped on every way out.
#   listening_test.sh SOUND_LISTENING SOUNDS_FOLDER
# Exit 77 (skipped) only when no sound server can be started here.
set -u
listener=$1
sounds=$2
skip() { echo "SKIP: $*"; exit 77; }
command -v pulseaudio >/dev/null || skip "pulseaudio is not installed"
command -v parec >/dev/null || skip "parec (pulseaudio-utils) is not installed"

work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
# A server of our own, whoever we are (root included): its own runtime folder,
# home and socket, no other modules, never exiting while idle.
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run HOME=$work/home PULSE_RUNTIME_PATH=$work/run/pulse
export PULSE_SERVER=unix:$work/run/native
unset DISPLAY
pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --log-target=stderr \
    --load="module-null-sink sink_name=listening rate=44100 channels=2" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/run/native" \
    2>"$work/server.log" &
server=$!
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    cat "$work/server.log"
    skip "no sound server could be started"
fi
QT_QPA_PLATFORM=offscreen "$listener" "$sounds"
