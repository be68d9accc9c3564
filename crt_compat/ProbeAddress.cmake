# crt_compat_probe_address(SOURCE PIC CALLS)
#
# Compiles SOURCE, a path, to an object as the stand-ins are compiled (-O2,
# C++17, and the options PIC, a list, possibly empty), and sets CALLS to
# TRUE where the object shows that the address of a table is found by a
# call, or else FALSE: where it names a thunk that finds the GOT (a name
# with get_pc_thunk in it: __x86.get_pc_thunk.* on i686,
# __sparc_get_pc_thunk.* on sparc64), or has a .got2 section, the table of
# addresses that 32-bit PowerPC's code finds by a branch and the link
# register (powerpc). Stops the configure step where the compile fails.
include(${CMAKE_CURRENT_LIST_DIR}/ProbeNames.cmake)
function(crt_compat_probe_address source pic calls)
  crt_compat_probe_names(${source} found get_pc_thunk "\\.got2" OPTIONS ${pic})
  if(found)
    set(${calls} TRUE PARENT_SCOPE)
  else()
    set(${calls} FALSE PARENT_SCOPE)
  endif()
endfunction()
