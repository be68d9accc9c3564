// itoa and ltoa as the program uses them, the C library's own or the
// stand-ins, on a target with no C++ library (avr-libc's; picolibc's on
// RISC-V), their texts written out for check_runtime_texts.cpp, on the
// build machine, to hold against reference_text.h:
//   ITOA_PART k of ITOA_PARTS: itoa on every 16-bit value, as an int, in
//     each radix r of 2 to 36 with (r - 2) % ITOA_PARTS == k - 1, as a
//     checksum a block of 256 values: "itoa RADIX FIRST SUM1 SUM2";
//   LTOA: ltoa on a fixed spread of 32-bit values in every radix, each text
//     as it is: "ltoa RADIX VALUE TEXT".
// Where a conversion writes past its terminator: "past NAME RADIX VALUE".
// The first line gives int's and long's widths, the last the number of texts.

#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h> // itoa and ltoa are not standard C: only <stdlib.h> may declare them
#include <string.h>

#if defined(CRT_COMPAT_ITOA) || defined(CRT_COMPAT_LTOA)
#include "crt_compat.h" // the stand-ins of those the C library lacks
#endif

#include "canary.h"

namespace {

unsigned long texts = 0;

// Whether the conversion left every byte of text past its terminator alone;
// says so where it did not.
template <size_t Size>
void check_past(char const (&text)[Size], char const* name, int radix, long value) {
    ++texts;
    if (!canary_intact_past(text, strlen(text))) {
        printf("past %s %d %ld\n", name, radix, value);
    }
}

#ifdef ITOA_PART
// A checksum of the texts of a block, the byte sum and the sum of those
// sums, terminators included, so that a text cut, run on or reordered shows.
constexpr unsigned block = 256;
// Room for any int's text in radix 2, its sign and terminator, and a margin
// that must stay untouched: no larger, since filling and checking it are
// much of the sweep's time on an 8-bit chip. (A negative 16-bit value, as a
// 32-bit int, is 32 digits outside radix 10.)
char itoa_text[sizeof(int) * CHAR_BIT + 1 + 1 + 6];

void sweep_itoa(int radix) {
    uint16_t sum1 = 0;
    uint16_t sum2 = 0;
    uint16_t value = 0;
    do {
        fill_canary(itoa_text);
        // The bits of the 16-bit value, as the int they make.
        int16_t const signed_value = static_cast<int16_t>(value);
        itoa(signed_value, itoa_text, radix);
        check_past(itoa_text, "itoa", radix, signed_value);
        for (char const* c = itoa_text;; ++c) {
            sum1 = static_cast<uint16_t>(sum1 + static_cast<unsigned char>(*c));
            sum2 = static_cast<uint16_t>(sum2 + sum1);
            if (*c == '\0') {
                break;
            }
        }
        ++value;
        if (value % block == 0) {
            // The block's first value, in 16 bits: after the last block value
            // is 0 again, and value - block, an int where int is wider, -256.
            auto const first = static_cast<uint16_t>(value - block);
            printf("itoa %d %u %u %u\n", radix, static_cast<unsigned>(first), sum1, sum2);
            sum1 = 0;
            sum2 = 0;
        }
    } while (value != 0);
}
#endif

#ifdef LTOA
// Room for any 32-bit text in radix 2, and a margin that must stay untouched.
char ltoa_text[48];

void write_ltoa(long value) {
    for (int radix = 2; radix <= 36; ++radix) {
        fill_canary(ltoa_text);
        ltoa(value, ltoa_text, radix);
        check_past(ltoa_text, "ltoa", radix, value);
        printf("ltoa %d %ld %s\n", radix, value, ltoa_text);
    }
}

// The ends of the range, each power of two and of ten with its neighbours,
// and a fixed pseudo-random sample.
void spread_ltoa() {
    write_ltoa(LONG_MIN);
    write_ltoa(LONG_MAX);
    for (int bit = 0; bit < 31; ++bit) {
        long const power = 1L << bit;
        write_ltoa(power);
        write_ltoa(power - 1);
        write_ltoa(-power);
        write_ltoa(-power - 1);
    }
    long power = 1;
    for (int digits = 1; digits <= 9; ++digits) {
        power *= 10;
        write_ltoa(power - 1);
        write_ltoa(power + 1);
        write_ltoa(-power);
    }
    uint32_t state = 20261223UL;
    for (int i = 0; i < 64; ++i) {
        // xorshift32: a fixed sequence with every bit pattern in reach.
        state ^= state << 13U;
        state ^= state >> 17U;
        state ^= state << 5U;
        write_ltoa(static_cast<long>(static_cast<int32_t>(state)));
    }
}
#endif

} // namespace

int main() {
    printf("widths %d %d\n", static_cast<int>(sizeof(int) * CHAR_BIT),
           static_cast<int>(sizeof(long) * CHAR_BIT));
#ifdef ITOA_PART
    for (int radix = 2 + ITOA_PART - 1; radix <= 36; radix += ITOA_PARTS) {
        sweep_itoa(radix);
    }
#endif
#ifdef LTOA
    spread_ltoa();
#endif
    printf("end %lu\n", texts);
    return EXIT_SUCCESS;
}
