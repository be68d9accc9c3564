# 32-bit big-endian Motorola 68000-family Linux (ILP32, a signed char; int
# and long aligned to 2 bytes alone), cross-built with Debian's
# g++-m68k-linux-gnu; the build's programs and tests run under qemu-user.
set(debian_packages g++-m68k-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR m68k)
set(triple m68k-linux-gnu)
set(qemu qemu-m68k)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
