# Runs RUNNER (its words joined by "|") with the "-t 1" of a one-second
# limit, on PROGRAM with ARGUMENTS (joined by "|"), and checks that it ends
# with STATUS and, where WHAT is "output", writes the failing program's two
# lines, its standard output's and its standard error's, in that order and
# nothing else, or, otherwise, a line on standard error that matches WHAT.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" runner "${RUNNER}")
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(COMMAND ${runner} -t 1 ${PROGRAM} ${arguments} OUTPUT_VARIABLE output
                ERROR_VARIABLE error RESULT_VARIABLE status)
set(shown "status ${status}\n--- standard output:\n${output}--- standard error:\n${error}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "wanted status ${STATUS}, not ${status}:\n${shown}")
endif()
if(WHAT STREQUAL "output")
  set(expected "runner_cases: on standard output\nrunner_cases: failing on purpose\n")
  if(NOT output STREQUAL expected OR NOT error STREQUAL "")
    message(FATAL_ERROR "wanted the program's two lines on standard output alone:\n${shown}")
  endif()
elseif(NOT error MATCHES "(^|\n)run-under-simavr: [^\n]*${WHAT}")
  message(FATAL_ERROR "wanted a line on standard error that says \"${WHAT}\":\n${shown}")
endif()
message(STATUS "${shown}")
