# Checks a WebAssembly module as wabt's wasm-objdump reads it (OBJDUMP, with
# OBJDUMP_FLAGS "-x", every section's details, unless set): every routine it
# imports comes from WASI (the module wasi_snapshot_preview1) and is one of
# ALLOWED, the routines the toolchain file allows, each for its reason; it
# imports nothing else (no memory, table or global of the host's), and each
# pattern in HEADERS matches somewhere in what wasm-objdump printed, and none
# in FORBIDDEN does.
#
# check_binary.cmake includes it for a module, whose first bytes are
# "\0asm"; it reads the settings (binary_common.cmake's) that file says.

if(NOT OBJDUMP_FLAGS)
  set(OBJDUMP_FLAGS -x)
endif()
binary_read_headers()
binary_check_patterns("${headers}")

if(NOT headers MATCHES "file format wasm ")
  message(FATAL_ERROR "${PROGRAM} is not a WebAssembly module; wasm-objdump printed:\n${headers}")
endif()

# The import section: its heading, then a line for each import, a function,
# memory, table or global, ending "<- MODULE.NAME".
set(imports "")
if(headers MATCHES "\nImport\\[[0-9]+\\]:\n(( - [^\n]*\n)*)")
  string(REGEX MATCHALL "[^\n]+" imports "${CMAKE_MATCH_1}")
endif()
if(NOT imports)
  message(FATAL_ERROR "${PROGRAM}: found no imports; wasm-objdump printed:\n${headers}")
endif()
set(imported "")
set(unexpected "")
foreach(import IN LISTS imports)
  if(NOT import MATCHES "^ - ([a-z]+)\\[[0-9]+\\].* <- ([^ .]+)[.]([^ ]+)$")
    message(FATAL_ERROR "${PROGRAM}: an import that wasm-objdump words otherwise: \"${import}\"")
  endif()
  set(kind ${CMAKE_MATCH_1})
  set(module ${CMAKE_MATCH_2})
  set(name ${CMAKE_MATCH_3})
  if(kind STREQUAL "func" AND module STREQUAL "wasi_snapshot_preview1" AND name IN_LIST ALLOWED)
    list(APPEND imported ${name})
  else()
    list(APPEND unexpected "${kind} ${module}.${name}")
  endif()
endforeach()
list(JOIN ALLOWED ", " allowed)
if(unexpected)
  list(JOIN unexpected ", " unexpected)
  message(FATAL_ERROR "${PROGRAM} imports ${unexpected}; only these functions of "
                      "wasi_snapshot_preview1 are allowed: ${allowed}")
endif()
list(JOIN imported ", " imported)
message(STATUS "${PROGRAM} imports from wasi_snapshot_preview1 ${imported} alone")

binary_check_stand_ins()
