#!/bin/sh
# Builds the benchmark (the bench preset) and runs it RUNS times, pinned to
# one core, each run with 10 repetitions in random order; prints each run's
# ratios, the stand-in's time over std::to_chars's from the fastest
# repetition of each, and then each ratio's lowest and highest over the runs.
#
# usage: bench/bench-ratios.sh [RUNS]   (default 3; CPU=N pins to core N, default 1)
set -eu
runs=${1:-3}
cpu=${CPU:-1}
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
ratios=$(mktemp)
trap 'rm -f "$ratios"' EXIT
run=1
while [ "$run" -le "$runs" ]; do
    echo "run $run of $runs, on core $cpu"
    taskset -c "$cpu" build/bench/bench/itoa_ltoa_bench --benchmark_repetitions=10 \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true |
        grep '^ratio ' | tee -a "$ratios"
    run=$((run + 1))
done
echo "over $runs runs, lowest to highest:"
awk -F': ' '{
    if (!($1 in low)) { order[++n] = $1; low[$1] = $2; high[$1] = $2 }
    if ($2 < low[$1]) low[$1] = $2
    if ($2 > high[$1]) high[$1] = $2
} END { for (i = 1; i <= n; i++) printf "%s: %.2f to %.2f\n", order[i], low[order[i]], high[order[i]] }' "$ratios"
