# Checks that a file holds none of the folders given, byte for byte: the
# program is to be the same wherever its sources and its build were. A folder
# reached through a symbolic link is looked for under its real path too,
# which is the one a compiler may have been given.
#
# cmake -DFILE=... -DFOLDERS="dir;dir" -P check_no_build_path.cmake

cmake_minimum_required(VERSION 3.25)
file(READ ${FILE} content HEX)
set(found "")
foreach(folder IN LISTS FOLDERS)
  file(REAL_PATH ${folder} real_folder)
  foreach(path IN ITEMS ${folder} ${real_folder})
    string(HEX "${path}" needle)
    # A match must start on a byte, not halfway through one.
    set(rest "${content}")
    set(offset 0)
    while(TRUE)
      string(FIND "${rest}" "${needle}" at)
      if(at EQUAL -1)
        break()
      endif()
      math(EXPR odd "(${offset} + ${at}) % 2")
      if(NOT odd)
        list(APPEND found "${path}")
        break()
      endif()
      math(EXPR next "${at} + 1")
      math(EXPR offset "${offset} + ${next}")
      string(SUBSTRING "${rest}" ${next} -1 rest)
    endwhile()
  endforeach()
endforeach()
if(found)
  list(REMOVE_DUPLICATES found)
  list(JOIN found ", " found)
  message(FATAL_ERROR "${FILE} holds where it was built: ${found}")
endif()
list(JOIN FOLDERS ", " folders)
message(STATUS "${FILE} holds none of ${folders}")
