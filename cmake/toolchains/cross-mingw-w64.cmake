# What each Windows cross build with Debian's mingw-w64 shares: console
# programs on msvcrt.dll, run under Wine. Its toolchain file sets
# debian_packages, CMAKE_SYSTEM_PROCESSOR, triple and wine_loader (Wine's
# loader for the target, in /usr/lib/wine), crt "ucrt" for the Universal C
# runtime, and includes this.
include(${CMAKE_CURRENT_LIST_DIR}/missing-tool.cmake)

set(CMAKE_SYSTEM_NAME Windows)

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
# GCC 12 has no -mcrtdll=: the driver's own rules (-dumpspecs), with -lucrt
# for -lmsvcrt in its libgcc rule, written to the build folder.
if(crt STREQUAL "ucrt")
  set(SAMPLE_CONVERSIONS_C_LIBRARY ucrt)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpspecs OUTPUT_VARIABLE driver_rules
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT driver_rules MATCHES "\n\*libgcc:\n[^\n]*-lmsvcrt")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} -dumpspecs: no libgcc rule that links -lmsvcrt")
  endif()
  string(REGEX REPLACE "(\n\*libgcc:\n[^\n]*)-lmsvcrt" "\\1-lucrt" driver_rules "${driver_rules}")
  set(ucrt_rules ${CMAKE_BINARY_DIR}/ucrt-driver-rules)
  file(WRITE ${ucrt_rules} "${driver_rules}")
  set(CMAKE_C_FLAGS_INIT -specs=${ucrt_rules})
  set(CMAKE_CXX_FLAGS_INIT -specs=${ucrt_rules})
  # x86_64's winpthreads, which GoogleTest's threads need, calls msvcrt's
  # _setjmp, which UCRT names __intrinsic_setjmpex.
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--defsym,_setjmp=__intrinsic_setjmpex)
  endif()
endif()

find_program(SAMPLE_CONVERSIONS_WINE wine)
if(NOT SAMPLE_CONVERSIONS_WINE OR NOT EXISTS /usr/lib/wine/${wine_loader})
  missing_tool("${wine_loader} not found")
endif()
# A Wine prefix of the build's own, so that the tests touch no user's ~/.wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${CMAKE_BINARY_DIR}/wine-prefix)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
