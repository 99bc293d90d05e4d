#!/usr/bin/env bash
# The whole test run: installs what is missing, builds both presets, runs the unit tests,
# the replay golden tests, the end-to-end tests of the native X11 calculator under Xvfb and
# openbox, and the end-to-end tests of the Windows programs under Wine.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
jobs=$(nproc)

cmake --preset linux
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs"
python3 tests/e2e_x11/run.py --build build/linux

cmake --preset win32
cmake --build --preset win32 -j "$jobs"
python3 tests/e2e/run.py --build build/win32
