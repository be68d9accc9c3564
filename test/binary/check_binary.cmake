# Checks a program's headers as objdump reads them: it needs no shared library
# but the ones allowed (ELF "NEEDED" entries, PE "DLL Name" ones), and each
# pattern in HEADERS, if any, matches somewhere in them, and none in FORBIDDEN
# does. ALLOWED "NONE" means
# it needs none at all. OBJDUMP_FLAGS says
# what objdump prints, "-p" (the private headers) unless set.
#
# CALLS, if set, holds items "CALLEE" or "CALLEE=SETUP", checked against the
# disassembly of main: main calls a function whose name matches the regular
# expression CALLEE, and where SETUP is given, the code from the call before
# up to each such call, which passes its arguments, matches SETUP.
#
# NX_STACK, if set, asks for an ELF program whose stack cannot be executed:
# its GNU_STACK header says read and write only.
#
# IMPORTS, if set, holds routines that a Windows program imports, each from
# one of the DLLs of IMPORTED_FROM, as its import table says.
#
# ITOA_ARCHIVE and ITOA_MEMBER, if set, name the C library's archive and its
# member that defines itoa: the program, a static one read with "-t", must
# name that member's source file among its symbols and define each function
# the member defines, as it does when it links the C library's own itoa.
#
# STAND_INS, if set, names the stand-ins' library the program links, which
# must define each routine of STAND_INS_DEFINE and none of STAND_INS_LACK,
# as NM reads it (an nm that reads link-time optimisation's objects).
#
# The settings may come from a file that set()s them, SETTINGS, as the build
# writes one for each configuration (test/binary/CMakeLists.txt).
#
# cmake -DOBJDUMP=... -DPROGRAM=... -DALLOWED="a;b" [-DHEADERS="re;re"]
#       [-DFORBIDDEN="re;re"] [-DOBJDUMP_FLAGS="-p;-T"] [-DCALLS="callee=setup;callee"] [-DNX_STACK=ON]
#       [-DIMPORTS="_itoa;_ltoa" -DIMPORTED_FROM=msvcrt.dll] [-DITOA_ARCHIVE=libc.a -DITOA_MEMBER=itoa.o]
#       [-DNM=... -DSTAND_INS=libcrt_compat.a -DSTAND_INS_DEFINE=ltoa -DSTAND_INS_LACK=itoa]
#       -P check_binary.cmake
# cmake -DSETTINGS=... -DPROGRAM=... -P check_binary.cmake

cmake_minimum_required(VERSION 3.25)
if(SETTINGS)
  include(${SETTINGS})
endif()

# The patterns are objdump's English words ("file format"): in the C locale,
# whatever the builder's, it prints nothing else.
set(ENV{LC_ALL} C)

if(NOT OBJDUMP_FLAGS)
  set(OBJDUMP_FLAGS -p)
endif()
execute_process(COMMAND ${OBJDUMP} ${OBJDUMP_FLAGS} ${PROGRAM} OUTPUT_VARIABLE headers
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} ${OBJDUMP_FLAGS} ${PROGRAM} failed: ${status}")
endif()

foreach(pattern IN LISTS HEADERS)
  if(NOT headers MATCHES "${pattern}")
    message(FATAL_ERROR "${PROGRAM}: no header matches \"${pattern}\"; objdump printed:\n${headers}")
  endif()
endforeach()

foreach(pattern IN LISTS FORBIDDEN)
  if(headers MATCHES "${pattern}")
    message(FATAL_ERROR "${PROGRAM}: a header matches \"${pattern}\", which it must not: "
                        "\"${CMAKE_MATCH_0}\"")
  endif()
endforeach()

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

