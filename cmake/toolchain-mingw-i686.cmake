# 32-bit Windows console programs on msvcrt.dll, cross-built with Debian's
# mingw-w64; the build's programs and tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-w64-mingw32)

# The posix thread model: GoogleTest needs std::mutex, which GCC 12's win32
# model lacks. The exe links the runtime statically, so it needs no DLL for it.
find_program(CMAKE_C_COMPILER ${triple}-gcc-posix)
find_program(CMAKE_CXX_COMPILER ${triple}-g++-posix)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
  message(FATAL_ERROR "${triple}-g++-posix not found (Debian: apt-get install g++-mingw-w64-i686)")
endif()
find_program(SAMPLE_CONVERSIONS_WINE wine)
if(NOT SAMPLE_CONVERSIONS_WINE)
  message(FATAL_ERROR "wine not found (Debian: dpkg --add-architecture i386, apt-get install wine wine32)")
endif()
# A Wine prefix of the build's own, so that the tests touch no user's ~/.wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${CMAKE_BINARY_DIR}/wine-prefix)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
