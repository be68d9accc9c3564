// An object with a .got2 section, as 32-bit PowerPC's position-independent
// code has for the addresses it finds by a branch and the link register.

__attribute__((section(".got2"), used)) char const* crt_compat_probe_fixture = "got2";
