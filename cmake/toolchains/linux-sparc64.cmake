# 64-bit big-endian SPARC Linux (LP64, a signed char, strict alignment),
# cross-built with Debian's g++-sparc64-linux-gnu; the build's programs and
# tests run under qemu-user. SPARC has no 64 by 64 to 128-bit multiply: the
# stand-ins' 128-bit product is a call of libgcc's __multi3.
set(debian_packages g++-sparc64-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR sparc64)
set(triple sparc64-linux-gnu)
set(qemu qemu-sparc64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
