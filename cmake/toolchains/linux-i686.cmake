# 32-bit x86 Linux (ILP32: a 32-bit long), cross-built with Debian's
# g++-i686-linux-gnu; the build's programs and tests run under qemu-user.
set(debian_packages g++-i686-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-linux-gnu)
set(qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
