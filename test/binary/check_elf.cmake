# The ELF reading of check_binary.cmake, for Linux, bare-metal and AVR
# programs. Settings:
#
# CALLS, if set, holds items "CALLEE" or "CALLEE=SETUP", checked against the
# disassembly of main: main calls a function whose name matches the regular
# expression CALLEE, and where SETUP is given, the code from the call before
# up to each such call, which passes its arguments, matches SETUP. Where an
# instruction set calls through a table slot whose callee objdump does not
# name (MIPS), READELF names it; the comment above the reading of the calls
# says how each instruction set's calls read.
#
# NX_STACK, if set, asks for a program whose stack cannot be executed: its
# GNU_STACK header says read and write only.
#
# NO_UNWINDER, if set, asks for a program that links no unwinder: its symbol
# table (objdump -t), which must name main, defines none of the unwinder's
# symbols, by the names GCC's runtimes give them: libgcc's _Unwind_* (the
# SjLj ones too), 32-bit ARM's __gnu_Unwind_* and __gnu_unwind_*, the ARM
# EHABI's personality routines (__aeabi_unwind_cpp_pr0 to 2) and the C and
# C++ ones (__gcc_personality_v0, __gxx_personality_sj0, ...). Code built
# with exceptions names a personality routine, which links the rest.
#
# LINKED_ROUTINES, LINKED_ARCHIVES and LINKED_MEMBERS, if set, name the
# routines of the C library that a static program links, an item a
# conversion: itoa; on avr-libc, "__itoa_ncheck|itoa" and
# "__ltoa_ncheck|ltoa", the routines its inline itoa and ltoa call with a
# constant radix and the out-of-line ones that a build with no inlining
# calls; each item's archives and members joined by "|" as its routines are.
# The program must link at least one member of each item, and each member it
# links (defines any global symbol of) whole: define every global symbol the
# member defines, those the member has at one place at one place too (its
# other names: avr-libc's itoa is __itoa too), and name the member's source
# file, where it names one, among its symbols, as it does when it links the
# C library's own routine. A stand-in of the program's own under the C
# library's name has neither the member's other names nor its source file.
# A call in CALLS that is one of these items ("__itoa_ncheck|itoa") matches
# a call to any of its routines: objdump names a callee with two names by
# its function's (itoa, not __itoa).
#
# cmake ... [-DCALLS="callee=setup;callee"] [-DREADELF=...] [-DNX_STACK=ON]
#       [-DLINKED_ROUTINES=itoa -DLINKED_ARCHIVES=libc.a -DLINKED_MEMBERS=itoa.o]
#       [-DNO_UNWINDER=ON] -P check_binary.cmake

binary_read_headers()
binary_check_patterns("${headers}")

