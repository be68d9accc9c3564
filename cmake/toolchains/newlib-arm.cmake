# 32-bit ARM (A-profile, Cortex-A15) on newlib, with semihosting (rdimon):
# the program's C library calls reach the host through the emulator, which
# runs the build's programs and tests (qemu-arm in user mode, which runs
# A-profile code alone). newlib has itoa of its own and no ltoa.
set(debian_packages gcc-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib qemu-user)
set(c_library_root /usr/lib/arm-none-eabi)
include(${CMAKE_CURRENT_LIST_DIR}/cross-arm-none-eabi.cmake)

find_program(SAMPLE_CONVERSIONS_QEMU qemu-arm)
if(NOT SAMPLE_CONVERSIONS_QEMU)
  missing_tool("qemu-arm not found")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${SAMPLE_CONVERSIONS_QEMU})

# newlib declares itoa only for _DEFAULT_SOURCE, which -std=c++17 turns off.
set(flags "-marm -mcpu=cortex-a15 -D_DEFAULT_SOURCE")
set(CMAKE_C_FLAGS_INIT "${flags}")
set(CMAKE_CXX_FLAGS_INIT "${flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "--specs=rdimon.specs")
# With semihosting, each of the program's writes and closes is a call that
# qemu-arm makes on the host; the strace and close tests skip with this reason.
set(SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM "qemu-arm does newlib's semihosting writes and closes itself")
# newlib's start files and libc.a are not position-independent: a PIE
# cannot be linked from them.
set(SAMPLE_CONVERSIONS_NO_PIE "newlib's start files and libc.a are not built position-independent")
# The start-up asks qemu-arm for its command line by semihosting, and gets
# the arguments joined by blanks, which it splits at blanks again (tried).
set(SAMPLE_CONVERSIONS_ARGUMENTS_SPLIT_AT_BLANKS
    "newlib's semihosting start-up gets its arguments from qemu-arm as one line, joined and split again at blanks")
# A semihosting write to a full device fails with no errno set.
set(SAMPLE_CONVERSIONS_WRITE_ERROR_SETS_ERRNO OFF)
# GoogleTest's threads, files and streams need more of an operating system
# than semihosting gives.
set(SAMPLE_CONVERSIONS_NO_GTEST "GoogleTest needs more of an operating system than newlib's semihosting gives")
