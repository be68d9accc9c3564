// A program that calls one stand-in alone, itoa or (CALLS_LTOA) ltoa, for
// the test that reads which routines its static link took.

#include <stdio.h>

#include "crt_compat.h"

int main() {
    char text[80];
#ifdef CALLS_LTOA
    puts(crt_compat::ltoa(42, text, 10));
#else
    puts(crt_compat::itoa(42, text, 10));
#endif
    return 0;
}
