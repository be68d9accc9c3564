# Run by cpack on each package after repack.cmake (CPACK_POST_BUILD_SCRIPTS):
# what a user would find wrong with it, so that the package workflows fail
# rather than hand it on.
#   .deb      apt would install it (simulated: nothing is installed); it
#             holds its files and no others; its Architecture is its
#             program's own machine, as objdump reads the ELF header; its
#             Depends names libc6 (>= ...), as dpkg-shlibdeps works it out;
#             its man page is the project's man page; its changelog's newest
#             version is the package's; lintian finds nothing, run as CI
#             runs it, not as root (lintian.cmake)
#   .tar.gz   it holds the program, the man page, README.md and LICENSE, in a
#             folder of the package's name; its man page is the project's
#   .zip      the same with the exe and no man page; the exe passes the
#             binary test of its configuration (test/binary)
# In each, every file is 0644 but the program, 0755, and every folder 0755,
# whatever the builder's umask; the program has no symbols and no debug
# information left; and the build was a Release one.

# The tools' English words ("no symbols"), whatever the builder's locale.
set(ENV{LC_ALL} C)

# Removes the package being checked, so that cpack hands on no wrong package,
# and stops with the texts given, joined.
function(fail package)
  string(JOIN "" text ${ARGN})
  if(checking)
    file(REMOVE "${checking}")
  endif()
  message(FATAL_ERROR "check-packages: ${package}: ${text}")
endfunction()

# Fails unless the list of paths the package holds is the one expected.
function(expect_paths package listed)
  set(expected ${ARGN})
  list(REMOVE_ITEM listed "")
  list(SORT listed)
  list(SORT expected)
  if(NOT listed STREQUAL expected)
    string(REPLACE ";" "\n  " listed "${listed}")
    string(REPLACE ";" "\n  " expected "${expected}")
    fail("${package}" "holds\n  ${listed}\nnot\n  ${expected}")
  endif()
endfunction()

# Fails unless each entry of a listing in tar's verbose form ("-rw-r--r--
# root/root ... ./usr/share/...") has Debian's mode: folders and the program
# 0755, other files 0644.
function(expect_modes package listing program)
  string(REPLACE "\n" ";" lines "${listing}")
  set(wrong "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([-dlrwxsStT]+) .* ([^ ]+)$")
      continue()
    endif()
    set(mode ${CMAKE_MATCH_1})
    set(path ${CMAKE_MATCH_2})
    if(mode MATCHES "^d" OR path MATCHES "(^|/)${program}$")
      set(expected "^[-d]rwxr-xr-x$")
    else()
      set(expected "^-rw-r--r--$")
    endif()
    if(NOT mode MATCHES "${expected}")
      list(APPEND wrong "${mode} ${path}")
    endif()
  endforeach()
  if(wrong)
    list(JOIN wrong "\n  " wrong)
    fail("${package}" "holds files of the wrong mode, not 0644 for files and 0755 for folders "
                      "and the program, whatever the builder's umask:\n  ${wrong}")
  endif()
endfunction()

# Fails unless the man page a package holds is the project's own.
function(expect_man_page package man_page)
  file(SHA256 "${man_page}" held)
  file(SHA256 "${CPACK_SAMPLE_CONVERSIONS_MAN_PAGE}" own)
  if(NOT held STREQUAL own)
    fail("${package}" "its man page is not the project's ${CPACK_SAMPLE_CONVERSIONS_MAN_PAGE}")
  endif()
endfunction()

