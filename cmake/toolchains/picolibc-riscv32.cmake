# A 32-bit RISC-V microcontroller (RV32IMAC, ilp32: a 32-bit int and long,
# an unsigned char) on picolibc, bare metal, with semihosting: the program's
# C library calls reach the host through the emulator, qemu-system-riscv32's
# virt board, which runs the build's programs and tests. picolibc has itoa
# and no ltoa; Debian has no C++ library for riscv64-unknown-elf, so the
# program and the stand-ins build on the C headers alone, and the tests
# written on the C++ library show as Skipped.
set(debian_packages gcc-riscv64-unknown-elf picolibc-riscv64-unknown-elf qemu-system-misc)
include(${CMAKE_CURRENT_LIST_DIR}/missing-tool.cmake)

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(triple riscv64-unknown-elf)

# gcc is the C++ compiler too: it compiles a .cpp file as C++, and links
# without the -lstdc++ that g++ adds, which there is none of for this target.
find_program(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${CMAKE_C_COMPILER})
if(NOT CMAKE_C_COMPILER)
  missing_tool("${triple}-gcc not found")
endif()
if(NOT EXISTS /usr/lib/picolibc/${triple}/picolibc.specs)
  missing_tool("picolibc's picolibc.specs for ${triple} not found")
endif()
find_program(SAMPLE_CONVERSIONS_QEMU_SYSTEM qemu-system-riscv32)
if(NOT SAMPLE_CONVERSIONS_QEMU_SYSTEM)
  missing_tool("qemu-system-riscv32 not found")
endif()
# The virt board, with no firmware: the program is loaded at its RAM's
# start, where the link places it (below).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-qemu-system.sh
                                  ${SAMPLE_CONVERSIONS_QEMU_SYSTEM} -M virt -bios none --)

# picolibc's C headers and libraries, by its own driver rules, for the rv32
# multilib. picolibc declares itoa only for _DEFAULT_SOURCE, which -std=c++17
# turns off.
set(flags "--specs=picolibc.specs -march=rv32imac -mabi=ilp32 -D_DEFAULT_SOURCE")
set(CMAKE_C_FLAGS_INIT "${flags}")
set(CMAKE_CXX_FLAGS_INIT "${flags}")
# Semihosting for the C library's input and output; the hosted start-up,
# which passes main's status to exit; and the memory picolibc's linker script
# needs told: the virt board's RAM at 0x80000000, its first 2 MiB the
# program's "flash", the next 2 MiB its RAM.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "--oslib=semihost --crt0=hosted -Wl,--defsym=__flash=0x80000000 -Wl,--defsym=__flash_size=0x200000 -Wl,--defsym=__ram=0x80200000 -Wl,--defsym=__ram_size=0x200000 -Wl,--defsym=__stack_size=0x1000")

set(CMAKE_FIND_ROOT_PATH /usr/lib/picolibc/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The hardening a bare-metal program cannot have: with no loader to apply it,
# the linker ignores -z relro, and picolibc has no fortified printf.
set(SAMPLE_CONVERSIONS_NO_FULL_RELRO "a bare-metal program has no loader to make its relocations read-only")
set(SAMPLE_CONVERSIONS_NO_PRINTF_CHK "picolibc has no fortified printf (__printf_chk)")
# The bare-metal linker for RISC-V links no position-independent executable
# ("ld: -pie not supported").
set(SAMPLE_CONVERSIONS_NO_PIE "the bare-metal RISC-V linker links no position-independent executable")

# With semihosting, each of the program's writes and closes is a call that
# qemu-system-riscv32 makes on the host; the strace and close tests skip with
# this reason.
set(SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM "qemu-system-riscv32 does picolibc's semihosting writes and closes itself")
# Its standard streams are qemu's semihosting console, as on picolibc-arm.
set(SAMPLE_CONVERSIONS_CONSOLE_STREAMS
    "the program's standard streams are qemu-system-riscv32's semihosting console, which swallows a failed write, cannot start closed and raises no SIGPIPE")
set(SAMPLE_CONVERSIONS_STDERR_ON_STDOUT "semihosting gives the program one console, on qemu-system-riscv32's standard output")
# The hosted start-up calls main with no arguments at all (argc 0).
set(SAMPLE_CONVERSIONS_NO_ARGUMENTS "a semihosted program does not get its arguments as given")
set(SAMPLE_CONVERSIONS_NO_GTEST "GoogleTest needs a C++ library, which Debian has none of for riscv64-unknown-elf")
