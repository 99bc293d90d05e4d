#!/usr/bin/env bash
# Builds the Windows programs and starts one under Wine: ./run.sh (the calculator) or
# ./run.sh prelude (the setup splash). On a desktop it runs on the current X display until
# closed; with no DISPLAY it starts a virtual one, saves a screenshot and stops again.
set -euo pipefail
shot_dir=$(pwd)  # the screenshot goes where the command was given
cd "$(dirname "$0")"
source_dir=$(pwd)

program=${1:-vitrino}
case "$program" in
    vitrino | prelude) ;;
    *) echo "usage: $0 [prelude]" >&2; exit 2 ;;
esac
exe="$source_dir/build/win32/$program.exe"

# Install only when something is missing: the install script refreshes the package lists,
# which takes a while and needs root.
needed=(cmake i686-w64-mingw32-g++ wine wineboot wineserver Xvfb xdotool import xsetroot)
missing=0
for tool in "${needed[@]}"; do command -v "$tool" > /dev/null || missing=1; done
dpkg -s wine32:i386 > /dev/null 2>&1 || missing=1  # 32-bit programs need 32-bit Wine
if [ "$missing" = 1 ]; then scripts/install-deps.sh; fi

cmake --preset win32 > /dev/null
cmake --build --preset win32 -j "$(nproc)"
if [ ! -f "$exe" ]; then
    echo "$exe was not built" >&2
    exit 1
fi

# One Wine prefix for every run, made on first use (wineboot takes a few seconds then).
export WINEPREFIX="${XDG_CACHE_HOME:-$HOME/.cache}/vitrino/wine"
export WINEDLLOVERRIDES="mscoree,mshtml="  # no network: do not look for the Mono and Gecko add-ons
export WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
unset WAYLAND_DISPLAY

if [ -n "${DISPLAY:-}" ]; then
    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i > /dev/null 2>&1
    exec wine "$exe"
fi

# No display: a virtual one, with a plain backdrop that shows through the calculator.
# -noreset keeps the backdrop when the last client goes.
# Xvfb picks a free display number and writes it to the file.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3> "$number_file" > /dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do
    [ -s "$number_file" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n 1 "$number_file")"
rm -f "$number_file"
shot="$shot_dir/$program-screenshot.png"

stop() {
    # Ends every Wine process of this prefix, then the virtual display.
    wineserver -k > /dev/null 2>&1 || true
    kill "$xvfb_pid" 2> /dev/null || true
    wait "$xvfb_pid" 2> /dev/null || true
}
trap stop EXIT

xsetroot -solid "#3366cc"
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i > /dev/null 2>&1
xdotool mousemove 1016 760  # parked far away, so that no key fires before we look
wine "$exe" > /dev/null 2>&1 &
program_pid=$!

if [ "$program" = vitrino ]; then
    window=$(timeout 60 xdotool search --sync --name '^All_vitrino$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Rest on the clear key: it lights green, and clearing "0" leaves the display as it is.
    # Hover offsets count from the outer corner + (35, 45); the key's middle is at (250, 101).
    xdotool mousemove $((X + 35 + 250)) $((Y + 45 + 101))
    sleep 1.5
else
    timeout 60 xdotool search --sync --onlyvisible --pid "$program_pid" > /dev/null
    sleep 3  # a few frames of the animation
fi
import -window root "$shot"
echo "Screenshot of $program.exe under Wine on a virtual display: $shot"
