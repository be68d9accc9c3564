# Holds the configure step's hardening comparison (cmake/ExpectedHardening.cmake)
# to probe results made up here: it must pass what the target is expected to
# have, and stop, naming the probe, on each probe that found less, unless the
# toolchain file gives the reason the target lacks it or the build is not to
# be hardened.
#
# cmake -DSCRIPT=.../ExpectedHardening.cmake -P test_expected_hardening.cmake

cmake_minimum_required(VERSION 3.25)

set(found_all -DSAMPLE_CONVERSIONS_HAS_STACK_PROTECTOR=1 -DSAMPLE_CONVERSIONS_HAS_FULL_RELRO=1
              -DSAMPLE_CONVERSIONS_HAS_PIE=ON -DSAMPLE_CONVERSIONS_HAVE_PRINTF_CHK=1)
# Each case: a name, what the probes found (the facts that differ from
# found_all, split by commas), and what the comparison must say: the probe it names when it
# stops, or "passes".
set(cases
    "everything found||passes"
    "no stack protector|-DSAMPLE_CONVERSIONS_HAS_STACK_PROTECTOR=|SAMPLE_CONVERSIONS_HAS_STACK_PROTECTOR is \"\""
    "no full RELRO|-DSAMPLE_CONVERSIONS_HAS_FULL_RELRO=OFF|SAMPLE_CONVERSIONS_HAS_FULL_RELRO is \"OFF\""
    "no PIE|-DSAMPLE_CONVERSIONS_HAS_PIE=NO|SAMPLE_CONVERSIONS_HAS_PIE is \"NO\""
    "no __printf_chk|-DSAMPLE_CONVERSIONS_HAVE_PRINTF_CHK=0|SAMPLE_CONVERSIONS_HAVE_PRINTF_CHK is \"0\""
    "no full RELRO, for the reason the toolchain file gives|-DSAMPLE_CONVERSIONS_HAS_FULL_RELRO=OFF,-DSAMPLE_CONVERSIONS_NO_FULL_RELRO=no loader|passes"
    "nothing found, in a build not to be hardened|-DSAMPLE_CONVERSIONS_HARDENING_EXPECTED=OFF,-DSAMPLE_CONVERSIONS_HAS_STACK_PROTECTOR=,-DSAMPLE_CONVERSIONS_HAS_FULL_RELRO=,-DSAMPLE_CONVERSIONS_HAS_PIE=,-DSAMPLE_CONVERSIONS_HAVE_PRINTF_CHK=|passes")

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 facts)
  list(GET case 2 expected)
  string(REPLACE "," ";" facts "${facts}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSAMPLE_CONVERSIONS_HARDENING_EXPECTED=ON ${found_all}
                          ${facts} -P "${SCRIPT}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(expected STREQUAL "passes")
    if(NOT status EQUAL 0)
      string(APPEND failures "\n${name}: stopped, where it should pass:\n${output}")
    else()
      message(STATUS "${name}: passes, as it should")
    endif()
  elseif(status EQUAL 0)
    string(APPEND failures "\n${name}: passed, where it should stop naming ${expected}")
  else()
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      string(APPEND failures "\n${name}: stopped, but without naming ${expected}:\n${output}")
    else()
      message(STATUS "${name}: stops, naming ${expected}")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "test_expected_hardening:${failures}")
endif()
