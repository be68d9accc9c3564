// The tables that itoa and ltoa share, in an object of their own, so that
// each routine takes them from here and neither pulls in the other.

#include "digit_tables.h"

#include <stddef.h>

namespace crt_compat::detail {
extern constexpr char digit_chars[37] = "0123456789abcdefghijklmnopqrstuvwxyz";
} // namespace crt_compat::detail

namespace {

using crt_compat::detail::digit_chars;

// The quotient by the radix is the first digit and the remainder the second: in radix 16, 175
// gives 10 and 15, so "af" lies at 350.
template <size_t Radix>
constexpr crt_compat::detail::DigitPairs<Radix> make_pairs() {
    crt_compat::detail::DigitPairs<Radix> pairs{};
    for (size_t i = 0; i < Radix * Radix; ++i) {
        pairs.text[2 * i] = digit_chars[i / Radix];
        pairs.text[2 * i + 1] = digit_chars[i % Radix];
    }
    return pairs;
}

// Starts from every pair and overwrites just the entries below the radix: in radix 10, 42 stays
// "42" while 7 turns from "07" into "7" and a NUL.
template <size_t Radix>
constexpr crt_compat::detail::DigitPairs<Radix> make_leads() {
    crt_compat::detail::DigitPairs<Radix> leads = make_pairs<Radix>();
    for (size_t i = 0; i < Radix; ++i) {
        leads.text[2 * i] = digit_chars[i];
        leads.text[2 * i + 1] = '\0';
    }
    return leads;
}

constexpr crt_compat::detail::DecimalTables make_decimal_tables() {
    crt_compat::detail::DecimalTables tables{make_leads<10>(), make_pairs<10>(), {}};
    // The index is twice the value, so 18 and 19 both mean 9 and give 1, while 20 means 10 and
    // gives 2.
    for (size_t i = 0; i < 200; ++i) {
        tables.terminator_at[i] = i / 2 < 10 ? 1 : 2;
    }
    return tables;
}

constexpr crt_compat::detail::OctalTables make_octal_tables() {
    crt_compat::detail::OctalTables tables{make_leads<8>(), make_pairs<8>(), {}, {}, {}, {}};
    for (size_t leading = 0; leading < 512; ++leading) {
        unsigned char const length = leading == 0 ? 1 : (leading < 8 ? 2 : (leading < 64 ? 3 : 4));
        // One or two digits clamp to 0, where the leading pair then overwrites the last one. For
        // 511, leading is 63, the length 3, the place 1 and the shift 3.
        unsigned char const last_pair_at = length > 2 ? length - 2 : 0;
        tables.last_pair_at[leading] = last_pair_at;
        tables.lead_shift[leading] = 3 * last_pair_at;
        tables.length[leading] = length;
    }
    for (size_t zeros = 0; zeros <= 64; ++zeros) {
        // The bit width over 3, rounded up: 54 zeros leave 10 bits, so 4 digits. 64 zeros give 0,
        // so a value of 0 needs its digit counted elsewhere.
        tables.length_of_zeros[zeros] = static_cast<unsigned char>((64 - zeros + 2) / 3);
    }
    return tables;
}

constexpr crt_compat::detail::BinaryNibbles make_binary_nibbles() {
    crt_compat::detail::BinaryNibbles nibbles{};
    for (size_t bits = 0; bits < 16; ++bits) {
        for (size_t digit = 0; digit < 4; ++digit) {
            // The highest bit comes first: 6 becomes "0110".
            nibbles.text[4 * bits + digit] = static_cast<char>('0' + ((bits >> (3 - digit)) & 1U));
        }
    }
    return nibbles;
}

} // namespace

namespace crt_compat::detail {

extern constexpr DecimalTables decimal_pairs = make_decimal_tables();
extern constexpr OctalTables octal_pairs = make_octal_tables();
extern constexpr PairTables<16> hex_pairs{make_leads<16>(), make_pairs<16>()};
extern constexpr BinaryNibbles binary_nibbles = make_binary_nibbles();

} // namespace crt_compat::detail
