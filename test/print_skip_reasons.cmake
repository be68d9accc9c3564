# Run by ctest after the tests (CTestCustom.cmake): names each test that was
# skipped and the reason it gave, a line that starts "skipped: ", so that the
# reasons show in ctest's own output and not only in its log. ctest runs it
# before it renames its log from LastTest.log.tmp to LastTest.log.
#
# cmake -DLOG=.../Testing/Temporary/LastTest.log.tmp -P print_skip_reasons.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${LOG}")
  return()
endif()
file(STRINGS "${LOG}" lines)
set(test "")
set(reasons "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9]+/[0-9]+ Test: (.+)$")
    set(test "${CMAKE_MATCH_1}")
  elseif(test AND line MATCHES "^skipped: (.+)$")
    list(APPEND reasons "  ${test}: ${CMAKE_MATCH_1}")
    set(test "")
  endif()
endforeach()
if(reasons)
  list(JOIN reasons "\n" reasons)
  message("Skipped, and why:\n${reasons}")
endif()
