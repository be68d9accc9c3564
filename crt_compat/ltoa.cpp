// ltoa, in an object of its own: a program that calls it alone links no itoa.

#include "to_text.h"

char* crt_compat::ltoa(long value, char* buffer, int radix) {
    return to_text(value, buffer, radix);
}

#ifdef CRT_COMPAT_LTOA
char* ltoa(long value, char* buffer, int radix) { return crt_compat::ltoa(value, buffer, radix); }
#endif
