#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a bounded time (default 30 s each).
# A longer hunt: scripts/fuzz.sh 3600. New inputs go to a scratch folder, so the small
# corpus kept in fuzz/corpus/ stays as it is; a crash leaves its input in build/linux-fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake --preset linux-fuzz >/dev/null
cmake --build --preset linux-fuzz -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in number_text_fuzz engine_fuzz; do
    corpus=$PWD/fuzz/corpus/${target%_fuzz}
    log=$scratch/$target.log
    mkdir -p "$scratch/$target"
    echo "fuzzing $target for $seconds s"
    if ! (cd build/linux-fuzz && "fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
            "$scratch/$target" "$corpus" >"$log" 2>&1); then
        tail -n 40 "$log"
        echo "fuzz: $target found a fault (its input is in build/linux-fuzz)"
        exit 1
    fi
    grep -E "^stat::number_of_executed_units" "$log" | sed "s/^/  /"
done
