# What every binary format's check shares (check_binary.cmake includes this,
# and check_no_build_path.cmake for binary_escape_regex; the settings are
# check_binary.cmake's own).

# binary_escape_regex(VARIABLE TEXT): sets VARIABLE to TEXT with regular
# expressions' special characters escaped.
function(binary_escape_regex variable text)
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# binary_read_headers(): sets headers to what objdump prints of PROGRAM with
# OBJDUMP_FLAGS ("-p" unless set).
function(binary_read_headers)
  if(NOT OBJDUMP_FLAGS)
    set(OBJDUMP_FLAGS -p)
  endif()
  execute_process(COMMAND ${OBJDUMP} ${OBJDUMP_FLAGS} ${PROGRAM} OUTPUT_VARIABLE headers
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} ${OBJDUMP_FLAGS} ${PROGRAM} failed: ${status}")
  endif()
  set(headers "${headers}" PARENT_SCOPE)
endfunction()

# binary_check_patterns(HEADERS_TEXT): each pattern of HEADERS matches
# somewhere in HEADERS_TEXT, and none of FORBIDDEN does.
function(binary_check_patterns headers)
  foreach(pattern IN LISTS HEADERS)
    if(NOT headers MATCHES "${pattern}")
      message(FATAL_ERROR "${PROGRAM}: no header matches \"${pattern}\"; objdump printed:\n${headers}")
    endif()
  endforeach()

  foreach(pattern IN LISTS FORBIDDEN)
    if(headers MATCHES "${pattern}")
      message(FATAL_ERROR "${PROGRAM}: a header matches \"${pattern}\", which it must not: "
                          "\"${CMAKE_MATCH_0}\"")
    endif()
  endforeach()
endfunction()

# binary_check_stand_ins(): the stand-ins' library, where the program links
# it, defines each routine the C library lacks and none that it has.
function(binary_check_stand_ins)
  if(STAND_INS)
    execute_process(COMMAND ${NM} --defined-only ${STAND_INS} OUTPUT_VARIABLE stand_ins
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${NM} --defined-only ${STAND_INS} failed: ${status}")
    endif()
    foreach(name IN LISTS STAND_INS_DEFINE)
      if(NOT stand_ins MATCHES " [TW] ${name}\n")
        message(FATAL_ERROR "${STAND_INS} does not define ${name}, which the C library lacks; "
                            "nm printed:\n${stand_ins}")
      endif()
    endforeach()
    foreach(name IN LISTS STAND_INS_LACK)
      if(stand_ins MATCHES " [A-Za-z] ${name}\n")
        message(FATAL_ERROR "${STAND_INS} defines ${name}, which the C library has of its own")
      endif()
    endforeach()
  endif()
endfunction()

# binary_check_libraries(NEEDED...): the shared libraries the program needs,
# as its format names them, are among ALLOWED, or there are none where
# ALLOWED is "NONE".
function(binary_check_libraries)
  set(needed ${ARGN})
  if(ALLOWED STREQUAL "NONE")
    if(needed)
      message(FATAL_ERROR "${PROGRAM} is to need no shared library, and has ${needed}")
    endif()
    message(STATUS "${PROGRAM} needs no shared library")
    return()
  endif()
  if(NOT needed)
    message(FATAL_ERROR "${PROGRAM}: found no shared libraries; ${OBJDUMP} printed:\n${headers}")
  endif()
  set(unexpected ${needed})
  list(REMOVE_ITEM unexpected ${ALLOWED})
  if(unexpected)
    message(FATAL_ERROR "${PROGRAM} needs ${unexpected}; only ${ALLOWED} are allowed")
  endif()
  message(STATUS "${PROGRAM} needs ${needed}")
endfunction()

# binary_check_library_entries(LABEL): binary_check_libraries() on the
# libraries that the headers' entries LABEL name ("NEEDED" in an ELF
# program, "DLL Name:" in a PE one), each "LABEL library".
function(binary_check_library_entries label)
  string(REGEX MATCHALL "${label}[ \t]+[^ \t\r\n]+" entries "${headers}")
  set(needed "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^${label}[ \t]+" "" library "${entry}")
    list(APPEND needed "${library}")
  endforeach()
  binary_check_libraries(${needed})
endfunction()
