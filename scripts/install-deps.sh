#!/usr/bin/env bash
# Installs what building and testing Vitrino needs on Debian 12 or Ubuntu 22.04+, and only
# what is missing: when every package is there it returns at once, without root and without
# refreshing the package lists. run.sh and test.sh both start with it.
set -euo pipefail

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

packages=(
    # native engine, unit tests, benchmark
    cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev python3
    # the native X11 calculator: Xlib, SHAPE, XInput 2, Xft, RandR and a bold sans font
    libx11-dev libxext-dev libxi-dev libxft-dev libfontconfig-dev libxrandr-dev fonts-dejavu-core
    # sanitizer and fuzzing builds
    clang libclang-rt-dev
    # the Windows programs
    g++-mingw-w64-i686
    # running them: 32-bit Wine on a virtual X display, driven and photographed; setxkbmap
    # switches the keyboard layout for the typing tests of both suites
    wine wine64 wine32:i386 xvfb xdotool imagemagick x11-xserver-utils x11-xkb-utils
    # the native calculator's end-to-end tests: a window manager, xprop and xwininfo, and
    # xcalc, the focused bystander and the yardstick of the footprint measurement
    openbox x11-utils x11-apps
    # the managers that behave otherwise: marco, which logs requests without a time (it
    # stops at start without the mouse settings' schema, which mate-settings-daemon-common
    # holds), and i3, a tiling one without a minimised state
    marco mate-settings-daemon-common i3-wm
    # Wayland desktops, nested on the virtual display: GNOME's compositor and the reference
    # one, each with XWayland, a Wayland terminal to stand behind the calculator, and XTest
    # motion for pointers that only take relative moves
    mutter weston xwayland dbus dbus-x11 libxtst-dev
    # the clicks of --sound on: libcanberra with its PulseAudio driver, which the native
    # calculator loads at run time, and a real PulseAudio server with parec, which the sound
    # tests and bench/sound_delay.py start on a null sink and record from
    libcanberra0 libcanberra-pulse pulseaudio pulseaudio-utils
    # screen readers and voice control: ATK to build against (its bridge, loaded at run time,
    # and libdbus's header for the bus check come with it), and for the accessibility tests
    # the accessibility bus and registry with a real client, pyatspi
    libatk1.0-dev libatk-bridge2.0-dev libdbus-1-dev at-spi2-core python3-pyatspi
    # packaging: the Debian package and its checks, the man page, the Windows installer
    dpkg-dev fakeroot lintian desktop-file-utils appstream man-db nsis zip librsvg2-bin
)

missing=()
for package in "${packages[@]}"; do
    case "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2> /dev/null)" in
        ii*) ;;
        *) missing+=("$package") ;;
    esac
done
[ "${#missing[@]}" -eq 0 ] && exit 0
echo "installing the missing packages: ${missing[*]}"

# 32-bit Windows programs need 32-bit Wine, which lives in the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
fi
as_root apt-get update -q
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
