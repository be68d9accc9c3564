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
#   empty_root    a root folder that holds the program alone, an empty
#                 environment (a static program; needs root, for chroot)
#   one_write     the same, and strace ($STRACE) sees exactly one write(2)
#                 or writev(2) to standard output: the whole output at once
#   one_write_terminal
#                 the same with standard output a pseudo-terminal, which
#                 script(1) makes, where C libraries buffer by line unless
#                 told otherwise: the writes are counted, not compared, for
#                 the terminal ends each line with CR LF
# A situation where standard output is a pipe that nobody reads any more:
#   broken_pipe   the program must end by SIGPIPE, as programs do by
#                 default, with nothing on standard error; where
#                 $PIPE_WRITE_FAILS is set (no signals), the write fails
#                 with EPIPE, and the program ends as in the write errors below
# Situations where the output cannot be written: the status must be 1 and
# standard error hold the one line "sample_conversions: write error: REASON",
# with REASON equal to $EXPECTED_REASON where that is set; where $NO_REASON is
# set (a C library that sets no errno then), the line "sample_conversions:
# write error" alone.
#   dev_full      standard output on a full device
#   stdout_closed standard output closed
#   write_error   the first write or writev fails with errno $INJECTED_ERRNO,
#                 injected by strace ($STRACE)
#   failing_stdio standard output a file, and the program's fflush or fclose
#                 fails, made to by a library that PROGRAM... preloads
#                 (failing_stdio/)
#   close_error   standard output on a file system on which writes succeed
#                 and the close fails ($FAIL_AT_CLOSE_FS, a FUSE file system)
#   write_and_close_error
#                 the same file system, on which the writes fail too
#   short_write   the same file system as a full disk with room for all but
#                 the last few bytes: the write that crosses it is short, and
#                 the next one fails with ENOSPC
# A situation that cannot be set up here prints "skipped: REASON", which the
# tests take as skipped, and records why in $SKIP_REASON_FILE, where that is
# set, for ctest to list after the tests; the status is then 0.
set -u
situation=$1 expected=$2
shift 2

work=$(mktemp -d) || exit 2
mountpoint=$work/mnt
cleanup() {
    if mountpoint -q "$mountpoint" 2>/dev/null; then
        fusermount3 -u "$mountpoint" 2>/dev/null || umount "$mountpoint"
    fi
    rm -rf "$work"
}
trap cleanup EXIT
out=$work/out err=$work/err
# Where the Wine runner puts Wine's own messages, for fail() to show.
SAMPLE_CONVERSIONS_WINE_LOG=$work/wine.log
export SAMPLE_CONVERSIONS_WINE_LOG

skip() {
    echo "skipped: $*"
    if [ -n "${SKIP_REASON_FILE:-}" ]; then
        mkdir -p "$(dirname "$SKIP_REASON_FILE")" && printf '%s\n' "$*" >"$SKIP_REASON_FILE"
    fi
    exit 0
}

# Fails unless strace's trace, $work/trace, shows one write (write or writev)
# to standard output and no more; $1 says what standard output was.
expect_one_write() {
    writes=$(grep -cE '^([0-9]+ +)?writev?[(]1,' "$work/trace")
    if [ "$writes" -ne 1 ]; then
        echo "FAIL ($situation): $writes writes to standard output$1, not 1:" >&2
        cat "$work/trace" >&2
        exit 1
    fi
}

# Mounts $FAIL_AT_CLOSE_FS, with the options given, on $mountpoint and waits
# until it is there. Where mounting is not allowed (no CAP_SYS_ADMIN, and
# fusermount3 not allowed to either), the test is skipped.
mount_fail_at_close_fs() {
    if [ ! -r /dev/fuse ] || [ ! -w /dev/fuse ]; then
        skip "/dev/fuse is missing or not usable here"
    fi
    mkdir "$mountpoint" || exit 2
    # The C locale, for the messages read below.
    LC_ALL=C "$FAIL_AT_CLOSE_FS" "$@" "$mountpoint" >"$work/fs.log" 2>&1 &
    tries=0
    until mountpoint -q "$mountpoint"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 $! 2>/dev/null; then
            if grep -q 'mount failed: Operation not permitted' "$work/fs.log"; then
                skip "mounting a FUSE file system is not allowed here:" \
                    "$(grep 'mount failed' "$work/fs.log" | head -n 1)"
            fi
            echo "FAIL ($situation): the FUSE file system did not mount:" >&2
            cat "$work/fs.log" >&2
            exit 1
        fi
        sleep 0.1
    done
}

