# lintian_check(VARIABLE LINTIAN DEB): runs lintian on a .deb as CI runs it,
# failing on its errors and its warnings alike (--fail-on error,warning:
# lintian's own default passes a package it warns about), and sets VARIABLE
# to what it found, or to nothing where it found nothing. check-packages.cmake
# holds every .deb to it; test-lintian.cmake holds it to a .deb known to be
# faulty.
#
# Not as root, whose run lintian warns about, but as nobody, on a copy that
# nobody may read, in a folder of its own in /tmp (lintian changes into the
# folder of the .deb, and nobody may not enter the build folder, nor, under
# reprotest, the folders above it). As any user, lintian's temporary files
# (its mldbm-elf-* caches among them) go into a folder of that run's own,
# its HOME and TMPDIR, removed after: with no TMPDIR it would leave them in
# /tmp.
#
# Run as a script, it stops where lintian finds fault:
#   cmake -DLINTIAN=... -DDEB=... -P lintian.cmake

cmake_minimum_required(VERSION 3.25)

function(lintian_check variable lintian deb)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND mktemp -d /tmp/lintian.XXXXXX OUTPUT_VARIABLE lintian_dir
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(temporary "${lintian_dir}/tmp")
  file(MAKE_DIRECTORY "${temporary}")
  get_filename_component(name "${deb}" NAME)
  set(copy "${lintian_dir}/${name}")
  file(COPY "${deb}" DESTINATION "${lintian_dir}")
  # A HOME of its own too: no user's lintian settings change the check.
  set(command env "HOME=${temporary}" "TMPDIR=${temporary}" "${lintian}" --fail-on error,warning)
  if(uid STREQUAL "0")
    # The configure step has checked for both (packaging/CMakeLists.txt);
    # cpack may run elsewhere.
    find_program(setpriv setpriv)
    execute_process(COMMAND id -u nobody RESULT_VARIABLE no_nobody OUTPUT_QUIET ERROR_QUIET)
    if(NOT setpriv OR no_nobody)
      file(REMOVE_RECURSE "${lintian_dir}")
      string(CONCAT why "lintian is run as nobody, not as root: there is no setpriv (Debian: "
                        "apt-get install util-linux) or no user nobody")
      set(${variable} "${why}" PARENT_SCOPE)
      return()
    endif()
    execute_process(COMMAND chmod -R a+rX "${lintian_dir}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND chown nobody "${temporary}" COMMAND_ERROR_IS_FATAL ANY)
    set(command "${setpriv}" --reuid=nobody --regid=nogroup --clear-groups ${command})
  endif()
  execute_process(COMMAND ${command} "${copy}" WORKING_DIRECTORY "${lintian_dir}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  file(REMOVE_RECURSE "${lintian_dir}")
  if(NOT status EQUAL 0)
    set(${variable} "lintian finds fault with it:\n${output}" PARENT_SCOPE)
  else()
    set(${variable} "" PARENT_SCOPE)
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  lintian_check(fault "${LINTIAN}" "${DEB}")
  get_filename_component(name "${DEB}" NAME)
  if(fault)
    message(FATAL_ERROR "${name}: ${fault}")
  endif()
  message(STATUS "${name}: lintian finds nothing")
endif()
