# 64-bit little-endian MIPS Linux (n64, LP64: a 64-bit long, a signed char),
# cross-built with Debian's g++-mips64el-linux-gnuabi64; the build's programs
# and tests run under qemu-user.
set(debian_packages g++-mips64el-linux-gnuabi64 qemu-user)
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(triple mips64el-linux-gnuabi64)
set(qemu qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
