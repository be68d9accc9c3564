#!/bin/sh
# Measures the itoa and ltoa stand-ins against std::to_chars, {fmt}'s
# format_int and abseil's FastIntToBuffer, each called plainly, in every cell
# (type, radix, value set), two ways:
# - instructions per call, which code placement cannot move: callgrind counts
#   the loop of bench/itoa_ltoa_count alone (--toggle-collect) over the cell's
#   4,096 values, minus the same loop calling an empty converter; beside them
#   the conditional branches per call, and how many of them callgrind's
#   branch predictor model (--branch-sim=yes) mispredicts, the same way;
# - nanoseconds per call, from Google Benchmark, in three builds that place
#   the code differently (the bench preset as it is, with
#   -falign-functions=64, and with the converters linked in reverse order),
#   ROUNDS rounds of each in turn, pinned to one CPU, each round 3
#   repetitions of every benchmark in random order; each build's figure is
#   the fastest of all its repetitions.
# Then prints the table: each converter's figures, and the stand-in's over
# the best peer's and over to_chars's, their range over the three builds for
# the times; and draws
# the times as a chart with gnuplot, where gnuplot is installed.
#
# usage: bench/bench-ratios.sh [ROUNDS]   (default 5; 0 counts instructions
#        alone, in the first build, in about half a minute)
#   CPU=N  the CPU to time on (default: the first this shell may run on)
#   OUT=DIR  where the figures, the table and the chart go
#            (default build/bench-results)
set -eu
# Figures with a decimal point, and the tools' own words, in any locale.
export LC_ALL=C
cd "$(dirname "$0")/.."
rounds=${1:-5}
if [ -z "${CPU:-}" ]; then
    # The first of the CPUs allowed, as "Cpus_allowed_list: 2-5,9" gives them.
    CPU=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*\([0-9]*\).*/\1/p' /proc/self/status)
fi
cpu=$CPU
out=${OUT:-build/bench-results}
if ! command -v valgrind >/dev/null; then
    echo "bench-ratios.sh: the instruction counts need callgrind (Debian: apt-get install valgrind)" >&2
    exit 1
fi
mkdir -p "$out"
start=$(date +%s)
elapsed() { echo "$(($(date +%s) - start)) s"; }

# The builds: name, then the configure arguments beyond the bench preset's.
builds="bench bench-align64 bench-reversed"
if [ "$rounds" -eq 0 ]; then
    builds=bench
fi
nbuilds=$(echo "$builds" | wc -w)
configure_arguments() {
    case $1 in
    bench) ;;
    bench-align64) echo "-B build/bench-align64 -DCMAKE_CXX_FLAGS=-falign-functions=64" ;;
    bench-reversed) echo "-B build/bench-reversed -DSAMPLE_CONVERSIONS_BENCH_REVERSED=ON" ;;
    esac
}
n=1
for build in $builds; do
    echo "build $n of $nbuilds: $build ($(elapsed))"
    # shellcheck disable=SC2046 # the arguments are words
    cmake --preset bench $(configure_arguments "$build") >"$out/configure-$build.log"
    cmake --build "build/$build" --target itoa_ltoa_bench itoa_ltoa_count >"$out/build-$build.log"
    n=$((n + 1))
done

# Instructions, from the first build: placement moves no count. Each line of
# counts.txt: TYPE/RADIX/SET/CONVERTER INSTRUCTIONS CONDITIONAL-BRANCHES
# MISPREDICTED CALLS, for the whole loop: callgrind's "Collected :" line
# gives Ir Bc Bcm Bi Bim, in that order, with --branch-sim=yes.
count=build/bench/bench/itoa_ltoa_count
cells=$("$count" --list | sed 's|/[^/]*$||' | uniq)
total=$(echo "$cells" | wc -l)
: >"$out/counts.txt"
n=1
for cell in $cells; do
    line=""
    for converter in $("$count" --list | sed -n "s|^$cell/||p"); do
        # shellcheck disable=SC2046 # TYPE RADIX SET CONVERTER, as words
        if ! valgrind --tool=callgrind --branch-sim=yes --callgrind-out-file=/dev/null \
            --toggle-collect='*counted_calls*' "$count" $(echo "$cell/$converter" | tr / ' ') \
            >"$out/calls.txt" 2>"$out/callgrind.log"; then
            cat "$out/callgrind.log" >&2
            exit 1
        fi
        events=$(sed -n 's/.*Collected : \([0-9]*\) \([0-9]*\) \([0-9]*\).*/\1 \2 \3/p' "$out/callgrind.log")
        instructions=${events%% *}
        calls=$(cat "$out/calls.txt")
        echo "$cell/$converter $events $calls" >>"$out/counts.txt"
        line="$line $converter $instructions"
    done
    # The empty converter comes last.
    per_call=$(echo "$line" | awk -v calls="$calls" '{
        for (i = 1; i < NF - 2; i += 2) printf "%s %s %.1f", (i > 1 ? "," : ""), $i, ($(i + 1) - $NF) / calls
    }')
    echo "instructions per call, cell $n of $total: $cell:$per_call ($(elapsed))"
    n=$((n + 1))
