#!/bin/sh
# Runs cmake/toolchains/run-under-wine.sh with stand-ins for wine and
# wineserver on PATH, a wine whose standard error mixes the program's lines
# with Wine's, and checks how the runner sorts them: the program's standard
# output and status as they are, its standard error first and byte for byte,
# then Wine's lines, on standard error or in $SAMPLE_CONVERSIONS_WINE_LOG,
# all but the line that the machine's name has no address, which goes.
#
# usage: check_wine_runner.sh RUNNER WORK_FOLDER
set -u
runner=$1
work=$2
rm -rf "$work" && mkdir -p "$work/bin" "$work/prefix" || exit 2
# A prefix already made: the runner makes none.
: >"$work/prefix/made-by-run-under-wine"
cat >"$work/bin/wine" <<'END'
#!/bin/sh
echo "the program writes"
{
    echo "the program complains"
    echo "0024:err:module:import_dll Library missing.dll not found"
    echo "0024:err:winediag:getaddrinfo Failed to resolve your host name IP"
    echo "and says more"
    echo "err:winediag:getaddrinfo Failed to resolve your host name IP"
    echo "wine: configuration in '/prefix' has been updated."
    printf 'and ends without a line end'
} >&2
exit 3
END
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wineserver"
chmod +x "$work/bin/wine" "$work/bin/wineserver" || exit 2
PATH=$work/bin:$PATH
export PATH

program_stderr="the program complains
and says more
and ends without a line end"
wine_lines="0024:err:module:import_dll Library missing.dll not found
wine: configuration in '/prefix' has been updated."

failed=0
check() { # WHAT GOT EXPECTED
    if [ "$2" != "$3" ]; then
        printf 'FAIL: %s:\n%s\nexpected:\n%s\n' "$1" "$2" "$3"
        failed=1
    fi
}
# Without a log, Wine's lines follow the program's on standard error; with
# one, they go there.
for log in "" "$work/wine.log"; do
    rm -f "$work/wine.log"
    SAMPLE_CONVERSIONS_WINE_LOG=$log "$runner" "$work/prefix" program.exe \
        >"$work/stdout" 2>"$work/stderr"
    status=$?
    check "status, log \"$log\"" "$status" 3
    check "standard output, log \"$log\"" "$(cat "$work/stdout")" "the program writes"
    if [ -z "$log" ]; then
        check "standard error" "$(cat "$work/stderr")" "$program_stderr$wine_lines"
    else
        check "standard error, with a log" "$(cat "$work/stderr")" "$program_stderr"
        check "the log" "$(cat "$log")" "$wine_lines"
    fi
done
[ "$failed" -eq 0 ] && echo "ok: the program's output, status and Wine's lines as they should be"
exit "$failed"
