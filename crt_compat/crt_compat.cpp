#include "crt_compat.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// The stand-ins write their digits themselves, from the C library alone: a
// program that links them needs no C++ runtime. The text's length comes first,
// from the value's bit width without a branch, so the text is written once, at
// its own length, from its end: no pointer is formed past its terminator. The
// branches that depend on the value are those of the loop over the digits.
// Nothing depends on byte order.

namespace {

constexpr char digit_chars[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// Every pair of digits in a radix, "00" onwards: two digits per table load.
template <std::size_t Radix>
struct DigitPairs {
    char text[2 * Radix * Radix]{};
    constexpr DigitPairs() {
        for (std::size_t i = 0; i < Radix * Radix; ++i) {
            text[2 * i] = digit_chars[i / Radix];
            text[2 * i + 1] = digit_chars[i % Radix];
        }
    }
};
// "00" to "99" in radix 10, "00" to "ff" in radix 16: one byte of the value.
template <std::size_t Radix>
constexpr DigitPairs<Radix> digit_pairs;

template <typename Unsigned>
constexpr int bits_of = std::numeric_limits<Unsigned>::digits;

template <typename Unsigned>
constexpr bool wider_than_32_bits = bits_of<Unsigned> > 32;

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

// The bit width of value, 0 counted as 1: 0 has a digit as 1 has, and
// __builtin_clzll is undefined for 0.
template <typename Unsigned>
int digit_bits(Unsigned value) {
    return bit_width(static_cast<Unsigned>(value | 1U));
}

// For each bit width, the length of the longest value of that width in
// Radix, at most MaxLength (the longest text that can occur), and the powers
// of Radix that tell a value one digit shorter ({fmt}'s count_digits).
template <unsigned Radix, int MaxLength, typename Unsigned>
struct LengthTable {
    unsigned char longest[bits_of<Unsigned> + 1]{};
    // power[i] is Radix to the i, but power[0] is 0: 0 counts as 1 bit wide,
    // and has one digit as 1 does.
    Unsigned power[static_cast<std::size_t>(MaxLength)]{};
    constexpr LengthTable() {
        for (int width = 1; width <= bits_of<Unsigned>; ++width) {
            auto highest = static_cast<Unsigned>(~Unsigned{0} >> (bits_of<Unsigned> - width));
            int length = 1;
            for (; highest >= Radix; highest /= Radix) {
                ++length;
            }
            longest[width] = static_cast<unsigned char>(length < MaxLength ? length : MaxLength);
        }
        Unsigned next = 1;
        for (int i = 1; i < MaxLength; ++i) {
            next = static_cast<Unsigned>(next * Radix);
            power[i] = next;
        }
    }
};
template <unsigned Radix, int MaxLength, typename Unsigned>
constexpr LengthTable<Radix, MaxLength, Unsigned> length_table;

// The bits of a digit in a radix that is a power of two.
constexpr int bits_per_digit(unsigned radix) {
    int bits = 0;
    for (; radix > 1; radix /= 2) {
        ++bits;
    }
    return bits;
}

// The number of digits of value in Radix, which has at most MaxLength. A
// power of two's digits are whole groups of bits; any other radix's length is
// the longest for the bit width, or one less.
template <unsigned Radix, int MaxLength, typename Unsigned>
int text_length(Unsigned value) {
    int const width = digit_bits(value);
    if constexpr ((Radix & (Radix - 1)) == 0) {
        constexpr int shift = bits_per_digit(Radix);
        return (width + shift - 1) / shift;
    } else {
        auto const& table = length_table<Radix, MaxLength, Unsigned>;
        int const longest = table.longest[width];
        return longest - static_cast<int>(value < table.power[longest - 1]);
    }
}

// The pair of digits of value's lowest two at text, in Radix; value keeps
// the rest. The pair is copied through a local, whose size the compiler
// knows: a fortified memcpy straight to the text would be a call wherever
// the buffer's size is known, and the two become one load and one store.
template <unsigned Radix, typename Unsigned>
void put_pair(char* text, Unsigned& value) {
    constexpr auto pair_radix = static_cast<Unsigned>(Radix * Radix);
    Unsigned const high = value / pair_radix;
    char const* const pair = &digit_pairs<Radix>.text[2 * static_cast<std::size_t>(value - high * pair_radix)];
    char digits[2];
    std::memcpy(digits, pair, 2);
    text[0] = digits[0];
    text[1] = digits[1];
    value = high;
}

template <unsigned Radix, typename Unsigned>
constexpr Unsigned power_of(int exponent) {
    Unsigned power = 1;
    for (int i = 0; i < exponent; ++i) {
        power = static_cast<Unsigned>(power * Radix);
    }
    return power;
}

// The length of value, which is Low to High digits long, by a balanced tree
// of comparisons: each leaf is a constant.
template <unsigned Radix, int Low, int High, typename Unsigned>
int tree_length(Unsigned value) {
    if constexpr (Low == High) {
        return Low;
    } else {
        constexpr int middle = (Low + High + 1) / 2;
        if (value >= power_of<Radix, Unsigned>(middle - 1)) {
            return tree_length<Radix, middle, High>(value);
        }
        return tree_length<Radix, Low, middle - 1>(value);
    }
}

template <int Pair, int MaxPairs, unsigned Radix, typename Unsigned>
void put_pair_at(char* pairs, Unsigned& value) {
    if constexpr (Pair <= MaxPairs) {
        put_pair<Radix>(pairs + 2 * (Pair - 1), value);
    }
}

// The length digits of value at text, where value has that many, and at
// most MaxLength.
template <unsigned Radix, int MaxLength, typename Unsigned>
inline void put_digits(char* text, int length, Unsigned value) {
    constexpr int max_pairs = (MaxLength - 1) / 2;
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
    char const* const first = &digit_pairs<Radix>.text[2 * static_cast<std::size_t>(value)];
    pairs_start[-1] = first[1];
    text[0] = first[2 - left];
}

// The length decimal digits of value, 64 bits wide, at text: eight at a
// time from the end, in 32 bits, while more than nine are left, then the
// rest in 32 bits.
template <int MaxLength, typename Unsigned>
void put_wide_decimal(char* text, int length, Unsigned value) {
    if constexpr (MaxLength <= 9) {
        put_digits<10, MaxLength>(text, length, static_cast<std::uint32_t>(value));
    } else {
        if (length <= 9) {
            put_wide_decimal<9>(text, length, value);
            return;
        }
        constexpr auto split = power_of<10, Unsigned>(8);
        Unsigned const high = value / split;
        auto low = static_cast<std::uint32_t>(value - high * split);
        char* const low_start = text + length - 8;
        put_pair<10>(low_start + 6, low);
        put_pair<10>(low_start + 4, low);
        put_pair<10>(low_start + 2, low);
        put_pair<10>(low_start, low);
        put_wide_decimal<MaxLength - 8>(text, length - 8, high);
    }
}

template <unsigned Radix, int MaxLength, typename Unsigned>
char* pairs_text(char* text, Unsigned value) {
    int const length = tree_length<Radix, 1, MaxLength>(value);
    if constexpr (Radix == 10 && wider_than_32_bits<Unsigned>) {
        put_wide_decimal<MaxLength>(text, length, value);
    } else {
        put_digits<Radix, MaxLength>(text, length, value);
    }
    return text + length;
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
    int const length = text_length<1U << Shift, (bits_of<Unsigned> + Shift - 1) / Shift>(value);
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

template <typename Signed>
char* to_text(Signed value, char* buffer, int radix) {
    using Unsigned = std::make_unsigned_t<Signed>;
    auto const bits = static_cast<Unsigned>(value);
    char* end = buffer;
    switch (radix) {
    case 10: {
        // The sign goes in the first place whatever it is, and a digit
        // replaces it where the value is not negative: no branch on the sign.
        constexpr int sign_bit = std::numeric_limits<Unsigned>::digits - 1;
        auto const negative = static_cast<Unsigned>(bits >> sign_bit);
        auto const mask = static_cast<Unsigned>(0U - negative);
        auto const magnitude = static_cast<Unsigned>((bits ^ mask) - mask);
        *buffer = '-';
        end = pairs_text<10, std::numeric_limits<Signed>::digits10 + 1>(buffer + negative,
                                                                       magnitude);
        break;
    }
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

} // namespace

char* crt_compat::itoa(int value, char* buffer, int radix) { return to_text(value, buffer, radix); }

char* crt_compat::ltoa(long value, char* buffer, int radix) {
    return to_text(value, buffer, radix);
}

#ifdef USE_CRT_COMPAT
char* itoa(int value, char* buffer, int radix) { return crt_compat::itoa(value, buffer, radix); }

char* ltoa(long value, char* buffer, int radix) { return crt_compat::ltoa(value, buffer, radix); }
#endif
