# 32-bit Windows console programs on msvcrt.dll, built by clang with Debian's
# mingw-w64 (its headers, C runtime, GNU ld and binutils, and its GCC's
# libstdc++); the build's programs and tests run under Wine.
set(debian_packages clang g++-mingw-w64-i686 wine wine32:i386)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-w64-mingw32)
set(wine_loader wine)
set(compiler clang)
include(${CMAKE_CURRENT_LIST_DIR}/cross-mingw-w64.cmake)
