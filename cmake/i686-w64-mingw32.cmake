# Cross build for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686):
# console programs on the Windows C runtime, msvcrt.dll. Where Wine is
# installed, the build's programs and tests run under it.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(target i686-w64-mingw32)
# The posix thread model: GoogleTest needs std::mutex, which GCC 12's win32
# model lacks. The program uses no threads, and its exe links the runtime
# statically, so it needs no threading DLL either way.
set(CMAKE_C_COMPILER ${target}-gcc-posix)
set(CMAKE_CXX_COMPILER ${target}-g++-posix)
set(CMAKE_RC_COMPILER ${target}-windres)

# Libraries, headers and packages come from the target's tree, never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(SAMPLE_CONVERSIONS_WINE wine)
if(SAMPLE_CONVERSIONS_WINE)
  # A Wine prefix of the build's own, so that tests touch no user's ~/.wine.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh
                                    ${CMAKE_BINARY_DIR}/wine-prefix)
endif()
