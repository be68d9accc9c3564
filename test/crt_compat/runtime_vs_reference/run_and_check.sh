#!/bin/sh
# Runs PROGRAM... (an emulator may stand ahead of it) with its standard
# output in TEXTS, then CHECKER on TEXTS with CHECK_ARGUMENTS, words with no
# blank in them, given as one; the checker's status is the test's, and a
# program that fails fails the test before any check.
#
# usage: run_and_check.sh TEXTS CHECKER "CHECK_ARGUMENTS" PROGRAM...
set -u
if [ $# -lt 4 ]; then
    echo 'usage: run_and_check.sh TEXTS CHECKER "CHECK_ARGUMENTS" PROGRAM...' >&2
    exit 2
fi
texts=$1 checker=$2 check_arguments=$3
shift 3
"$@" >"$texts"
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: the program ended with status $status, after writing:"
    tail -n 20 "$texts"
    exit 1
fi
# shellcheck disable=SC2086 # the words of CHECK_ARGUMENTS, each an argument
exec "$checker" $check_arguments <"$texts"
