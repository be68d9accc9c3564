// itoa, in an object of its own: a program that calls it alone links no ltoa.

#include "to_text.h"

char* crt_compat::itoa(int value, char* buffer, int radix) { return to_text(value, buffer, radix); }

#ifdef CRT_COMPAT_ITOA
char* itoa(int value, char* buffer, int radix) { return crt_compat::itoa(value, buffer, radix); }
#endif
