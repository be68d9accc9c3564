# 64-bit little-endian POWER Linux (ELFv2, LP64: a 64-bit long, an unsigned
# char), cross-built with Debian's g++-powerpc64le-linux-gnu; the build's
# programs and tests run under qemu-user.
set(debian_packages g++-powerpc64le-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(triple powerpc64le-linux-gnu)
set(qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
