// Compiled twice by the build (crt_compat/CMakeLists.txt) and by
// bench/stand-ins-alone/count.sh, never linked: a store of a word at any
// address, then (CRT_COMPAT_PROBE_ALIGNED) at an aligned one, under one
// name. Where the two objects differ in size, the compiler stores a word at
// an unaligned address as more than one store (riscv64, mips64el, sparc64,
// hppa, alpha here), and the stand-ins then write three digits as a digit
// and a pair rather than as one word (put_three).

#if defined(CRT_COMPAT_PROBE_ALIGNED)
extern "C" void crt_compat_probe_store(unsigned* text, unsigned word) { *text = word; }
#else
extern "C" void crt_compat_probe_store(char* text, unsigned word) {
    __builtin_memcpy(text, &word, sizeof word);
}
#endif
