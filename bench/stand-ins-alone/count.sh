#!/bin/sh
# Counts the instructions, conditional branches and callgrind's modelled
# mispredictions per call of the stand-ins in radix 10 on a target that
# callgrind runs on this machine but the benchmark cannot be built for (its
# peers are the host's): by default i686, whose programs the x86-64 kernel
# runs natively, built static, since its C library is not the host's.
# Each figure is the loop's over the set's 4,096 values minus the same loop
# calling an empty function, over 4,096.
#
# usage: bench/stand-ins-alone/count.sh [CXX] [SOURCES]
#   CXX      the cross compiler (default i686-linux-gnu-g++)
#   SOURCES  the folder of the stand-ins' sources (default crt_compat)
set -eu
cd "$(dirname "$0")/../.."
cxx=${1:-i686-linux-gnu-g++}
sources=${2:-crt_compat}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The stand-ins' release flags, hardening included, without link-time
# optimisation; static, where the build's programs are PIE.
flags="-std=c++17 -O3 -DNDEBUG -fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3"
for source in "$sources/itoa.cpp" "$sources/ltoa.cpp" "$sources/digit_tables.cpp" \
    bench/stand-ins-alone/nothing.cpp; do
    # shellcheck disable=SC2086 # the flags are words
    $cxx $flags -I"$sources" -c "$source" -o "$out/$(basename "$source").o"
done
# shellcheck disable=SC2086
$cxx $flags -I"$sources" -static bench/stand-ins-alone/count.cpp "$out"/*.o -o "$out/count"
events() {
    valgrind --tool=callgrind --branch-sim=yes --callgrind-out-file=/dev/null \
        --toggle-collect='*counted_calls*' "$out/count" "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\) \([0-9]*\) \([0-9]*\).*/\1 \2 \3/p'
}
echo "| cell | instructions per call | conditional branches | of which mispredicted, in callgrind's model |"
echo "| --- | --- | --- | --- |"
for type in int long; do
    for set in short signed lengths random; do
        echo "$(events $type $set stand-in) $(events $type $set nothing)" | awk -v cell="$type, $set" '
            { printf "| %s | %.1f | %.2f | %.2f |\n", cell, ($1 - $4) / 4096, ($2 - $5) / 4096, ($3 - $6) / 4096 }'
    done
done
