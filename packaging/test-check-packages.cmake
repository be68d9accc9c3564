# Holds the package check (check-packages.cmake) to faulty .debs, made by
# cpack from this build as the package step makes the real one, but for one
# setting changed on its command line: cpack must fail, with the check's
# reason, and hand on no package. The lintian case goes through the check's
# own call of lintian, not only through lintian.cmake's (test-lintian.cmake).
#
# cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DWORK=... -P test-check-packages.cmake

cmake_minimum_required(VERSION 3.25)

# Each case: a name, the setting cpack is given, and what the check must
# say, as a pattern for its message with each run of blanks and line breaks
# made one blank (CMake folds a long message).
set(cases
    "unknown Section, which lintian only warns about|CPACK_DEBIAN_PACKAGE_SECTION=nonsense|lintian finds fault with it: W: sample-conversions: unknown-section nonsense"
    "no Depends|CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF|its Depends [(]\"\"[)] does not name the C library"
    "a Debug build|CPACK_SAMPLE_CONVERSIONS_BUILD_TYPE=Debug|made from a Debug build, not a Release one")

file(REMOVE_RECURSE "${WORK}")
set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 setting)
  list(GET case 2 expected)
  math(EXPR index "${index} + 1")
  set(out "${WORK}/${index}")
  execute_process(COMMAND "${CPACK}" --config "${CONFIG}" -B "${out}" -D "${setting}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  file(GLOB handed_on "${out}/*.deb" "${out}/_CPack_Packages/*/DEB/*.deb")
  if(status EQUAL 0)
    string(APPEND failures "\n${name}: cpack passed it")
  elseif(NOT output MATCHES "check-packages: [^ ]*[.]deb: ${expected}")
    string(APPEND failures "\n${name}: cpack failed, but not with \"${expected}\":\n${output}")
  elseif(handed_on)
    string(APPEND failures "\n${name}: rejected, yet the package is still there: ${handed_on}")
  else()
    message(STATUS "${name}: rejected, as it should be")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "test-check-packages:${failures}")
endif()
