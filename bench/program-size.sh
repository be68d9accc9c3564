#!/bin/sh
# The program's size in each build folder given: text, data and bss as
# size(1) counts them (the sections that are loaded: read-only ones, code
# and constants, as text; writable ones as data; those that take no room in
# the file as bss), and how much of it is the stand-ins', main's and the C
# library's, by the symbols that hold it. One markdown table row a folder:
#
#   | folder | text | data | bss | stand-ins | main | C library | in no symbol |
#
# The stand-ins are the symbols under crt_compat:: and in an anonymous
# namespace (to_text.h's helpers: the program's own source has none), and
# itoa and ltoa where the C library lacks them (the build's
# SAMPLE_CONVERSIONS_HAVE_ITOA and _LTOA). The C library is every other
# symbol but main: its start-up, GCC's or compiler-rt's helpers and the
# linker script's symbols with them. What the stand-ins' code inlined into
# main (link-time optimisation inlines their radix 10) counts as main's.
# On WebAssembly main is __main_argc_argv, which wasi-libc's
# __original_main calls; its libc.a is built for link-time optimisation
# too, and main is inlined there: __original_main counts as main's.
# "In no symbol" is what no symbol covers: string literals, padding, unwind
# entries, the stack that the linker script reserves (picolibc's, in bss).
#
# An ELF program is read with llvm-readelf (Debian: llvm-14), whatever its
# machine. A WebAssembly module is read with wasm-objdump (wabt): its Code
# section as text, its Data section as data, and no bss (memory that starts
# zeroed is not in the module). The module as built has no function names
# (clang runs binaryen's wasm-opt after the link, which drops them), so its
# shares are those of the same link by wasm-ld alone, before wasm-opt, from
# the build's own link command (Ninja's), and are given for that module's
# code, whose size the row says.
#
# usage: bench/program-size.sh BUILD_FOLDER|PROGRAM...
#   e.g. bench/program-size.sh build/newlib-arm build/picolibc-arm build/avr-atmega328p build/wasm32-wasi
#   PROGRAM  another program than the folder's sample_conversions, read as
#            one of the build folder it is in (the tests' fixtures)
set -eu
# Figures with a decimal point, and the tools' own words, in any locale.
export LC_ALL=C

cache_value() { # NAME FOLDER
    sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt"
}

# The stand-in C names of a folder's build: itoa and ltoa where the C
# library lacks them.
stand_in_names() { # FOLDER
    names=""
    for name in itoa ltoa; do
        upper=$(echo "$name" | tr '[:lower:]' '[:upper:]')
        case $(cache_value "SAMPLE_CONVERSIONS_HAVE_$upper" "$1") in
        1 | ON | TRUE) ;;
        *) names="$names $name" ;;
        esac
    done
    echo "$names"
}

# Reads "SIZE NAME" lines, a symbol a line, and prints the stand-ins', main's
# and the C library's totals.
shares() { # STAND_IN_NAMES
    awk -v stand_in_names="$1" '
        BEGIN { n = split(stand_in_names, list, " "); for (i = 1; i <= n; i++) c_name[list[i]] = 1 }
        {
            size = $1; name = $0; sub(/^[^ ]+ /, "", name)
            # A copy GCC made of a function, at link time too (ltoa.constprop.0.isra.0),
            # counts as that function.
            sub(/[.](constprop|isra|part|cold|lto_priv)([.].*)?$/, "", name)
            if (name ~ /^crt_compat::/ || name ~ /\(anonymous namespace\)::/ || name in c_name)
                stand_ins += size
            else if (name == "main" || name == "__main_argc_argv" || name == "__original_main")
                main += size
            else
                library += size
        }
        END { printf "%d %d %d\n", stand_ins, main, library }'
}

row() { # FOLDER TEXT DATA BSS STAND_INS MAIN LIBRARY NO_SYMBOL [NOTE]
    # shellcheck disable=SC2016 # the backquotes are markdown's
    printf '| `%s` | %s | %s | %s | %s | %s | %s | %s%s |\n' "$1" "$2" "$3" "$4" "$5" "$6" "$7" "$8" "${9:-}"
}

