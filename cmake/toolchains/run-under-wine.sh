#!/bin/sh
# Runs a Windows program under Wine, in the Wine prefix given, with nothing
# of Wine's own on standard output: the program's output and status are what
# a test sees. Wine's errors (its "err" class) go to standard error, after
# the program's own, or to the file $SAMPLE_CONVERSIONS_WINE_LOG where that
# is set (a test that compares standard error byte for byte shows it when it
# fails).
#
# usage: run-under-wine.sh WINE_PREFIX [PROGRAM.exe [ARGUMENTS...]]
#   WINE_PREFIX may be relative; it is made on first use, under a lock, so
#   that builds and tests running at once share it. With no program, the
#   prefix is made and nothing run.
set -u
if [ $# -lt 1 ]; then
    echo "usage: run-under-wine.sh WINE_PREFIX [PROGRAM.exe [ARGUMENTS...]]" >&2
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
# No menu builder: making a prefix would write menu folders into the user's
# home (~/.config/menus, ~/.local/share), which no test has any use for.
WINEDLLOVERRIDES=winemenubuilder.exe=d
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
shift

# Wine announces a new prefix on standard error, so it is made beforehand,
# once, however many tests start at the same moment. Its messages go to a
# log, which is shown only if making the prefix failed. With no program (as
# ctest runs it first), a line on standard output says why this takes a while;
# with one, standard output is the program's alone.
if [ $# -eq 0 ]; then
    exec 3>&1
else
    exec 3>/dev/null
fi
# Wine writes system.reg early on: a file of its own, written last, says
# that the prefix is whole.
ready=$WINEPREFIX/made-by-run-under-wine
export ready
if [ ! -f "$ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")" || exit 2
    # shellcheck disable=SC2016 # expanded by the inner shell
    if ! flock "$WINEPREFIX.lock" sh -c '
        [ -f "$ready" ] && exit 0
        echo "run-under-wine.sh: making the Wine prefix $WINEPREFIX, once for" \
            "every build that shares it: wineboot sets up a Windows system there" \
            "(its registry and folders, some hundred MB), which takes 15-30 s" >&3
        wineboot --init && wineserver --wait || exit
        # The menu builder is also in the key of what each new session runs:
        # out of it, so that no session says it could not run it.
        wine reg delete "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\RunServices" \
            /v winemenubuilder /f /reg:64 || :
        wineserver --wait && : >"$ready"' \
        </dev/null >"$WINEPREFIX.log" 2>&1; then
        echo "run-under-wine.sh: could not make the Wine prefix $WINEPREFIX:" >&2
        cat "$WINEPREFIX.log" >&2
        exit 2
    fi
fi
[ $# -gt 0 ] || exit 0
exec 3>&-

# A wineserver that wine starts keeps wine's standard error for its own
# messages ("system.reg is not a valid registry file"), which no pattern
# tells from the program's, and would hold a test's standard error open
# after the program has ended: one started here writes them to a log beside
# the prefix. Where one runs already, this one ends at once. Debian's
# wineserver script starts it with -p0, to end as soon as its last program
# has: it stays 10 s instead, so that tests one after another, which share
# the prefix, find it running rather than ending (a program that reached it
# as it ended failed with "wine client error: recvmsg: Connection reset by
# peer", on a loaded machine).
wineserver --persistent=10 </dev/null >/dev/null 2>>"${SAMPLE_CONVERSIONS_WINE_LOG:-$WINEPREFIX.log}" || :

# Wine writes its messages to the program's standard error, which goes to a
# file and is sorted out once Wine has ended: not through a pipe, which a
# wineserver wine started might hold open after the program has ended.
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
# Without address space randomisation where setarch can turn it off: a
# 64-bit Wine whose process was laid out at random failed now and then to
# map its shared user data at its fixed address ("err:virtual:
# virtual_alloc_first_teb wine: failed to map the shared user data:
# c0000018") before the program started.
if setarch "$(uname -m)" -R true 2>/dev/null; then
    setarch "$(uname -m)" -R wine "$@" 2>"$tmp/stderr"
else
    wine "$@" 2>"$tmp/stderr"
fi
status=$?
# Wine's lines: "0024:err:module:...", "err:..." from older Wines, and
# "wine: ..." or "wineserver: ..." from the loader and the server. Everything
# else is the program's, byte for byte: GNU sed leaves a last line without
# its line end as it is. One line of Wine's goes: that the machine's own
# name has no address, which each start of a wineserver's session prints
# where /etc/hosts lacks it (a fresh container or chroot), and which says
# nothing of the program.
sed -E -e '/^([0-9a-f]{4}:)?err:winediag:getaddrinfo Failed to resolve your host name IP/d' \
    -e '/^(([0-9a-f]{4}:)?(err|warn|fixme|trace):|wine(server)?: )/{' \
    -e "w $tmp/wine" -e 'd' -e '}' "$tmp/stderr" >&2
if [ -s "$tmp/wine" ]; then
    if [ -n "${SAMPLE_CONVERSIONS_WINE_LOG:-}" ]; then
        cat "$tmp/wine" >>"$SAMPLE_CONVERSIONS_WINE_LOG"
    else
        cat "$tmp/wine" >&2
    fi
fi
exit "$status"
