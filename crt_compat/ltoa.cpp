// ltoa, in an object of its own: a program that calls it alone links no itoa.

#include "to_text.h"

#if defined(CRT_COMPAT_LTOA) && defined(__GNUC__) && defined(__ELF__)
// Where the C name is defined and the object format has aliases (ELF), the
// C name and crt_compat::ltoa are one function under two names, so that a
// call by the C name takes no jump of its own.
char* ltoa(long value, char* buffer, int radix) { return to_text(value, buffer, radix); }
namespace crt_compat {
__attribute__((alias("ltoa"))) char* ltoa(long value, char* buffer, int radix);
} // namespace crt_compat
#else
char* crt_compat::ltoa(long value, char* buffer, int radix) {
    return to_text(value, buffer, radix);
}
#ifdef CRT_COMPAT_LTOA
char* ltoa(long value, char* buffer, int radix) { return crt_compat::ltoa(value, buffer, radix); }
#endif
#endif
