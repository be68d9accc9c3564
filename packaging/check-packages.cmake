# Run by cpack on each package after repack.cmake (CPACK_POST_BUILD_SCRIPTS):
# what a user would find wrong with it, so that the package workflows fail
# rather than hand it on.
#   .deb      apt would install it (simulated: nothing is installed), and it
#             holds its files and no others
#   .tar.gz   it holds the program, the man page, README.md and LICENSE, in a
#             folder of the package's name
#   .zip      the same with the exe and no man page; the exe passes the
#             binary test of its configuration (test/binary)
# In each, the program has no symbols and no debug information left, and the
# build was a Release one.

# The tools' English words ("no symbols"), whatever the builder's locale.
set(ENV{LC_ALL} C)

# Removes the package being checked, so that cpack hands on no wrong package,
# and stops.
function(fail package text)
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
                    COMMAND tar -t
                    OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" listed "${listed}")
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
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${package}"
                    OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" listed "${listed}")
    expect_paths(${name} "${listed}" ${program} ${papers} ${top}/README.md ${top}/LICENSE)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${package}"
                    WORKING_DIRECTORY "${scratch}" COMMAND_ERROR_IS_FATAL ANY)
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
  message(STATUS "check-packages: ${name}: as it should be")
endforeach()
file(REMOVE_RECURSE "${scratch}")
