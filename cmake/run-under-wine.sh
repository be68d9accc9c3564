#!/bin/sh
# Runs a Windows program under Wine, in the Wine prefix given, with nothing
# of Wine's own on standard output or standard error: the program's output
# and status are what a test sees.
#
# usage: run-under-wine.sh WINE_PREFIX PROGRAM.exe [ARGUMENTS...]
set -u
WINEPREFIX=$1
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
shift

# Wine announces a new prefix on standard error, so it is made beforehand,
# once, however many tests start at the same moment.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    flock "$WINEPREFIX.lock" sh -c \
        '[ -f "$WINEPREFIX/system.reg" ] || { wineboot --init && wineserver --wait; }' \
        </dev/null >/dev/null 2>&1
fi
exec wine "$@"
