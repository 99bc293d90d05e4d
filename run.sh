#!/usr/bin/env bash
# Builds and starts Vitrino:
#   ./run.sh [OPTION]...            the native calculator (X11)
#   ./run.sh windows [OPTION]...    vitrino.exe under Wine
#   ./run.sh prelude                the setup splash, prelude.exe, under Wine
# OPTIONs go to the calculator as they are: ./run.sh --dwell 1.2 --keys typed (see --help).
# On a desktop the program runs on the current X display until it is closed. With no display
# it starts a virtual one, shows the program (the calculator with a key lit), saves a
# screenshot in the current folder, says where, and stops again.
set -euo pipefail
shot_dir=$(pwd)  # the screenshot goes where the command was given
cd "$(dirname "$0")"
source_dir=$(pwd)

program=native
case "${1:-}" in
    native | windows | prelude) program=$1; shift ;;
    -*) ;;
    "") ;;
    *) echo "usage: $0 [windows|prelude] [OPTION]..." >&2; exit 2 ;;
esac
if [ "$program" = prelude ] && [ $# -gt 0 ]; then
    echo "$0: the setup splash takes no options" >&2
    exit 2
fi

scripts/install-deps.sh  # returns at once when nothing is missing

if [ "$program" = native ]; then
    cmake --preset linux > /dev/null
    cmake --build --preset linux -j "$(nproc)" --target vitrino
    command=("$source_dir/build/linux/calculator/x11/vitrino")
    shot="$shot_dir/vitrino-screenshot.png"
else
    cmake --preset win32 > /dev/null
    cmake --build --preset win32 -j "$(nproc)"
    exe="$source_dir/build/win32/$([ "$program" = prelude ] && echo prelude || echo vitrino).exe"
    command=(wine "$exe")
    shot="$shot_dir/$(basename "$exe" .exe)-exe-screenshot.png"
    # One Wine prefix for every run, made on first use (wineboot takes a few seconds then).
    export WINEPREFIX="${XDG_CACHE_HOME:-$HOME/.cache}/vitrino/wine"
    export WINEDLLOVERRIDES="mscoree,mshtml="  # no network: no looking for the Mono and Gecko add-ons
    export WINEDEBUG=-all
    mkdir -p "$WINEPREFIX"
fi
unset WAYLAND_DISPLAY

if [ -n "${DISPLAY:-}" ]; then
    if [ "$program" != native ] && [ ! -f "$WINEPREFIX/system.reg" ]; then wineboot -i > /dev/null 2>&1; fi
    exec "${command[@]}" "$@"
fi

# No display: a virtual one, with a plain backdrop that shows through the calculator.
# -noreset keeps the backdrop when the last client goes; Xvfb writes its number to fd 3.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3> "$number_file" > /dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do
    [ -s "$number_file" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n 1 "$number_file")"
rm -f "$number_file"
pids=()

stop() {
    [ "$program" = native ] || wineserver -k > /dev/null 2>&1 || true
    # The programs first, and only once they have ended the display they are drawing on.
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2> /dev/null || true; done
    kill "$xvfb_pid" 2> /dev/null || true
    wait 2> /dev/null || true
}
trap stop EXIT

xsetroot -solid "#3366cc"
xdotool mousemove 1016 760  # parked far away, so that no key fires before we look
if [ "$program" = native ]; then
    openbox > /dev/null 2>&1 &  # keeps the calculator above, as a desktop would
    pids+=($!)
elif [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i > /dev/null 2>&1
fi
"${command[@]}" "$@" &
program_pid=$!
pids+=("$program_pid")
# --help, --version or a bad option end the program before its window opens: it says why
# and stops (with standard error no terminal, a bad option is also shown in a small window
# named "Vitrino" until dismissed: photograph that).
caption=$([ "$program" = prelude ] && echo '^Vitrino Setup$' || echo '^All_vitrino$')
for _ in $(seq 600); do
    xdotool search --onlyvisible --name "$caption" > /dev/null 2>&1 && break
    if xdotool search --onlyvisible --name '^Vitrino$' > /dev/null 2>&1; then
        sleep 0.5
        import -window root "$shot"
        echo "The calculator did not start; its message, on a virtual display: $shot" >&2
        exit 2
    fi
    state=$(sed 's/.*) //' "/proc/$program_pid/stat" 2> /dev/null | cut -d' ' -f1 || true)
    if [ -z "$state" ] || [ "$state" = Z ]; then  # ended: gone, or a zombie not yet waited for
        status=0
        wait "$program_pid" || status=$?
        exit "$status"
    fi
    sleep 0.1
done

if [ "$program" = prelude ]; then
    timeout 60 xdotool search --sync --onlyvisible --name '^Vitrino Setup$' > /dev/null
    sleep 3  # a few frames of the animation
else
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^All_vitrino$' | head -n 1)
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Rest on the clear key: it lights green, and clearing "0" leaves the display as it is.
    # Hover offsets count from the outer corner + (35, 45); the key's middle is at (250, 101).
    xdotool mousemove $((X + 35 + 250)) $((Y + 45 + 101))
    sleep 1.5
fi
import -window root "$shot"
echo "Screenshot of $program on a virtual display: $shot"
