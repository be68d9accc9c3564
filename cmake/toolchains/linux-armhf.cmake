# 32-bit ARM Linux with hardware floating point (ILP32: a 32-bit long, an
# unsigned char), cross-built with Debian's g++-arm-linux-gnueabihf; the
# build's programs and tests run under qemu-user.
set(debian_packages g++-arm-linux-gnueabihf qemu-user)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(triple arm-linux-gnueabihf)
set(qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
