#!/bin/sh
# Runs the program in one situation and checks what it wrote and how it ended.
#
# usage: run_program.sh SITUATION EXPECTED_OUTPUT PROGRAM...
#   PROGRAM... is the program's command line: an emulator may stand ahead of it.
#
# Situations where everything can be written: the output must equal
# EXPECTED_OUTPUT byte for byte, standard error stay empty, the status be 0.
#   plain         no arguments
#   arguments     arguments of every kind, which change nothing
#   environment   an empty environment, which changes nothing
#   stdin_closed  standard input closed, which the program never reads
# Situations where the output cannot be written: the status must be 1 and
# standard error hold the one line "sample_conversions: write error: REASON".
#   dev_full      standard output on a full device
#   stdout_closed standard output closed
set -u
situation=$1 expected=$2
shift 2

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
out=$work/out err=$work/err

case $situation in
plain) "$@" >"$out" 2>"$err" ;;
arguments) "$@" --help -x 'two words' '' '%d %s %n' 7 >"$out" 2>"$err" ;;
environment) env -i "$@" >"$out" 2>"$err" ;;
stdin_closed) "$@" <&- >"$out" 2>"$err" ;;
dev_full) "$@" >/dev/full 2>"$err" ;;
stdout_closed) "$@" >&- 2>"$err" ;;
*)
    echo "run_program.sh: unknown situation: $situation" >&2
    exit 2
    ;;
esac
status=$?

fail() {
    echo "FAIL ($situation): $*" >&2
    echo "--- standard error:" >&2
    cat "$err" >&2
    exit 1
}

case $situation in
dev_full | stdout_closed)
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    # One line, with the platform's line end, and a reason after the colon.
    [ "$(wc -l <"$err")" -eq 1 ] || fail "standard error is not one line"
    grep -Eq '^sample_conversions: write error: [^[:space:]].*$' "$err" ||
        fail "standard error does not say what failed"
    ;;
*)
    [ "$status" -eq 0 ] || fail "exit status $status, not 0"
    [ ! -s "$err" ] || fail "standard error is not empty"
    if ! cmp -s "$expected" "$out"; then
        echo "--- expected:" >&2
        od -c "$expected" >&2
        echo "--- written:" >&2
        od -c "$out" >&2
        fail "the output differs from $expected"
    fi
    ;;
esac
echo "ok ($situation)"
