#!/usr/bin/env bash
# The workbench's start: from starting build/ziglet under a virtual display to
# the first painted window (the splash, which the user sees first), to the
# painted main window, and to the main window usable (painted, the splash gone:
# the start-up is over and the window takes input), and the resident memory a
# second after that. A window counts as painted when it is mapped and a row of
# its pixels is no longer all one colour. RUNS starts; medians are printed.
#   tools/measure_startup.sh [BUILD_DIR] [RUNS]     (default: build, 5)
# As root it installs xvfb when it is missing.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RUNS=${2:-5}
source "$ROOT/tools/measuring.sh"

[ "${3:-}" = --inside-display ] || enter_display "$BUILD/ziglet" "" "$BUILD" "$RUNS"

# Starts the workbench, watches the display's top-level windows through Xlib
# every 2 ms.
ZIGLET_TOOLS=$ROOT/tools exec /usr/bin/python3 - "$BUILD/ziglet" "$RUNS" <<'EOF'
import ctypes, os, statistics, subprocess, sys, time

SPLASH, MAIN = (471, 404), (800, 600)
sys.path.insert(0, os.environ["ZIGLET_TOOLS"])
from x_display import display, window_pixels, x11

class Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
x11.XFree.argtypes = [ctypes.c_void_p]
root = x11.XDefaultRootWindow(display)
VIEWABLE = 2

def painted(window, width, height):
    """The middle row of the window holds more than one colour."""
    pixels = window_pixels(window, 0, height // 2, width, 1)
    if pixels is None:
        return False
    row, _, bits = pixels
    step = max(1, bits // 8)
    return len({row[i:i + step] for i in range(0, width * step, step)}) > 1

def shown_windows():
    """(width, height) of the mapped top-level windows that are painted, and
    of those mapped, painted or not."""
    r, p = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, root, ctypes.byref(r), ctypes.byref(p),
                          ctypes.byref(children), ctypes.byref(count)):
        return set(), set()
    found, mapped = set(), set()
    for i in range(count.value):
        a = Attributes()
        if not x11.XGetWindowAttributes(display, children[i], ctypes.byref(a)):
            continue
        size = (a.width, a.height)
        if a.map_state != VIEWABLE or size not in (SPLASH, MAIN):
            continue
        mapped.add(size)
        if painted(children[i], *size):
            found.add(size)
    if children:
        x11.XFree(children)
    return found, mapped

def resident_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def one_start(program):
    seen = {}
    start = time.monotonic()
    workbench = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while "usable" not in seen and time.monotonic() - start < 30:
            painted_now, mapped = shown_windows()
            for size in painted_now:
                seen.setdefault(size, time.monotonic() - start)
            if MAIN in painted_now and SPLASH not in mapped:
                seen["usable"] = time.monotonic() - start
            time.sleep(0.002)
        time.sleep(1)  # the memory once the start has settled
        return seen.get(SPLASH), seen.get(MAIN), seen.get("usable"), resident_kb(workbench.pid)
    finally:
        workbench.terminate()
        workbench.wait()

program, runs = sys.argv[1], int(sys.argv[2])
one_start(program)  # warm the file cache
results = [one_start(program) for _ in range(runs)]
print(f"workbench start, {runs} starts, medians (min..max)")
for column, name, note in ((0, "first painted window (splash)", "; target: under 0.5 s"),
                           (1, "main window painted", ""),
                           (2, "main window usable", "; target: under 0.25 s")):
    times = [r[column] for r in results if r[column] is not None]
    label = f"{name}:".ljust(31)
    if times:
        print(f"{label}{statistics.median(times):.3f} s "
              f"({min(times):.3f}..{max(times):.3f}{note})")
    else:
        print(f"{label}not seen")
rss = [r[3] / 1024 for r in results]
print(f"resident memory after start:   {statistics.median(rss):.1f} MB "
      f"({min(rss):.1f}..{max(rss):.1f}; target: under 80 MB)")
EOF
