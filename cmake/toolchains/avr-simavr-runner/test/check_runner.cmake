# Runs RUNNER (its words joined by "|") with the "-t 1" of a one-second
# limit, on PROGRAM, as HOW says: "-" as it is, "arguments" with the
# arguments "one two", "dev_full" with its standard output on /dev/full.
# Checks that it ends with STATUS and, where WHAT is "output=" followed by
# the program's bytes (\n a line end), writes those and nothing else, on
# standard output alone, or, otherwise, a line on standard error that
# matches WHAT.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" runner "${RUNNER}")
set(arguments "")
set(output_file "")
if(HOW STREQUAL "arguments")
  set(arguments one two)
elseif(HOW STREQUAL "dev_full")
  set(output_file OUTPUT_FILE /dev/full)
elseif(NOT HOW STREQUAL "-")
  message(FATAL_ERROR "check_runner.cmake: no way to run a program called \"${HOW}\"")
endif()
if(output_file)
  execute_process(COMMAND ${runner} -t 1 ${PROGRAM} ${arguments} ${output_file}
                  ERROR_VARIABLE error RESULT_VARIABLE status)
  set(output "(on /dev/full)\n")
else()
  execute_process(COMMAND ${runner} -t 1 ${PROGRAM} ${arguments} OUTPUT_VARIABLE output
                  ERROR_VARIABLE error RESULT_VARIABLE status)
endif()
set(shown "status ${status}\n--- standard output:\n${output}--- standard error:\n${error}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "wanted status ${STATUS}, not ${status}:\n${shown}")
endif()
if(WHAT MATCHES "^output=(.*)$")
  string(REPLACE "\\n" "\n" expected "${CMAKE_MATCH_1}")
  if(NOT output STREQUAL expected OR NOT error STREQUAL "")
    message(FATAL_ERROR "wanted the program's bytes on standard output alone:\n${expected}\n"
                        "and got:\n${shown}")
  endif()
elseif(NOT error MATCHES "(^|\n)run-under-simavr: [^\n]*${WHAT}")
  message(FATAL_ERROR "wanted a line on standard error that says \"${WHAT}\":\n${shown}")
endif()
message(STATUS "${shown}")
