#!/usr/bin/env bash
# A run in the workbench as a user sees it: build/ziglet started fresh under a
# virtual display with a program, F5 sent through the X server (xdotool), the
# window's pixels read every 10 ms until they stay still for 1.5 s. For each
# program it prints the medians (min..max) of RUNS runs: the time from F5 to
# the last change of the screen, the processor time of the workbench and of
# the X server over that time, and how often the screen changed while it ran.
#   tools/measure_workbench.sh [--instant] [BUILD_DIR] [RUNS]   (default: build, 5)
# The workbench runs at its default speed, Быстро; with --instant at
# Мгновенно, chosen as a user chooses it: a first F5, a click on the speed's
# button on the game screen, Esc, and then the F5 that is timed. As root it
# installs xvfb and xdotool when they are missing.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SPEED=fast OPTIONS=()
if [ "${1:-}" = --instant ]; then
    SPEED=instant OPTIONS=(--instant)
    shift
fi
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RUNS=${2:-5}
source "$ROOT/tools/measuring.sh"

[ "${3:-}" = --inside-display ] ||
    enter_display "$BUILD/ziglet" "xdotool:xdotool" "${OPTIONS[@]}" "$BUILD" "$RUNS"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'переменная i\r\nповторять для i = 1 до 20000 {\r\nвперед i / 100\r\nнаправо 89\r\n}\r\n' |
    iconv -f UTF-8 -t CP1251 >"$work/spiral.txt"
printf 'повторить 360 {\r\nвперед 2\r\nнаправо 1\r\n}\r\n' |
    iconv -f UTF-8 -t CP1251 >"$work/circle.txt"

ZIGLET_TOOLS=$ROOT/tools /usr/bin/python3 - "$BUILD/ziglet" "$RUNS" "$work" "$SPEED" <<'EOF'
import ctypes, os, statistics, subprocess, sys, time, zlib

program, runs, work, speed = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
# The speed buttons lie left of the snapshot button at the game screen's top
# right; Мгновенно is the first of them. Its middle, in window pixels:
INSTANT_BUTTON = (600, 16)
sys.path.insert(0, os.environ["ZIGLET_TOOLS"])
from x_display import window_pixels

def screen_crc(window):
    pixels = window_pixels(window, 0, 0, 800, 600)
    return None if pixels is None else zlib.crc32(pixels[0])

def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()

server = int(subprocess.run(["pgrep", "-n", "Xvfb"], capture_output=True, text=True).stdout)

def wait_for_change(window, crc, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        now = screen_crc(window)
        if now != crc:
            return now
        time.sleep(0.01)
    raise SystemExit("measure_workbench: the screen did not change")

def choose_instant(window):
    """The speed is chosen on the game screen, during a run, and holds for
    the next: F5, a click on Мгновенно, Esc, and the editor back."""
    editor = screen_crc(window)
    xdotool("key", "F5")
    wait_for_change(window, editor, 10)
    time.sleep(0.3)  # the speed buttons painted
    xdotool("mousemove", "--window", str(window), *map(str, INSTANT_BUTTON), "click", "1")
    time.sleep(0.3)
    xdotool("key", "Escape")
    time.sleep(1)  # the editor back (its caret blinks: the screen is never still)

def one_run(path):
    workbench = subprocess.Popen([program, path], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    try:
        window = None
        for _ in range(1000):
            found = xdotool("search", "--onlyvisible", "--classname", "ziglet")
            sizes = [xdotool("getwindowgeometry", "--shell", w) for w in found]
            main = [w for w, s in zip(found, sizes) if "WIDTH=800" in s and "HEIGHT=600" in s]
            if main:
                window = int(main[-1])
                break
            time.sleep(0.02)
        time.sleep(1)  # the start-up steps after the window
        xdotool("windowfocus", "--sync", str(window))
        if speed == "instant":
            choose_instant(window)
        before = screen_crc(window)
        cpu0, server0 = cpu_seconds(workbench.pid), cpu_seconds(server)
        start = time.monotonic()
        xdotool("key", "F5")
        last, last_change, changes = before, start, 0
        while time.monotonic() - last_change < 1.5 and time.monotonic() - start < 120:
            crc = screen_crc(window)
            if crc != last:
                last, last_change, changes = crc, time.monotonic(), changes + 1
            time.sleep(0.01)
        wall = last_change - start
        cpu = cpu_seconds(workbench.pid) - cpu0
        xcpu = cpu_seconds(server) - server0
        # The last 1.5 s were still: only the time until the last change counts.
        return wall, cpu, xcpu, changes / wall if wall > 0 else 0
    finally:
        workbench.terminate()
        workbench.wait()

def spread(values, unit, digits=2):
    return (f"{statistics.median(values):.{digits}f}{unit} "
            f"({min(values):.{digits}f}..{max(values):.{digits}f})")

print(f"workbench at {'Мгновенно' if speed == 'instant' else 'Быстро'}, {runs} runs, "
      "medians (min..max)")
for name in ("spiral", "circle"):
    results = [one_run(f"{work}/{name}.txt") for _ in range(runs)]
    walls, cpus, xcpus, rates = zip(*results)
    print(f"{name}: F5 to a still screen {spread(walls, ' s')}; processor: workbench "
          f"{spread(cpus, ' s')}, X server {spread(xcpus, ' s')} (both counted to 1.5 s "
          f"after the last change); screen changes {spread(rates, '/s', 0)}")
EOF
