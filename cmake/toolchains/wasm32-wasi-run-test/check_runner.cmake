# Runs RUNNER (its words joined by "|") on PROGRAM and checks that it ends
# with STATUS, that standard output holds the line OUTPUT, if any, and
# nothing else, and that standard error begins with the runner's line for
# the program, "wasm32-wasi-run.js: PROGRAM: ", followed by what matches WHAT.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" runner "${RUNNER}")
execute_process(COMMAND ${runner} ${PROGRAM} OUTPUT_VARIABLE output ERROR_VARIABLE error
                RESULT_VARIABLE status INPUT_FILE /dev/null)
set(shown "status ${status}\n--- standard output:\n${output}--- standard error:\n${error}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "wanted status ${STATUS}, not ${status}:\n${shown}")
endif()
set(expected "")
if(OUTPUT)
  set(expected "${OUTPUT}\n")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "wanted \"${expected}\" on standard output, and nothing else:\n${shown}")
endif()
set(prefix "wasm32-wasi-run.js: ${PROGRAM}: ")
string(LENGTH "${prefix}" length)
string(SUBSTRING "${error}" 0 ${length} start)
string(SUBSTRING "${error}" ${length} -1 rest)
if(NOT start STREQUAL prefix OR NOT rest MATCHES "^${WHAT}")
  message(FATAL_ERROR "wanted standard error to begin \"${prefix}\" and \"${WHAT}\":\n${shown}")
endif()
message(STATUS "${shown}")
