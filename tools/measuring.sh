# Shared by the measuring scripts (sourced): what they need installed, and one
# virtual display for the whole measurement.

# Installs the packages given, as root with apt-get; otherwise asks for them.
install_packages() {
    [ $# -eq 0 ] && return 0
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null ||
            { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null; }
    else
        echo "$(basename "$0"): please install $*" >&2
        exit 1
    fi
}

# The packages of the commands given as COMMAND:PACKAGE that are missing.
missing_packages() {
    local pair
    for pair in "$@"; do
        command -v "${pair%%:*}" >/dev/null || echo "${pair#*:}"
    done
}

# enter_display EXECUTABLE "COMMAND:PACKAGE ..." ARGS...: checks that the
# executable was built, installs what is missing, and runs the calling script
# again with ARGS and a last --inside-display under one virtual display, whose
# start is then timed in no measurement.
enter_display() {
    local executable=$1 commands=$2
    shift 2
    [ -x "$executable" ] || { echo "$(basename "$0"): no $executable (./dev build first)" >&2; exit 1; }
    install_packages $(missing_packages xvfb-run:xvfb xauth:xauth $commands)
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@" --inside-display
}

# median < NUMBERS: the median of one number a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# process_seconds COMMAND...: "wall cpu" seconds of one whole process, by
# bash's own clock and the process's resource usage, to the millisecond.
process_seconds() {
    local TIMEFORMAT='%3R %3U %3S' times
    times=$({ time "$@" >/dev/null 2>&1; } 2>&1) ||
        { echo "$(basename "$0"): failed: $*" >&2; exit 1; }
    awk '{ printf "%.4f %.4f\n", $1, $2 + $3 }' <<<"$times"
}
