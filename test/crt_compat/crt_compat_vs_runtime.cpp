// The stand-ins against the C runtime's own _itoa and _ltoa, where it has them
// (msvcrt.dll on Windows, run here under Wine): every 16-bit value and a fixed
// pseudo-random sample of 32-bit ones, in every radix from 2 to 36. The two
// must write the same text, and the stand-ins nothing past its terminator.
// A plain program, so that it runs where GoogleTest cannot be built: it
// prints the first differences and "N checks, M differences", and fails on
// any difference.

#include <stdlib.h> // _itoa and _ltoa are not standard C: only <stdlib.h> may declare them

#include "crt_compat.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Every value an int16_t or a uint16_t holds, the ends of the 32-bit range,
// and 100,000 values between them, the same on every run and every platform
// (mt19937's sequence is fixed by the standard).
std::vector<long> sample_values() {
    std::vector<long> values{INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
    for (long value = INT16_MIN; value <= UINT16_MAX; ++value) {
        values.push_back(value);
    }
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
constexpr long shown_differences = 10;

using Conversion = char* (*)(long value, char* buffer, int radix);

struct Tally {
    long checks = 0;
    long differences = 0;
};

// Each value in every radix: the stand-in's text must be the runtime's, the
// buffer returned, and nothing written past the terminator.
void compare(char const* routine, std::vector<long> const& values, Conversion runtime,
             Conversion stand_in, Tally& tally) {
    for (long const value : values) {
        for (int radix = 2; radix <= 36; ++radix) {
            char expected[buffer_size];
            char actual[buffer_size];
            std::memset(expected, untouched, sizeof expected);
            std::memset(actual, untouched, sizeof actual);
            runtime(value, expected, radix);
            char const* const returned = stand_in(value, actual, radix);
            std::size_t const length = std::strlen(actual);
            bool untouched_past_text = true;
            for (std::size_t i = length + 1; i < buffer_size; ++i) {
                untouched_past_text = untouched_past_text && actual[i] == untouched;
            }
            ++tally.checks;
            if (returned == actual && std::strcmp(expected, actual) == 0 && untouched_past_text) {
                continue;
            }
            if (tally.differences++ < shown_differences) {
                std::printf("%s(%ld, %d): runtime \"%s\", stand-in \"%s\"%s%s\n", routine, value,
                            radix, expected, actual,
                            returned == actual ? "" : ", not returning the buffer",
                            untouched_past_text ? "" : ", writing past its terminator");
            }
        }
    }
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

// A 32-bit long, as on every Windows: ltoa takes the same values as itoa.
static_assert(LONG_MAX == INT32_MAX, "the runtime's long is taken to be 32 bits wide");

} // namespace

int main() {
    std::vector<long> const values = sample_values();
    Tally tally;
    compare("itoa", values, runtime_itoa, stand_in_itoa, tally);
    compare("ltoa", values, runtime_ltoa, stand_in_ltoa, tally);
    std::printf("%ld checks, %ld differences\n", tally.checks, tally.differences);
    return tally.differences == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
