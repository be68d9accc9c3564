// itoa and ltoa as the program uses them: the stand-ins where the platform has
// none, the platform's own where it has them. The texts in the table are what
// the Windows C runtime writes, and the Windows build checks them against it;
// the sweeps hold every radix and every length to reference_text.h.

#include <stdlib.h> // itoa and ltoa are not standard C: only <stdlib.h> may declare them

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#if defined(CRT_COMPAT_ITOA) || defined(CRT_COMPAT_LTOA)
#include "crt_compat.h"
#endif
#include "canary.h"
#include "reference_text.h"

namespace {

enum class Routine { itoa, ltoa };

struct Conversion {
    Routine routine;
    long value; // an int for itoa
    int radix;
    char const* text;
};

// Each case's name in the test list: the ends of the range by name, which
// keeps the names short.
std::ostream& operator<<(std::ostream& out, Conversion const& c) {
    bool const is_itoa = c.routine == Routine::itoa;
    out << (is_itoa ? "itoa(" : "ltoa(");
    if (c.value == (is_itoa ? INT_MIN : LONG_MIN)) {
        out << (is_itoa ? "INT_MIN" : "LONG_MIN");
    } else if (c.value == (is_itoa ? INT_MAX : LONG_MAX)) {
        out << (is_itoa ? "INT_MAX" : "LONG_MAX");
    } else {
        out << c.value;
    }
    return out << ',' << c.radix << ')';
}

constexpr Conversion conversions[] = {
    // The program's samples.
    {Routine::itoa, -12345, 10, "-12345"},
    {Routine::itoa, 54321, 10, "54321"},
    {Routine::ltoa, -12345678, 10, "-12345678"},
    {Routine::ltoa, 87654321, 10, "87654321"},
    // Zero, one, minus one and the ends of int.
    {Routine::itoa, 0, 10, "0"},
    {Routine::itoa, 1, 10, "1"},
    {Routine::itoa, -1, 10, "-1"},
    {Routine::itoa, INT_MAX, 10, "2147483647"},
    {Routine::itoa, INT_MIN, 10, "-2147483648"},
    {Routine::ltoa, 0, 10, "0"},
    {Routine::ltoa, 1, 10, "1"},
    {Routine::ltoa, -1, 10, "-1"},
    // Other radices write a negative value's bits as an unsigned number.
    {Routine::itoa, 0, 2, "0"},
    {Routine::itoa, 5, 2, "101"},
    {Routine::itoa, -1, 2, "11111111111111111111111111111111"},
    {Routine::itoa, INT_MIN, 2, "10000000000000000000000000000000"},
    {Routine::itoa, 8, 8, "10"},
    {Routine::itoa, -1, 8, "37777777777"},
    {Routine::itoa, -12345, 8, "37777747707"},
    {Routine::itoa, 100, 4, "1210"},
    {Routine::itoa, -1, 4, "3333333333333333"},
    {Routine::itoa, 1024, 32, "100"},
    {Routine::itoa, -1, 32, "3vvvvvv"},
    {Routine::itoa, 255, 16, "ff"},
    {Routine::itoa, -1, 16, "ffffffff"},
    {Routine::itoa, INT_MIN, 16, "80000000"},
    {Routine::itoa, INT_MAX, 16, "7fffffff"},
    {Routine::itoa, 35, 36, "z"},
    {Routine::itoa, 36, 36, "10"},
    {Routine::itoa, -1, 36, "1z141z3"},
    {Routine::itoa, INT_MAX, 36, "zik0zj"},
    {Routine::itoa, 54321, 3, "2202111220"},
    {Routine::ltoa, 255, 16, "ff"},
    {Routine::ltoa, 35, 36, "z"},
#if LONG_MAX == INT_MAX
    {Routine::ltoa, LONG_MAX, 10, "2147483647"},
    {Routine::ltoa, LONG_MIN, 10, "-2147483648"},
    {Routine::ltoa, -1, 2, "11111111111111111111111111111111"},
    {Routine::ltoa, -1, 16, "ffffffff"},
    {Routine::ltoa, LONG_MIN, 16, "80000000"},
    {Routine::ltoa, -12345678, 36, "1ytrfzm"},
    {Routine::ltoa, -1, 4, "3333333333333333"},
    {Routine::ltoa, -1, 32, "3vvvvvv"},
#else
    {Routine::ltoa, LONG_MAX, 10, "9223372036854775807"},
    {Routine::ltoa, LONG_MIN, 10, "-9223372036854775808"},
    {Routine::ltoa, -1, 2, "1111111111111111111111111111111111111111111111111111111111111111"},
    {Routine::ltoa, -1, 16, "ffffffffffffffff"},
    {Routine::ltoa, LONG_MIN, 16, "8000000000000000"},
    {Routine::ltoa, -12345678, 36, "3w5e1125xfusy"},
    {Routine::ltoa, -1, 4, "33333333333333333333333333333333"},
    {Routine::ltoa, -1, 32, "fvvvvvvvvvvvv"},
#endif
};

// Room for any text of a 64-bit long in radix 2, and a margin that must stay untouched.
constexpr std::size_t buffer_size = 100;

char* convert(Routine routine, long value, char* buffer, int radix) {
    return routine == Routine::itoa ? itoa(static_cast<int>(value), buffer, radix)
                                    : ltoa(value, buffer, radix);
}

class ItoaLtoa : public testing::TestWithParam<Conversion> {};

// The text, its terminator, and nothing written past it.
TEST_P(ItoaLtoa, Text) {
    Conversion const& c = GetParam();
    char buffer[buffer_size];
    fill_canary(buffer);

    EXPECT_EQ(convert(c.routine, c.value, buffer, c.radix), buffer);

    std::size_t const length = std::strlen(c.text);
    ASSERT_EQ(std::string(buffer, length), c.text);
    EXPECT_EQ(buffer[length], '\0');
    EXPECT_TRUE(canary_intact_past(buffer, length))
        << "past the terminator: " << std::string(buffer + length + 1, sizeof buffer - length - 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ItoaLtoa, testing::ValuesIn(conversions));

TEST(Sweep, EverySixteenBitValueInRadixTen) {
    for (long value = INT16_MIN; value <= UINT16_MAX; ++value) {
        std::string const expected = reference_text(value, 10);
        char text[buffer_size];
        ASSERT_EQ(itoa(static_cast<int>(value), text, 10), expected);
        ASSERT_EQ(ltoa(value, text, 10), expected);
    }
}

// Each length of text may have code of its own in the stand-ins, and each
// radix a path: the values either side of each power of the radix, and their
// negatives, in every length an int or a long has, in every radix.
TEST(Sweep, EveryLengthInEveryRadix) {
    for (int radix = 2; radix <= 36; ++radix) {
        auto const step = static_cast<unsigned long>(radix);
        for (unsigned long power = 1;; power *= step) {
            for (unsigned long const near : {power - 1, power, power + 1}) {
                for (unsigned long const bits : {near, 0UL - near}) {
                    auto const value = static_cast<long>(bits);
                    SCOPED_TRACE(testing::Message() << "value " << value << ", radix " << radix);
                    char text[buffer_size];
                    ASSERT_EQ(ltoa(value, text, radix), reference_text(value, radix));
                    auto const int_bits = static_cast<unsigned>(bits);
                    auto const int_value = static_cast<int>(int_bits);
                    ASSERT_EQ(itoa(int_value, text, radix), reference_text(int_value, radix));
                }
            }
            if (power > ULONG_MAX / step) {
                break;
            }
        }
    }
}

// Checks values of one routine against reference_text.h, with the canary
// past the terminator, and records the first few that fail.
template <typename Signed>
class Checker {
  public:
    explicit Checker(char* (*routine)(Signed, char*, int)) : routine_(routine) {}

    // The text of the value with these bits, in radix; in radix 10 its
    // negative too.
    void check(std::make_unsigned_t<Signed> bits, int radix) {
        auto const value = static_cast<Signed>(bits);
        check_value(value, radix);
        if (radix == 10 && value > 0) {
            check_value(static_cast<Signed>(-value), radix);
        }
    }

    ~Checker() { EXPECT_EQ(failures_, 0) << "values whose text is wrong"; }
    Checker(Checker const&) = delete;
    Checker& operator=(Checker const&) = delete;

  private:
    void check_value(Signed value, int radix) {
        char expected[reference_text_size<Signed>];
        std::size_t const length = reference_text(value, static_cast<unsigned>(radix), expected);
        char buffer[buffer_size];
        fill_canary(buffer);
        routine_(value, buffer, radix);
        if (std::memcmp(buffer, expected, length + 1) == 0 && canary_intact_past(buffer, length)) {
            return;
        }
        if (++failures_ <= 10) {
            ADD_FAILURE() << "value " << value << ", radix " << radix << ": \"" << expected
                          << "\" expected, \"" << std::string(buffer, std::strlen(buffer))
                          << "\" written, or a byte past it";
        }
    }

    char* (*routine_)(Signed, char*, int);
    long failures_ = 0;
};

char* call_itoa(int value, char* buffer, int radix) { return itoa(value, buffer, radix); }
char* call_ltoa(long value, char* buffer, int radix) { return ltoa(value, buffer, radix); }

// Every pair of digits of a radix, at every place in the text that a pair
// fits: as the text's first digits (and, where the pair starts with 0, as
// its one first digit), and inside the longest text; in radix 10, whose
// texts each length writes in its own way, inside every length. Wherever a
// routine reads a table of digits, or of pairs of digits, each entry is then
// read at each place it can be. In radix 10 a value is at most Signed's
// largest, and is checked negative too; in the others its bits are.
template <typename Signed>
void check_every_pair_at_every_place(char* (*routine)(Signed, char*, int)) {
    using Unsigned = std::make_unsigned_t<Signed>;
    Checker<Signed> checker(routine);
    for (int radix = 2; radix <= 36; ++radix) {
        SCOPED_TRACE(testing::Message() << "radix " << radix);
        auto const base = static_cast<Unsigned>(radix);
        Unsigned const largest = radix == 10
                                     ? static_cast<Unsigned>(std::numeric_limits<Signed>::max())
                                     : std::numeric_limits<Unsigned>::max();
        Unsigned const pairs = base * base;
        // place: the value of the place of the pair's lower digit.
        for (Unsigned place = 1;; place *= base) {
            Unsigned const below = place - 1; // every digit below the pair the radix's last
            for (Unsigned pair = 0; pair < pairs && pair <= largest / place; ++pair) {
                Unsigned const value = pair * place;
                checker.check(value, radix);
                if (below <= largest - value) {
                    checker.check(value + below, radix);
                }
                if (place > largest / pairs) {
                    continue; // the pair is the longest text's first digits
                }
                // The digits above: the most the type holds, then, in radix
                // 10, a 1 at every place above the pair.
                Unsigned const pair_place = place * pairs;
                Unsigned const room = largest - value - below;
                checker.check(room / pair_place * pair_place + value + below, radix);
                for (Unsigned top = pair_place; radix == 10 && top <= room; top *= base) {
                    checker.check(top + value + below, radix);
                    if (top > largest / base) {
                        break;
                    }
                }
            }
            if (place > largest / base) {
                break;
            }
        }
    }
}

TEST(Sweep, EveryDigitPairAtEveryPlaceOfInt) { check_every_pair_at_every_place(call_itoa); }
TEST(Sweep, EveryDigitPairAtEveryPlaceOfLong) { check_every_pair_at_every_place(call_ltoa); }

// The values where a routine may turn from 32-bit arithmetic to wider: 64
// on either side of 2^32, and 2 on either side of 2^32 plus each lower power
// of 2, of 2^33 and of 3 * 2^32, and their negatives, in every radix, as the bits of a long
// (which wrap where long is 32 bits), and of an int.
TEST(Sweep, AcrossTwoToTheThirtyTwoInEveryRadix) {
    Checker<long> long_checker(call_ltoa);
    Checker<int> int_checker(call_itoa);
    constexpr unsigned long long two_to_32 = 1ULL << 32;
    std::vector<unsigned long long> starts = {two_to_32, two_to_32 * 2, two_to_32 * 3};
    for (int bit = 0; bit < 32; ++bit) {
        starts.push_back(two_to_32 + (1ULL << bit));
    }
    for (int radix = 2; radix <= 36; ++radix) {
        SCOPED_TRACE(testing::Message() << "radix " << radix);
        for (unsigned long long const start : starts) {
            int const reach = start == two_to_32 ? 64 : 2;
            for (int offset = -reach; offset <= reach; ++offset) {
                unsigned long long const bits = start + static_cast<unsigned long long>(offset);
                long_checker.check(static_cast<unsigned long>(bits), radix);
                long_checker.check(static_cast<unsigned long>(0ULL - bits), radix);
                int_checker.check(static_cast<unsigned>(bits), radix);
            }
        }
    }
}

// A conversion that succeeds leaves errno as it was, as the Windows
// runtime's own _itoa and _ltoa do: only a bad radix sets it (BadRadix).
TEST(Errno, LeftAsItWasInEveryRadix) {
    for (int radix = 2; radix <= 36; ++radix) {
        for (int const value : {0, -12345, INT_MAX}) {
            SCOPED_TRACE(testing::Message() << "value " << value << ", radix " << radix);
            char text[buffer_size];
            errno = ERANGE;
            ltoa(value, text, radix);
            EXPECT_EQ(errno, ERANGE);
            itoa(value, text, radix);
            EXPECT_EQ(errno, ERANGE);
        }
    }
}

// Only the stand-ins: the platform's own itoa and ltoa divide by zero, never
// end, or (newlib's itoa) return NULL on such a radix.
#if defined(CRT_COMPAT_ITOA) || defined(CRT_COMPAT_LTOA)
constexpr Routine stand_ins[] = {
#ifdef CRT_COMPAT_ITOA
    Routine::itoa,
#endif
#ifdef CRT_COMPAT_LTOA
    Routine::ltoa,
#endif
};

TEST(BadRadix, WritesAnEmptyTextAndSetsEinval) {
    for (int const radix : {INT_MIN, -10, -1, 0, 1, 37, 100, INT_MAX}) {
        for (Routine const routine : stand_ins) {
            SCOPED_TRACE(testing::Message() << "radix " << radix);
            char buffer[buffer_size];
            fill_canary(buffer);
            errno = 0;
            EXPECT_EQ(convert(routine, 42, buffer, radix), buffer);
            EXPECT_EQ(errno, EINVAL);
            EXPECT_EQ(buffer[0], '\0');
            EXPECT_TRUE(canary_intact_past(buffer, 0));
        }
    }
}
#endif

} // namespace
