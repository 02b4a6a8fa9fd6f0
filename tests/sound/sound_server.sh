# Sourced by the listening tests: start_sound_server WORK starts a private
# PulseAudio server with a null sink, its runtime folder, home and socket in
# WORK, whoever we are (root included), no other modules, never exiting while
# idle, and exports what its clients need. SOUND_SERVER is its process; the
# caller stops it. Exits 77 (skipped) when no sound server can be started.
skip() { echo "SKIP: $*"; exit 77; }

start_sound_server() {
    local work=$1
    command -v pulseaudio >/dev/null || skip "pulseaudio is not installed"
    command -v parec >/dev/null || skip "parec (pulseaudio-utils) is not installed"
    mkdir -p "$work/run" "$work/home"
    chmod 700 "$work/run"
    export XDG_RUNTIME_DIR=$work/run HOME=$work/home PULSE_RUNTIME_PATH=$work/run/pulse
    export PULSE_SERVER=unix:$work/run/native
    pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --log-target=stderr \
        --load="module-null-sink sink_name=listening rate=44100 channels=2" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$work/run/native" \
        2>"$work/server.log" &
    SOUND_SERVER=$!
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        kill -0 "$SOUND_SERVER" 2>/dev/null || break
        sleep 0.1
    done
    if ! pactl info >/dev/null 2>&1; then
        cat "$work/server.log"
        skip "no sound server could be started"
    fi
}
