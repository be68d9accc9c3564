# Checks a program's binary as the tools of its format read it: the shared
# libraries it needs, the patterns its headers must and must not match, the
# routines it takes from the C library and the stand-ins it links. Each
# format's reading stands in a file of its own, chosen by the program's first
# bytes: check_elf.cmake (ELF: Linux, bare metal, AVR), check_pe.cmake (PE:
# Windows) and check_wasm.cmake (WebAssembly); binary_common.cmake holds what
# they share. Each file says which settings it reads.
#
# Shared settings:
#   OBJDUMP, PROGRAM  the tool that reads the program, and the program
#   OBJDUMP_FLAGS     what objdump prints, "-p" (the private headers) unless set
#   ALLOWED           the shared libraries it may need (ELF "NEEDED" entries,
#                     PE "DLL Name" ones); "NONE" means it needs none at all
#   HEADERS, FORBIDDEN  patterns each of which must match somewhere in the
#                     headers, and none of which may
#   NM, STAND_INS, STAND_INS_DEFINE, STAND_INS_LACK  the stand-ins' library
#                     the program links, if any, which must define each
#                     routine of STAND_INS_DEFINE and none of STAND_INS_LACK,
#                     as NM reads it (an nm that reads link-time
#                     optimisation's objects)
#
# The settings may come from a file that set()s them, SETTINGS, as the build
# writes one for each configuration (test/binary/CMakeLists.txt), and which
# the packages' own check reads too (packaging/check-packages.cmake).
#
# cmake -DOBJDUMP=... -DPROGRAM=... -DALLOWED="a;b" [-DHEADERS="re;re"]
#       [-DFORBIDDEN="re;re"] [-DOBJDUMP_FLAGS="-p;-T"] [format settings...]
#       [-DNM=... -DSTAND_INS=libcrt_compat.a -DSTAND_INS_DEFINE=ltoa -DSTAND_INS_LACK=itoa]
#       -P check_binary.cmake
# cmake -DSETTINGS=... -DPROGRAM=... -P check_binary.cmake

cmake_minimum_required(VERSION 3.25)
if(SETTINGS)
  include(${SETTINGS})
endif()

# The patterns are objdump's English words ("file format"): in the C locale,
# whatever the builder's, it prints nothing else.
set(ENV{LC_ALL} C)

include(${CMAKE_CURRENT_LIST_DIR}/binary_common.cmake)

# ELF's "\x7fELF", the DOS stub's "MZ" ahead of a PE, WebAssembly's "\0asm".
if(NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "check_binary.cmake: no program ${PROGRAM}")
endif()
file(READ "${PROGRAM}" magic LIMIT 4 HEX)
if(magic STREQUAL "7f454c46")
  include(${CMAKE_CURRENT_LIST_DIR}/check_elf.cmake)
elseif(magic MATCHES "^4d5a")
  include(${CMAKE_CURRENT_LIST_DIR}/check_pe.cmake)
elseif(magic STREQUAL "0061736d")
  if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/check_wasm.cmake)
    message(FATAL_ERROR "${PROGRAM} is a WebAssembly module, and check_wasm.cmake, which reads one, is missing")
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/check_wasm.cmake)
else()
  message(FATAL_ERROR "${PROGRAM} is of no binary format known here (its first bytes: ${magic})")
endif()
