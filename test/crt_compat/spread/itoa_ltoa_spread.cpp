// Checks the itoa and ltoa stand-ins against the plain digit loop of
// reference_text.h on a fixed spread of values, in every radix 2 to 36: every
// value near zero, each power of the radix and its neighbours, the ends of
// int and long, and a stride across the whole range of each. A canary fills
// the buffer past the terminator, and must stay (canary.h). Single-threaded
// and quick, for the targets where the exhaustive check cannot run: no
// threads (WebAssembly), or an emulator. The last line of standard output is
// "N checks, M failures"; the status is 1 on any failure.

#include "canary.h"
#include "crt_compat.h"
#include "reference_text.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// Room for a 64-bit long's text in radix 2, its terminator and a canary.
constexpr std::size_t buffer_size = 80;
constexpr int shown_failures = 10;
// Every value from -near to near.
constexpr long near = 1000;
// The stride's steps across a type's whole range: a prime, so that the
// values it meets fall on no power of two.
constexpr unsigned long strides = 40009;

struct Tally {
    unsigned long checks = 0;
    unsigned long failures = 0;
};

template <typename Signed>
void check(Tally& tally, char const* routine, Signed value, int radix) {
    char expected[reference_text_size<Signed>];
    std::size_t const length = reference_text(value, static_cast<unsigned>(radix), expected);
    char text[buffer_size];
    fill_canary(text);
    char const* returned = nullptr;
    if constexpr (std::is_same_v<Signed, int>) {
        returned = crt_compat::itoa(value, text, radix);
    } else {
        returned = crt_compat::ltoa(value, text, radix);
    }
    ++tally.checks;
    bool const right =
        returned == text && std::strcmp(text, expected) == 0 && canary_intact_past(text, length);
    if (!right) {
        if (tally.failures < shown_failures) {
            std::printf("%s(%lld, %d): \"%.*s\", not \"%s\"%s%s\n", routine,
                        static_cast<long long>(value), radix, static_cast<int>(buffer_size - 1),
                        text, expected, returned == text ? "" : ", and not its buffer returned",
                        canary_intact_past(text, length) ? ""
                                                         : ", and a byte past the text written");
        }
        ++tally.failures;
    }
}

// The spread of Signed's values, each checked in radix.
template <typename Signed>
void check_spread(Tally& tally, char const* routine, int radix) {
    using Unsigned = std::make_unsigned_t<Signed>;
    Signed const lowest = std::numeric_limits<Signed>::min();
    Signed const highest = std::numeric_limits<Signed>::max();
    for (long value = -near; value <= near; ++value) {
        check(tally, routine, static_cast<Signed>(value), radix);
    }
    // Each power of the radix, one less and one more, and their negatives.
    for (Unsigned power = static_cast<Unsigned>(radix);;) {
        for (Unsigned neighbour : {power - 1, power, power + 1}) {
            auto const value = static_cast<Signed>(neighbour);
            check(tally, routine, value, radix);
            check(tally, routine, static_cast<Signed>(Unsigned{0} - neighbour), radix);
        }
        if (power > std::numeric_limits<Unsigned>::max() / static_cast<Unsigned>(radix)) {
            break;
        }
        power = static_cast<Unsigned>(power * static_cast<Unsigned>(radix));
    }
    for (Signed end :
         {lowest, static_cast<Signed>(lowest + 1), highest, static_cast<Signed>(highest - 1)}) {
        check(tally, routine, end, radix);
    }
    Unsigned const step = std::numeric_limits<Unsigned>::max() / strides;
    Unsigned bits = static_cast<Unsigned>(lowest);
    for (unsigned long i = 0; i < strides; ++i, bits = static_cast<Unsigned>(bits + step)) {
        check(tally, routine, static_cast<Signed>(bits), radix);
    }
}

} // namespace

int main() {
    Tally tally;
    for (int radix = 2; radix <= 36; ++radix) {
        check_spread<int>(tally, "itoa", radix);
        check_spread<long>(tally, "ltoa", radix);
    }
    std::printf("%lu checks, %lu failures\n", tally.checks, tally.failures);
    return tally.failures == 0 ? 0 : 1;
}
