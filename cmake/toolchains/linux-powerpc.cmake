# 32-bit big-endian PowerPC Linux (ILP32: a 32-bit long, an unsigned char),
# cross-built with Debian's g++-powerpc-linux-gnu; the build's programs and
# tests run under qemu-user.
set(debian_packages g++-powerpc-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(triple powerpc-linux-gnu)
set(qemu qemu-ppc)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
