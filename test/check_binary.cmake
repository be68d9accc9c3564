# Checks a program's headers as objdump reads them: it needs no shared library
# but the ones allowed (ELF "NEEDED" entries, PE "DLL Name" ones), and each
# pattern in HEADERS, if any, matches somewhere in them. ALLOWED "NONE" means
# it needs none at all. OBJDUMP_FLAGS says
# what objdump prints, "-p" (the private headers) unless set.
#
# cmake -DOBJDUMP=... -DPROGRAM=... -DALLOWED="a;b" [-DHEADERS="re;re"]
#       [-DOBJDUMP_FLAGS="-p;-T"] -P check_binary.cmake

if(NOT OBJDUMP_FLAGS)
  set(OBJDUMP_FLAGS -p)
endif()
# The patterns are objdump's English words ("file format"): in the C locale,
# whatever the builder's, it prints nothing else.
set(ENV{LC_ALL} C)
execute_process(COMMAND ${OBJDUMP} ${OBJDUMP_FLAGS} ${PROGRAM} OUTPUT_VARIABLE headers
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} ${OBJDUMP_FLAGS} ${PROGRAM} failed: ${status}")
endif()

foreach(pattern IN LISTS HEADERS)
  if(NOT headers MATCHES "${pattern}")
    message(FATAL_ERROR "${PROGRAM}: no header matches \"${pattern}\"; objdump printed:\n${headers}")
  endif()
endforeach()

string(REGEX MATCHALL "(NEEDED|DLL Name:)[ \t]+[^ \t\r\n]+" entries "${headers}")
if(ALLOWED STREQUAL "NONE")
  if(entries)
    message(FATAL_ERROR "${PROGRAM} is to need no shared library, and has ${entries}")
  endif()
  message(STATUS "${PROGRAM} needs no shared library")
  return()
endif()
if(NOT entries)
  message(FATAL_ERROR "${PROGRAM}: found no shared libraries; objdump printed:\n${headers}")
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
