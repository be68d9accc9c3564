# 64-bit ARM Linux (LP64, an unsigned char), cross-built with Debian's
# g++-aarch64-linux-gnu; the build's programs and tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)

# GoogleTest, built from source for the target, has C in its languages.
find_program(CMAKE_C_COMPILER ${triple}-gcc)
find_program(CMAKE_CXX_COMPILER ${triple}-g++)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
  message(FATAL_ERROR "${triple}-g++ not found (Debian: apt-get install g++-${triple})")
endif()
find_program(SAMPLE_CONVERSIONS_QEMU qemu-aarch64)
if(NOT SAMPLE_CONVERSIONS_QEMU)
  message(FATAL_ERROR "qemu-aarch64 not found (Debian: apt-get install qemu-user)")
endif()
# The target's C library and dynamic loader come from the cross compiler's tree.
set(CMAKE_CROSSCOMPILING_EMULATOR ${SAMPLE_CONVERSIONS_QEMU} -L /usr/${triple})

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
