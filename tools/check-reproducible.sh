#!/bin/sh
# Builds the packages twice, from two clones of the last commit at two
# different paths, each with its whole package workflow (tests included),
# and compares the packages byte for byte. Where two differ, it names them
# and the files in them that differ. The packages of the first build are
# kept in build/packages/ of the checkout it runs from.
#
# usage: tools/check-reproducible.sh [PRESET...]
#   (default: package package-static package-windows)
set -eu
[ $# -gt 0 ] || set -- package package-static package-windows
repo=$(git rev-parse --show-toplevel)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two paths of different lengths, so that a path that leaks shows.
first=$work/a second=$work/build-here-too
for tree in "$first" "$second"; do
    git clone -q "$repo" "$tree"
done
for preset; do
    for tree in "$first" "$second"; do
        echo "reproducible: $preset in $tree"
        if ! (cd "$tree" && cmake --workflow --preset "$preset") >"$tree-$preset.log" 2>&1; then
            cat "$tree-$preset.log"
            echo "reproducible: the $preset workflow failed in $tree" >&2
            exit 1
        fi
    done
done

# Unpacks a package into a folder, to compare what is in it.
unpack() {
    mkdir -p "$2"
    case $1 in
    *.deb) dpkg-deb -R "$1" "$2" ;;
    *.tar.gz) tar -xzf "$1" -C "$2" ;;
    *.zip) unzip -q "$1" -d "$2" ;;
    esac
}

kept=$repo/build/packages
rm -rf "$kept"
mkdir -p "$kept"
status=0 count=0
for preset; do
    for package in "$first/build/$preset"/*.deb "$first/build/$preset"/*.tar.gz \
        "$first/build/$preset"/*.zip; do
        [ -f "$package" ] || continue
        name=${package##*/} count=$((count + 1))
        cp "$package" "$kept/"
        if cmp -s "$package" "$second/build/$preset/$name"; then
            echo "reproducible: $name is the same in both"
            continue
        fi
        status=1
        echo "reproducible: $name differs between the two builds" >&2
        unpack "$package" "$work/one/$name"
        unpack "$second/build/$preset/$name" "$work/two/$name"
        diff -r -q "$work/one/$name" "$work/two/$name" >&2 || true
    done
done
[ "$count" -gt 0 ] || { echo "reproducible: no package was made" >&2; exit 1; }
echo "reproducible: the packages are in $kept"
exit $status
