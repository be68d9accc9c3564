# Reads PROGRAM's symbols with NM, and fails unless it defines the routine
# CALLED and not OTHER: crt_compat::CALLED and crt_compat::OTHER, by their
# mangled names, which every toolchain here writes alike (mingw-w64's i686
# with one more leading underscore), or as a WebAssembly module's name
# section has them, demangled (NM a list: "wasm-objdump;-x", and
# NAME_SECTION ON, which requires the section).

execute_process(COMMAND ${NM} ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${PROGRAM}")
endif()
if(NAME_SECTION AND NOT symbols MATCHES "\nCustom:\n - name: \"name\"\n")
  message(FATAL_ERROR "${PROGRAM} has no name section to read its routines from "
                      "(binaryen's wasm-opt, which clang runs on an optimised link, drops it)")
endif()
foreach(routine IN ITEMS ${CALLED} ${OTHER})
  string(LENGTH ${routine} length)
  string(REGEX MATCH "(_ZN10crt_compat${length}${routine}E|<crt_compat::${routine}[(])[^\n]*"
         found_${routine} "${symbols}")
endforeach()
if(NOT found_${CALLED})
  message(FATAL_ERROR "${PROGRAM} calls ${CALLED}, and yet holds no crt_compat::${CALLED}")
endif()
if(found_${OTHER})
  message(FATAL_ERROR "${PROGRAM} calls ${CALLED} alone, and yet its static link took "
                      "${OTHER} too (${found_${OTHER}}): each routine must be an object "
                      "of its own in the library")
endif()
message(STATUS "${PROGRAM}: crt_compat::${CALLED}, and no ${OTHER}")
