// An object that names a thunk, as i686's and sparc64's position-independent
// code does where it finds the GOT.

extern "C" void fixture_get_pc_thunk_bx();

void crt_compat_probe_fixture() { fixture_get_pc_thunk_bx(); }
