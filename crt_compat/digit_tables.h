// The tables that itoa and ltoa share, which digit_tables.cpp holds in an
// object of its own.

#ifndef CRT_COMPAT_DIGIT_TABLES_H
#define CRT_COMPAT_DIGIT_TABLES_H

#include "crt_compat.h"

#include <cstddef>

namespace crt_compat::detail {

// Every pair of digits in a radix, "00" onwards: two digits per table load.
template <std::size_t Radix>
struct DigitPairs {
    char text[2 * Radix * Radix];
};

// "0123456789abcdefghijklmnopqrstuvwxyz" and its terminator.
extern char const digit_chars[37];
// "00" to "99".
extern DigitPairs<10> const decimal_pairs;
// "00" to "77": six bits of a value.
extern DigitPairs<8> const octal_pairs;
// "00" to "ff": one byte of a value.
extern DigitPairs<16> const hex_pairs;

} // namespace crt_compat::detail

#endif
