#!/usr/bin/env bash
# The whole test run: installs what is missing, builds every preset, and runs the unit and
# replay tests (also under AddressSanitizer and UndefinedBehaviorSanitizer) with the checks
# of the installed files and the Debian package, the end-to-end tests of the native X11
# calculator under Xvfb and openbox and, through XWayland, under two Wayland compositors, a
# short fuzzing round, and the end-to-end tests of the Windows programs under Wine, with the
# installer (setupapp.exe) built by the win32 preset.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh  # returns at once when nothing is missing
jobs=$(nproc)

cmake --preset linux
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs"
cmake --build --preset linux --target package  # build/linux/vitrino_VERSION_ARCH.deb
python3 tests/e2e_x11/run.py --build build/linux
python3 tests/e2e_wayland/run.py --build build/linux

cmake --preset linux-asan
cmake --build --preset linux-asan -j "$jobs"
ctest --preset linux-asan -j "$jobs"

scripts/fuzz.sh 30

cmake --preset win32
cmake --build --preset win32 -j "$jobs"
python3 tests/e2e/run.py --build build/win32
