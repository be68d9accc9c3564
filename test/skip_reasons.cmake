# The reasons of the tests that were skipped, which ctest's own output lists
# by name only. Each skipped test records its reason in a file of DIR named
# after it; ctest runs this script before the tests (CTEST_CUSTOM_PRE_TEST),
# to clear the last run's, and after them (CTEST_CUSTOM_POST_TEST), to print
# them. A test's own output does not serve: ctest writes its log in blocks,
# and the last test's part may not be there yet when the tests end.
#
# cmake -DMODE=clear -DDIR=... -P skip_reasons.cmake
# cmake -DMODE=record -DDIR=... -DNAME=test -DREASON=... -P skip_reasons.cmake
#   (a skipped test: records REASON and prints "skipped: REASON")
# cmake -DMODE=print -DDIR=... -P skip_reasons.cmake

cmake_minimum_required(VERSION 3.25)

if(MODE STREQUAL "clear")
  file(REMOVE_RECURSE "${DIR}")
elseif(MODE STREQUAL "record")
  file(WRITE "${DIR}/${NAME}" "${REASON}")
  message("skipped: ${REASON}")
elseif(MODE STREQUAL "print")
  file(GLOB names RELATIVE "${DIR}" "${DIR}/*")
  if(names)
    list(SORT names)
    set(lines "Skipped, and why:")
    foreach(name IN LISTS names)
      file(STRINGS "${DIR}/${name}" reason LIMIT_COUNT 1)
      string(APPEND lines "\n  ${name}: ${reason}")
    endforeach()
    message("${lines}")
  endif()
else()
  message(FATAL_ERROR "skip_reasons.cmake: MODE is clear, record or print, not \"${MODE}\"")
endif()
