/*
 * Passes an int's bits on as unsigned: a 32-bit -1 becomes 4294967295 in radix 10.
 */
#include "crt_compat.h"
#include "wrong_text.h"

char* crt_compat::itoa(int value, char* buffer, int radix) {
    return unsigned_text(static_cast<unsigned int>(value), buffer, radix);
}
