// The stand-ins against the C runtime's own _itoa and _ltoa, where it has them
// (msvcrt.dll on Windows, run here under Wine): every 16-bit value and a fixed
// pseudo-random sample of 32-bit ones, in every radix from 2 to 36. The two
// must write the same text, and the stand-ins nothing past its terminator.

#include <stdlib.h> // _itoa and _ltoa are not standard C: only <stdlib.h> may declare them

#include "crt_compat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every value an int16_t or a uint16_t holds.
std::vector<long> sixteen_bit_values() {
    std::vector<long> values;
    for (long value = INT16_MIN; value <= UINT16_MAX; ++value) {
        values.push_back(value);
    }
    return values;
}

// The ends of the 32-bit range and 100,000 values between them, the same on
// every run and every platform (mt19937's sequence is fixed by the standard).
std::vector<long> thirty_two_bit_values() {
    std::vector<long> values{INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same values every run, by design
    std::mt19937 random(20261223);
    for (int i = 0; i < 100'000; ++i) {
        values.push_back(static_cast<std::int32_t>(random()));
    }
    return values;
}

// Room for any 32-bit text in radix 2, and a margin that must stay untouched.
constexpr std::size_t buffer_size = 48;
constexpr char untouched = '#';
constexpr int shown_differences = 10;

using Conversion = char* (*)(long value, char* buffer, int radix);

// The cases, among values in every radix, where the stand-in's text is not
// the runtime's, or it writes past its terminator: the first few, and how
// many there are.
std::string differences(std::vector<long> const& values, Conversion runtime, Conversion stand_in) {
    std::ostringstream shown;
    int count = 0;
    for (long const value : values) {
        for (int radix = 2; radix <= 36; ++radix) {
            char expected[buffer_size];
            char actual[buffer_size];
            std::memset(expected, untouched, sizeof expected);
            std::memset(actual, untouched, sizeof actual);
            runtime(value, expected, radix);
            char const* const returned = stand_in(value, actual, radix);
            std::size_t const length = std::strlen(actual);
            bool const untouched_past_text =
                std::string(actual + length + 1, buffer_size - length - 1) ==
                std::string(buffer_size - length - 1, untouched);
            bool const same = returned == actual && std::strcmp(expected, actual) == 0;
            if ((!same || !untouched_past_text) && count++ < shown_differences) {
                shown << "value " << value << ", radix " << radix << ": runtime \"" << expected
                      << "\", stand-in \"" << actual << '"'
                      << (returned == actual ? "" : ", not returning the buffer")
                      << (untouched_past_text ? "" : ", writing past its terminator") << '\n';
            }
        }
    }
    if (count == 0) {
        return {};
    }
    return std::to_string(count) + " differences, the first of them:\n" + shown.str();
}

char* runtime_itoa(long value, char* buffer, int radix) {
    return _itoa(static_cast<int>(value), buffer, radix);
}
char* stand_in_itoa(long value, char* buffer, int radix) {
    return crt_compat::itoa(static_cast<int>(value), buffer, radix);
}
char* runtime_ltoa(long value, char* buffer, int radix) { return _ltoa(value, buffer, radix); }
char* stand_in_ltoa(long value, char* buffer, int radix) {
    return crt_compat::ltoa(value, buffer, radix);
}

TEST(CrtCompatVsRuntime, ItoaOnEverySixteenBitValue) {
    EXPECT_EQ(differences(sixteen_bit_values(), runtime_itoa, stand_in_itoa), "");
}

TEST(CrtCompatVsRuntime, ItoaOnThirtyTwoBitValues) {
    EXPECT_EQ(differences(thirty_two_bit_values(), runtime_itoa, stand_in_itoa), "");
}

TEST(CrtCompatVsRuntime, LtoaOnEverySixteenBitValue) {
    EXPECT_EQ(differences(sixteen_bit_values(), runtime_ltoa, stand_in_ltoa), "");
}

// A 32-bit long, as on every Windows: the same values as itoa's.
static_assert(LONG_MAX == INT32_MAX, "the runtime's long is taken to be 32 bits wide");
TEST(CrtCompatVsRuntime, LtoaOnThirtyTwoBitValues) {
    EXPECT_EQ(differences(thirty_two_bit_values(), runtime_ltoa, stand_in_ltoa), "");
}

} // namespace
