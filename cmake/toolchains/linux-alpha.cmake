# 64-bit little-endian Alpha Linux (LP64, a signed char), which has no divide
# instruction (libgcc's __divqu and __remqu divide), cross-built with
# Debian's g++-alpha-linux-gnu; the build's programs and tests run under
# qemu-user.
set(debian_packages g++-alpha-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(triple alpha-linux-gnu)
set(qemu qemu-alpha)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
# GCC 12 has no stack protector for Alpha: it warns "-fstack-protector not
# supported for this target" and compiles on, which warnings as errors then
# stop, so the target is not hardened.
set(SAMPLE_CONVERSIONS_NO_STACK_PROTECTOR "GCC has no stack protector for Alpha")
