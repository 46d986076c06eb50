#!/bin/bash
# Builds the benchmarks (Release), runs them and writes bench/RESULTS.md:
# each figure side by side with its baseline from the same run, as a ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build/bench
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DHV_BUILD_TESTS=OFF -DHV_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
OUT=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen
for b in $(find "$BUILD/bin" -maxdepth 1 -type f -executable -name 'bench_*'); do
    "$b" --benchmark_format=json 2>/dev/null --benchmark_min_time=${HV_BENCH_MIN_TIME:-1} > "$OUT/$(basename "$b").json"
done
python3 bench/results.py "$OUT" bench/RESULTS.md
cat bench/RESULTS.md
