#!/bin/sh
# Runs a Windows program under Wine, in the Wine prefix given, with nothing
# of Wine's own on standard output or standard error: the program's output
# and status are what a test sees. Wine's errors (its "err" class) are kept,
# but in a log: the file $SAMPLE_CONVERSIONS_WINE_LOG where that is set (a
# test shows it when it fails), else WINE_PREFIX.log beside the prefix.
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
# Quiet but for Wine's own errors: with -all alone, a Wine that cannot start
# the program says nothing, and the test sees only a status.
WINEDEBUG=-all,err+all
export WINEPREFIX WINEDEBUG
shift
log=${SAMPLE_CONVERSIONS_WINE_LOG:-$WINEPREFIX.log}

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

# A wineserver that wine starts keeps wine's standard error for its own
# messages ("system.reg is not a valid registry file"), which no pattern
# tells from the program's: one started here writes them to the log. Where
# one runs already, this one ends at once.
wineserver </dev/null >/dev/null 2>>"$log" || :

# Wine writes its messages to the program's standard error, which goes to a
# file and is sorted out once Wine has ended: not through a pipe, which a
# wineserver wine started might hold open after the program has ended.
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
wine "$@" 2>"$tmp/stderr"
status=$?
# Wine's lines: "0024:err:module:...", "err:..." from older Wines, and
# "wine: ..." or "wineserver: ..." from the loader and the server. Everything
# else is the program's, byte for byte: GNU sed leaves a last line without
# its line end as it is.
sed -E -e '/^(([0-9a-f]{4}:)?(err|warn|fixme|trace):|wine(server)?: )/{' \
    -e "w $tmp/wine" -e 'd' -e '}' "$tmp/stderr" >&2
if [ -s "$tmp/wine" ]; then
    cat "$tmp/wine" >>"$log"
fi
exit "$status"
