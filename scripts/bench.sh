#!/usr/bin/env bash
# Builds and runs the benchmarks: the engine's tick and keyboard poll natively (Google
# Benchmark), and the Win32 face painter's repaints under Wine (on the current X display, or
# on a virtual one when there is none).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target vitrino-bench
build/linux/bench/vitrino-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)" --target paint_bench
export WINEPREFIX="${XDG_CACHE_HOME:-$HOME/.cache}/vitrino/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" wine build/win32/bench/win32/paint_bench.exe
fi
exec wine build/win32/bench/win32/paint_bench.exe
