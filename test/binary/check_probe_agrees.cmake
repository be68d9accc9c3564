# Checks that a probe of the configure step found no WHAT where the target's
# toolchain file says it lacks it, for REASON: a probe that finds it there
# takes something less than support for it, and would find it anywhere.
#
# cmake -DWHAT=... -DFOUND=<the probe's result> -DREASON=... -P check_probe_agrees.cmake
cmake_minimum_required(VERSION 3.25)
if(FOUND)
  message(FATAL_ERROR "The configure step's probe found a ${WHAT} (\"${FOUND}\"), which the "
                      "toolchain file says the target lacks: ${REASON}")
endif()
message(STATUS "No ${WHAT}, as the probe found and the toolchain file says: ${REASON}")
