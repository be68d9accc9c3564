#include "crt_compat.h"

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <limits>
#include <type_traits>

namespace {

// The number of bits up to the highest one set: 0 for 0 (C++20's std::bit_width).
template <typename Unsigned>
int bit_width(Unsigned value) {
#if defined(__GNUC__) // GCC and clang
    return value == 0 ? 0
                      : std::numeric_limits<unsigned long long>::digits - __builtin_clzll(value);
#else
    int width = 0;
    for (; value != 0; value >>= 1) {
        ++width;
    }
    return width;
#endif
}

// 1, 10, 100, ... up to the largest power of ten an Unsigned holds.
template <typename Unsigned>
struct PowersOfTen {
    Unsigned values[std::numeric_limits<Unsigned>::digits10 + 1]{};
    constexpr PowersOfTen() {
        Unsigned power = 1;
        for (Unsigned& value : values) {
            value = power;
            power *= 10;
        }
    }
};

// How many digits the text of value has in radix, without writing it. For
// radix 10 and the powers of two this costs a few instructions and no
// branch that depends on the value, as in to_chars itself.
template <typename Unsigned>
std::ptrdiff_t digit_count(Unsigned value, int radix) {
    // 0 has one digit, as 1 has.
    auto const nonzero = static_cast<Unsigned>(value | 1U);
    int const bits = bit_width(nonzero);
    if (radix == 10) {
        static constexpr PowersOfTen<Unsigned> powers;
        int const guess = bits * 1233 >> 12; // bits * log10(2), rounded down
        return guess + (nonzero >= powers.values[guess] ? 1 : 0);
    }
    if ((radix & (radix - 1)) == 0) {
        int const bits_per_digit = bit_width(static_cast<unsigned>(radix)) - 1;
        return (bits + bits_per_digit - 1) / bits_per_digit;
    }
    std::ptrdiff_t count = 1;
    for (auto const unsigned_radix = static_cast<Unsigned>(radix); value >= unsigned_radix;
         value /= unsigned_radix) {
        ++count;
    }
    return count;
}

template <typename Signed>
char* to_text(Signed value, char* buffer, int radix) {
    using Unsigned = std::make_unsigned_t<Signed>;
    if (radix < 2 || radix > 36) {
        errno = EINVAL;
        *buffer = '\0';
        return buffer;
    }
    // As with the Windows routines, the caller makes room for the text, but
    // how much room is not known here: to_chars is given the text's own
    // length as its bound, so no pointer is formed past the caller's array.
    char* text_end = nullptr;
    if (radix == 10) {
        bool const negative = value < 0;
        // The magnitude as an Unsigned, which holds that of the most negative value too.
        Unsigned const magnitude =
            negative ? 0U - static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
        text_end =
            std::to_chars(buffer, buffer + (negative ? 1 : 0) + digit_count(magnitude, 10), value)
                .ptr;
    } else {
        auto const bits = static_cast<Unsigned>(value);
        text_end = std::to_chars(buffer, buffer + digit_count(bits, radix), bits, radix).ptr;
    }
    *text_end = '\0';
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
