# What each bare-metal 32-bit ARM build with Debian's arm-none-eabi GCC
# shares. Its toolchain file sets debian_packages and c_library_root (the
# folder of its C library's headers and libraries), includes this, and then
# sets its CPU, its C library's driver rules and its emulator.
include(${CMAKE_CURRENT_LIST_DIR}/missing-tool.cmake)

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(triple arm-none-eabi)
# The hardening a bare-metal program cannot have (cmake/TargetFacts.cmake):
# with no loader to apply it, the linker ignores -z relro, and neither newlib
# nor picolibc has glibc's fortified printf.
set(SAMPLE_CONVERSIONS_NO_FULL_RELRO "a bare-metal program has no loader to make its relocations read-only")
set(SAMPLE_CONVERSIONS_NO_PRINTF_CHK "the bare-metal C libraries have no fortified printf (__printf_chk)")

find_program(CMAKE_C_COMPILER ${triple}-gcc)
find_program(CMAKE_CXX_COMPILER ${triple}-g++)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
  missing_tool("${triple}-g++ not found")
endif()

set(CMAKE_FIND_ROOT_PATH ${c_library_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
