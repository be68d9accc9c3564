# Holds the package check's lintian step (lintian.cmake) to .debs made here
# in WORK with dpkg-deb, alike but for the fault planted in one: a sound one
# it must pass, and ones it must reject, naming lintian's tag. An unknown
# Section is only a warning, which lintian alone would let through.
#
# cmake -DWORK=... -DLINTIAN=... -DDPKG_DEB=... -DGZIP=... -DCOPYRIGHT=... -P test-lintian.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/lintian.cmake)

set(maintainer "the sample_conversions authors <sample-conversions@example.org>")
# Each case: a name, the Section, the synopsis, and the tag lintian must
# report, or nothing for a package it must pass.
set(cases "sound|utils|package made to try the package check|"
          "unknown Section|nonsense|package made to try the package check|unknown-section nonsense"
          "synopsis that starts with an article|utils|a package made to try the package check|description-synopsis-starts-with-article")

file(REMOVE_RECURSE "${WORK}")
set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 section)
  list(GET case 2 synopsis)
  list(GET case 3 tag)
  math(EXPR index "${index} + 1")
  set(root "${WORK}/${index}/root")
  set(doc "${root}/usr/share/doc/lintian-probe")
  file(MAKE_DIRECTORY "${root}/DEBIAN" "${doc}" "${root}/usr/share/lintian-probe")
  file(WRITE "${root}/DEBIAN/control" "Package: lintian-probe
Version: 1.0
Architecture: all
Maintainer: ${maintainer}
Section: ${section}
Priority: optional
Description: ${synopsis}
 A package that holds a line of text and its papers, made by the tests to
 try the package check.
")
  file(WRITE "${root}/usr/share/lintian-probe/note" "A line of text.\n")
  file(COPY "${COPYRIGHT}" DESTINATION "${doc}")
  file(WRITE "${WORK}/${index}/changelog" "lintian-probe (1.0) unstable; urgency=low

  * A package to try the package check.

 -- ${maintainer}  Thu, 24 Dec 2026 00:00:00 +0000
")
  execute_process(COMMAND "${GZIP}" -9 -n -c "${WORK}/${index}/changelog"
                  OUTPUT_FILE "${doc}/changelog.gz" COMMAND_ERROR_IS_FATAL ANY)
  # Modes as a package has them, whatever the umask.
  execute_process(COMMAND chmod -R u=rwX,go=rX "${root}" COMMAND_ERROR_IS_FATAL ANY)
  set(deb "${WORK}/${index}/lintian-probe_1.0_all.deb")
  execute_process(COMMAND "${DPKG_DEB}" --root-owner-group -Zgzip --build "${root}" "${deb}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

  lintian_check(fault "${LINTIAN}" "${deb}")
  if(NOT tag AND fault)
    string(APPEND failures "\n${name}: rejected, where it should pass: ${fault}")
  elseif(tag AND NOT fault)
    string(APPEND failures "\n${name}: passed, where lintian should report ${tag}")
  elseif(tag AND NOT fault MATCHES "[WE]: lintian-probe: ${tag}")
    string(APPEND failures "\n${name}: rejected, but not for ${tag}: ${fault}")
  else()
    message(STATUS "${name}: as expected")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "lintian.cmake:${failures}")
endif()
