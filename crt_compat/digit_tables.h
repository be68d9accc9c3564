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

// The two tables of a radix, in one object, so that the code reaches both
// from one address: the leading digits of a text, "0" to the radix's last
// digit each followed by a NUL, so that one store writes one digit or two,
// then the pairs of two digits; and every pair, "00" onwards.
template <std::size_t Radix>
struct PairTables {
    DigitPairs<Radix> leads;
    DigitPairs<Radix> pairs;
};

// Hidden where the object format has visibility, so that the code takes a
// table's address relative to itself rather than loading it from the GOT.
#if defined(__GNUC__) && defined(__ELF__)
#define CRT_COMPAT_TABLE extern __attribute__((visibility("hidden")))
#else
#define CRT_COMPAT_TABLE extern
#endif

// "0123456789abcdefghijklmnopqrstuvwxyz" and its terminator.
CRT_COMPAT_TABLE char const digit_chars[37];
// "00" to "99".
CRT_COMPAT_TABLE PairTables<10> const decimal_pairs;
// "00" to "77": six bits of a value.
CRT_COMPAT_TABLE PairTables<8> const octal_pairs;
// "00" to "ff": one byte of a value.
CRT_COMPAT_TABLE PairTables<16> const hex_pairs;

} // namespace crt_compat::detail

#endif
