# 64-bit Windows console programs on msvcrt.dll, built by clang with Debian's
# mingw-w64 (its headers, C runtime, GNU ld and binutils, and its GCC's
# libstdc++); the build's programs and tests run under Wine (wine64).
set(debian_packages clang g++-mingw-w64-x86-64 wine wine64)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(wine_loader wine64)
set(compiler clang)
include(${CMAKE_CURRENT_LIST_DIR}/cross-mingw-w64.cmake)
