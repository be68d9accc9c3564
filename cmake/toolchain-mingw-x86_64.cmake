# 64-bit Windows console programs on msvcrt.dll, cross-built with Debian's
# mingw-w64; the build's programs and tests run under Wine (wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)

# The posix thread model, for GoogleTest's std::mutex (see toolchain-mingw-i686.cmake).
find_program(CMAKE_C_COMPILER ${triple}-gcc-posix)
find_program(CMAKE_CXX_COMPILER ${triple}-g++-posix)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
  message(FATAL_ERROR "${triple}-g++-posix not found (Debian: apt-get install g++-mingw-w64-x86-64)")
endif()
find_program(SAMPLE_CONVERSIONS_WINE wine)
if(NOT SAMPLE_CONVERSIONS_WINE OR NOT EXISTS /usr/lib/wine/wine64)
  message(FATAL_ERROR "wine64 not found (Debian: apt-get install wine wine64)")
endif()
# A Wine prefix of the build's own, so that the tests touch no user's ~/.wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${CMAKE_BINARY_DIR}/wine-prefix)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
