// The converters the benchmark holds side by side, and the values it gives
// them. Each converter is itoa-shaped: it writes the NUL-terminated text of
// value in radix at buffer and returns buffer. Each is defined in an object
// of its own, in a library built without link-time optimisation, so that the
// benchmark calls each one plainly, as a C program calls itoa: never inlined.

#ifndef CONVERTERS_H
#define CONVERTERS_H

#include "crt_compat.h" // the stand-ins, from bench/CMakeLists.txt's crt_compat_plain

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

template <typename Signed>
using Converter = char* (*)(Signed value, char* buffer, int radix);

// The peers, in bench/peers/.
namespace peers {
// std::to_chars; outside radix 10 it converts the value's unsigned bits, which
// is the text itoa writes there, where to_chars would write a minus sign.
char* to_chars_itoa(int value, char* buffer, int radix);
char* to_chars_ltoa(long value, char* buffer, int radix);
// {fmt}'s fmt::format_int, its text copied into buffer and terminated, as
// itoa must leave it. Radix 10 alone.
char* format_int_itoa(int value, char* buffer, int radix);
char* format_int_ltoa(long value, char* buffer, int radix);
// abseil's absl::numbers_internal::FastIntToBuffer. Radix 10 alone.
char* fast_int_to_buffer_itoa(int value, char* buffer, int radix);
char* fast_int_to_buffer_ltoa(long value, char* buffer, int radix);
// Writes nothing: the loop and the call alone, which the instruction counts
// subtract.
char* nothing_itoa(int value, char* buffer, int radix);
char* nothing_ltoa(long value, char* buffer, int radix);
} // namespace peers

template <typename Signed>
struct Contender {
    char const* name; // one word, in the benchmark's names and the script's table
    Converter<Signed> convert;
    bool every_radix; // or radix 10 alone
};

// The stand-in first, then its peers, then the empty call.
template <typename Signed>
constexpr std::array<Contender<Signed>, 5> contenders() {
    if constexpr (std::is_same_v<Signed, int>) {
        return {{{"stand-in", crt_compat::itoa, true},
                 {"to_chars", peers::to_chars_itoa, true},
                 {"fmt", peers::format_int_itoa, false},
                 {"abseil", peers::fast_int_to_buffer_itoa, false},
                 {"nothing", peers::nothing_itoa, true}}};
    } else {
        return {{{"stand-in", crt_compat::ltoa, true},
                 {"to_chars", peers::to_chars_ltoa, true},
                 {"fmt", peers::format_int_ltoa, false},
                 {"abseil", peers::fast_int_to_buffer_ltoa, false},
                 {"nothing", peers::nothing_ltoa, true}}};
    }
}

// The radices measured: 10 with every value set, the others with short values
// and random bits.
constexpr std::array<int, 5> radices{10, 2, 8, 16, 36};

enum class ValueSet { short_values, signed_short_values, every_length, random_bits };

struct ValueSetName {
    ValueSet set;
    char const* name; // one word, in the benchmark's names and the script's table
};

constexpr std::array<ValueSetName, 4> value_sets{{{ValueSet::short_values, "short"},
                                                  {ValueSet::signed_short_values, "signed"},
                                                  {ValueSet::every_length, "lengths"},
                                                  {ValueSet::random_bits, "random"}}};

// Signed short values and every length are radix 10's alone: in any other
// radix a negative value is written as its unsigned bits, a long text.
constexpr bool measured(ValueSet set, int radix) {
    return radix == 10 || set == ValueSet::short_values || set == ValueSet::random_bits;
}

// Room for any text of a 64-bit value in radix 2, sign and terminator included.
constexpr std::size_t text_size = 72;

constexpr std::size_t values_per_set = 4096;

// Returns the values of a set, pseudo-random from a fixed seed, the same every
// run, in a fixed order: short values drawn from 0-9, 0-99 and 0-999 in turn,
// so that the lengths interleave; signed short values of exactly 1, 2 and 3
// digits in turn (0-9, 10-99, 100-999), each negative or not at random; every
// decimal length in turn, each value negative or not at random; or uniform
// 64-bit values, cut to Signed's width.
template <typename Signed>
std::vector<Signed> make_values(ValueSet set) {
    using Unsigned = std::make_unsigned_t<Signed>;
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same values every run, by design
    std::mt19937_64 random(20261224);
    std::vector<Signed> values;
    values.reserve(values_per_set);
    constexpr int lengths = std::numeric_limits<Signed>::digits10 + 1;
    for (std::size_t i = 0; i < values_per_set; ++i) {
        switch (set) {
        case ValueSet::short_values: {
            constexpr std::array<Signed, 3> highest{9, 99, 999};
            std::uniform_int_distribution<Signed> pick(0, highest[i % highest.size()]);
            values.push_back(pick(random));
            break;
        }
        case ValueSet::signed_short_values: {
            constexpr std::array<Signed, 3> lowest{0, 10, 100};
            constexpr std::array<Signed, 3> highest{9, 99, 999};
            std::uniform_int_distribution<Signed> pick(lowest[i % lowest.size()],
                                                       highest[i % highest.size()]);
            Signed const value = pick(random);
            values.push_back((random() & 1U) != 0 ? static_cast<Signed>(-value) : value);
            break;
        }
        case ValueSet::every_length: {
            int const length = static_cast<int>(i % lengths) + 1;
            Unsigned low = 1;
            for (int digit = 1; digit < length; ++digit) {
                low *= 10;
            }
            Unsigned const high = length == lengths
                                      ? static_cast<Unsigned>(std::numeric_limits<Signed>::max())
                                      : static_cast<Unsigned>(low * 10 - 1);
            std::uniform_int_distribution<Unsigned> pick(length == 1 ? 0 : low, high);
            auto const value = static_cast<Signed>(pick(random));
            values.push_back((random() & 1U) != 0 ? static_cast<Signed>(-value) : value);
            break;
        }
        case ValueSet::random_bits:
            values.push_back(static_cast<Signed>(static_cast<Unsigned>(random())));
            break;
        }
    }
    return values;
}

#endif
