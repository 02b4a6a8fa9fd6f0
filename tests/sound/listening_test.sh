#!/usr/bin/env bash
# Starts a private PulseAudio server with a null sink and runs the listening
# test against it; the server is stopped on every way out.
#   listening_test.sh SOUND_LISTENING SOUNDS_FOLDER
# Exit 77 (skipped) only when no sound server can be started here.
set -u
listener=$1
sounds=$2
source "$(dirname "$0")/sound_server.sh"

work=$(mktemp -d)
SOUND_SERVER=
cleanup() {
    [ -n "$SOUND_SERVER" ] && kill "$SOUND_SERVER" 2>/dev/null && wait "$SOUND_SERVER" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
unset DISPLAY
start_sound_server "$work"
QT_QPA_PLATFORM=offscreen "$listener" "$sounds"
