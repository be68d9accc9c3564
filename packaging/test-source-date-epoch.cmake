# Holds source-date-epoch.cmake to what it gives, or says, for each kind of
# source tree it may meet, made here in WORK: a checkout whose last commit
# has a known time, the same with SOURCE_DATE_EPOCH set, a worktree (whose
# .git is a file) with no git on PATH, a folder inside a repository that is
# not its own, and, with -DOTHER_OWNER=ON, a checkout that another user owns
# (which needs root, to give it away).
#
# cmake -DWORK=... [-DOTHER_OWNER=ON] -DSKIP_REASONS=... -DSKIP_REASONS_SCRIPT=... -DNAME=...
#       -P test-source-date-epoch.cmake

cmake_minimum_required(VERSION 3.25)
set(script ${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)

# Shows the test as Skipped, with the reason.
function(skip reason)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DMODE=record "-DDIR=${SKIP_REASONS}" -DNAME=${NAME}
                          "-DREASON=${reason}" -P "${SKIP_REASONS_SCRIPT}")
endfunction()

# A source tarball built with SOURCE_DATE_EPOCH needs no git.
find_program(git git)
if(NOT git)
  skip("git is not installed (Debian: apt-get install git), which makes the checkouts")
  return()
endif()
if(OTHER_OWNER)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND id -u nobody RESULT_VARIABLE no_nobody OUTPUT_QUIET ERROR_QUIET)
  if(NOT uid STREQUAL "0" OR no_nobody)
    skip("only root can give a checkout to another user (nobody)")
    return()
  endif()
endif()

# git as a builder would run it, but with no configuration of this user's
# or this machine's, which could allow any folder (safe.directory).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
set(git_env HOME=${WORK}/home GIT_CONFIG_NOSYSTEM=1 --unset=XDG_CONFIG_HOME --unset=SUDO_UID
            --unset=GIT_DIR --unset=GIT_WORK_TREE --unset=SOURCE_DATE_EPOCH)
function(run_git directory)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${git_env} GIT_COMMITTER_DATE=@1700000000
                          GIT_AUTHOR_DATE=@1600000000 "${git}" -c user.name=test
                          -c user.email=test@example.org ${ARGN}
                  WORKING_DIRECTORY "${directory}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(checkout "${WORK}/it's a checkout")
file(MAKE_DIRECTORY "${checkout}/inner")
file(WRITE "${checkout}/inner/file" "text\n")
run_git("${checkout}" init -q)
run_git("${checkout}" add inner/file)
run_git("${checkout}" commit -q -m "a commit")
run_git("${checkout}" worktree add -q "${WORK}/worktree")

# Each case: a name, the folder, the environment, and the pattern its
# output must match (a time stamp alone on success, or the message).
set(cases "")
if(OTHER_OWNER)
  set(owned "${WORK}/owned by nobody")
  file(COPY "${checkout}/" DESTINATION "${owned}")
  execute_process(COMMAND chown -R nobody "${owned}" COMMAND_ERROR_IS_FATAL ANY)
  # git's own words are in the builder's language; the command it gives is not.
  list(APPEND cases "another user's checkout|${owned}||a checkout that another user owns.*git config --global --add safe[.]directory")
else()
  # The commit's time, not the author's.
  list(APPEND cases "a checkout|${checkout}||^1700000000\n$"
       "SOURCE_DATE_EPOCH set|${checkout}|SOURCE_DATE_EPOCH=42|^42\n$"
       "a worktree without git|${WORK}/worktree|PATH=${WORK}/home|apt-get install git"
       "a folder inside another repository|${checkout}/inner||lies in the repository at")
endif()

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 folder)
  list(GET case 2 environment)
  list(GET case 3 expected)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${git_env} ${environment}
                          "${CMAKE_COMMAND}" "-DSOURCE_DIR=${folder}" -P "${script}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  # A time stamp is success, and only success.
  if(expected MATCHES "^\\^[0-9]")
    set(expected_status 0)
  else()
    set(expected_status 1)
  endif()
  string(REGEX REPLACE "\n *" " " flat "${output}")
  if(NOT output MATCHES "${expected}" AND NOT flat MATCHES "${expected}")
    string(APPEND failures "\n${name}: output does not match \"${expected}\":\n${output}")
  elseif(NOT status EQUAL expected_status)
    string(APPEND failures "\n${name}: status ${status}, not ${expected_status}:\n${output}")
  else()
    message(STATUS "${name}: as expected")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "source-date-epoch.cmake:${failures}")
endif()
