# Checks that each file given has the mode given, as stat(1) reads it: what
# an installed file's users may do with it, which reading it back as root
# would not show.
#
# cmake -DFILES="path=mode;path=mode" -P check_modes.cmake
#   mode in octal, as 644

cmake_minimum_required(VERSION 3.25)
set(wrong "")
foreach(file_mode IN LISTS FILES)
  string(REGEX MATCH "^(.*)=([0-7]+)$" file_mode "${file_mode}")
  set(file ${CMAKE_MATCH_1})
  set(expected ${CMAKE_MATCH_2})
  execute_process(COMMAND stat -c %a ${file} OUTPUT_VARIABLE mode ERROR_VARIABLE error
                  RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    list(APPEND wrong "${file}: ${error}")
  elseif(NOT mode STREQUAL expected)
    list(APPEND wrong "${file} has mode ${mode}, not ${expected}")
  else()
    message(STATUS "${file}: mode ${mode}")
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "installed with the wrong mode, so not usable by all:\n  ${wrong}")
endif()