# Returns in variable the Debian architecture of a program, from the machine
# objdump reads in its ELF header.
function(debian_architecture variable package program)
  execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_OBJDUMP}" -f "${program}"
                  OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
  if(NOT header MATCHES "architecture: ([^,\n]+)")
    fail("${package}" "objdump names no architecture for its program:\n${header}")
  endif()
  set(machine "${CMAKE_MATCH_1}")
  set(known "i386:x86-64=amd64" "i386=i386" "aarch64=arm64" "arm=armhf" "powerpc:common=powerpc"
            "s390:64-bit=s390x")
  foreach(pair IN LISTS known)
    string(REGEX MATCH "^(.*)=(.*)$" pair "${pair}")
    if(machine STREQUAL CMAKE_MATCH_1)
      set(${variable} ${CMAKE_MATCH_2} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  fail("${package}" "no Debian architecture is known here for objdump's ${machine}")
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/lintian.cmake")

set(scratch "${CPACK_TOPLEVEL_DIRECTORY}/check-packages")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(checking "${package}")
  file(REMOVE_RECURSE "${scratch}")
  file(MAKE_DIRECTORY "${scratch}")
  get_filename_component(name "${package}" NAME)
  if(NOT CPACK_SAMPLE_CONVERSIONS_BUILD_TYPE STREQUAL "Release")
    fail(${name} "made from a ${CPACK_SAMPLE_CONVERSIONS_BUILD_TYPE} build, not a Release one")
  endif()
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_DPKG_DEB}" --fsys-tarfile "${package}"
                    COMMAND tar -tv
                    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
    expect_modes(${name} "${listing}" sample_conversions)
    string(REGEX REPLACE "[^\n]* ([^ \n]+)(\n|$)" "\\1;" listed "${listing}")
    set(doc ./usr/share/doc/sample-conversions)
    expect_paths(${name} "${listed}" ./usr/ ./usr/bin/ ./usr/bin/sample_conversions ./usr/share/
                 ./usr/share/doc/ ${doc}/ ${doc}/changelog.gz ${doc}/copyright ./usr/share/man/
                 ./usr/share/man/man1/ ./usr/share/man/man1/sample_conversions.1.gz)
    # apt's own judgement of the control file and of whether this system
    # has what it depends on; --simulate installs nothing and takes no lock,
    # as root or not.
    execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_APT_GET}" install --simulate
                            --no-install-recommends "${package}"
                    OUTPUT_VARIABLE apt_output ERROR_VARIABLE apt_output RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      fail(${name} "apt-get would not install it:\n${apt_output}")
    endif()
    execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_DPKG_DEB}" -x "${package}" "${scratch}"
                    COMMAND_ERROR_IS_FATAL ANY)
    set(program "${scratch}/usr/bin/sample_conversions")

    # The control file's facts, against the program and the files they
    # describe, not against what CPack was told.
    foreach(field IN ITEMS Architecture Depends Version)
      execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_DPKG_DEB}" --field "${package}" ${field}
                      OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    debian_architecture(program_architecture ${name} "${program}")
    if(NOT Architecture STREQUAL program_architecture)
      fail(${name} "declares Architecture: ${Architecture}, but its program is for "
                   "${program_architecture}")
    endif()
    if(NOT Depends MATCHES "(^|, )libc6 [(]>= [0-9][^)]*[)]")
      fail(${name} "its Depends (\"${Depends}\") does not name the C library its program needs, "
                   "libc6 (>= ...)")
    endif()
    set(doc "${scratch}/usr/share/doc/sample-conversions")
    foreach(gzipped IN ITEMS "${doc}/changelog.gz" "${scratch}/usr/share/man/man1/sample_conversions.1.gz")
      execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_GZIP}" -d -k -f "${gzipped}"
                      RESULT_VARIABLE status ERROR_VARIABLE error)
      if(NOT status EQUAL 0)
        fail(${name} "its ${gzipped} is not gzipped: ${error}")
      endif()
    endforeach()
    expect_man_page(${name} "${scratch}/usr/share/man/man1/sample_conversions.1")
    file(STRINGS "${doc}/changelog" newest LIMIT_COUNT 1)
    if(NOT newest MATCHES "^sample-conversions [(]([^)]*)[)]")
      fail(${name} "its changelog's first line names no version of sample-conversions: ${newest}")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL Version)
      fail(${name} "its changelog's newest version is ${CMAKE_MATCH_1}, not the package's, ${Version}")
    endif()
  elseif(package MATCHES "^(.*)\\.(tar\\.gz|zip)$")
    # Each unpacks into a folder of the package's name.
    get_filename_component(top "${CMAKE_MATCH_1}" NAME)
    if(package MATCHES "\\.zip$")
      set(program "${top}/sample_conversions.exe")
      set(papers "")
    else()
      set(program "${top}/sample_conversions")
      set(papers "${top}/sample_conversions.1")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tvf "${package}"
                    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(program_name "${program}" NAME)
    expect_modes(${name} "${listing}" "${program_name}")
    string(REGEX REPLACE "[^\n]* ([^ \n]+)(\n|$)" "\\1;" listed "${listing}")
    expect_paths(${name} "${listed}" ${program} ${papers} ${top}/README.md ${top}/LICENSE)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${package}"
                    WORKING_DIRECTORY "${scratch}" COMMAND_ERROR_IS_FATAL ANY)
    if(papers)
      expect_man_page(${name} "${scratch}/${papers}")
    endif()
    set(program "${scratch}/${program}")
  else()
    fail(${name} "is of no kind this script knows")
  endif()

  # Stripped: CPACK_STRIP_FILES, which nothing else checks.
  execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_OBJDUMP}" -t -h "${program}"
                  OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  if(NOT headers MATCHES "SYMBOL TABLE:\nno symbols")
    fail(${name} "its program is not stripped: it has a symbol table")
  endif()
  if(headers MATCHES "[ \t](\\.debug[^ \t\n]*)")
    fail(${name} "its program is not stripped: it has a section ${CMAKE_MATCH_1}")
  endif()

  if(package MATCHES "\\.zip$")
    # The settings of the build's own binary test, which the test folder
    # writes for each configuration.
    if(EXISTS "${CPACK_SAMPLE_CONVERSIONS_BINARY_SETTINGS}")
      execute_process(COMMAND "${CMAKE_COMMAND}" "-DSETTINGS=${CPACK_SAMPLE_CONVERSIONS_BINARY_SETTINGS}"
                              "-DPROGRAM=${program}" -P "${CPACK_SAMPLE_CONVERSIONS_CHECK_BINARY}"
                      OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        fail(${name} "its exe fails the binary test:\n${output}")
      endif()
    else()
      message(STATUS "check-packages: ${name}: no ${CPACK_SAMPLE_CONVERSIONS_BINARY_SETTINGS}, "
                     "so the binary test is not run on its exe")
    endif()
  endif()
  if(package MATCHES "\\.deb$")
    lintian_check(fault "${CPACK_SAMPLE_CONVERSIONS_LINTIAN}" "${package}")
    if(fault)
      fail(${name} "${fault}")
    endif()
    message(STATUS "check-packages: ${name}: lintian finds nothing")
  endif()
  message(STATUS "check-packages: ${name}: as it should be")
endforeach()
file(REMOVE_RECURSE "${scratch}")
