# The PE reading of check_binary.cmake, for Windows programs. Settings:
#
# IMPORTS, if set, holds routines that the program imports, each from one of
# the DLLs of IMPORTED_FROM, as its import table says.

binary_read_headers()
binary_check_patterns("${headers}")

if(IMPORTS)
  # Each DLL's part of the import table: its name, then a line for each
  # routine taken from it.
  string(REGEX MATCHALL "DLL Name: [^\n]+\n[ \t]*vma:[^\n]*\n([ \t]+[0-9a-f]+[ \t][^\n]*\n)*"
         dlls "${headers}")
  set(imported "")
  foreach(routine IN LISTS IMPORTS)
    set(from "")
    foreach(dll IN LISTS dlls)
      if(dll MATCHES "[ \t]${routine}\n")
        string(REGEX REPLACE "^DLL Name: ([^\n]+).*" "\\1" name "${dll}")
        list(APPEND from "${name}")
      endif()
    endforeach()
    if(NOT from)
      message(FATAL_ERROR "${PROGRAM} imports no ${routine}; objdump printed:\n${headers}")
    endif()
    set(others ${from})
    list(REMOVE_ITEM others ${IMPORTED_FROM})
    if(others)
      message(FATAL_ERROR "${PROGRAM} imports ${routine} from ${from}, not from ${IMPORTED_FROM}")
    endif()
    list(APPEND imported "${routine} from ${from}")
  endforeach()
  list(JOIN imported ", " imported)
  message(STATUS "${PROGRAM} imports ${imported}")
endif()

binary_check_stand_ins()

# The libraries the program needs: its DLL Name entries.
binary_check_library_entries("DLL Name:")
