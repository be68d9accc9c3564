// Compiled by the build (crt_compat/CMakeLists.txt) and by
// bench/stand-ins-alone/count.sh, never linked, position-independent where
// the stand-ins are: a function that reads a byte of a table it does not
// define. Where the object names a thunk (a name with get_pc_thunk in it:
// __x86.get_pc_thunk.* on i686, __sparc_get_pc_thunk.* on sparc64), or has
// a .got2 section, whose address 32-bit PowerPC's code finds by a branch
// and the link register (ProbeAddress.cmake), the address of a table is a
// call there, which on sparc64 also opens a register window, and the
// stand-ins then pass their tables' addresses to the functions that
// to_text jumps to.

extern char const crt_compat_probe_table[];

char crt_compat_probe_address(unsigned index) { return crt_compat_probe_table[index]; }
