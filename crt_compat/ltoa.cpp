// ltoa, in an object of its own: a program that calls it alone links no itoa.

#include "to_text.h"

// Each definition starts at a cache line on x86 (CRT_COMPAT_LINE_ALIGNED),
// where the benchmark's three code placements otherwise moved long radix 10
// on 1-3 digits from 0.65 to 0.72 times std::to_chars's ns, 0.66 to 0.72
// signed; aligned, 0.69 to 0.70 and 0.68 to 0.70, and int 0.62 to 0.67 and
// 0.65 to 0.70 against 0.59 to 0.67 and 0.62 to 0.70 (bench-ratios.sh, 5
// rounds each, 2027-01-03), for padding alone.

#if defined(CRT_COMPAT_LTOA) && defined(__GNUC__) && defined(__ELF__)
// Where the C name is defined and the object format has aliases (ELF), the
// C name and crt_compat::ltoa are one function under two names, so that a
// call by the C name takes no jump of its own.
CRT_COMPAT_LINE_ALIGNED char* ltoa(long value, char* buffer, int radix) {
    return to_text(value, buffer, radix);
}
namespace crt_compat {
__attribute__((alias("ltoa"))) char* ltoa(long value, char* buffer, int radix);
} // namespace crt_compat
#else
CRT_COMPAT_LINE_ALIGNED char* crt_compat::ltoa(long value, char* buffer, int radix) {
    return to_text(value, buffer, radix);
}
#ifdef CRT_COMPAT_LTOA
char* ltoa(long value, char* buffer, int radix) { return crt_compat::ltoa(value, buffer, radix); }
#endif
#endif