if(ITOA_MEMBER)
  execute_process(COMMAND ${OBJDUMP} -t ${ITOA_ARCHIVE} OUTPUT_VARIABLE archive RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -t ${ITOA_ARCHIVE} failed: ${status}")
  endif()
  # The member's part: from its name up to the next member's.
  string(FIND "${archive}" "\n${ITOA_MEMBER}:" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${ITOA_ARCHIVE} has no member ${ITOA_MEMBER}")
  endif()
  math(EXPR start "${start} + 1")
  string(SUBSTRING "${archive}" ${start} -1 member)
  string(FIND "${member}" "\nSYMBOL TABLE:" end)
  string(SUBSTRING "${member}" ${end} -1 member)
  string(FIND "${member}" "file format" end)
  string(SUBSTRING "${member}" 0 ${end} member)
  string(REGEX MATCHALL "df[ \t]+[*]ABS[*][ \t]+[0-9a-f]+ [^\n]+" sources "${member}")
  string(REGEX MATCHALL "\n[0-9a-f]+ g +F [^\n]+" functions "${member}")
  if(NOT sources OR NOT functions)
    message(FATAL_ERROR "${ITOA_ARCHIVE}(${ITOA_MEMBER}) names no source file or defines no "
                        "function:\n${member}")
  endif()
  foreach(source IN LISTS sources)
    string(REGEX REPLACE ".* " "" source "${source}")
    string(REGEX REPLACE "([][.+*?^$()|\\])" "\\\\\\1" source_pattern "${source}")
    if(NOT headers MATCHES "df[ \t]+[*]ABS[*][ \t]+[0-9a-f]+ ${source_pattern}\n")
      message(FATAL_ERROR "${PROGRAM}: no symbol names ${source}, the source of the C library's "
                          "itoa (${ITOA_ARCHIVE}(${ITOA_MEMBER})): its itoa is another")
    endif()
  endforeach()
  foreach(function IN LISTS functions)
    string(REGEX REPLACE ".*[ \t]" "" function "${function}")
    string(REGEX REPLACE "([][.+*?^$()|\\])" "\\\\\\1" function_pattern "${function}")
    if(NOT headers MATCHES "\n[0-9a-f]+ g +F [^\n]*[ \t]${function_pattern}\n")
      message(FATAL_ERROR "${PROGRAM} does not define ${function}, which the object of the C "
                          "library's itoa (${ITOA_ARCHIVE}(${ITOA_MEMBER})) defines")
    endif()
  endforeach()
  string(REGEX REPLACE "[^;]*[ \t]" "" functions "${functions}")
  message(STATUS "${PROGRAM} has the C library's itoa, from ${ITOA_MEMBER}: ${functions}")
endif()

if(STAND_INS)
  execute_process(COMMAND ${NM} --defined-only ${STAND_INS} OUTPUT_VARIABLE stand_ins
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} --defined-only ${STAND_INS} failed: ${status}")
  endif()
  foreach(name IN LISTS STAND_INS_DEFINE)
    if(NOT stand_ins MATCHES " [TW] ${name}\n")
      message(FATAL_ERROR "${STAND_INS} does not define ${name}, which the C library lacks; "
                          "nm printed:\n${stand_ins}")
    endif()
  endforeach()
  foreach(name IN LISTS STAND_INS_LACK)
    if(stand_ins MATCHES " [A-Za-z] ${name}\n")
      message(FATAL_ERROR "${STAND_INS} defines ${name}, which the C library has of its own")
    endif()
  endforeach()
endif()

if(NX_STACK)
  if(NOT headers MATCHES "STACK[ \t]+off[^\n]*\n[ \t]+filesz[^\n]*flags ([rwx-]+)")
    message(FATAL_ERROR "${PROGRAM}: no GNU_STACK header; objdump printed:\n${headers}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL "rw-")
    message(FATAL_ERROR "${PROGRAM}: the stack is executable (GNU_STACK flags ${CMAKE_MATCH_1})")
  endif()
endif()

if(CALLS)
  execute_process(COMMAND ${OBJDUMP} -d --disassemble=main ${PROGRAM} OUTPUT_VARIABLE code
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -d --disassemble=main ${PROGRAM} failed: ${status}")
  endif()
  # One list item per line.
  string(REPLACE ";" "," code "${code}")
  string(REPLACE "\n" ";" lines "${code}")
  # Items that a configuration leaves empty are left out.
  list(REMOVE_ITEM CALLS "")
  foreach(call IN LISTS CALLS)
    string(REGEX REPLACE "=.*" "" callee "${call}")
    set(setup "")
    if(call MATCHES "=(.*)")
      set(setup "${CMAKE_MATCH_1}")
    endif()
    set(calls 0)
    set(since_last_call "")
    foreach(line IN LISTS lines)
      string(APPEND since_last_call "${line}")
      # The call instructions of x86, ARM and IBM Z.
      if(line MATCHES "\t(call[lq]?|bl|blx|blr|brasl|basr)[ \t]")
        # Through the PLT, whose entries 32-bit PowerPC names after their
        # table ("<00008000.got2.plt_pic32.puts@@GLIBC_2.4>"), through the
        # GOT where the build asks for no PLT (-fno-plt: "call *...(%rip)
        # # ... <__printf_chk@GLIBC_2.3.4>"), or in a static program by the
        # C library's own name, which may be an alias with one more
        # underscore.
        if(line MATCHES "<([^>]*[.])?_?(${callee})(@[^>]*)?>$")
          set(name ${CMAKE_MATCH_2})
          math(EXPR calls "${calls} + 1")
          if(setup AND NOT since_last_call MATCHES "${setup}")
            string(REPLACE "\n" "\\n" shown_setup "${setup}")
            string(REPLACE "\t" "\\t" shown_setup "${shown_setup}")
            message(FATAL_ERROR "${PROGRAM}: main's call to ${name} is not set up as "
                                "\"${shown_setup}\" asks, but by:\n${since_last_call}")
          endif()
        endif()
        set(since_last_call "")
      else()
        string(APPEND since_last_call "\n")
      endif()
    endforeach()
    if(calls EQUAL 0)
      message(FATAL_ERROR "${PROGRAM}: main calls nothing that matches \"${callee}\"; "
                          "objdump printed:\n${code}")
    endif()
  endforeach()
endif()

string(REGEX MATCHALL "(NEEDED|DLL Name:)[ \t]+[^ \t\r\n]+" entries "${headers}")
if(ALLOWED STREQUAL "NONE")
  if(entries)
    message(FATAL_ERROR "${PROGRAM} is to need no shared library, and has ${entries}")
  endif()
  message(STATUS "${PROGRAM} needs no shared library")
  return()
endif()
if(NOT entries)
  message(FATAL_ERROR "${PROGRAM}: found no shared libraries; objdump printed:\n${headers}")
endif()
set(needed "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^(NEEDED|DLL Name:)[ \t]+" "" library "${entry}")
  list(APPEND needed "${library}")
endforeach()

set(unexpected ${needed})
list(REMOVE_ITEM unexpected ${ALLOWED})
if(unexpected)
  message(FATAL_ERROR "${PROGRAM} needs ${unexpected}; only ${ALLOWED} are allowed")
endif()
message(STATUS "${PROGRAM} needs ${needed}")