if(NO_UNWINDER)
  execute_process(COMMAND ${OBJDUMP} -t ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -t ${PROGRAM} failed: ${status}")
  endif()
  # A line a symbol, "00002b2c g     F .text\t00000004 __aeabi_unwind_cpp_pr0":
  # its value, flags, section, size and name. An undefined one (*UND*) is
  # no unwinder.
  string(REPLACE ";" "," lines "${symbols}")
  string(REPLACE "\n" ";" lines "${lines}")
  set(defined "^[0-9a-f]+ [^\t]* ([^*\t ][^\t]*|[*]ABS[*])\t[0-9a-f]+ ")
  list(FILTER lines INCLUDE REGEX "${defined}")
  set(named_main ${lines})
  list(FILTER named_main INCLUDE REGEX " main$")
  if(NOT named_main)
    message(FATAL_ERROR "${PROGRAM}: no symbol names main, and so none can tell whether it links "
                        "an unwinder; objdump -t printed:\n${symbols}")
  endif()
  set(unwinder ${lines})
  string(CONCAT unwinder_names "_*Unwind_[A-Za-z0-9_]+|__gnu_[Uu]nwind_[A-Za-z0-9_]+|"
                               "__aeabi_unwind_cpp_pr[0-9]+|__g[cx][cx]_personality_[a-z0-9]+")
  list(FILTER unwinder INCLUDE REGEX " (${unwinder_names})$")
  list(TRANSFORM unwinder REPLACE "^.* " "")
  list(REMOVE_DUPLICATES unwinder)
  if(unwinder)
    list(SORT unwinder)
    list(JOIN unwinder ", " unwinder)
    message(FATAL_ERROR "${PROGRAM} is to link no unwinder, and links one: ${unwinder}")
  endif()
  message(STATUS "${PROGRAM} links no unwinder")
endif()

# A global symbol in objdump -t's table: "00000000 g     F .text.avr-libc\t00000016 itoa",
# its value, section and name (a function's flags end in F, an alias's may not).
set(global_symbol "([0-9a-f]+) g.....[F ] ([^\t\n]+)\t[0-9a-f]+ ")
foreach(conversion archives members IN ZIP_LISTS LINKED_ROUTINES LINKED_ARCHIVES LINKED_MEMBERS)
  string(REPLACE "|" ";" routines "${conversion}")
  string(REPLACE "|" ";" archives "${archives}")
  string(REPLACE "|" ";" members "${members}")
  set(linked "")
  foreach(routine archive member IN ZIP_LISTS routines archives members)
    execute_process(COMMAND ${OBJDUMP} -t ${archive} OUTPUT_VARIABLE archive_symbols
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${OBJDUMP} -t ${archive} failed: ${status}")
    endif()
    # The member's part: from its name up to the next member's.
    string(FIND "${archive_symbols}" "\n${member}:" start)
    if(start EQUAL -1)
      message(FATAL_ERROR "${archive} has no member ${member}")
    endif()
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${archive_symbols}" ${start} -1 member_symbols)
    string(FIND "${member_symbols}" "\nSYMBOL TABLE:" end)
    string(SUBSTRING "${member_symbols}" ${end} -1 member_symbols)
    string(FIND "${member_symbols}" "file format" end)
    string(SUBSTRING "${member_symbols}" 0 ${end} member_symbols)
    string(REGEX MATCHALL "\n${global_symbol}[^\n]+" globals "${member_symbols}")
    if(NOT globals)
      message(FATAL_ERROR "${archive}(${member}) defines no global symbol:\n${member_symbols}")
    endif()
    # Each of the member's global symbols in the program, and the place the
    # program has for each of the member's places.
    set(defined "")
    set(missing "")
    set(places "")
    set(addresses "")
    foreach(symbol IN LISTS globals)
      string(REGEX MATCH "^\n${global_symbol}(.+)$" symbol "${symbol}")
      set(place "${CMAKE_MATCH_2}+${CMAKE_MATCH_1}")
      set(name "${CMAKE_MATCH_3}")
      binary_escape_regex(name_pattern "${name}")
      if(NOT headers MATCHES "\n${global_symbol}${name_pattern}\n")
        list(APPEND missing ${name})
        continue()
      endif()
      set(address ${CMAKE_MATCH_1})
      list(APPEND defined ${name})
      list(FIND places "${place}" known)
      if(known EQUAL -1)
        list(APPEND places "${place}")
        list(APPEND addresses ${address})
      else()
        list(GET addresses ${known} known_address)
        if(NOT address STREQUAL known_address)
          message(FATAL_ERROR "${PROGRAM}: its ${name} is not the C library's: ${archive}(${member}) "
                              "has it at one place with another name of the routine, and the program "
                              "has it at ${address}, apart from that name's ${known_address}")
        endif()
      endif()
    endforeach()
    if(NOT defined)
      message(STATUS "${PROGRAM} does not link ${member}, the C library's ${routine}")
      continue()
    endif()
    if(missing)
      message(FATAL_ERROR "${PROGRAM}: its ${defined} is not the C library's: ${archive}(${member}), "
                          "which defines it, defines ${missing} too, which the program does not")
    endif()
    # An object assembled from a source that names no file (avr-libc's) has
    # no source file symbol.
    string(REGEX MATCHALL "df[ \t]+[*]ABS[*][ \t]+[0-9a-f]+ [^\n]+" sources "${member_symbols}")
    foreach(source IN LISTS sources)
      string(REGEX REPLACE ".* " "" source "${source}")
      binary_escape_regex(source_pattern "${source}")
      if(NOT headers MATCHES "df[ \t]+[*]ABS[*][ \t]+[0-9a-f]+ ${source_pattern}\n")
        message(FATAL_ERROR "${PROGRAM}: its ${defined} is not the C library's: no symbol names "
                            "${source}, the source of ${archive}(${member})")
      endif()
    endforeach()
    list(APPEND linked ${routine})
    message(STATUS "${PROGRAM} has the C library's ${routine}, from ${member}: ${defined}")
  endforeach()
  if(NOT linked)
    message(FATAL_ERROR "${PROGRAM}: its ${conversion} is not the C library's: it links none of "
                        "the C library's ${members}")
  endif()
endforeach()

binary_check_stand_ins()

if(NX_STACK)
  if(NOT headers MATCHES "STACK[ \t]+off[^\n]*\n[ \t]+filesz[^\n]*flags ([rwx-]+)")
    message(FATAL_ERROR "${PROGRAM}: no GNU_STACK header; objdump printed:\n${headers}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL "rw-")
    message(FATAL_ERROR "${PROGRAM}: the stack is executable (GNU_STACK flags ${CMAKE_MATCH_1})")
  endif()
endif()

# Sets variable to main's code as the part of the whole disassembly from
# main's label up to the blank line after it, behind objdump's line that
# names the file format; and whole_variable, if given, to the whole.
function(main_from_whole_disassembly variable)
  execute_process(COMMAND ${OBJDUMP} -d ${PROGRAM} OUTPUT_VARIABLE whole RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -d ${PROGRAM} failed: ${status}")
  endif()
  if(NOT whole MATCHES "^([^\n]*\n[^\n]*file format [^\n]*\n).*(\n[0-9a-f]+ <main>:\n.*)$")
    message(FATAL_ERROR "${PROGRAM}: no main in objdump's disassembly")
  endif()
  set(file_line "${CMAKE_MATCH_1}")
  set(code "${CMAKE_MATCH_2}")
  string(FIND "${code}" "\n\n" end)
  string(SUBSTRING "${code}" 0 ${end} code)
  set(${variable} "${file_line}${code}\n" PARENT_SCOPE)
  if(ARGC GREATER 1)
    set(${ARGV1} "${whole}" PARENT_SCOPE)
  endif()
endfunction()

if(CALLS)
  # main's code alone; an objdump before binutils 2.32 (avr-objdump 2.26)
  # disassembles no one function by name, and then main's code is read from
  # the whole disassembly.
  execute_process(COMMAND ${OBJDUMP} -d --disassemble=main ${PROGRAM} OUTPUT_VARIABLE code
                  ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status EQUAL 0 AND error MATCHES "--disassemble' doesn't allow an argument")
    main_from_whole_disassembly(code)
    set(status 0)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -d --disassemble=main ${PROGRAM} failed: ${status}\n${error}")
  endif()

  # How main's calls read in objdump's disassembly: one reading for every
  # instruction set, and what tells the sets apart as settings below it.
  # - A call is an instruction whose mnemonic is a call's: x86's call, ARM's
  #   bl, blx and blr, IBM Z's brasl and basr, POWER's bl, RISC-V's jal and
  #   jalr (jalr after an auipc for a far callee), MIPS's jal, bal and jalr,
  #   AVR's call and rcall ("call 0xcb4 ; 0xcb4 <__itoa_ncheck>"), m68k's
  #   bsr and jsr ("bsrl 8d4 <puts@plt>"), SPARC's call, PA-RISC's b,l
  #   ("b,l 10638 <_end_init+0x68>,rp": its link register follows), Alpha's
  #   bsr and jsr.
  # - objdump mostly names the callee at the end of the call's line: through
  #   the PLT ("<puts@plt>"), whose entries 32-bit PowerPC names after their
  #   table ("<00008000.got2.plt_pic32.puts@@GLIBC_2.4>"); through the
  #   linker's call stubs on 64-bit POWER
  #   ("<00000144.plt_call.puts@@GLIBC_2.17>"); through the GOT where the
  #   build asks for no PLT (-fno-plt: "call *...(%rip) # ...
  #   <__printf_chk@GLIBC_2.3.4>"); or in a static program by the C library's
  #   own name, which may be an alias with one more underscore.
  # - Where a call goes through a register and objdump names no callee, the
  #   callee is the table slot that register was last loaded from, named by
  #   the program's own table of slots (callee_register, slot_load,
  #   slot_table). MIPS's position-independent code calls "jalr t9" after
  #   "ld t9,-32616(gp)" ("lw" on 32-bit MIPS, o32), a slot of the GOT, and
  #   readelf -A lists the GOT's global entries by that very access and by
  #   name. Alpha's calls "jsr ra,(t12),1200007f8 <main+0x38>" after "ldq
  #   t12,-32680(gp)", where what objdump names is only the jump's hint: the
  #   slot's address is gp, as main's first two instructions set it from its
  #   own address ("ldah gp,2(t12)", "lda gp,30800(gp)"), plus the offset,
  #   and readelf -r names the relocation there. The slot is followed
  #   through main's code: after a call, which may change the register, it
  #   is unknown, and so it is where the ways into a place bring different
  #   slots, or a later branch comes back to it.
  # - PA-RISC calls a shared library's function through an import stub of
  #   the linker's, which objdump names after whatever precedes it: the
  #   stub loads the function's slot from the global pointer, dp, which is
  #   $global$ ("addil L%0,dp,r1", "ldo 58(r1),r22"), and readelf -r names
  #   the slot's IPLT relocation. Each stub in the program is named so.
  # - On an instruction set with delay slots (MIPS, SPARC, PA-RISC), the
  #   instruction after a call or branch runs before the jump: it belongs to
  #   the call's setup (an argument may be set there) and to what a branch
  #   brings to its target.
  set(call_instructions "call[lq]?|rcall|bl|blx|blr|brasl|basr|jal|jalr|bal|bsr[lws]?|jsr|b,l")
  set(delay_slots 0)
  set(callee_register "")
  set(callee_operand "")
  set(stub_addresses "")
  set(stub_names "")
  if(code MATCHES "file format elf(32|64)-[a-z]*mips")
    set(delay_slots 1)
    set(callee_register t9)
    set(slot_load "^l[dw]\t+t9,(-?[0-9]+[(]gp[)])$")
    # The jumps after which the next instruction is reached by a branch only.
    set(unconditional_branches "^(b|j|jr|jr[.]hb)$")
    # "  00000000000200d0 -32576(gp) 00000000000018c0 00000000000018c0 FUNC    UND __stack_chk_fail"
    set(slot_table ${READELF} -A -W ${PROGRAM})
    set(slot_entry "^ +[0-9a-f]+ +(-?[0-9]+[(]gp[)]) +[0-9a-f]+ +[0-9a-f]+ +FUNC +[^ ]+ +([^ ]+)$")
    set(callee_operand "(^|,)t9$")
  elseif(code MATCHES "file format elf64-alpha")
    set(callee_register t12)
    set(callee_operand "^[a-z0-9]+,[(]t12[)]")
    set(slot_load "^ldq\t+t12,(-?[0-9]+[(]gp[)])$")
    set(unconditional_branches "^(br|jmp|ret)$")
    # "0000000120020048  000000080000001a R_ALPHA_JMP_SLOT  0000000000000000 puts@GLIBC_2.0 + 0"
    set(slot_table ${READELF} -r -W ${PROGRAM})
    set(slot_entry "^([0-9a-f]+) +[0-9a-f]+ +R_ALPHA_(JMP_SLOT|GLOB_DAT) +[0-9a-f]+ +([^ @]+)")
    # gp, as main sets it from its own address, held in t12 at its entry.
    if(NOT code MATCHES "\n0*([0-9a-f]+) <main>:\n[^\n]*\tldah\tgp,(-?[0-9]+)[(]t12[)]\n[^\n]*\tlda\tgp,(-?[0-9]+)[(]gp[)]\n")
      message(FATAL_ERROR "${PROGRAM}: main does not start by setting gp from t12:\n${code}")
    endif()
    math(EXPR gp "0x${CMAKE_MATCH_1} + ${CMAKE_MATCH_2} * 65536 + ${CMAKE_MATCH_3}")
  elseif(code MATCHES "file format elf(32|64)-sparc")
    set(delay_slots 1)
  elseif(code MATCHES "file format elf32-hppa")
    set(delay_slots 1)
    # objdump 2.40 stops PA-RISC's --disassemble=main at main's first
    # conditional branch: main's code is read from the whole disassembly.
    main_from_whole_disassembly(code whole_code)
    execute_process(COMMAND ${READELF} -s -r -W ${PROGRAM} OUTPUT_VARIABLE table RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${READELF} -s -r -W ${PROGRAM} failed: ${status}")
    endif()
    if(NOT table MATCHES "\n +[0-9]+: ([0-9a-f]+) +[0-9]+ +[A-Z]+ +GLOBAL +[A-Z]+ +[0-9A-Z]+ [$]global[$]\n")
      message(FATAL_ERROR "${PROGRAM}: no symbol $global$, which dp points to")
    endif()
    set(global 0x${CMAKE_MATCH_1})
    # The IPLT slots by address, "00012158  00000781 R_PARISC_IPLT  00000000   puts@GLIBC_2.2 + 0".
    set(iplt_slots "")
    set(iplt_names "")
    string(REPLACE "\n" ";" table "${table}")
    foreach(entry IN LISTS table)
      if(entry MATCHES "^([0-9a-f]+) +[0-9a-f]+ +R_PARISC_IPLT +[0-9a-f]+ +([^ @]+)")
        math(EXPR address "0x${CMAKE_MATCH_1}")
        list(APPEND iplt_slots ${address})
        list(APPEND iplt_names ${CMAKE_MATCH_2})
      endif()
    endforeach()
    # Each stub: "addil L%H,dp,r1" then "ldo OFFSET(r1),r22", in hex.
    string(REGEX MATCHALL "\n +[0-9a-f]+:\t[^\t]*\taddil L%-?[0-9a-f]+,dp,r1\n[^\n]*\tldo -?[0-9a-f]+[(]r1[)],r22"
           stubs "${whole_code}")
    foreach(stub IN LISTS stubs)
      string(REGEX MATCH "^\n +([0-9a-f]+):[^\n]*L%(-?)([0-9a-f]+),dp,r1\n[^\n]*ldo (-?)([0-9a-f]+)[(]" _ "${stub}")
      math(EXPR slot_address "${global} + ${CMAKE_MATCH_2}0x${CMAKE_MATCH_3} + ${CMAKE_MATCH_4}0x${CMAKE_MATCH_5}")
      list(FIND iplt_slots ${slot_address} found)
      if(found GREATER_EQUAL 0)
        list(APPEND stub_addresses ${CMAKE_MATCH_1})
        list(GET iplt_names ${found} stub_name)
        list(APPEND stub_names ${stub_name})
      endif()
    endforeach()
  endif()

  set(slots "")
  set(slot_names "")
  if(callee_register)
    if(NOT READELF)
      message(FATAL_ERROR "${PROGRAM}: no readelf to name the slots main calls through (Debian: binutils)")
    endif()
    execute_process(COMMAND ${slot_table} OUTPUT_VARIABLE table RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${slot_table} failed: ${status}")
    endif()
    string(REPLACE ";" "," table "${table}")
    string(REPLACE "\n" ";" table "${table}")
    foreach(entry IN LISTS table)
      if(entry MATCHES "${slot_entry}")
        if(DEFINED gp)
          # A slot by its address, as main reaches it from gp.
          math(EXPR offset "0x${CMAKE_MATCH_1} - ${gp}")
          list(APPEND slots "${offset}(gp)")
          list(APPEND slot_names "${CMAKE_MATCH_3}")
        else()
          list(APPEND slots "${CMAKE_MATCH_1}")
          list(APPEND slot_names "${CMAKE_MATCH_2}")
        endif()
      endif()
    endforeach()
  endif()

  # One list item per line; an instruction's line holds its address, its
  # bytes, its mnemonic and its operands.
  string(REPLACE ";" "," code "${code}")
  string(REPLACE "\n" ";" lines "${code}")
  set(instruction "^ *([0-9a-f]+):\t[^\t]*\t([^ \t]+)[ \t]*(.*)$")
  set(branch_target "([0-9a-f]+) <main([+]0x[0-9a-f]+)?>$")

  # The places that branches go to, and those that a later branch comes back to.
  set(targets "")
  set(back_targets "")
  if(callee_register)
    foreach(line IN LISTS lines)
      if(line MATCHES "${instruction}")
        set(address ${CMAKE_MATCH_1})
        set(mnemonic ${CMAKE_MATCH_2})
        set(operands "${CMAKE_MATCH_3}")
        if(NOT mnemonic MATCHES "^(${call_instructions})$" AND operands MATCHES "${branch_target}")
          list(APPEND targets ${CMAKE_MATCH_1})
          math(EXPR to "0x${CMAKE_MATCH_1}")
          math(EXPR from "0x${address}")
          if(to LESS_EQUAL from)
            list(APPEND back_targets ${CMAKE_MATCH_1})
          endif()
        endif()
      endif()
    endforeach()
  endif()

  # Main's calls in order: each callee's name (empty where unknown) and the
  # line of the call's last instruction, its delay slot where it has one.
  set(call_names "")
  set(call_ends "")
  set(slot "") # the slot callee_register was loaded from, empty where unknown
  set(falls_through ON) # whether the instruction before lets the next one run
  set(pending "") # a call's or branch's effect, due after its delay slot
  set(pending_count 0)
  set(index -1)
  foreach(line IN LISTS lines)
    math(EXPR index "${index} + 1")
    if(NOT line MATCHES "${instruction}")
      continue()
    endif()
    set(address ${CMAKE_MATCH_1})
    set(mnemonic ${CMAKE_MATCH_2})
    set(operands "${CMAKE_MATCH_3}")

    if(callee_register)
      if(address IN_LIST targets)
        # What the branches to here bring, and what the code before brings
        # unless it cannot fall through.
        set(arriving ${arriving_${address}})
        if(falls_through)
          list(APPEND arriving "${slot}")
        endif()
        list(REMOVE_DUPLICATES arriving)
        list(LENGTH arriving ways)
        if(address IN_LIST back_targets OR NOT ways EQUAL 1)
          set(slot "")
        else()
          set(slot "${arriving}")
        endif()
      elseif(NOT falls_through)
        set(slot "")
      endif()
      set(falls_through ON)
    endif()

    set(effect "")
    if(mnemonic MATCHES "^(${call_instructions})$")
      set(name "")
      set(stub -1)
      if(stub_addresses AND operands MATCHES "^([0-9a-f]+) <")
        list(FIND stub_addresses ${CMAKE_MATCH_1} stub)
      endif()
      if(stub GREATER_EQUAL 0)
        list(GET stub_names ${stub} name)
      elseif(callee_register AND operands MATCHES "${callee_operand}")
        if(slot)
          list(FIND slots "${slot}" found)
          if(found GREATER_EQUAL 0)
            list(GET slot_names ${found} name)
          endif()
        endif()
      elseif(operands MATCHES "<([^>@]*[.])?([^>.@+]+)(@[^>]*)?([+]0x[0-9a-f]+)?>(,[a-z0-9]+)?$")
        set(name ${CMAKE_MATCH_2})
      endif()
      list(APPEND call_names "${name}")
      list(APPEND call_ends ${index})
      set(effect call)
    elseif(callee_register AND operands MATCHES "${branch_target}")
      set(effect "branch;${CMAKE_MATCH_1}")
      if(mnemonic MATCHES "${unconditional_branches}")
        list(APPEND effect only)
      endif()
    elseif(callee_register AND mnemonic MATCHES "${unconditional_branches}")
      set(effect "return")
    endif()

    # The instruction's own effect on callee_register.
    if(callee_register)
      if("${mnemonic}\t${operands}" MATCHES "${slot_load}")
        set(slot "${CMAKE_MATCH_1}")
      elseif(operands MATCHES "^${callee_register},")
        set(slot "")
      endif()
    endif()

    # The effect of a call or branch, now or after its delay slot: a call
    # ends there, and its callee may change callee_register; a branch
    # brings the slot to its target; an unconditional one or a return
    # lets no code after it run.
    if(effect AND delay_slots GREATER 0)
      set(pending "${effect}")
      set(pending_count ${delay_slots})
      set(effect "")
    elseif(pending_count GREATER 0)
      math(EXPR pending_count "${pending_count} - 1")
      if(pending_count EQUAL 0)
        set(effect "${pending}")
      endif()
    endif()
    if(effect STREQUAL "call")
      list(POP_BACK call_ends)
      list(APPEND call_ends ${index})
      set(slot "")
    elseif(effect MATCHES "^branch;([0-9a-f]+)")
      list(APPEND arriving_${CMAKE_MATCH_1} "${slot}")
      if(effect MATCHES ";only$")
        set(falls_through OFF)
      endif()
    elseif(effect STREQUAL "return")
      set(falls_through OFF)
    endif()
  endforeach()

  # Items that a configuration leaves empty are left out.
  list(REMOVE_ITEM CALLS "")
  list(LENGTH call_names call_count)
  set(called "")
  foreach(call IN LISTS CALLS)
    string(REGEX REPLACE "=.*" "" callee "${call}")
    set(setup "")
    if(call MATCHES "=(.*)")
      set(setup "${CMAKE_MATCH_1}")
    endif()
    set(calls 0)
    set(start 0) # the first line after the call before
    foreach(i RANGE ${call_count})
      if(i EQUAL call_count)
        break()
      endif()
      list(GET call_names ${i} name)
      list(GET call_ends ${i} end)
      if(name MATCHES "^_?(${callee})$")
        math(EXPR calls "${calls} + 1")
        # The code from the call before up to this one, which passes its arguments.
        math(EXPR length "${end} + 1 - ${start}")
        list(SUBLIST lines ${start} ${length} since_last_call)
        list(JOIN since_last_call "\n" since_last_call)
        if(setup AND NOT since_last_call MATCHES "${setup}")
          string(REPLACE "\n" "\\n" shown_setup "${setup}")
          string(REPLACE "\t" "\\t" shown_setup "${shown_setup}")
          message(FATAL_ERROR "${PROGRAM}: main's call to ${name} is not set up as "
                              "\"${shown_setup}\" asks, but by:\n${since_last_call}")
        endif()
      endif()
      math(EXPR start "${end} + 1")
    endforeach()
    if(calls EQUAL 0)
      message(FATAL_ERROR "${PROGRAM}: main calls nothing that matches \"${callee}\"; "
                          "objdump printed:\n${code}")
    endif()
    list(APPEND called "${callee} (${calls})")
  endforeach()
  list(JOIN called ", " called)
  message(STATUS "${PROGRAM}: main calls ${called}")
endif()

# The libraries the program needs: its NEEDED entries.
binary_check_library_entries("NEEDED")
