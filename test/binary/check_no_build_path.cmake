# Checks that no path of this project's own folders reaches a file: the
# program is to be the same wherever its sources and its build were. What a
# leaked path looks like: one of FOLDERS followed by a path separator and one
# of that folder's own entries (a source file, "crt_compat", "CMakeFiles"),
# as __FILE__, an assertion or the debug information's file names give it,
# or a text that is a folder alone, as the debug information's compile
# directory is. A folder reached through a symbolic link is looked for
# under its real path too, which is the one a compiler may have been given.
# A folder's name elsewhere is not ours: a static C library carries its own
# build's paths ("/build/musl-1.2.3/src/...", "/home/.../src/newlib-..."),
# which name the folder of a checkout at /src or /build by chance.
#
# cmake -DFILE=... -DFOLDERS="dir;dir" -P check_no_build_path.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/binary_common.cmake)

set(found "")
foreach(folder IN LISTS FOLDERS)
  file(REAL_PATH ${folder} real_folder)
  file(GLOB entries RELATIVE ${folder} ${folder}/* ${folder}/.*)
  set(entry_patterns "")
  foreach(entry IN LISTS entries)
    binary_escape_regex(entry "${entry}")
    list(APPEND entry_patterns "${entry}")
  endforeach()
  list(JOIN entry_patterns "|" entry_patterns)
  foreach(path IN ITEMS ${folder} ${real_folder})
    binary_escape_regex(path_pattern "${path}")
    # The folder as a whole text, or at the start of a path that goes on
    # into one of its entries.
    set(leaked "^${path_pattern}$")
    if(entry_patterns)
      string(APPEND leaked "|(^|[^-/\\.A-Za-z0-9_])${path_pattern}[/\\](${entry_patterns})([/\\]|$)")
    endif()
    # Each run of printable bytes in the file, whatever separates them.
    file(STRINGS ${FILE} leaked_texts REGEX "${leaked}")
    list(APPEND found ${leaked_texts})
  endforeach()
endforeach()
if(found)
  list(REMOVE_DUPLICATES found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "${FILE} holds where it was built, a path of this project's own:\n  ${found}")
endif()
list(JOIN FOLDERS ", " folders)
message(STATUS "${FILE} holds no path of this project's own under ${folders}")
