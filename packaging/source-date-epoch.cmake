# source_date_epoch(VARIABLE SOURCE_DIR): sets VARIABLE to the time stamp of
# every file in a package: SOURCE_DATE_EPOCH where the builder sets it, or
# else the last commit's time, the same wherever and whenever that commit is
# built. Only a checkout of this project gives it: a source tree unpacked
# inside some other repository (a distribution's packaging, say) would take
# that repository's last commit. Where it cannot be had, the configure step
# stops and says why, and what mends it.
#
# Run as a script, it prints the time stamp:
#   cmake -DSOURCE_DIR=... -P source-date-epoch.cmake

cmake_minimum_required(VERSION 3.25)

function(source_date_epoch variable source_dir)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(epoch)
    if(NOT epoch MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH is a count of seconds since 1970, not \"${epoch}\"")
    endif()
    set(${variable} ${epoch} PARENT_SCOPE)
    return()
  endif()
  set(none_text "Packages need SOURCE_DATE_EPOCH, or a git checkout to take it from")
  # A checkout has .git: a folder, or in a worktree or a submodule a file
  # that names one. Without git the build cannot ask git whether this is one.
  set(checkout OFF)
  if(EXISTS "${source_dir}/.git")
    set(checkout ON)
  endif()
  find_package(Git QUIET)
  if(NOT GIT_FOUND)
    if(checkout)
      message(FATAL_ERROR "Packages take their time stamp from the last commit of the git checkout "
                          "${source_dir}, which needs git (Debian: apt-get install git), or else "
                          "from SOURCE_DATE_EPOCH")
    endif()
    message(FATAL_ERROR "${none_text}")
  endif()
  execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
                  WORKING_DIRECTORY "${source_dir}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE toplevel ERROR_VARIABLE error
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    # A checkout that another user owns (as under sudo, or a build as root
    # over a user's checkout) git refuses: its configuration and hooks are
    # that user's, and name programs git would run. The build does not
    # overrule that with -c safe.directory; allowing it is the builder's
    # choice, which git's own message names. Its words are in the
    # builder's language; the command it gives to allow the folder is not.
    if(error MATCHES "safe[.]directory")
      message(FATAL_ERROR "Packages take their time stamp from the last commit, but git refuses to "
                          "read ${source_dir}, a checkout that another user owns. git said:\n"
                          "${error}\n"
                          "Allow the folder as git says, as the user who builds, or set "
                          "SOURCE_DATE_EPOCH.")
    endif()
    if(checkout)
      message(FATAL_ERROR "Packages take their time stamp from the last commit, but git cannot read "
                          "the checkout ${source_dir}. git said:\n${error}")
    endif()
    message(FATAL_ERROR "${none_text}")
  endif()
  # By real path: either may be reached through a symbolic link.
  file(REAL_PATH "${toplevel}" toplevel)
  file(REAL_PATH "${source_dir}" real_source_dir)
  if(NOT toplevel STREQUAL real_source_dir)
    message(FATAL_ERROR "Packages need SOURCE_DATE_EPOCH: ${source_dir} is not a git "
                        "checkout of its own but lies in the repository at ${toplevel}, whose "
                        "last commit is not this source's")
  endif()
  execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
                  WORKING_DIRECTORY "${source_dir}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE epoch ERROR_VARIABLE error
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "Packages take their time stamp from the last commit, but git gives none "
                        "for ${source_dir}. git said:\n${error}")
  endif()
  set(${variable} ${epoch} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  source_date_epoch(epoch "${SOURCE_DIR}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${epoch}")
endif()
