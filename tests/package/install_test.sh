#!/usr/bin/env bash
# Installs the package on this machine, as a school's administrator would,
# starts both programs from the installed paths with an empty home folder,
# removes the package and checks that nothing it made is left outside the
# user's data folder. It changes the system: run as root, by
# `./dev package --test`, never by ctest.
#   install_test.sh ziglet_VERSION_amd64.deb
set -u
deb=$(realpath "$1")
if [ "$(id -u)" != 0 ]; then echo "install_test: run as root" >&2; exit 77; fi
if dpkg-query -W -f='${Status}' ziglet 2>/dev/null | grep -q 'install ok installed'; then
    echo "install_test: ziglet is installed already; remove it first" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Everything outside the package manager's own records, caches and logs.
snapshot() {
    find /usr /etc /opt /var -xdev \( -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/cache \
        -o -path /var/log -o -path /var/tmp -o -path /var/lib/ucf \) -prune -o -print | sort
}
snapshot > "$work/before"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get install"; exit 1; }
for file in /usr/bin/ziglet /usr/bin/ziglet-run /usr/share/ziglet/ziglet.html \
            /usr/share/applications/ziglet.desktop /usr/share/metainfo/org.ziglet.ziglet.metainfo.xml \
            /usr/share/icons/hicolor/256x256/apps/ziglet.png; do
    [ -e "$file" ] || fail "not installed: $file"
done

home=$work/home
mkdir "$home"
# The runner: an example, then a gallery of all of them, in a copy of the content.
cp -r /usr/share/ziglet "$home/class"
env -i HOME="$home" PATH=/usr/bin:/bin timeout 60 /usr/bin/ziglet-run --png "$home/star.png" \
    "$home/class/Проекты/звезда.txt" >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 0 ] || fail "ziglet-run: exit $code"
[ -s "$work/err" ] && fail "ziglet-run: stderr: $(head -3 "$work/err")"
head -c 8 "$home/star.png" 2>/dev/null | grep -q PNG || fail "ziglet-run: no screen"
env -i HOME="$home" PATH=/usr/bin:/bin timeout 300 /usr/bin/ziglet-run --gallery "$home/class.html" \
    "$home/class/Проекты" >/dev/null 2>&1 || fail "ziglet-run --gallery: exit $?"
grep -q '<p class="summary">' "$home/class.html" 2>/dev/null || fail "ziglet-run --gallery: no page"

# The workbench on a virtual display: still running after five seconds, and
# it has filled the user's data folder.
env -i HOME="$home" PATH=/usr/bin:/bin timeout 60 xvfb-run -a bash -c '
    /usr/bin/ziglet & pid=$!
    sleep 5
    kill $pid 2>/dev/null || { echo "the workbench ended by itself"; exit 1; }
    wait $pid 2>/dev/null; exit 0' >"$work/ui" 2>&1 || fail "workbench: $(tail -3 "$work/ui")"
[ -d "$home/.local/share/Ziglet/Проекты" ] || fail "workbench: no data folder in $home/.local/share/Ziglet"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq ziglet >>"$work/apt.log" 2>&1 || fail "apt-get remove"
snapshot > "$work/after"
# New paths that no installed package owns: what the package left behind.
comm -13 "$work/before" "$work/after" | while read -r path; do
    dpkg -S "$path" >/dev/null 2>&1 || echo "$path"
done > "$work/left"
[ -s "$work/left" ] && fail "left after removal: $(head -5 "$work/left")"

echo "install_test: $failures failed"
[ "$failures" = 0 ]
