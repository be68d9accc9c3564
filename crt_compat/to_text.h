// The stand-ins' code, which itoa.cpp and ltoa.cpp each instantiate for
// their own type, and the tables they share, which digit_tables.cpp holds:
// each routine is an object of its own in the library, so that a static
// program takes only the routines it calls.

#ifndef CRT_COMPAT_TO_TEXT_H
#define CRT_COMPAT_TO_TEXT_H

#include "crt_compat.h"
#include "digit_tables.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// The stand-ins write their digits themselves, from the C library alone: a
// program that links them needs no C++ runtime. The text's length comes
// first, so the text is written once, at its own length: no pointer is
// formed past its terminator. In radix 10 and 16 the length is found by a
// balanced tree of comparisons of the value, at most five deep, whose every
// leaf enters one run of digit code, shared by all lengths, at its own
// place; in the other radices the length comes from the bit width, or by
// multiplying. Nothing depends on byte order.

namespace {

using crt_compat::detail::digit_chars;

// "00" to "99" in radix 10; "00" to "ff" in radix 16, one byte of the value.
template <unsigned Radix>
struct digit_pairs;
template <>
struct digit_pairs<10> {
    static constexpr char const* text = crt_compat::detail::decimal_pairs.text;
};
template <>
struct digit_pairs<16> {
    static constexpr char const* text = crt_compat::detail::hex_pairs.text;
};

template <typename Unsigned>
constexpr int bits_of = std::numeric_limits<Unsigned>::digits;

template <typename Unsigned>
constexpr bool wider_than_32_bits = bits_of<Unsigned> > 32;

template <unsigned Radix, typename Unsigned>
constexpr Unsigned power_of(int exponent) {
    Unsigned power = 1;
    for (int i = 0; i < exponent; ++i) {
        power = static_cast<Unsigned>(power * Radix);
    }
    return power;
}

// The number of digits of value in Radix, which has Low to High digits,
// by halving the range: each leaf returns a constant, which the code after
// it is then specialised on.
template <unsigned Radix, int Low, int High, typename Unsigned>
int text_length(Unsigned value) {
    if constexpr (Low == High) {
        return Low;
    } else {
        constexpr int middle = (Low + High + 1) / 2;
        if (value >= power_of<Radix, Unsigned>(middle - 1)) {
            return text_length<Radix, middle, High>(value);
        }
        return text_length<Radix, Low, middle - 1>(value);
    }
}

// Copies the two chars at from to text. GCC's and clang's builtin makes it
// one load and one store, and is never fortified: a fortified memcpy
// (_FORTIFY_SOURCE) into a buffer whose size the compiler knows is a call
// to __memcpy_chk. Elsewhere the pair goes through a local, whose size the
// compiler knows.
inline void copy_pair(char* text, char const* from) {
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    __builtin_memcpy(text, from, 2);
#else
    char digits[2];
    std::memcpy(digits, from, 2);
    text[0] = digits[0];
    text[1] = digits[1];
#endif
}

// The pair of digits of value's lowest two at text, in Radix; value keeps
// the rest.
template <unsigned Radix, typename Unsigned>
void put_pair(char* text, Unsigned& value) {
    constexpr auto pair_radix = static_cast<Unsigned>(Radix * Radix);
    Unsigned const high = value / pair_radix;
    auto const pair = 2 * static_cast<std::size_t>(value - high * pair_radix);
    copy_pair(text, &digit_pairs<Radix>::text[pair]);
    value = high;
}

// The Pair-th pair of a text of at most MaxPairs whole pairs after its
// first one or two digits; nothing where no text has that many.
template <int Pair, int MaxPairs, unsigned Radix, typename Unsigned>
void put_pair_at(char* pairs, Unsigned& value) {
    if constexpr (Pair <= MaxPairs) {
        constexpr std::ptrdiff_t offset = std::ptrdiff_t{2} * (Pair - 1);
        put_pair<Radix>(pairs + offset, value);
    }
}

// The length digits of value at text, where value has that many, and at
// most MaxLength. The text is one or two digits, then whole pairs: the pairs
// from the last back, each entering the case below its own, then the first
// digits. Inlined after text_length, GCC sends each of its leaves straight
// to its case: the switch costs no jump through a table, which a mix of
// lengths mispredicts where a tree of comparisons is predicted.
template <unsigned Radix, int MaxLength, typename Unsigned>
inline void put_digits(char* text, int length, Unsigned value) {
    constexpr int max_pairs = (MaxLength - 1) / 2;
    static_assert(max_pairs <= 9, "more pairs than the switch has cases");
    int const pairs = (length - 1) / 2;
    int const left = length - 2 * pairs;
    char* const pairs_start = text + left;
    switch (pairs) {
    case 9:
        put_pair_at<9, max_pairs, Radix>(pairs_start, value);
        [[fallthrough]];
    case 8:
        put_pair_at<8, max_pairs, Radix>(pairs_start, value);
        [[fallthrough]];
    case 7:
        put_pair_at<7, max_pairs, Radix>(pairs_start, value);
        [[fallthrough]];
    case 6:
        put_pair_at<6, max_pairs, Radix>(pairs_start, value);
        [[fallthrough]];
    case 5:
        put_pair_at<5, max_pairs, Radix>(pairs_start, value);
        [[fallthrough]];
    case 4:
        put_pair_at<4, max_pairs, Radix>(pairs_start, value);
        [[fallthrough]];
    case 3:
        put_pair_at<3, max_pairs, Radix>(pairs_start, value);
        [[fallthrough]];
    case 2:
        put_pair_at<2, max_pairs, Radix>(pairs_start, value);
        [[fallthrough]];
    case 1:
        put_pair_at<1, max_pairs, Radix>(pairs_start, value);
        [[fallthrough]];
    default:
        break;
    }
    // value is now below Radix * Radix: its pair "dd", or "0d" where one digit
    // is left. Both stores are made, so that no branch asks which: where one
    // digit is left, both write it to the first place.
    char const* const first = &digit_pairs<Radix>::text[2 * static_cast<std::size_t>(value)];
    pairs_start[-1] = first[1];
    text[0] = first[2 - left];
}

// Radix 10, by a tree of comparisons that tells apart the lengths a step
// needs (1 or 2 digits, 3 or 4, 5 to 8, 9 or 10), each step writing whole
// groups of digits at fixed places: a 64-bit value is cut into groups of 8
// digits, each worked on in 32 bits, as a 32-bit value is below 10^8.

// Writes the two digits of pair, below 100, at text.
inline void put_two(char* text, std::uint32_t pair) {
    copy_pair(text, &crt_compat::detail::decimal_pairs.text[2 * std::size_t{pair}]);
}

// Writes the four digits of value, below 10^4, at text, leading zeros too.
inline void put_four(char* text, std::uint32_t value) {
    std::uint32_t const high = value / 100;
    put_two(text, high);
    put_two(text + 2, value - high * 100);
}

// Writes the eight digits of value, below 10^8, at text, leading zeros too:
// two halves, which do not wait for each other.
inline void put_eight(char* text, std::uint32_t value) {
    std::uint32_t const high = value / 10000;
    put_four(text, high);
    put_four(text + 4, value - high * 10000);
}

// Writes the digits of value, below 10^4, at text; returns their end.
inline char* put_below_10000(char* text, std::uint32_t value) {
    if (value < 100) {
        if (value < 10) {
            text[0] = static_cast<char>('0' + value);
            return text + 1;
        }
        put_two(text, value);
        return text + 2;
    }
    if (value < 1000) {
        std::uint32_t const high = value / 100;
        text[0] = static_cast<char>('0' + high);
        put_two(text + 1, value - high * 100);
        return text + 3;
    }
    put_four(text, value);
    return text + 4;
}

// Writes the decimal digits of value at text; returns their end.
inline char* put_decimal(char* text, std::uint32_t value) {
    if (value < 10000) {
        return put_below_10000(text, value);
    }
    if (value < 100000000) {
        std::uint32_t const high = value / 10000;
        char* const low = put_below_10000(text, high);
        put_four(low, value - high * 10000);
        return low + 4;
    }
    std::uint32_t const high = value / 100000000;
    char* const low = put_below_10000(text, high);
    put_eight(low, value - high * 100000000);
    return low + 8;
}

// The same for a value wider than 32 bits; where it fits in 32, as a 32-bit
// value.
template <typename Unsigned>
char* put_wide_decimal(char* text, Unsigned value) {
    if (value <= UINT32_MAX) {
        return put_decimal(text, static_cast<std::uint32_t>(value));
    }
    constexpr Unsigned group = 100000000;
    Unsigned const high = value / group;
    auto const low = static_cast<std::uint32_t>(value - high * group);
    char* middle = text;
    if (high < group) {
        middle = put_decimal(text, static_cast<std::uint32_t>(high));
    } else {
        Unsigned const top = high / group;
        middle = put_below_10000(text, static_cast<std::uint32_t>(top));
        put_eight(middle, static_cast<std::uint32_t>(high - top * group));
        middle += 8;
    }
    put_eight(middle, low);
    return middle + 8;
}

// The text of value in radix 10 or 16, from its first digit, where it has at
// most MaxLength digits; returns its end.
template <unsigned Radix, int MaxLength, typename Unsigned>
char* pairs_text(char* text, Unsigned value) {
    int const length = text_length<Radix, 1, MaxLength>(value);
    put_digits<Radix, MaxLength>(text, length, value);
    return text + length;
}

// The number of bits up to the highest one set, of a value that is not 0
// (C++20's std::bit_width). CRT_COMPAT_PORTABLE builds the code that
// compilers other than GCC and clang get, so that it is tested too.
template <typename Unsigned>
int bit_width(Unsigned value) {
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    return std::numeric_limits<unsigned long long>::digits - __builtin_clzll(value);
#else
    int width = 0;
    for (int shift = bits_of<Unsigned> / 2; shift > 0; shift /= 2) {
        if ((value >> shift) != 0) {
            value >>= shift;
            width += shift;
        }
    }
    return width + static_cast<int>(value);
#endif
}

// Radix 2, 4, 8 or 32: Shift bits a digit, four digits a step, each from
// the value shifted by a constant, so that no digit waits for another.
template <int Shift, typename Unsigned>
char* power_of_two_text(char* text, Unsigned value) {
    constexpr unsigned mask = (1U << Shift) - 1;
    // Up to radix 8 every digit is a decimal one, and an addition.
    auto const digit_of = [](Unsigned bits) {
        if constexpr (Shift <= 3) {
            return static_cast<char>('0' + (bits & mask));
        } else {
            return digit_chars[bits & mask];
        }
    };
    // 0 has a digit, as 1 has; the | 1U also keeps 0 from __builtin_clzll,
    // which is undefined for it.
    int const length = (bit_width(static_cast<Unsigned>(value | 1U)) + Shift - 1) / Shift;
    char* const end = text + length;
    char* digit = end;
    // The first few digits, then whole steps of four to the start.
    for (int first = length % 4; first > 0; --first) {
        *--digit = digit_of(value);
        value >>= Shift;
    }
    while (digit != text) {
        digit -= 4;
        digit[3] = digit_of(value);
        digit[2] = digit_of(value >> Shift);
        digit[1] = digit_of(value >> (2 * Shift));
        digit[0] = digit_of(value >> (3 * Shift));
        value >>= 4 * Shift;
    }
    return end;
}

// Any other radix: the length by multiplying, which is cheaper than dividing,
// then one division a digit.
template <typename Unsigned>
char* any_radix_text(char* text, Unsigned value, int radix) {
    auto const unsigned_radix = static_cast<Unsigned>(radix);
    Unsigned const last_power = value / unsigned_radix;
    std::ptrdiff_t length = 1;
    // Each power stays at most last_power before it grows, so it never wraps.
    for (Unsigned power = 1; power <= last_power; power *= unsigned_radix) {
        ++length;
    }
    char* const end = text + length;
    char* digit = end;
    do {
        Unsigned const rest = value / unsigned_radix;
        *--digit = digit_chars[value - rest * unsigned_radix];
        value = rest;
    } while (digit != text);
    return end;
}

// Kept out of line: see to_text.
#if defined(__GNUC__)
#define CRT_COMPAT_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define CRT_COMPAT_NOINLINE __declspec(noinline)
#else
#define CRT_COMPAT_NOINLINE
#endif

// The text of bits in any radix but 10, and its terminator, at buffer;
// returns buffer. A bad radix gives an empty text and EINVAL.
template <typename Unsigned>
CRT_COMPAT_NOINLINE char* other_radix_text(Unsigned bits, char* buffer, int radix) {
    char* end = buffer;
    switch (radix) {
    case 16:
        end = pairs_text<16, bits_of<Unsigned> / 4>(buffer, bits);
        break;
    case 2:
        end = power_of_two_text<1>(buffer, bits);
        break;
    case 4:
        end = power_of_two_text<2>(buffer, bits);
        break;
    case 8:
        end = power_of_two_text<3>(buffer, bits);
        break;
    case 32:
        end = power_of_two_text<5>(buffer, bits);
        break;
    default:
        if (radix < 2 || radix > 36) {
            errno = EINVAL;
        } else {
            end = any_radix_text(buffer, bits, radix);
        }
        break;
    }
    *end = '\0';
    return buffer;
}

// Radix 10 first, and every other radix in a function of its own, which
// this one jumps to: the radix 10 path then saves no register and sets up
// no frame.
template <typename Signed>
char* to_text(Signed value, char* buffer, int radix) {
    using Unsigned = std::make_unsigned_t<Signed>;
    auto const bits = static_cast<Unsigned>(value);
    if (radix != 10) {
        return other_radix_text(bits, buffer, radix);
    }
    char* text = buffer;
    Unsigned magnitude = bits;
    if (value < 0) {
        *text++ = '-';
        magnitude = static_cast<Unsigned>(0U - magnitude);
    }
    char* end = nullptr;
    if constexpr (wider_than_32_bits<Unsigned>) {
        end = put_wide_decimal(text, magnitude);
    } else {
        end = put_decimal(text, static_cast<std::uint32_t>(magnitude));
    }
    *end = '\0';
    return buffer;
}

} // namespace

#endif
