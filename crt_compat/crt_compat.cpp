#include "crt_compat.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// The stand-ins write their digits themselves, from the C library alone: a
// program that links them needs no C++ runtime. Each length has straight-line
// code of its own, picked by comparing the value with the powers of the
// radix, so the one branch that depends on the value is taken once, before
// any digit is written, and the text is written once, at its own length: no
// pointer is formed past its terminator. Nothing depends on byte order.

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
// "00" to "99": two decimal digits per division.
constexpr DigitPairs<10> decimal_pairs;
// "00" to "ff": one byte of the value, two hexadecimal digits, per load.
constexpr DigitPairs<16> hex_pairs;

template <typename Unsigned>
constexpr int bits_of = std::numeric_limits<Unsigned>::digits;

template <typename Unsigned>
constexpr bool wider_than_32_bits = bits_of<Unsigned> > 32;

template <typename Unsigned>
constexpr Unsigned power_of_ten(int exponent) {
    Unsigned power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// The Length decimal digits of value, which has that many. Halves that fit in
// 32 bits are worked on in 32 bits, and the low digits are split off first,
// so that the divisions of the two halves overlap rather than queue.
template <int Length, typename Unsigned>
void write_decimal(char* text, Unsigned value) {
    if constexpr (Length <= 9 && wider_than_32_bits<Unsigned>) {
        write_decimal<Length>(text, static_cast<std::uint32_t>(value));
    } else if constexpr (Length > 8 && wider_than_32_bits<Unsigned>) {
        constexpr Unsigned split = power_of_ten<Unsigned>(8);
        Unsigned const high = value / split;
        write_decimal<8>(text + Length - 8, static_cast<std::uint32_t>(value - high * split));
        write_decimal<Length - 8>(text, high);
    } else if constexpr (Length > 4) {
        constexpr Unsigned split = power_of_ten<Unsigned>(4);
        Unsigned const high = value / split;
        write_decimal<4>(text + Length - 4, static_cast<std::uint32_t>(value - high * split));
        write_decimal<Length - 4>(text, high);
    } else if constexpr (Length >= 2) {
        Unsigned const high = value / 100U;
        std::memcpy(text + Length - 2, &decimal_pairs.text[2 * (value - high * 100U)], 2);
        write_decimal<Length - 2>(text, high);
    } else if constexpr (Length == 1) {
        *text = digit_chars[value];
    }
}

// The decimal text of value, from its first digit; returns its end.
template <typename Unsigned, int Length = 1>
char* decimal_text(char* text, Unsigned value) {
    constexpr int max_length = std::numeric_limits<Unsigned>::digits10 + 1;
    if constexpr (Length < max_length) {
        // A constant in every build, unoptimised ones too.
        constexpr Unsigned next_power = power_of_ten<Unsigned>(Length);
        if (value >= next_power) {
            return decimal_text<Unsigned, Length + 1>(text, value);
        }
    }
    write_decimal<Length>(text, value);
    return text + Length;
}

// The Length hexadecimal digits of value: each byte is one load from the
// table, and no byte waits for another.
template <int Length, typename Unsigned>
void write_hex(char* text, Unsigned value) {
    if constexpr (Length >= 2) {
        std::memcpy(text + Length - 2, &hex_pairs.text[2 * (value & 0xFFU)], 2);
        write_hex<Length - 2>(text, static_cast<Unsigned>(value >> 8));
    } else if constexpr (Length == 1) {
        *text = digit_chars[value];
    }
}

template <typename Unsigned, int Length = 1>
char* hex_text(char* text, Unsigned value) {
    constexpr int max_length = bits_of<Unsigned> / 4;
    // Every negative value has the whole width: where the chain is long,
    // they skip it, and the chain stops a length short.
    constexpr bool whole_width_first = max_length > 8;
    if constexpr (Length == 1 && whole_width_first) {
        constexpr auto top = static_cast<Unsigned>(Unsigned{1} << (4 * (max_length - 1)));
        if (value >= top) {
            write_hex<max_length>(text, value);
            return text + max_length;
        }
    }
    constexpr int last_length = whole_width_first ? max_length - 1 : max_length;
    if constexpr (Length < last_length) {
        if (value >= static_cast<Unsigned>(Unsigned{1} << (4 * Length))) {
            return hex_text<Unsigned, Length + 1>(text, value);
        }
    }
    write_hex<Length>(text, value);
    return text + Length;
}

// The number of bits up to the highest one set: 0 for 0 (C++20's
// std::bit_width). CRT_COMPAT_PORTABLE builds the code that compilers other
// than GCC and clang get, so that it is tested too.
template <typename Unsigned>
int bit_width(Unsigned value) {
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    return value == 0 ? 0
                      : std::numeric_limits<unsigned long long>::digits - __builtin_clzll(value);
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

// Radix 2, 4, 8 or 32: Shift bits a digit, the length from the bit width,
// two digits a step, so that half as many steps wait on the shifts.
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
        end = decimal_text(buffer + negative, magnitude);
        break;
    }
    case 16:
        end = hex_text(buffer, bits);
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

#ifdef CRT_COMPAT_ITOA
char* itoa(int value, char* buffer, int radix) { return crt_compat::itoa(value, buffer, radix); }
#endif

#ifdef CRT_COMPAT_LTOA
char* ltoa(long value, char* buffer, int radix) { return crt_compat::ltoa(value, buffer, radix); }
#endif
