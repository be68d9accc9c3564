// The text the Windows C runtime's itoa and ltoa write, worked out the plain
// way, one division a digit, and sharing no code with the stand-ins: the
// reference of the tables, the sweep, the fuzzer, the exhaustive check and
// the benchmark. In radix 10 a negative value gets a minus sign; in any other
// radix the value's bits are written as an unsigned number of its width.
// Radix 2 to 36, digits then lowercase letters.

#ifndef REFERENCE_TEXT_H
#define REFERENCE_TEXT_H

#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>

// Room for the text of any Signed in any radix: every bit a digit, a sign and
// the terminator.
template <typename Signed>
constexpr std::size_t reference_text_size = std::numeric_limits<Signed>::digits + 1 + 1 + 1;

// Writes the text and its terminator at text; returns the text's length.
template <typename Signed>
std::size_t reference_text(Signed value, unsigned radix, char* text) {
    using Unsigned = std::make_unsigned_t<Signed>;
    bool const negative = radix == 10 && value < 0;
    auto magnitude = static_cast<Unsigned>(value);
    if (negative) {
        magnitude = static_cast<Unsigned>(Unsigned{0} - magnitude);
    }
    std::size_t length = negative ? 2 : 1;
    for (Unsigned rest = magnitude; rest >= radix; rest = static_cast<Unsigned>(rest / radix)) {
        ++length;
    }
    text[length] = '\0';
    char* digit = text + length;
    do {
        *--digit = "0123456789abcdefghijklmnopqrstuvwxyz"[magnitude % radix];
        magnitude = static_cast<Unsigned>(magnitude / radix);
    } while (magnitude != 0);
    if (negative) {
        *--digit = '-';
    }
    return length;
}

template <typename Signed>
std::string reference_text(Signed value, int radix) {
    char text[reference_text_size<Signed>];
    std::size_t const length = reference_text(value, static_cast<unsigned>(radix), text);
    return std::string(text, length);
}

#endif
