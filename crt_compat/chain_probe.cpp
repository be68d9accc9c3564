// Compiled by the build (crt_compat/CMakeLists.txt) and by
// bench/stand-ins-alone/count.sh, never linked: four pairs of a 64-bit
// fraction, each the high half of the fraction times 100, whose low half is
// the next, as the stand-ins write radix 10 (put_fraction); then
// (CRT_COMPAT_PROBE_NARROWED) with each fraction passed on as a 64-bit value
// the compiler cannot see through; and (CRT_COMPAT_PROBE_HALVED) with
// 32-bit fractions, each pair the high half of a 64-bit product. Where the
// first object is larger than the second, the compiler keeps the whole
// chain a 128-bit multiplication, of three instructions or more a pair
// where one product of 64 by 64 bits would do (powerpc64le here); where it
// is larger than the third, a 128-bit product takes a pair of registers
// that the chain moves each fraction into and out of (s390x here). Either
// way the stand-ins then take a 32-bit fraction.

#if defined(__SIZEOF_INT128__)
namespace {

#if defined(CRT_COMPAT_PROBE_HALVED)
using Fraction = unsigned int;
using Product = unsigned long long;
#else
using Fraction = unsigned long long;
__extension__ using Product = unsigned __int128;
#endif

inline Fraction next_pair(Fraction fraction, unsigned long long hundred, unsigned short* pair,
                          unsigned short const* pairs) {
    Product const next = Product{fraction} * hundred;
    *pair = pairs[static_cast<unsigned long long>(next >> (8 * sizeof(Fraction)))];
    fraction = static_cast<Fraction>(next);
#if defined(CRT_COMPAT_PROBE_NARROWED)
    __asm__("" : "+r"(fraction));
#endif
    return fraction;
}

} // namespace

extern "C" void crt_compat_probe_chain(Fraction fraction, unsigned short* text,
                                       unsigned short const* pairs) {
    // Hidden, as the stand-ins hide it.
    unsigned long long hundred = 100;
    __asm__("" : "+r"(hundred));
    fraction = next_pair(fraction, hundred, &text[0], pairs);
    fraction = next_pair(fraction, hundred, &text[1], pairs);
    fraction = next_pair(fraction, hundred, &text[2], pairs);
    next_pair(fraction, hundred, &text[3], pairs);
}
#endif
