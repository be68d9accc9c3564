# check_expected_hardening(): stops the configure step where the probes
# found less hardening than the target is expected to have. Each kind is
# expected unless the toolchain file gives the reason the target lacks it:
#   SAMPLE_CONVERSIONS_NO_STACK_PROTECTOR  -fstack-protector-strong
#   SAMPLE_CONVERSIONS_NO_FULL_RELRO       -z relro -z now
#   SAMPLE_CONVERSIONS_NO_PIE              a position-independent executable
#   SAMPLE_CONVERSIONS_NO_PRINTF_CHK       __printf_chk, which _FORTIFY_SOURCE calls
# What the probes find (cmake/ProjectOptions.cmake, cmake/TargetFacts.cmake)
# is held against it: a probe that finds less than expected, a broken
# toolchain or a broken probe, stops the configure step, since the tests
# that read the hardening back from the binary would otherwise expect less
# too, and pass. A build that is not to be hardened
# (SAMPLE_CONVERSIONS_HARDENING_EXPECTED off: SAMPLE_CONVERSIONS_HARDEN=OFF,
# the sanitizer builds, Windows) expects none.
#
# TargetFacts.cmake calls it; run as a script, with the facts given as -D,
# it does the same, which is how its test feeds it a probe that found less:
#   cmake -DSAMPLE_CONVERSIONS_HARDENING_EXPECTED=ON -DSAMPLE_CONVERSIONS_HAS_PIE=OFF ... \
#         -P ExpectedHardening.cmake

cmake_minimum_required(VERSION 3.25)

# Each kind: its name in SAMPLE_CONVERSIONS_NO_<name>, the probe's result
# variable, and what it is.
set(SAMPLE_CONVERSIONS_HARDENING_KINDS
    "STACK_PROTECTOR\;SAMPLE_CONVERSIONS_HAS_STACK_PROTECTOR\;stack protector (-fstack-protector-strong)"
    "FULL_RELRO\;SAMPLE_CONVERSIONS_HAS_FULL_RELRO\;full RELRO (-z relro -z now, linked without a warning)"
    "PIE\;SAMPLE_CONVERSIONS_HAS_PIE\;position-independent executable"
    "PRINTF_CHK\;SAMPLE_CONVERSIONS_HAVE_PRINTF_CHK\;fortified printf (__printf_chk)")

function(check_expected_hardening)
  set(missing "")
  foreach(kind IN LISTS SAMPLE_CONVERSIONS_HARDENING_KINDS)
    list(GET kind 0 name)
    list(GET kind 1 found)
    list(GET kind 2 what)
    if(SAMPLE_CONVERSIONS_NO_${name})
      message(STATUS "No ${what}, as the toolchain file says (SAMPLE_CONVERSIONS_NO_${name}): "
                     "${SAMPLE_CONVERSIONS_NO_${name}}")
    elseif(SAMPLE_CONVERSIONS_HARDENING_EXPECTED AND NOT ${found})
      string(APPEND missing "\n  ${what}: ${found} is \"${${found}}\"")
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR
              "The toolchain lacks hardening that the target is expected to have:${missing}\n"
              "Where the target truly lacks it, its toolchain file sets SAMPLE_CONVERSIONS_NO_... to "
              "the reason (docs/hardening.md); otherwise the toolchain or the probe is broken: "
              "CMakeFiles/CMakeError.log holds the failed probe's output, and the result is cached "
              "until removed (cmake --fresh). -DSAMPLE_CONVERSIONS_HARDEN=OFF builds without hardening.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  check_expected_hardening()
endif()
