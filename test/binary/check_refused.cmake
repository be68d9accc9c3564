# Runs check_binary.cmake on PROGRAM with the settings of the file SETTINGS,
# and passes only where the check fails, with a message that matches each
# pattern of MESSAGES and none of UNEXPECTED: the check held to refusing a
# binary made to be refused. CMake wraps a message's lines and indents them:
# a run of blanks and line ends is one blank, in the message as read.
#
# cmake -DSETTINGS=... -DPROGRAM=... -DMESSAGES="re;re" [-DUNEXPECTED="re;re"] -P check_refused.cmake

cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSETTINGS=${SETTINGS} -DPROGRAM=${PROGRAM}
                        -P ${CMAKE_CURRENT_LIST_DIR}/check_binary.cmake
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
string(REGEX REPLACE "[ \t\n]+" " " message "${output}")
set(shown "status ${status}, and the check printed:\n${output}")
if(status EQUAL 0)
  message(FATAL_ERROR "check_binary.cmake passed ${PROGRAM}, which it must refuse; ${shown}")
endif()
foreach(pattern IN LISTS MESSAGES)
  if(NOT message MATCHES "${pattern}")
    message(FATAL_ERROR "check_binary.cmake refused ${PROGRAM}, but says nothing that matches "
                        "\"${pattern}\"; ${shown}")
  endif()
endforeach()
foreach(pattern IN LISTS UNEXPECTED)
  if(message MATCHES "${pattern}")
    message(FATAL_ERROR "check_binary.cmake refused ${PROGRAM}, and says \"${CMAKE_MATCH_0}\", "
                        "which it must not; ${shown}")
  endif()
endforeach()
message(STATUS "${PROGRAM} refused: ${shown}")
