#!/bin/sh
# Makes the packages without running the tests (the package workflows run
# them): for each preset it configures, builds and runs cpack, then copies the
# package into build/packages/. Each step's output goes to
# build/<preset>.log, shown only when a step fails. packaging/check-reproducible.sh
# runs it under reprotest, whose second build runs as another user: cpack's
# check of the .deb runs lintian as whoever builds (as nobody for root), so
# lintian must be installed for the package preset's configure step.
#
# usage: packaging/build-packages.sh [PRESET...]
#   (default: package package-static package-windows)
set -eu
[ $# -gt 0 ] || set -- package package-static package-windows
mkdir -p build/packages
for preset; do
    log=build/$preset.log
    echo "build-packages: $preset"
    if ! { cmake --preset "$preset" && cmake --build --preset "$preset" &&
        cpack --preset "$preset"; } >"$log" 2>&1; then
        cat "$log"
        echo "build-packages: $preset failed" >&2
        exit 1
    fi
    found=0
    for package in "build/$preset"/*.deb "build/$preset"/*.tar.gz "build/$preset"/*.zip; do
        [ -f "$package" ] || continue
        cp "$package" build/packages/
        found=1
    done
    [ "$found" = 1 ] || { echo "build-packages: $preset made no package" >&2; exit 1; }
done
