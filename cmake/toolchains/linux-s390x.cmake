# 64-bit IBM Z Linux (LP64, big-endian), cross-built with Debian's
# g++-s390x-linux-gnu; the build's programs and tests run under qemu-user.
set(debian_packages g++-s390x-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
set(qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
