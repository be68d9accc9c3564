#!/bin/sh
# Counts the instructions per call of the stand-ins, and of std::to_chars
# behind the benchmark's itoa-shaped wrapper, on targets the benchmark cannot
# be built for (its other peers are the host's), from the stand-ins' sources
# and bench/peers/ alone: each converter an object of its own, with the
# stand-ins' release flags (-O3, hardened where the target's compiler has a
# stack protector, -fPIC as in the benchmark's libraries), no link-time
# optimisation; the program static (its C library is not the host's). Each
# figure is a run's over one of the benchmark's sets of 4,096 values minus
# the same run calling an empty converter, over the number of calls. Before
# anything is counted, every converter's text of every value is held to the
# reference (count --check), and the run stops with the differences if any.
#
# Two ways:
# - callgrind (the default): radix 10, the stand-ins, with conditional
#   branches and callgrind's modelled mispredictions, on a target callgrind
#   runs on this machine: by default i686, whose programs the x86-64 kernel
#   runs natively. callgrind counts the calls' loop alone (--toggle-collect).
# - --qemu: every cell of the benchmark that the stand-ins and to_chars share
#   (radix 10 over the four sets, radix 2, 8, 16 and 36 over 1-3 digits and
#   random bits, int and long), on each ABI, under qemu-user with one
#   instruction per translation block: `qemu-ARCH -singlestep -d exec,nochain`
#   logs one "Trace" line per instruction executed, from the first to the
#   last; the empty converter's run takes away all but the calls. A cheap
#   check first holds each ABI's code to one instruction per block (-d
#   in_asm). Where x86-64 is among the ABIs, callgrind counts its cells too,
#   and the run fails if the two differ by more than 0.2 instructions a call
#   in any cell. A target whose static programs qemu-user cannot run (qemu 7.2
#   crashes in Alpha's static start-up) is linked dynamically, which its
#   table says; the calls are the same code.
#
# usage: bench/stand-ins-alone/count.sh [CXX [SOURCES]]
#        bench/stand-ins-alone/count.sh --qemu [ABI ...]
#   CXX      callgrind's cross compiler (default i686-linux-gnu-g++)
#   SOURCES  the folder of the stand-ins' sources (default crt_compat; also
#            SOURCES=DIR)
#   ABI      x86-64 (the host's g++, under qemu-x86_64), NAME for
#            cmake/toolchains/linux-NAME.cmake, or a toolchain file's path;
#            the file names the triple, the qemu-user program and the Debian
#            packages. Default: x86-64 and every cmake/toolchains/linux-*.cmake
#            that names a triple and a qemu program.
#   JOBS=N   runs at once (default: the CPUs)
#   OUT=DIR  keep the programs and the counts there (default: a temporary
#            folder, removed)
set -eu
# Figures with a decimal point, and the tools' own words, in any locale.
export LC_ALL=C
cd "$(dirname "$0")/../.."
script=bench/stand-ins-alone/count.sh
# The most callgrind's and qemu-user's counts of a cell on x86-64 may differ,
# in instructions a call.
tolerance=0.2

die() {
    echo "count.sh: $*" >&2
    exit 1
}

# The sources each program is built from: the converters, an object each,
# and the program.
converter_sources() {
    echo "$sources/itoa.cpp $sources/ltoa.cpp $sources/digit_tables.cpp" \
        "bench/peers/to_chars.cpp bench/peers/nothing.cpp"
}

# compile DIR SOURCE: one object, with DIR's compiler and flags.
compile() {
    # shellcheck disable=SC1091 # written by configure below
    . "$1/config"
    object=$1/$(basename "$2").o
    pic=$object_pic
    [ "$2" != bench/stand-ins-alone/count.cpp ] || pic=$program_pic
    # shellcheck disable=SC2086 # the flags are words
    if ! "$cxx" $flags $pic -I"$sources" -Ibench -Ireference -c "$2" -o "$object" 2>"$object.log"; then
        cat "$object.log" >&2
        die "$abi: $cxx could not compile $2"
    fi
}

