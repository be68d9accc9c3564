// Compiled by the build (crt_compat/CMakeLists.txt) and by
// bench/stand-ins-alone/count.sh, never linked: the object names a routine
// of libgcc's (or compiler-rt's) where the target has no instruction for an
// operation the stand-ins use, and the stand-ins then take another way.
// - __clz...: the bit width, __builtin_clzll, is a call (riscv64 without
//   Zbb, sparc64, alpha, hppa).
// - __multi3: the 64 by 64 to 128-bit product is a call (sparc64).
// - div: the quotient of two unsigned ints is a call ($$divU on hppa,
//   __divlu on alpha, __aeabi_uidiv on armhf, __udivmodhi4 on AVR).

int crt_compat_probe_bit_width(unsigned long long value) {
#if defined(__GNUC__)
    return __builtin_clzll(value | 1U);
#else
    return static_cast<int>(value);
#endif
}

#if defined(__SIZEOF_INT128__)
unsigned long long crt_compat_probe_product(unsigned long long left, unsigned long long right) {
    __extension__ using Wide = unsigned __int128;
    return static_cast<unsigned long long>((Wide{left} * right) >> 64U);
}
#endif

unsigned crt_compat_probe_quotient(unsigned value, unsigned divisor) { return value / divisor; }
