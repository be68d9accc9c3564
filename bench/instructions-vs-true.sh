#!/bin/sh
# Counts the instructions one run of a program takes, from the process's first
# instruction to its last, against /bin/true on the same machine: what the
# program costs on top of starting a process. callgrind counts instructions,
# not time, so the figures repeat run after run.
#
# usage: bench/instructions-vs-true.sh [PROGRAM]   (default: the default build's)
set -eu
# Figures with a decimal point, and the tools' own words, in any locale.
export LC_ALL=C
program=${1:-build/default/sample_conversions}

count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

program_count=$(count "$program")
true_count=$(count /bin/true)
echo "$program: $program_count instructions"
echo "/bin/true: $true_count instructions"
awk -v p="$program_count" -v t="$true_count" 'BEGIN { printf "ratio: %.3f\n", p / t }'
