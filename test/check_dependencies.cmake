# Checks that a program needs no shared library but the ones allowed, from
# what objdump reads in its headers: ELF "NEEDED" entries or PE "DLL Name" ones.
#
# cmake -DOBJDUMP=... -DPROGRAM=... -DALLOWED="a;b" -P check_dependencies.cmake

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed: ${status}")
endif()

string(REGEX MATCHALL "(NEEDED|DLL Name:)[ \t]+[^ \t\r\n]+" entries "${headers}")
if(NOT entries)
  message(FATAL_ERROR "found no shared libraries in ${PROGRAM}; objdump printed:\n${headers}")
endif()
set(needed "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^(NEEDED|DLL Name:)[ \t]+" "" library "${entry}")
  list(APPEND needed "${library}")
endforeach()

set(unexpected ${needed})
list(REMOVE_ITEM unexpected ${ALLOWED})
if(unexpected)
  message(FATAL_ERROR "${PROGRAM} needs ${unexpected}; only ${ALLOWED} are allowed")
endif()
message(STATUS "${PROGRAM} needs ${needed}")
