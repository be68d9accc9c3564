// Compiled twice by the build (crt_compat/CMakeLists.txt) and by
// bench/stand-ins-alone/count.sh, never linked: four pairs of a 64-bit
// fraction, each the high half of the fraction times 100, whose low half is
// the next, as the stand-ins write radix 10 (put_fraction); then
// (CRT_COMPAT_PROBE_NARROWED) with each fraction passed on as a 64-bit value
// the compiler cannot see through. Where the first object is the larger, the
// compiler keeps the whole chain a 128-bit multiplication, of three
// instructions or more a pair where one product of 64 by 64 bits would do
// (powerpc64le here), and the stand-ins then take a 32-bit fraction.

#if defined(__SIZEOF_INT128__)
namespace {

__extension__ using Wide = unsigned __int128;

inline unsigned long long next_pair(unsigned long long fraction, unsigned long long hundred,
                                    unsigned short* pair, unsigned short const* pairs) {
    Wide const next = Wide{fraction} * hundred;
    *pair = pairs[static_cast<unsigned long long>(next >> 64U)];
    fraction = static_cast<unsigned long long>(next);
#if defined(CRT_COMPAT_PROBE_NARROWED)
    __asm__("" : "+r"(fraction));
#endif
    return fraction;
}

} // namespace

extern "C" void crt_compat_probe_chain(unsigned long long fraction, unsigned short* text,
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
