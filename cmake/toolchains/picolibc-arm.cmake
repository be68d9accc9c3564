# A 32-bit Cortex-M3 (ARMv7-M, Thumb) on picolibc, with semihosting: the
# program's C library calls reach the host through the emulator, which runs
# the build's programs and tests (qemu-system-arm, the whole board, since
# qemu-arm in user mode runs no M-profile code). picolibc is a C library of
# its own, stdio included, with itoa and no ltoa.
set(debian_packages gcc-arm-none-eabi picolibc-arm-none-eabi libstdc++-arm-none-eabi-picolibc qemu-system-arm)
set(c_library_root /usr/lib/picolibc/arm-none-eabi)
include(${CMAKE_CURRENT_LIST_DIR}/cross-arm-none-eabi.cmake)

# picolibc's driver rules, and the C++ library built for it: without it the
# link would take newlib's from the compiler's own folders, silently.
if(NOT EXISTS /usr/lib/picolibc/${triple}/picolibcpp.specs)
  missing_tool("picolibc's picolibcpp.specs not found")
endif()
if(NOT EXISTS /usr/lib/picolibc/${triple}/lib/libstdc++.a)
  missing_tool("picolibc's libstdc++.a not found")
endif()
find_program(SAMPLE_CONVERSIONS_QEMU_SYSTEM qemu-system-arm)
if(NOT SAMPLE_CONVERSIONS_QEMU_SYSTEM)
  missing_tool("qemu-system-arm not found")
endif()
# Arm's MPS2 board with a Cortex-M3 (AN385), whose memory the link gives
# picolibc's linker script below.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-qemu-system.sh
                                  ${SAMPLE_CONVERSIONS_QEMU_SYSTEM} -M mps2-an385 -cpu cortex-m3 --)

# picolibc's C and C++ headers and libraries, by its own driver rules.
# picolibc declares itoa only for _DEFAULT_SOURCE, which -std=c++17 turns off.
set(flags "--specs=picolibcpp.specs -mcpu=cortex-m3 -mthumb -D_DEFAULT_SOURCE")
set(CMAKE_C_FLAGS_INIT "${flags}")
set(CMAKE_CXX_FLAGS_INIT "${flags}")
# Semihosting for the C library's input and output; the hosted start-up,
# which passes main's status to exit (the default one never ends); and the
# board's flash and RAM, which picolibc's linker script needs told (without
# them the program locks up at once).
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "--oslib=semihost --crt0=hosted -Wl,--defsym=__flash=0 -Wl,--defsym=__flash_size=0x400000 -Wl,--defsym=__ram=0x20000000 -Wl,--defsym=__ram_size=0x100000 -Wl,--defsym=__stack_size=0x1000")

# With semihosting, each of the program's writes and closes is a call that
# qemu-system-arm makes on the host; the strace and close tests skip with this
# reason.
set(SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM "qemu-system-arm does picolibc's semihosting writes and closes itself")
# Its standard streams are qemu's console (standard error on standard output
# too), tried: a write to a full device fails inside qemu and the program is
# told it succeeded; a closed standard input or output makes qemu fail
# before the program starts; a write to a pipe nobody reads fails inside
# qemu too, and the program gets no SIGPIPE.
set(SAMPLE_CONVERSIONS_CONSOLE_STREAMS
    "the program's standard streams are qemu-system-arm's semihosting console, which swallows a failed write, cannot start closed and raises no SIGPIPE")
# Semihosting has one console, which qemu puts on its standard output: the
# program's standard error arrives there too.
set(SAMPLE_CONVERSIONS_STDERR_ON_STDOUT "semihosting gives the program one console, on qemu-system-arm's standard output")
# The hosted start-up calls main with no arguments at all (argc 0); picolibc's
# --crt0=semihost would take them from qemu, split on blanks.
set(SAMPLE_CONVERSIONS_NO_ARGUMENTS "a semihosted program does not get its arguments as given")
# GoogleTest's files, streams and wide strings need more of an operating
# system, and of a C++ library, than semihosting gives (dup2 among them).
set(SAMPLE_CONVERSIONS_NO_GTEST "GoogleTest needs more of an operating system than picolibc's semihosting gives")
