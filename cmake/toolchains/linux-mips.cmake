# 32-bit big-endian MIPS Linux (o32, ILP32: a 32-bit long, a signed char),
# cross-built with Debian's g++-mips-linux-gnu; the build's programs and
# tests run under qemu-user.
set(debian_packages g++-mips-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(triple mips-linux-gnu)
set(qemu qemu-mips)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
