#!/bin/sh
# Builds the benchmark (the bench preset) and runs it RUNS times, pinned to
# one CPU, each run with 31 repetitions in random order; prints each run's
# ratios, the stand-in's median time over std::to_chars's median, for the
# stand-ins called plainly and inlined, and then each ratio's lowest and
# highest over the runs. snprintf is left out: it is ten times slower and
# would take most of the time.
#
# usage: bench/bench-ratios.sh [RUNS]   (default 3; CPU=N pins to CPU N,
#        default the first CPU this shell may run on)
set -eu
runs=${1:-3}
if [ -z "${CPU:-}" ]; then
    # The first of the CPUs allowed, as "Cpus_allowed_list: 2-5,9" gives them.
    CPU=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*\([0-9]*\).*/\1/p' /proc/self/status)
fi
cpu=$CPU
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
ratios=$(mktemp)
trap 'rm -f "$ratios"' EXIT
run=1
while [ "$run" -le "$runs" ]; do
    echo "run $run of $runs, on CPU $cpu"
    taskset -c "$cpu" build/bench/bench/itoa_ltoa_bench --benchmark_filter=-snprintf \
        --benchmark_min_time=0.1 --benchmark_repetitions=31 \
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
