// The stand-ins against the C runtime's own itoa and ltoa, each where it has
// one (RUNTIME_HAS_ITOA, RUNTIME_HAS_LTOA: msvcrt.dll and UCRT both, newlib's
// itoa): every 16-bit value and a fixed pseudo-random sample of 32-bit ones,
// in every radix from 2 to 36. The two must write the same text, and the
// stand-ins nothing past its terminator. A plain program, without GoogleTest,
// so that it runs on a C library with no C++ library beside it.
//
// Radix 2 to 36 only: Wine's runtimes check no radix (radix 1 writes until
// the stack overflows), and newlib's returns NULL.

#include <stdio.h>
#include <stdlib.h> // itoa and ltoa are not standard C: only <stdlib.h> may declare them
#include <string.h>

#include "canary.h"
#include "crt_compat.h"

#include <climits>
#include <cstdint>

namespace {

// Room for any 32-bit text in radix 2, and a margin that must stay untouched.
constexpr int buffer_size = 48;
constexpr int shown_differences = 10;

using Conversion = char* (*)(long value, char* buffer, int radix);

struct Routine {
    char const* name;
    Conversion runtime;
    Conversion stand_in;
};

int differences = 0;

void compare(Routine const& routine, long value) {
    for (int radix = 2; radix <= 36; ++radix) {
        char expected[buffer_size];
        char actual[buffer_size];
        fill_canary(expected);
        fill_canary(actual);
        routine.runtime(value, expected, radix);
        char const* const returned = routine.stand_in(value, actual, radix);
        bool const past_text_untouched = canary_intact_past(actual, strlen(actual));
        if (returned == actual && strcmp(expected, actual) == 0 && past_text_untouched) {
            continue;
        }
        if (differences++ < shown_differences) {
            printf("%s(%ld, %d): runtime \"%s\", stand-in \"%s\"%s%s\n", routine.name, value, radix,
                   expected, actual, returned == actual ? "" : ", not returning the buffer",
                   past_text_untouched ? "" : ", writing past its terminator");
        }
    }
}

// Every value an int16_t or a uint16_t holds, the ends of the 32-bit range
// and 100,000 values between them, the same on every run and platform.
void compare_all(Routine const& routine) {
    for (long value = INT16_MIN; value <= UINT16_MAX; ++value) {
        compare(routine, value);
    }
    constexpr long ends[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
    for (long const value : ends) {
        compare(routine, value);
    }
    std::uint32_t state = 20261223U;
    for (int i = 0; i < 100'000; ++i) {
        // xorshift32: a fixed sequence with every bit pattern in reach.
        state ^= state << 13U;
        state ^= state >> 17U;
        state ^= state << 5U;
        compare(routine, static_cast<std::int32_t>(state));
    }
}

#ifdef RUNTIME_HAS_ITOA
char* runtime_itoa(long value, char* buffer, int radix) {
    return itoa(static_cast<int>(value), buffer, radix);
}
char* stand_in_itoa(long value, char* buffer, int radix) {
    return crt_compat::itoa(static_cast<int>(value), buffer, radix);
}
#endif
#ifdef RUNTIME_HAS_LTOA
char* runtime_ltoa(long value, char* buffer, int radix) { return ltoa(value, buffer, radix); }
char* stand_in_ltoa(long value, char* buffer, int radix) {
    return crt_compat::ltoa(value, buffer, radix);
}
#endif

} // namespace

int main() {
    Routine const routines[] = {
#ifdef RUNTIME_HAS_ITOA
        {"itoa", runtime_itoa, stand_in_itoa},
#endif
#ifdef RUNTIME_HAS_LTOA
        {"ltoa", runtime_ltoa, stand_in_ltoa},
#endif
    };
    for (Routine const& routine : routines) {
        compare_all(routine);
        printf("%s: compared\n", routine.name);
    }
    if (differences != 0) {
        printf("%d differences\n", differences);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
