// A table read by an object that names no thunk and has no .got2 section,
// as x86-64's position-independent code is, which finds the table's address
// relative to the instruction.

extern char const crt_compat_probe_table[];

char crt_compat_probe_fixture(unsigned index) { return crt_compat_probe_table[index]; }