case $situation in
plain) "$@" >"$out" 2>"$err" ;;
arguments) "$@" --help -x 'two words' '' '%d %s %n' 7 >"$out" 2>"$err" ;;
environment) env -i "$@" >"$out" 2>"$err" ;;
stdin_closed) "$@" <&- >"$out" 2>"$err" ;;
empty_root)
    if [ "$(id -u)" -ne 0 ]; then
        skip "chroot needs root"
    fi
    [ $# -eq 1 ] || { echo "run_program.sh: empty_root runs a program alone" >&2; exit 2; }
    mkdir "$work/root" && cp "$1" "$work/root/program" || exit 2
    env -i "$(command -v chroot)" "$work/root" /program >"$out" 2>"$err"
    # 126: chroot found the program and could not run it, as on a
    # temporary folder mounted noexec.
    if [ $? -eq 126 ]; then
        skip "the program cannot be run from $work: $(cat "$err")"
    fi
    ;;
one_write)
    "$STRACE" -f -o "$work/trace" -e trace=write,writev "$@" >"$out" 2>"$err"
    status=$?
    expect_one_write ""
    (exit "$status")
    ;;
one_write_terminal)
    command -v script >/dev/null || skip "script is not installed (Debian: util-linux)"
    if ! script -q -e -c true /dev/null </dev/null >"$work/pty" 2>&1; then
        skip "no pseudo-terminal can be had here: $(head -n 1 "$work/pty")"
    fi
    # script(1) runs its command in a shell: each word quoted for it.
    command=""
    for word in "$STRACE" -f -o "$work/trace" -e trace=write,writev "$@"; do
        command="$command '$(printf '%s' "$word" | sed "s/'/'\\\\''/g")'"
    done
    script -q -e -c "$command 2>'$err'" /dev/null </dev/null >"$out"
    status=$?
    expect_one_write ", a terminal"
    (exit "$status")
    ;;
broken_pipe)
    # A pipe's write end whose one reader is gone: the reader, opened
    # read-write so that nothing waits, is closed before the program runs.
    mkfifo "$work/pipe" || exit 2
    exec 8<>"$work/pipe" 9>"$work/pipe"
    exec 8<&-
    "$@" >&9 2>"$err"
    status=$?
    exec 9>&-
    (exit "$status")
    ;;
dev_full) "$@" >/dev/full 2>"$err" ;;
stdout_closed) "$@" >&- 2>"$err" ;;
write_error)
    "$STRACE" -o /dev/null -e trace=write,writev \
        -e "inject=write,writev:error=$INJECTED_ERRNO:when=1" \
        "$@" >"$out" 2>"$err"
    ;;
failing_stdio) "$@" >"$out" 2>"$err" ;;
close_error)
    mount_fail_at_close_fs
    "$@" >"$mountpoint/out" 2>"$err"
    ;;
write_and_close_error)
    mount_fail_at_close_fs --fail-writes
    "$@" >"$mountpoint/out" 2>"$err"
    ;;
short_write)
    # Room for all but the last five bytes, which fall in the last line.
    mount_fail_at_close_fs --capacity=$(($(wc -c <"$expected") - 5))
    "$@" >"$mountpoint/out" 2>"$err"
    ;;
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
    if [ -s "$SAMPLE_CONVERSIONS_WINE_LOG" ]; then
        echo "--- Wine's messages:" >&2
        cat "$SAMPLE_CONVERSIONS_WINE_LOG" >&2
    fi
    exit 1
}

checked_as=$situation
if [ "$situation" = broken_pipe ] && [ -n "${PIPE_WRITE_FAILS:-}" ]; then
    checked_as=dev_full
fi
case $checked_as in
one_write_terminal)
    [ "$status" -eq 0 ] || fail "exit status $status, not 0"
    [ ! -s "$err" ] || fail "standard error is not empty"
    ;;
broken_pipe)
    [ "$(kill -l "$status" 2>/dev/null)" = PIPE ] ||
        fail "exit status $status, not the end by SIGPIPE"
    [ ! -s "$err" ] || fail "standard error is not empty"
    ;;
dev_full | stdout_closed | write_error | failing_stdio | close_error | write_and_close_error | short_write)
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    # One line, with the platform's line end, and a reason after the colon.
    [ "$(wc -l <"$err")" -eq 1 ] || fail "standard error is not one line"
    if [ -n "${NO_REASON:-}" ]; then
        [ "$(tr -d '\r' <"$err")" = "sample_conversions: write error" ] ||
            fail "standard error is not \"sample_conversions: write error\" alone: where errno gives no reason, none is given"
    fi
    grep -Eq '^sample_conversions: write error(: [^[:space:]].*)?$' "$err" ||
        fail "standard error does not say what failed"
    [ -n "${NO_REASON:-}" ] || grep -q ': write error: ' "$err" ||
        fail "standard error gives no reason"
    if [ -n "${EXPECTED_REASON:-}" ]; then
        [ "$(tr -d '\r' <"$err")" = "sample_conversions: write error: $EXPECTED_REASON" ] ||
            fail "the reason is not \"$EXPECTED_REASON\""
    fi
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
