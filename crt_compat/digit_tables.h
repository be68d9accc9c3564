// The tables that itoa and ltoa share, which digit_tables.cpp holds in an
// object of its own.

#ifndef CRT_COMPAT_DIGIT_TABLES_H
#define CRT_COMPAT_DIGIT_TABLES_H

#include "crt_compat.h"

#include <stddef.h>

namespace crt_compat::detail {

// Every pair of digits in a radix, "00" onwards: two digits per table load.
template <size_t Radix>
struct DigitPairs {
    char text[2 * Radix * Radix];
};

// The two tables of a radix, in one object, so that the code reaches both
// from one address: the leading digits of a text, "0" to the radix's last
// digit each followed by a NUL, so that one store writes one digit or two,
// then the pairs of two digits; and every pair, "00" onwards.
template <size_t Radix>
struct PairTables {
    DigitPairs<Radix> leads;
    DigitPairs<Radix> pairs;
};

// Radix 10's two tables, and the place of the terminator of each value
// below 100, 1 or 2, so that its text takes no test of its length, at twice
// the value, the index of its pair (odd places hold their even one's). Aligned,
// so that each pair of the second table is one aligned load of two bytes
// (put_three).
struct alignas(2) DecimalTables {
    DigitPairs<10> leads;
    DigitPairs<10> pairs;
    unsigned char terminator_at[200];
};

// Radix 8's two tables, and for a value of one to four digits, by the
// value's digits but the last (0 to 511): the place of its last pair, 0, 1
// or 2, the shift that leaves its leading pair, 3 times that, and its
// length, 1 to 4; and the length of any value by its leading zero bits
// in 64 bits, 0 to 64.
struct OctalTables {
    DigitPairs<8> leads;
    DigitPairs<8> pairs;
    unsigned char last_pair_at[512];
    unsigned char lead_shift[512];
    unsigned char length[512];
    unsigned char length_of_zeros[65];
};

// The binary text of every four bits, "0000" to "1111", aligned as a word.
struct alignas(4) BinaryNibbles {
    char text[4 * 16];
};

// "0123456789abcdefghijklmnopqrstuvwxyz" and its terminator.
extern char const digit_chars[37];
// "0" to "9" and "10" to "99", "00" to "99", and the terminators' places.
extern DecimalTables const decimal_pairs;
// "0" to "7" and "10" to "77", "00" to "77" (six bits of a value), and the
// places of a short text.
extern OctalTables const octal_pairs;
// "0000" to "1111".
extern BinaryNibbles const binary_nibbles;
// "00" to "ff": one byte of a value.
extern PairTables<16> const hex_pairs;

} // namespace crt_compat::detail

#endif
