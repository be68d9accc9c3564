#!/bin/sh
# Runs a bare-metal program that does its input and output by semihosting
# under a qemu system emulator, as a test runs a program: its console is
# this script's standard input and output, and qemu's status is the
# program's (a start-up that calls exit, such as picolibc's --crt0=hosted,
# passes main's status on). The machine is the toolchain's: QEMU and its
# options, such as "-M mps2-an385 -cpu cortex-m3".
#
# usage: run-under-qemu-system.sh QEMU [QEMU_OPTIONS...] -- PROGRAM
#
# Semihosting gives the program one console, which carries its standard
# error too, on qemu's standard output; qemu's own messages go to standard
# error. The program gets no arguments: where it is given some, this fails
# rather than drop them.
set -u
usage="usage: run-under-qemu-system.sh QEMU [QEMU_OPTIONS...] -- PROGRAM"
if [ $# -lt 3 ]; then
    echo "$usage" >&2
    exit 2
fi
qemu=$1
shift
# The options go round to the end of the arguments, one by one, up to "--".
options=0
left=$#
while [ "$left" -gt 0 ] && [ "$1" != -- ]; do
    set -- "$@" "$1"
    shift
    options=$((options + 1))
    left=$((left - 1))
done
if [ "$left" -lt 2 ]; then
    echo "$usage" >&2
    exit 2
fi
shift
program=$1
shift
if [ $# -gt "$options" ]; then
    echo "run-under-qemu-system.sh: a semihosted program gets no arguments, and was given" \
        $(($# - options)) >&2
    exit 2
fi

# Semihosting on, its console on standard input and output (without the
# chardev, qemu would put it on standard error); no monitor, serial port or
# display. A console on a terminal would put it in raw mode, which tests run
# side by side would leave behind: there it reads nothing.
set -- "$@" -chardev stdio,id=console -semihosting-config enable=on,target=native,chardev=console \
    -nographic -monitor none -serial none -kernel "$program"
if [ -t 0 ]; then
    exec "$qemu" "$@" </dev/null
fi
exec "$qemu" "$@"
