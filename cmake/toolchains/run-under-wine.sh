#!/bin/sh
# Runs a Windows program under Wine, in the Wine prefix given, with nothing
# of Wine's own on standard output or standard error: the program's output
# and status are what a test sees.
#
# usage: run-under-wine.sh WINE_PREFIX PROGRAM.exe [ARGUMENTS...]
#   WINE_PREFIX may be relative; it is made on first use.
set -u
if [ $# -lt 2 ]; then
    echo "usage: run-under-wine.sh WINE_PREFIX PROGRAM.exe [ARGUMENTS...]" >&2
    exit 2
fi
# Wine takes only an absolute prefix.
case $1 in
/*) WINEPREFIX=$1 ;;
*) WINEPREFIX=$(pwd)/$1 ;;
esac
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
shift

# Wine announces a new prefix on standard error, so it is made beforehand,
# once, however many tests start at the same moment. Its messages go to a
# log, which is shown only if making the prefix failed.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")" || exit 2
    if ! flock "$WINEPREFIX.lock" sh -c \
        '[ -f "$WINEPREFIX/system.reg" ] || { wineboot --init && wineserver --wait; }' \
        </dev/null >"$WINEPREFIX.log" 2>&1; then
        echo "run-under-wine.sh: could not make the Wine prefix $WINEPREFIX:" >&2
        cat "$WINEPREFIX.log" >&2
        exit 2
    fi
fi
exec wine "$@"
