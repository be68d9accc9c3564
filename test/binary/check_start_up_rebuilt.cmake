# Checks that the build follows a change to the target's own start-up
# (SAMPLE_CONVERSIONS_START_UP_SOURCE), which every program links: in
# SCRATCH, a copy of the toolchain's folder, a build of the program on it,
# and, after a constructor that writes a line is added to the copy of the
# start-up, the same build again, with no new configure step, whose program
# must write that line before what it wrote before. A start-up built when
# the build is configured, or linked as a flag rather than an input of each
# program's link, leaves the program as it was.
#
# cmake -DSOURCE_DIR=... -DTOOLCHAIN_FILE=... -DSTART_UP=... -DGENERATOR=...
#       -DMAKE_PROGRAM=... -DCONFIG=Release -DRUNNER="runner|words" -DSCRATCH=...
#       -P check_start_up_rebuilt.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(toolchain_dir "${TOOLCHAIN_FILE}" DIRECTORY)
get_filename_component(toolchain_name "${TOOLCHAIN_FILE}" NAME)
file(RELATIVE_PATH start_up "${toolchain_dir}" "${START_UP}")
if(start_up MATCHES "^[.][.]/")
  message(FATAL_ERROR "${START_UP} is not in the toolchain's folder ${toolchain_dir}, which the check copies")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
file(COPY "${toolchain_dir}/" DESTINATION "${SCRATCH}/toolchains")
string(REPLACE "|" ";" runner "${RUNNER}")

# run(WHAT COMMAND...): runs COMMAND, and stops where it fails.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed: ${status}\n${output}")
  endif()
endfunction()

# program_output(VARIABLE): builds the program in the scratch build and sets
# VARIABLE to what it writes.
function(program_output variable)
  run("The build" ${CMAKE_COMMAND} --build "${SCRATCH}/build" --config ${CONFIG}
      --target sample_conversions)
  file(GLOB_RECURSE program LIST_DIRECTORIES false "${SCRATCH}/build/sample_conversions"
       "${SCRATCH}/build/${CONFIG}/sample_conversions")
  execute_process(COMMAND ${runner} ${program} OUTPUT_VARIABLE output ERROR_VARIABLE error
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} failed: ${status}\n${output}${error}")
  endif()
  set(${variable} "${output}" PARENT_SCOPE)
endfunction()

run("The configure step" ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${SCRATCH}/build" -G "${GENERATOR}"
    "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_TOOLCHAIN_FILE=${SCRATCH}/toolchains/${toolchain_name}"
    -DCMAKE_BUILD_TYPE=${CONFIG} -DSAMPLE_CONVERSIONS_TESTS=OFF)
program_output(before)
if(before STREQUAL "")
  message(FATAL_ERROR "The program built on the start-up's copy wrote nothing")
endif()

set(line "the start-up changed")
file(APPEND "${SCRATCH}/toolchains/${start_up}" "
/* Added by check_start_up_rebuilt.cmake. */
#include <stdio.h>
static void start_up_changed(void) __attribute__((constructor, used));
static void start_up_changed(void) { fputs(\"${line}\\n\", stdout); }
")
program_output(after)
if(NOT after STREQUAL "${line}\n${before}")
  message(FATAL_ERROR "After a change to the start-up (${start_up}) and a build, the program "
                      "wrote:\n${after}\nand not \"${line}\" and then what it wrote before:\n${before}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
message(STATUS "The program's build followed the change to ${start_up}:\n${after}")
