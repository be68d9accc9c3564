/*
 * Keeps long's full width, so a 64-bit -1 gives 18446744073709551615 in radix 10.
 */
#include "crt_compat.h"
#include "wrong_text.h"

char* crt_compat::ltoa(long value, char* buffer, int radix) {
    return unsigned_text(static_cast<unsigned long>(value), buffer, radix);
}
