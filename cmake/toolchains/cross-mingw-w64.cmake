# What each Windows cross build with Debian's mingw-w64 shares: console
# programs on msvcrt.dll, run under Wine. Its toolchain file sets
# debian_packages, CMAKE_SYSTEM_PROCESSOR, triple and wine_loader (Wine's
# loader for the target, in /usr/lib/wine), crt "ucrt" for the Universal C
# runtime, compiler "clang" for clang in place of GCC, and includes this.
include(${CMAKE_CURRENT_LIST_DIR}/missing-tool.cmake)

set(CMAKE_SYSTEM_NAME Windows)
# Under Wine, what the C runtime writes and closes reaches the host as Wine's
# own system calls; the strace and close tests skip with this reason.
set(SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM
    "Wine does the program's writes and closes, among its own system calls, and passes no failed close on")

# The posix thread model: GoogleTest needs std::mutex, which GCC 12's win32
# model lacks. The exe links the runtime statically, so it needs no DLL for it.
find_program(SAMPLE_CONVERSIONS_MINGW_GCC ${triple}-gcc-posix)
find_program(SAMPLE_CONVERSIONS_MINGW_GXX ${triple}-g++-posix)
if(NOT SAMPLE_CONVERSIONS_MINGW_GCC OR NOT SAMPLE_CONVERSIONS_MINGW_GXX)
  missing_tool("${triple}-g++-posix not found")
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
if(compiler STREQUAL "clang")
  # clang with mingw-w64's headers, C runtime and GNU ld, which it finds by
  # itself, and the mingw-w64 GCC's libstdc++, libgcc and winpthreads, which
  # it does not: their folders are the ones that GCC itself searches, asked
  # of it, so that a new GCC's folder names hold.
  find_program(CMAKE_C_COMPILER clang)
  find_program(CMAKE_CXX_COMPILER clang++)
  if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
    missing_tool("clang++ not found")
  endif()
  set(CMAKE_C_COMPILER_TARGET ${triple})
  set(CMAKE_CXX_COMPILER_TARGET ${triple})
  execute_process(COMMAND ${SAMPLE_CONVERSIONS_MINGW_GXX} -print-file-name=libstdc++.a
                  OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${SAMPLE_CONVERSIONS_MINGW_GXX} -x c++ -E -v -
                  INPUT_FILE /dev/null OUTPUT_QUIET ERROR_VARIABLE search_list)
  string(REPLACE "\n" ";" search_list "${search_list}")
  list(FILTER search_list INCLUDE REGEX "^ /.*/c[+][+]")
  list(TRANSFORM search_list STRIP OUTPUT_VARIABLE cxx_include_dirs)
  if(NOT IS_ABSOLUTE "${libstdcxx}" OR NOT cxx_include_dirs)
    missing_tool("${SAMPLE_CONVERSIONS_MINGW_GXX} names no libstdc++ (${libstdcxx})")
  endif()
  get_filename_component(gcc_library_dir ${libstdcxx} DIRECTORY)
  list(TRANSFORM cxx_include_dirs PREPEND "-isystem " OUTPUT_VARIABLE cxx_include_flags)
  list(JOIN cxx_include_flags " " CMAKE_CXX_FLAGS_INIT)
  # libstdc++ and libgcc_eh of the posix thread model call winpthreads,
  # which GCC's driver links after the C runtime and clang's for -pthread
  # alone (GoogleTest's programs need it). A static link takes from it only
  # what a program calls.
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${gcc_library_dir} -pthread")
  # The binutils are mingw-w64's, those of the GNU ld that links: CMake would
  # take LLVM's for clang, whose objdump names the file format otherwise
  # ("coff-i386", not "pei-i386") and which the binary test does not read;
  # with LLVM's dlltool, the tests' import library of a missing DLL left its
  # i686 program with an undefined reference.
  foreach(tool IN ITEMS AR RANLIB NM OBJDUMP OBJCOPY STRIP DLLTOOL)
    string(TOLOWER ${tool} name)
    find_program(CMAKE_${tool} ${triple}-${name})
    if(NOT CMAKE_${tool})
      missing_tool("${triple}-${name} not found")
    endif()
  endforeach()
else()
  set(CMAKE_C_COMPILER ${SAMPLE_CONVERSIONS_MINGW_GCC})
  set(CMAKE_CXX_COMPILER ${SAMPLE_CONVERSIONS_MINGW_GXX})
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
  # As a folder of its own rather than an -L in a flags string, which could
  # not keep a build path with a space in it as one argument.
  link_directories(BEFORE ${ucrt_link_dir})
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
# one for each of Wine's loaders, which every Windows build shares, since
# each takes some hundred MB and 15-30 s to make (docs/targets.md). By
# default in the user's cache folder: writable where the source tree or a
# build folder's parent may not be, and kept when build/ goes. Without a home
# folder (a package builder's HOME=/nonexistent), in the build folder.
if(DEFINED ENV{XDG_CACHE_HOME} AND IS_ABSOLUTE "$ENV{XDG_CACHE_HOME}")
  set(wine_prefixes "$ENV{XDG_CACHE_HOME}/sample_conversions")
elseif(DEFINED ENV{HOME} AND IS_DIRECTORY "$ENV{HOME}")
  set(wine_prefixes "$ENV{HOME}/.cache/sample_conversions")
else()
  set(wine_prefixes "${CMAKE_BINARY_DIR}")
endif()
set(SAMPLE_CONVERSIONS_WINE_PREFIXES "${wine_prefixes}"
    CACHE PATH "Folder of the Wine prefixes that the Windows builds' tests share")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh
                                  ${SAMPLE_CONVERSIONS_WINE_PREFIXES}/wine-prefix-${wine_loader})

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
