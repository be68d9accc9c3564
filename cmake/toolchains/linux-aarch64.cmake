# 64-bit ARM Linux (LP64, an unsigned char), cross-built with Debian's
# g++-aarch64-linux-gnu; the build's programs and tests run under qemu-user.
set(debian_packages g++-aarch64-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
set(qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
