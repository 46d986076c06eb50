#!/bin/bash
# Builds the benchmarks (Release), runs them and writes bench/RESULTS.md: each figure beside
# raw SQLite doing the same work, and each look-up on the 100,000-voucher book beside the
# 10,000-voucher book, every row judged against its goal. Exits 1 when a goal is missed.
#
#   HV_BENCH_REPETITIONS  repetitions of each benchmark, the median counts (default 3)
#   HV_BENCH_MIN_TIME     least seconds of each repetition (default 0.5)
#   HV_BENCH_BOOKS        where the generated books are kept between runs (default: the temporary folder)
#   HV_BENCH_FILTER       run only the benchmarks matching this expression
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build/bench
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DHV_BUILD_TESTS=OFF -DHV_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD" -j 4
# The JSON stays in the build folder: `python3 bench/results.py build/bench/results bench/RESULTS.md`
# writes the page again without running.
OUT="$BUILD/results"
rm -rf "$OUT"
mkdir -p "$OUT"
export QT_QPA_PLATFORM=offscreen
export HV_BENCH_REPETITIONS=${HV_BENCH_REPETITIONS:-3}
for b in bench_lookup bench_data bench_posting bench_startup bench_vouchers bench_listings bench_settlement \
         bench_customers bench_masters bench_preview bench_receivables bench_stock bench_analysis bench_daily; do
    echo "== $b" >&2
    "$BUILD/bin/$b" --benchmark_repetitions="$HV_BENCH_REPETITIONS" --benchmark_report_aggregates_only=true \
        --benchmark_min_time="${HV_BENCH_MIN_TIME:-0.5}s" --benchmark_filter="${HV_BENCH_FILTER:-.}" \
        --benchmark_out="$OUT/$b.json" --benchmark_out_format=json 2> "$OUT/$b.log" >&2 \
        || { cat "$OUT/$b.log" >&2; exit 1; }
done
# The lean reference of posting keeps its file beside the generated books.
if [[ PostVoucher_Lean =~ ${HV_BENCH_FILTER:-.} ]]; then
    echo "== bench_lean_posting" >&2
    BOOKS=${HV_BENCH_BOOKS:-${TMPDIR:-/tmp}/halvane-bench-books}
    mkdir -p "$BOOKS"
    "$BUILD/bin/bench_lean_posting" "$BOOKS" "$OUT/bench_lean_posting.json" "$HV_BENCH_REPETITIONS" >&2
fi
status=0
python3 bench/results.py "$OUT" bench/RESULTS.md || status=$?
cat bench/RESULTS.md
exit $status