# link DIR: the program, static, and a dynamic one for a target whose static
# programs qemu-user cannot run.
link() {
    # shellcheck disable=SC1091
    . "$1/config"
    for linkage in static dynamic; do
        option=-static
        [ $linkage = static ] || option=
        # shellcheck disable=SC2086
        if ! "$cxx" $flags $option "$1"/*.o -o "$1/count-$linkage" 2>"$1/link.log"; then
            cat "$1/link.log" >&2
            die "$abi: $cxx could not link the $linkage program"
        fi
    done
}

# run DIR TOOL TYPE RADIX SET CONVERTER: counts one run, into
# DIR/TOOL.TYPE.RADIX.SET.CONVERTER.count: the run, the instructions and the
# calls.
# shellcheck disable=SC2154 # sysroot and the rest come from the config
run() {
    dir=$1
    tool=$2
    shift 2
    # shellcheck disable=SC1091
    . "$dir/config"
    key=$tool.$1.$2.$3.$4
    if [ "$tool" = qemu ]; then
        # The log goes to a pipe, counted as it comes: it takes some 80
        # bytes an instruction.
        instructions=$( {
            "$qemu" -L "$sysroot" -singlestep -d exec,nochain -D /dev/fd/3 "$dir/count" "$@" \
                3>&1 >"$dir/$key.out" 2>"$dir/$key.err"
            echo $? >"$dir/$key.status"
        } | grep -c '^Trace ') || true
    else
        status=0
        valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*counted_calls*' \
            "$dir/count" "$@" >"$dir/$key.out" 2>"$dir/$key.err" || status=$?
        echo $status >"$dir/$key.status"
        instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$dir/$key.err")
    fi
    if [ "$(cat "$dir/$key.status")" != 0 ] || [ -z "$instructions" ] || [ "$instructions" = 0 ]; then
        cat "$dir/$key.err" >&2
        die "$abi: $tool failed on count $*"
    fi
    echo "$tool $* $instructions $(cat "$dir/$key.out")" >"$dir/$key.count"
}

# each PHASE FILE: runs each line of FILE (this script's arguments) JOBS at a
# time, saying how far it is every 10 s or so.
each() {
    total=$(wc -l <"$2")
    {
        xargs -P "$jobs" -L 1 sh "$script" <"$2" && echo 0 >"$out/each.status" ||
            echo 1 >"$out/each.status"
    } | {
        finished=0
        said=$(date +%s)
        while read -r _; do
            finished=$((finished + 1))
            if [ $(($(date +%s) - said)) -ge 10 ]; then
                echo "$1: $finished of $total ($(elapsed))"
                said=$(date +%s)
            fi
        done
    }
    [ "$(cat "$out/each.status")" = 0 ] || die "$1 failed (above)"
    echo "$1: $total of $total ($(elapsed))"
}

# The internal steps, run by each() through xargs.
sources=${SOURCES:-crt_compat}
case "${1:-}" in
--compile)
    shift
    compile "$@"
    echo finished
    exit 0
    ;;
--link)
    link "$2"
    echo finished
    exit 0
    ;;
--run)
    shift
    run "$@"
    echo finished
    exit 0
    ;;
esac

start=$(date +%s)
elapsed() { echo "$(($(date +%s) - start)) s"; }
jobs=${JOBS:-$(nproc)}
if [ -n "${OUT:-}" ]; then
    out=$OUT
    rm -rf "$out"
    mkdir -p "$out"
else
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
out=$(cd "$out" && pwd)

# size_of SOURCE CXX [DEFINITION]: the size of a probe's object in $dir,
# compiled by CXX plain or with -DDEFINITION, as the build compiles it.
size_of() {
    object=$dir/probe_sized.o
    "$2" -std=c++17 -O2 ${3:+"-D$3"} -c "$sources/$1" -o "$object" ||
        die "$2 could not compile $sources/$1"
    wc -c <"$object"
    rm -f "$object"
}

# configure NAME CXX QEMU SYSROOT PACKAGE: DIR=$out/NAME, its compiler and
# flags: the stand-ins' release flags, and their hardening where the
# compiler has a stack protector for the target, as the build probes it
# (GCC 12 has none for PA-RISC or Alpha: it warns and compiles on). The
# build's libraries are position-independent code, its programs PIE, where
# it hardens.
configure() {
    command -v "$2" >/dev/null || die "$1: $2 not found (Debian: apt-get install $5)"
    dir=$out/$1
    mkdir -p "$dir"
    printf 'void use(char*);\nvoid f(int n) { char text[16]; text[n & 15] = 0; use(text); }\n' >"$dir/probe.cpp"
    flags="-std=c++17 -O3 -DNDEBUG"
    object_pic=
    program_pic=
    hardened="hardened (-fstack-protector-strong, _FORTIFY_SOURCE=3, -fPIC objects)"
    if "$2" -fstack-protector-strong -Werror -c "$dir/probe.cpp" -o "$dir/probe.o" 2>/dev/null; then
        flags="$flags -fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3"
        object_pic=-fPIC
        program_pic=-fPIE
    else
        hardened="not hardened: the compiler has no stack protector for the target"
    fi
    rm -f "$dir/probe.cpp" "$dir/probe.o"
    # The operations that are calls of the compiler's runtime on the target,
    # whether a word's store at any address is more than one store, whether
    # a chain of 128-bit products stays 128 bits wide or each takes a pair
    # of registers, and whether the address of a table is a call, as the
    # build probes them (crt_compat/CMakeLists.txt), where the sources have
    # the probes (an older checkout's may not).
    if [ -f "$sources/call_probe.cpp" ]; then
        "$2" -std=c++17 -O2 -c "$sources/call_probe.cpp" -o "$dir/call_probe.o" ||
            die "$1: $2 could not compile $sources/call_probe.cpp"
        if grep -aq __clz "$dir/call_probe.o"; then
            flags="$flags -DCRT_COMPAT_BIT_WIDTH_CALLS"
        fi
        if grep -aq __multi3 "$dir/call_probe.o"; then
            flags="$flags -DCRT_COMPAT_PRODUCT_CALLS"
        fi
        if grep -aq div "$dir/call_probe.o"; then
            flags="$flags -DCRT_COMPAT_QUOTIENT_CALLS"
        fi
        rm -f "$dir/call_probe.o"
    fi
    if [ -f "$sources/store_probe.cpp" ]; then
        unaligned=$(size_of store_probe.cpp "$2")
        if [ "$unaligned" != "$(size_of store_probe.cpp "$2" CRT_COMPAT_PROBE_ALIGNED)" ]; then
            flags="$flags -DCRT_COMPAT_BYTE_STORES"
        fi
    fi
    if [ -f "$sources/address_probe.cpp" ]; then
        # shellcheck disable=SC2086 # the option is a word or none
        "$2" -std=c++17 -O2 $object_pic -c "$sources/address_probe.cpp" -o "$dir/address_probe.o" ||
            die "$1: $2 could not compile $sources/address_probe.cpp"
        if grep -aqE 'get_pc_thunk|\.got2' "$dir/address_probe.o"; then
            flags="$flags -DCRT_COMPAT_ADDRESS_CALLS"
        fi
        rm -f "$dir/address_probe.o"
    fi
    if [ -f "$sources/chain_probe.cpp" ]; then
        wide=$(size_of chain_probe.cpp "$2")
        if [ "$wide" -gt "$(size_of chain_probe.cpp "$2" CRT_COMPAT_PROBE_NARROWED)" ]; then
            flags="$flags -DCRT_COMPAT_WIDE_CHAINS"
        elif [ "${flags#*-DCRT_COMPAT_PRODUCT_CALLS}" = "$flags" ] &&
            [ "$wide" -gt "$(size_of chain_probe.cpp "$2" CRT_COMPAT_PROBE_HALVED)" ]; then
            flags="$flags -DCRT_COMPAT_PAIRED_PRODUCTS"
        fi
    fi
    cat >"$dir/config" <<EOF
abi='$1'
cxx='$2'
qemu='$3'
sysroot='$4'
flags='$flags'
object_pic='$object_pic'
program_pic='$program_pic'
hardened='$hardened'
sources='$sources'
EOF
    for source in $(converter_sources) bench/stand-ins-alone/count.cpp; do
        echo "--compile $dir $source" >>"$out/compile.txt"
    done
    echo "--link $dir" >>"$out/link.txt"
}

# The cells' names, TYPE/RADIX/SET/CONVERTER, checked: count --check in DIR.
check() {
    # shellcheck disable=SC1091
    . "$1/config"
    if [ -n "$qemu" ]; then
        ln -sf count-static "$1/count"
        linkage=static
        set +e
        "$qemu" -L "$sysroot" "$1/count" --check >"$1/cells" 2>"$1/check.err"
        status=$?
        set -e
        if [ $status -gt 128 ]; then
            # The program died of a signal, which no wrong text gives: try the
            # dynamic program.
            ln -sf count-dynamic "$1/count"
            linkage="dynamic, as qemu-user crashes in the static program start-up"
            set +e
            "$qemu" -L "$sysroot" "$1/count" --check >"$1/cells" 2>"$1/check.err"
            status=$?
            set -e
        fi
    else
        ln -sf count-static "$1/count"
        linkage=static
        set +e
        "$1/count" --check >"$1/cells" 2>"$1/check.err"
        status=$?
        set -e
    fi
    if [ $status -ne 0 ]; then
        cat "$1/check.err" >&2
        die "$abi: the converters' texts do not hold (count --check, status $status)"
    fi
    [ -s "$1/cells" ] || die "$abi: count --check named no cell"
    echo "linkage='$linkage'" >>"$1/config"
}

# One instruction per translation block, which the count rests on: every
# block qemu-user translates for one cell's run holds one instruction, as
# -d in_asm lists them. A line that lists the bytes alone continues the
# instruction above it (x86's longer ones).
one_per_block() {
    # shellcheck disable=SC1091
    . "$1/config"
    blocks=$( {
        "$qemu" -L "$sysroot" -singlestep -d in_asm -D /dev/fd/3 "$1/count" long 10 random stand-in \
            3>&1 >/dev/null 2>"$1/in_asm.err"
        echo $? >"$1/in_asm.status"
    } | awk '
        /^IN:/ { open = 1; n = 0; next }
        open && /^0x[0-9a-fA-F]+:/ {
            for (i = 2; i <= NF; i++) if ($i !~ /^[0-9a-fA-F]+$/) { n++; break }
            next
        }
        open && /^$/ { open = 0; blocks++; if (n != 1) wrong++ }
        END { printf "%d %d\n", blocks, wrong }')
    if [ "$(cat "$1/in_asm.status")" != 0 ]; then
        cat "$1/in_asm.err" >&2
        die "$abi: $qemu -d in_asm failed"
    fi
    # shellcheck disable=SC2086 # two numbers
    set -- $blocks
    [ "$1" -gt 0 ] || die "$abi: $qemu -d in_asm listed no translation block"
    [ "$2" -eq 0 ] || die "$abi: $2 of $1 translation blocks under -singlestep hold other than one instruction"
}

# version DIR: the compiler's and qemu-user's, for the tables.
version() {
    # shellcheck disable=SC1091
    . "$1/config"
    v="$(basename "$cxx") $("$cxx" -dumpfullversion)"
    if [ -n "$qemu" ]; then
        v="$v, $qemu $("$qemu" --version | sed -n '1s/.* version \([^ ]*\).*/\1/p')"
    fi
    echo "$v"
}