done

# Times: every round runs each build in turn, so that what else the machine
# does falls on all three alike. Each line of times.txt:
# BUILD TYPE/RADIX/SET/CONVERTER NANOSECONDS-PER-CALL, one a repetition.
: >"$out/times.txt"
round=1
while [ "$round" -le "$rounds" ]; do
    for build in $builds; do
        csv="$out/times-$build.csv"
        # As root, at the highest priority, so that other work on the machine
        # leaves the CPU; elsewhere nice says it cannot and runs it as it is.
        if ! taskset -c "$cpu" nice -n -20 "build/$build/bench/itoa_ltoa_bench" --benchmark_repetitions=3 \
            --benchmark_enable_random_interleaving=true --benchmark_min_time=0.02 \
            --benchmark_out="$csv" --benchmark_out_format=csv >/dev/null 2>"$out/run-$build.log"; then
            cat "$out/run-$build.log" >&2
            exit 1
        fi
        # The repetitions' own rows, not their aggregates (NAME_median...).
        awk -F, -v build="$build" '
            $1 ~ /^"/ && $1 !~ /_(mean|median|stddev|cv)"$/ {
                gsub(/"/, "", $1); printf "%s %s %.4f\n", build, $1, 1e9 / $7
            }' "$csv" >>"$out/times.txt"
        echo "times, round $round of $rounds, $build, on CPU $cpu ($(elapsed))"
    done
    round=$((round + 1))
done

# Each build's fastest repetition of each benchmark: BUILD NAME NANOSECONDS.
# Other work on the machine only adds time, and comes in bursts that make
# some repetitions far slower, which can move a median from one cluster to
# the other; the spread printed after the table shows how well the fastest
# repetitions agree.
sort -k1,1 -k2,2 -k3,3g "$out/times.txt" | awk '!seen[$1 " " $2]++' >"$out/fastest.txt"
spread="not timed"
[ "$rounds" -eq 0 ] || spread=$(sort -k1,1 -k2,2 -k3,3g "$out/times.txt" | awk '
    $1 " " $2 != key { key = $1 " " $2; n = 0 }
    { if (++n == 1) fastest = $3; if ($3 > 1.2 * fastest) slow[key]++; if (n == 3) print $3 / fastest, key }
    END { for (k in slow) if (slow[k] > most) most = slow[k]; print "slow", most }' |
    sort -g | awk -v reps=$((3 * rounds)) '
    $1 == "slow" { slow = $2; next }
    { third[++n] = $1 }
    END {
        printf "the third fastest of a benchmark'"'"'s %d repetitions in a build over its fastest: median %.3f, ", reps, third[int((n + 1) / 2)]
        printf "9 in 10 under %.3f, at most %.3f; at most %d repetitions of a benchmark more than 1.2 times its fastest\n", third[int(n * 0.9 + 0.5)], third[n], slow
    }')

# The table, and the chart's data: for each converter of each cell, the
# median of the builds' figures, its lowest and its highest.
awk -v builds="$builds" -v timed="$rounds" -v chart="$out/chart" '
    function label(cell,    part, set) {
        split(cell, part, "/")
        return "`" part[1] "`, radix " part[2] ", " set_name(part[3])
    }
    function set_name(set) {
        return set == "short" ? "1–3 digits" : set == "signed" ? "1–3 digits, signs mixed" : set == "lengths" ? "every length" : "random bits"
    }
    function median3(a, b, c) {
        return a > b ? (b > c ? b : (a > c ? c : a)) : (a > c ? a : (b > c ? c : b))
    }
    # The lowest to the highest of the builds'"'"' ratios, and their median.
    function range(r, nb,    lo, hi, b) {
        lo = r[1]; hi = r[1]
        for (b = 2; b <= nb; b++) { if (r[b] < lo) lo = r[b]; if (r[b] > hi) hi = r[b] }
        return sprintf("%.2f to %.2f (%.2f)", lo, hi, median3(r[1], r[2], r[3]))
    }
    FILENAME ~ /counts.txt$/ {
        cell = $1; sub(/\/[^\/]*$/, "", cell); converter = $1; sub(/.*\//, "", converter)
        if (!(cell in seen)) { seen[cell] = 1; order[++cells] = cell }
        calls[cell] = $5
        if (converter == "nothing") { empty[cell] = $2; empty_branches[cell] = $3; empty_missed[cell] = $4 }
        else {
            names[cell] = names[cell] " " converter
            count[cell, converter] = $2; branches[cell, converter] = $3; missed[cell, converter] = $4
        }
        next
    }
    { time[$1, $2] = $3 }
    END {
        nb = split(builds, build, " ")
        print "| cell | instructions per call: stand-in / to_chars / {fmt} / abseil | stand-in / best peer | conditional branches per call | of which mispredicted, in callgrind'"'"'s model | ns per call, median of the builds, each its fastest repetition | stand-in / best peer, lowest to highest of the builds (median) | stand-in / to_chars, the same |"
        print "| --- | --- | --- | --- | --- | --- | --- | --- |"
        for (i = 1; i <= cells; i++) {
            cell = order[i]; nc = split(substr(names[cell], 2), conv, " ")
            instructions = ""; branch = ""; miss = ""; best = -1; ns = ""
            for (j = 1; j <= nc; j++) {
                per_call = (count[cell, conv[j]] - empty[cell]) / calls[cell]
                ipc[j] = per_call
                instructions = instructions (j > 1 ? " / " : "") sprintf("%.1f", per_call)
                branch = branch (j > 1 ? " / " : "") sprintf("%.1f", (branches[cell, conv[j]] - empty_branches[cell]) / calls[cell])
                miss = miss (j > 1 ? " / " : "") sprintf("%.2f", (missed[cell, conv[j]] - empty_missed[cell]) / calls[cell])
                if (j > 1 && (best < 0 || per_call < best)) best = per_call
                for (b = 1; b <= nb; b++) t[b] = time[build[b], cell "/" conv[j]]
                m = median3(t[1], t[2], t[3]); lo = t[1]; hi = t[1]
                for (b = 2; b <= nb; b++) { if (t[b] < lo) lo = t[b]; if (t[b] > hi) hi = t[b] }
                ns = ns (j > 1 ? " / " : "") sprintf("%.2f", m)
                chart_line[j] = sprintf("%s %.4f %.4f %.4f", conv[j], m, lo, hi)
            }
            if (!timed) {
                printf "| %s | %s | %.2f | %s | %s | not timed | not timed | not timed |\n", label(cell), instructions, ipc[1] / best, branch, miss
                continue
            }
            # The ratios in each build, over that build'"'"'s best peer and over
            # its to_chars, the second converter.
            for (b = 1; b <= nb; b++) {
                peer = -1
                for (j = 2; j <= nc; j++) {
                    x = time[build[b], cell "/" conv[j]]
                    if (peer < 0 || x < peer) peer = x
                }
                r[b] = time[build[b], cell "/" conv[1]] / peer
                rt[b] = time[build[b], cell "/" conv[1]] / time[build[b], cell "/" conv[2]]
            }
            printf "| %s | %s | %.2f | %s | %s | %s | %s | %s |\n", label(cell), instructions,
                ipc[1] / best, branch, miss, ns, range(r, nb), range(rt, nb)
            file = chart (nc == 4 ? "-radix10.dat" : "-radices.dat")
            split(cell, part, "/")
            if (nc == 4) printf "\"%s, %s\"", part[1], set_name(part[3]) >file
            else printf "\"%s %s, %s\"", part[1], part[2], set_name(part[3]) >file
            for (j = 1; j <= nc; j++) { split(chart_line[j], c, " "); printf " %s %s %s", c[2], c[3], c[4] >file }
            printf "\n" >file
        }
    }' "$out/counts.txt" "$out/fastest.txt" >"$out/table.md"

measured="$(date -u +%Y-%m-%d), $(lscpu | sed -n 's/^Model name:[[:space:]]*//p'), CPU $cpu, rounds: $rounds"
echo
echo "The stand-ins against their peers ($measured):"
echo
cat "$out/table.md"
echo
echo "In radix 2, 8, 16 and 36 the peer is to_chars alone: stand-in / to_chars."
echo "Mispredictions are those of callgrind's model of a simple predictor (--branch-sim=yes), not this CPU's."
echo "Spread: $spread."

if [ "$rounds" -eq 0 ]; then
    echo
    echo "bench-ratios.sh: no chart: nothing timed ($(elapsed))"
    exit 0
fi
if ! command -v gnuplot >/dev/null; then
    echo
    echo "bench-ratios.sh: no chart: gnuplot is not installed (Debian: apt-get install gnuplot-nox) ($(elapsed))"
    exit 0
fi
gnuplot <<EOF
set terminal pngcairo size 1400,1000 font "sans,11" noenhanced
set output "$out/chart.png"
set multiplot layout 2,1 title "ns per call, each converter called plainly: the bar the median of three builds that place the code differently, the line their lowest to highest\n($measured)"
set style data histogram
set style histogram errorbars gap 1 lw 1
set style fill solid 0.8 border -1
set grid ytics
set ylabel "ns per call"
set key top left
set xtics rotate by -30 noenhanced
set yrange [0:*]
set rmargin 10
set title "radix 10 (type, values)"
plot "$out/chart-radix10.dat" using 2:3:4:xtic(1) title "stand-in", \
     "" using 5:6:7 title "std::to_chars", \
     "" using 8:9:10 title "fmt::format_int", \
     "" using 11:12:13 title "abseil FastIntToBuffer"
set title "radix 2, 8, 16 and 36 (type, radix, values)"
plot "$out/chart-radices.dat" using 2:3:4:xtic(1) title "stand-in", \
     "" using 5:6:7 title "std::to_chars"
unset multiplot
EOF
echo
echo "chart: $out/chart.png ($(elapsed))"
