# Checks that the sample output a document shows is the program's own, byte
# for byte, as test/expected_output.txt holds it: the first literal block of
# the man page (".Bd -literal" to ".Ed", with roff's "\-" read as "-") or the
# first fenced block of a Markdown file, whatever its fence's info string
# (```` ``` ```` or ```` ```text ````). The man page's .Os line must name
# the program and VERSION, which man-db shows in its header and footer.
#
# cmake -DDOCUMENT=... -DEXPECTED=... [-DVERSION=...] -P check_sample_output.cmake

cmake_minimum_required(VERSION 3.25)
file(READ ${DOCUMENT} text)
file(READ ${EXPECTED} expected)
if(DOCUMENT MATCHES "[.]1$")
  if(NOT text MATCHES "\n[.]Bd -literal[^\n]*\n(.*)")
    message(FATAL_ERROR "${DOCUMENT}: no literal block")
  endif()
  string(FIND "${CMAKE_MATCH_1}" "\n.Ed\n" end)
  string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} shown)
  string(APPEND shown "\n")
  string(REPLACE "\\-" "-" shown "${shown}")
  if(NOT text MATCHES "\n[.]Os sample_conversions ${VERSION}\n")
    message(FATAL_ERROR "${DOCUMENT}: no line \".Os sample_conversions ${VERSION}\"")
  endif()
else()
  if(NOT text MATCHES "\n```[^\n`]*\n(.*)")
    message(FATAL_ERROR "${DOCUMENT}: no fenced block")
  endif()
  string(FIND "${CMAKE_MATCH_1}" "```\n" end)
  string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} shown)
endif()
if(NOT shown STREQUAL expected)
  message(FATAL_ERROR "${DOCUMENT} shows:\n${shown}which is not the program's output:\n${expected}")
endif()
message(STATUS "${DOCUMENT} shows the program's output")