label() {
    awk -v cell="$1" 'BEGIN {
        split(cell, part, "/")
        set = part[3] == "short" ? "1–3 digits" : part[3] == "signed" ? "1–3 digits, signs mixed" : part[3] == "lengths" ? "every length" : "random bits"
        printf "`%s`, radix %s, %s", part[1], part[2], set
    }'
}

if [ "${1:-}" != --qemu ]; then
    # callgrind: radix 10, the stand-ins, with the branches.
    cxx=${1:-i686-linux-gnu-g++}
    sources=${2:-$sources}
    command -v valgrind >/dev/null || die "callgrind not found (Debian: apt-get install valgrind)"
    package=g++-$(echo "${cxx%-g++}" | tr _ -)
    [ "$cxx" != "${cxx%-g++}" ] || package=g++
    configure callgrind "$cxx" "" "" "$package"
    each "compile" "$out/compile.txt" >/dev/null
    each "link" "$out/link.txt" >/dev/null
    check "$out/callgrind"
    events() {
        valgrind --tool=callgrind --branch-sim=yes --callgrind-out-file=/dev/null \
            --toggle-collect='*counted_calls*' "$out/callgrind/count" "$@" 2>&1 >/dev/null |
            sed -n 's/.*Collected : \([0-9]*\) \([0-9]*\) \([0-9]*\).*/\1 \2 \3/p'
    }
    echo "| cell | instructions per call | conditional branches | of which mispredicted, in callgrind's model |"
    echo "| --- | --- | --- | --- |"
    for type in int long; do
        for set in short signed lengths random; do
            echo "$(events $type 10 $set stand-in) $(events $type 10 $set nothing)" | awk -v cell="$type, $set" '
                NF != 6 { print "count.sh: callgrind failed on " cell > "/dev/stderr"; exit 1 }
                { printf "| %s | %.1f | %.2f | %.2f |\n", cell, ($1 - $4) / 4096, ($2 - $5) / 4096, ($3 - $6) / 4096 }'
        done
    done
    exit 0
