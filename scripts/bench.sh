#!/usr/bin/env bash
# Builds and runs the benchmarks: the engine's tick and keyboard poll natively (Google
# Benchmark); the idle cost (wake-ups, processor time, memory) of the native calculator beside
# xcalc and a bare 50 ms polling loop and of vitrino.exe under Wine, and the measured dwell,
# native and under Wine, each on a virtual display of its own (bench/idle_dwell.py;
# IDLE_SECONDS, 60 unless set); the delay from a fire to its click with --sound on, recorded
# from a PulseAudio null sink (bench/sound_delay.py); and the Win32 face painter's repaints
# under Wine (on the current X display, or on a virtual one when there is none).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target vitrino-bench
build/linux/bench/vitrino-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)" --target paint_bench vitrino probe
cmake --build --preset linux -j "$(nproc)" --target vitrino poll_loop real_motion
python3 bench/idle_dwell.py --build build/linux --win32-build build/win32 --seconds "${IDLE_SECONDS:-60}"
python3 bench/sound_delay.py --build build/linux

export WINEPREFIX="${XDG_CACHE_HOME:-$HOME/.cache}/vitrino/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" wine build/win32/bench/win32/paint_bench.exe
fi
exec wine build/win32/bench/win32/paint_bench.exe
