# What each Linux cross build with Debian's GNU cross compilers shares. Its
# toolchain file sets debian_packages, CMAKE_SYSTEM_PROCESSOR, triple and
# qemu (the qemu-user program for the target) and includes this.
include(${CMAKE_CURRENT_LIST_DIR}/missing-tool.cmake)

set(CMAKE_SYSTEM_NAME Linux)

# GoogleTest, built from source for the target, has C in its languages.
find_program(CMAKE_C_COMPILER ${triple}-gcc)
find_program(CMAKE_CXX_COMPILER ${triple}-g++)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
  missing_tool("${triple}-g++ not found")
endif()
find_program(SAMPLE_CONVERSIONS_QEMU ${qemu})
if(NOT SAMPLE_CONVERSIONS_QEMU)
  missing_tool("${qemu} not found")
endif()
# The target's C library and dynamic loader come from the cross compiler's tree.
set(CMAKE_CROSSCOMPILING_EMULATOR ${SAMPLE_CONVERSIONS_QEMU} -L /usr/${triple})

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
