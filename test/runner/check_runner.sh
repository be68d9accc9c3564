#!/bin/sh
# Runs failing_program through the runner that runs the target's programs
# (or with none, as the build runs it) and checks that the runner passes on
# what the program did: its status, its standard output, and its message on
# standard error, or on standard output where the program has one console.
#
# usage: check_runner.sh CHECK PROGRAM...
#   PROGRAM... is the program's command line: the runner stands ahead of it.
#   CHECK is one of
#     status       no arguments: status 42, standard output the program's
#                  line alone, standard error holding its message
#     arguments    two arguments: passed on, as the program prints them
#     refused      two arguments, which the runner cannot pass on: it must
#                  fail, rather than run the program without them
#   Where $ONE_CONSOLE is set, the program's standard error arrives on its
#   standard output, after its own line, and not on standard error. Where
#   $SPLIT_AT_BLANKS is set, the program gets its arguments one a word.
set -u
check=$1
shift
out_line="failing_program: standard output"
err_line="failing_program: an error, on standard error"
status_expected=42

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
case $check in
status) "$@" >"$work/out" 2>"$work/err" </dev/null ;;
arguments | refused) "$@" one "two words" >"$work/out" 2>"$work/err" </dev/null ;;
*)
    echo "check_runner.sh: unknown check $check" >&2
    exit 2
    ;;
esac
status=$?
# A Windows program's text mode ends its lines with CR LF.
tr -d '\r' <"$work/out" >"$work/out.lf"

fail() {
    echo "check_runner.sh $check: $*" >&2
    echo "status: $status" >&2
    echo "standard output:" >&2
    cat "$work/out" >&2
    echo "standard error:" >&2
    cat "$work/err" >&2
    exit 1
}

if [ "$check" = refused ]; then
    if [ "$status" -eq 0 ] || [ "$status" -eq "$status_expected" ]; then
        fail "the runner ran the program without the arguments it was given (status $status)"
    fi
    grep -q "^$out_line\$" "$work/out.lf" &&
        fail "the program ran, without the arguments it was given"
    exit 0
fi

[ "$status" -eq "$status_expected" ] || fail "status $status, not the program's $status_expected"
{
    if [ "$check" = arguments ] && [ -n "${SPLIT_AT_BLANKS:-}" ]; then
        printf 'argument: %s\n' one two words
    elif [ "$check" = arguments ]; then
        printf 'argument: %s\n' one "two words"
    fi
    echo "$out_line"
    if [ -n "${ONE_CONSOLE:-}" ]; then
        echo "$err_line"
    fi
} >"$work/expected"
cmp -s "$work/expected" "$work/out.lf" || fail "standard output is not the program's"
# Standard error may hold the runner's own messages too (Wine's, say).
if [ -n "${ONE_CONSOLE:-}" ]; then
    grep -q "^$err_line" "$work/err" && fail "the message is on standard error, not on the one console"
else
    tr -d '\r' <"$work/err" | grep -q "^$err_line\$" || fail "the program's message is not on standard error"
fi
exit 0
