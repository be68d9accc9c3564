# What each Windows cross build with Debian's mingw-w64 shares: console
# programs on msvcrt.dll, run under Wine. Its toolchain file sets
# debian_packages, CMAKE_SYSTEM_PROCESSOR, triple and wine_loader (Wine's
# loader for the target, in /usr/lib/wine), crt "ucrt" for the Universal C
# runtime, and includes this.
include(${CMAKE_CURRENT_LIST_DIR}/missing-tool.cmake)

set(CMAKE_SYSTEM_NAME Windows)
# Under Wine, what the C runtime writes and closes reaches the host as Wine's
# own system calls; the strace and close tests skip with this reason.
set(SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM
    "Wine does the program's writes and closes, among its own system calls, and passes no failed close on")

# The posix thread model: GoogleTest needs std::mutex, which GCC 12's win32
# model lacks. The exe links the runtime statically, so it needs no DLL for it.
find_program(CMAKE_C_COMPILER ${triple}-gcc-posix)
find_program(CMAKE_CXX_COMPILER ${triple}-g++-posix)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
  missing_tool("${triple}-g++-posix not found")
endif()
# The Universal C runtime, linked under msvcrt's headers (no -D_UCRT):
# Debian's libstdc++, winpthreads and libmingwex are built for msvcrt, and
# UCRT's headers change types they share with the program (a 64-bit time_t
# on i686, a struct mbstate_t) and names they call (_setjmp on x86_64).
# GCC 12 has no -mcrtdll=: a libmsvcrt.a of the build's own, a linker script
# that names UCRT in its place, first on the link path, so that whatever
# asks for msvcrt.dll (the driver, libmingwex) gets UCRT alone.
if(crt STREQUAL "ucrt")
  set(ucrt_link_dir ${CMAKE_BINARY_DIR}/ucrt-in-place-of-msvcrt)
  file(WRITE ${ucrt_link_dir}/libmsvcrt.a "INPUT(-lucrt)\n")
  set(CMAKE_EXE_LINKER_FLAGS_INIT -L${ucrt_link_dir})
  # x86_64's winpthreads, which GoogleTest's threads need, calls msvcrt's
  # _setjmp, which UCRT names __intrinsic_setjmpex.
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--defsym,_setjmp=__intrinsic_setjmpex")
  endif()
  # UCRT's API sets alone: an exe that imports msvcrt.dll as well links
  # silently, and then has two C runtimes. UCRT exports no printf:
  # mingw-w64's calls __stdio_common_vfprintf.
  set(SAMPLE_CONVERSIONS_ALLOWED_LIBRARIES convert environment heap math private runtime stdio string
                                           time locale filesystem utility)
  list(TRANSFORM SAMPLE_CONVERSIONS_ALLOWED_LIBRARIES REPLACE "(.+)" "api-ms-win-crt-\\1-l1-1-0.dll")
  list(APPEND SAMPLE_CONVERSIONS_ALLOWED_LIBRARIES KERNEL32.dll)
  set(SAMPLE_CONVERSIONS_PRINTF_IMPORT __stdio_common_vfprintf)
endif()

find_program(SAMPLE_CONVERSIONS_WINE wine)
if(NOT SAMPLE_CONVERSIONS_WINE OR NOT EXISTS /usr/lib/wine/${wine_loader})
  missing_tool("${wine_loader} not found")
endif()
# A Wine prefix of the builds' own, so that the tests touch no user's ~/.wine,
# one for each of Wine's loaders, which every build under the source's build/
# shares: each takes about 1.3 GB and 15-30 s to make.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh
                                  ${CMAKE_SOURCE_DIR}/build/wine-prefix-${wine_loader})

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
