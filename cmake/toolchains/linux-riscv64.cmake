# 64-bit RISC-V Linux (LP64D: a 64-bit long, an unsigned char, little-endian),
# cross-built with Debian's g++-riscv64-linux-gnu; the build's programs and
# tests run under qemu-user.
set(debian_packages g++-riscv64-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(triple riscv64-linux-gnu)
set(qemu qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
