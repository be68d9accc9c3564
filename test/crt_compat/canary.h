// The check that a conversion wrote nothing past its text's terminator: the
// buffer is filled with a canary byte before the call, and every byte past
// the terminator must still hold it after. Header-only, on the C library
// alone, so that a test without GoogleTest or a C++ library (a C library
// such as musl's, or newlib's) uses it as the others do.

#ifndef CANARY_H
#define CANARY_H

#include <stddef.h>
#include <string.h>

constexpr char canary = '#';

// Fills the whole buffer with the canary.
template <size_t Size>
void fill_canary(char (&buffer)[Size]) {
    memset(buffer, canary, Size);
}

// Returns whether every byte of buffer past its first length + 1, a text of
// length bytes and its terminator, still holds the canary. One pass with no
// branch but the loop's, which the compiler widens: the exhaustive check
// makes billions of these.
template <size_t Size>
bool canary_intact_past(char const (&buffer)[Size], size_t length) {
    unsigned difference = 0;
    for (size_t i = length + 1; i < Size; ++i) {
        difference |= static_cast<unsigned char>(buffer[i] ^ canary);
    }
    return difference == 0;
}

#endif
