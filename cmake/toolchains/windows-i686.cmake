# 32-bit Windows console programs on msvcrt.dll, cross-built with Debian's
# mingw-w64; the build's programs and tests run under Wine.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-w64-mingw32)
set(compiler_package g++-mingw-w64-i686)
set(wine_loader wine)
set(wine_packages "wine wine32, after dpkg --add-architecture i386")
include(${CMAKE_CURRENT_LIST_DIR}/cross-mingw-w64.cmake)