fi
shift

# The ABIs: x86-64 and the Linux cross targets' toolchain files.
if [ $# -eq 0 ]; then
    set -- x86-64
    for file in cmake/toolchains/linux-*.cmake; do
        if grep -q '^set(triple ' "$file" && grep -q '^set(qemu ' "$file"; then
            set -- "$@" "$file"
        fi
    done
fi
: >"$out/compile.txt"
: >"$out/link.txt"
abis=
for abi in "$@"; do
    if [ "$abi" = x86-64 ]; then
        command -v qemu-x86_64 >/dev/null || die "x86-64: qemu-x86_64 not found (Debian: apt-get install qemu-user)"
        command -v valgrind >/dev/null || die "x86-64: callgrind not found (Debian: apt-get install valgrind)"
        configure x86-64 x86_64-linux-gnu-g++ qemu-x86_64 / g++
        abis="$abis x86-64"
        continue
    fi
    file=$abi
    case "$abi" in
    *.cmake) ;;
    *) file=cmake/toolchains/linux-$abi.cmake ;;
    esac
    [ -f "$file" ] || die "$abi: no toolchain file $file"
    name=$(basename "$file" .cmake)
    name=${name#linux-}
    triple=$(sed -n 's/^set(triple \([^ )]*\))$/\1/p' "$file")
    qemu=$(sed -n 's/^set(qemu \([^ )]*\))$/\1/p' "$file")
    packages=$(sed -n 's/^set(debian_packages \(.*\))$/\1/p' "$file")
    if [ -z "$triple" ] || [ -z "$qemu" ]; then
        die "$abi: $file names no triple or qemu program"
    fi
    compiler_package=$(echo "$packages" | tr ' ' '\n' | grep '^g++-' || echo "g++-$triple")
    command -v "$qemu" >/dev/null || die "$name: $qemu not found (Debian: apt-get install qemu-user)"
    configure "$name" "$triple-g++" "$qemu" "/usr/$triple" "$compiler_package"
    abis="$abis $name"
done
echo "ABIs:$abis; $jobs runs at once ($(elapsed))"
each "compile" "$out/compile.txt"
each "link" "$out/link.txt"

# The text of every cell, one instruction a block, then the runs: each cell,
# and the empty converter's of each type and set.
: >"$out/runs.txt"
for abi in $abis; do
    dir=$out/$abi
    check "$dir"
    one_per_block "$dir"
    while IFS=/ read -r type radix set converter; do
        echo "--run $dir qemu $type $radix $set $converter" >>"$out/runs.txt"
        [ "$abi" != x86-64 ] || echo "--run $dir callgrind $type $radix $set $converter" >>"$out/runs.txt"
    done <"$dir/cells"
    cut -d/ -f1,3 "$dir/cells" | sort -u | while IFS=/ read -r type set; do
        echo "--run $dir qemu $type 10 $set nothing" >>"$out/runs.txt"
        [ "$abi" != x86-64 ] || echo "--run $dir callgrind $type 10 $set nothing" >>"$out/runs.txt"
    done
done
echo "texts checked, one instruction a block ($(elapsed))"
each "runs" "$out/runs.txt"

# table DIR: the ABI's table, each cell's instructions per call for int and
# long, the stand-in's, to_chars's and their ratio; on x86-64 callgrind's
# beside them, and the largest difference, which may not exceed the
# tolerance.
table() {
    cat "$1/cells" "$1"/*.count | awk -v abi="$abi" -v tolerance="$tolerance" '
        /\// { split($0, part, "/"); if (part[1] == "int" && part[4] == "stand-in") row[++rows] = part[2] " " part[3]; next }
        { key = $1 " " $2 " " $3 " " $4 " " $5; count[key] = $6; calls[key] = $7 }
        function per_call(tool, type, radix, set, converter,    key, empty) {
            key = tool " " type " " radix " " set " " converter
            empty = tool " " type " 10 " set " nothing"
            if (!(key in count) || !(empty in count) || calls[key] != calls[empty] || calls[key] == 0) {
                fflush()
                print "count.sh: " abi ": no count of " key > "/dev/stderr"
                exit 1
            }
            return (count[key] - count[empty]) / calls[key]
        }
        function set_name(set) {
            return set == "short" ? "1–3 digits" : set == "signed" ? "1–3 digits, signs mixed" : set == "lengths" ? "every length" : "random bits"
        }
        function both(tool, type, radix, set,    s, t) {
            s = per_call(tool, type, radix, set, "stand-in"); t = per_call(tool, type, radix, set, "to_chars")
            return sprintf("%.1f / %.1f | %.2f", s, t, s / t)
        }
        function difference(type, radix, set, converter,    d) {
            d = per_call("qemu", type, radix, set, converter) - per_call("callgrind", type, radix, set, converter)
            d = d < 0 ? -d : d
            if (d > worst) worst = d
            return d
        }
        END {
            grind = ("callgrind int 10 short nothing" in count)
            printf "| cell | `int`: stand-in / to_chars | stand-in / to_chars | `long`: stand-in / to_chars | stand-in / to_chars |"
            if (grind) printf " callgrind, `int`; `long` | the largest difference |"
            printf "\n| --- | --- | --- | --- | --- |"
            if (grind) printf " --- | --- |"
            printf "\n"
            for (i = 1; i <= rows; i++) {
                split(row[i], part, " "); radix = part[1]; set = part[2]
                printf "| radix %s, %s | %s | %s |", radix, set_name(set), both("qemu", "int", radix, set), both("qemu", "long", radix, set)
                if (grind) {
                    largest = 0
                    for (t = 1; t <= 2; t++) for (c = 1; c <= 2; c++) {
                        d = difference(t == 1 ? "int" : "long", radix, set, c == 1 ? "stand-in" : "to_chars")
                        if (d > largest) largest = d
                    }
                    printf " %.1f / %.1f; %.1f / %.1f | %.2f |", per_call("callgrind", "int", radix, set, "stand-in"),
                        per_call("callgrind", "int", radix, set, "to_chars"), per_call("callgrind", "long", radix, set, "stand-in"),
                        per_call("callgrind", "long", radix, set, "to_chars"), largest
                }
                printf "\n"
            }
            if (rows == 0) { print "count.sh: " abi ": no cell" > "/dev/stderr"; exit 1 }
            if (grind) {
                printf "\n%s: qemu-user and callgrind differ by at most %.2f instructions a call (tolerance %s)\n", abi, worst, tolerance
                if (worst > tolerance) {
                    fflush()
                    printf "count.sh: %s: qemu-user differs from callgrind by %.2f instructions a call, more than %s\n", abi, worst, tolerance > "/dev/stderr"
                    exit 1
                }
            }
        }'
}

measured="$(date -u +%Y-%m-%d), $(LC_ALL=C lscpu | sed -n 's/^Model name:[[:space:]]*//p'), $(nproc) CPUs"
echo
echo "Instructions per call, qemu-user, one instruction a translation block ($measured):"
for abi in $abis; do
    dir=$out/$abi
    # shellcheck disable=SC1091
    . "$dir/config"
    echo
    echo "$abi ($(version "$dir"); $linkage, $hardened):"
    echo
    table "$dir" || exit 1
done
echo "count.sh: done ($(elapsed))"
