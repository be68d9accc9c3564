# Holds check_split.cmake to a listing of the parts' lines, FIXTURE, whose
# line "# expect: MESSAGE" says what the checker must do with it: with no
# message, accept it; with one, reject it, with that message among its own.
#
# cmake -DFIXTURE=... -DWIDTH=16 -DRADICES=10 -P check_split_fixture.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS "${FIXTURE}" expect REGEX "^# expect:")
list(LENGTH expect lines)
if(NOT lines EQUAL 1)
  message(FATAL_ERROR "${FIXTURE}: ${lines} lines \"# expect: ...\", not one")
endif()
string(REGEX REPLACE "^# expect: *" "" expected "${expect}")
execute_process(COMMAND ${CMAKE_COMMAND} -DREPORTS=${FIXTURE} -DWIDTH=${WIDTH} -DRADICES=${RADICES}
                        -P ${CMAKE_CURRENT_LIST_DIR}/check_split.cmake
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
message("${output}")
if(expected STREQUAL "")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "check_split.cmake rejects ${FIXTURE}, which it must accept")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "check_split.cmake accepts ${FIXTURE}, which it must reject with: ${expected}")
else()
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "check_split.cmake rejects ${FIXTURE}, but not with: ${expected}")
  endif()
endif()