elf_row() { # FOLDER PROGRAM
    sections=$(llvm-readelf -SW "$2")
    # Each loaded section's number and class (text, data or bss), and its size.
    classes=$(echo "$sections" | awk '
        function hex(text,    value, i) {
            value = 0
            for (i = 1; i <= length(text); i++)
                value = value * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
            return value
        }
        /^ *\[ *[0-9]+\]/ {
            line = $0; sub(/^ *\[ */, "", line); number = line; sub(/\].*/, "", number)
            sub(/^[0-9]+\] */, "", line); n = split(line, f, " ")
            if (n < 10 || f[7] !~ /A/) next
            class = f[7] ~ /W/ ? (f[2] == "NOBITS" ? "bss" : "data") : "text"
            printf "%s %s %d\n", number, class, hex(f[5])
        }')
    totals=$(echo "$classes" | awk '{ t[$2] += $3 } END { printf "%d %d %d\n", t["text"], t["data"], t["bss"] }')
    # Each loaded symbol with a size, once a place (aliases share one):
    # "SIZE NAME", demangled.
    symbols=$(llvm-readelf -sW --demangle "$2" | awk -v classes="$classes" '
        BEGIN { n = split(classes, c, "\n"); for (i = 1; i <= n; i++) { split(c[i], f, " "); loaded[f[1]] = 1 } }
        $1 ~ /^[0-9]+:$/ && $3 > 0 && ($7 in loaded) && $4 != "SECTION" && $4 != "FILE" {
            place = $7 " " $2 " " $3
            if (place in seen) next
            seen[place] = 1
            name = $0; sub(/^ *[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ /, "", name)
            sub(/@.*/, "", name)
            print $3, name
        }')
    read -r text data bss <<END
$totals
END
    read -r stand_ins main library <<END
$(echo "$symbols" | shares "$(stand_in_names "$1")")
END
    row "$1" "$text" "$data" "$bss" "$stand_ins" "$main" "$library" \
        $((text + data + bss - stand_ins - main - library))
}

wasm_row() { # FOLDER PROGRAM
    headers=$(wasm-objdump -h "$2")
    section_size() {
        echo "$headers" | sed -n "s/^ *$1 start=.*(size=\(0x[0-9a-f]*\)).*/\1/p" | head -n 1
    }
    text=$(( $(section_size Code) ))
    data=$(( $(section_size Data) ))
    # The same link by wasm-ld alone: the link command clang runs, as
    # clang -### prints it, into a module of its own.
    scratch=$(mktemp -d)
    link=$(ninja -C "$1" -t commands sample_conversions | tail -n 1 | sed 's/^: && //; s/ && :$//')
    wasm_ld=$(cd "$1" && sh -c "$link -###" 2>&1 | grep -- '"-m" "wasm32"' |
              sed "s|\"-o\" \"[^\"]*\"|\"-o\" \"$scratch/named.wasm\"|")
    (cd "$1" && sh -c "$wasm_ld")
    named=$(wasm-objdump -x -j Code "$scratch/named.wasm")
    named_code=$(( $(wasm-objdump -h "$scratch/named.wasm" | sed -n 's/^ *Code start=.*(size=\(0x[0-9a-f]*\)).*/\1/p') ))
    rm -r "$scratch"
    read -r stand_ins main library <<END
$(echo "$named" | sed -n 's/^ - func\[[0-9]*\] size=\([0-9]*\) <\(.*\)>$/\1 \2/p' |
  shares "$(stand_in_names "$1")")
END
    row "$1" "$text" "$data" 0 "$stand_ins" "$main" "$library" $((named_code - stand_ins - main - library)) \
        " (the shares: of the $named_code bytes of code before wasm-opt)"
}

echo "| folder | text | data | bss | stand-ins | main | C library | in no symbol |"
echo "| --- | --- | --- | --- | --- | --- | --- | --- |"
for folder in "$@"; do
    if [ -f "$folder" ]; then
        program=$folder
        folder=$(dirname "$folder")
    else
        program=$folder/sample_conversions
        [ -f "$program" ] || program=$folder/sample_conversions.wasm
    fi
    if [ ! -f "$program" ]; then
        echo "$0: no program in $folder" >&2
        exit 1
    fi
    case $(od -An -c -N 4 "$program" | tr -d ' ') in
    177ELF) elf_row "$folder" "$program" ;;
    \\0asm) wasm_row "$folder" "$program" ;;
    *) echo "$0: $program is neither ELF nor WebAssembly" >&2; exit 1 ;;
    esac
done
