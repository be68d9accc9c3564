// The stand-ins' code, which itoa.cpp and ltoa.cpp each instantiate for
// their own type, and the tables they share, which digit_tables.cpp holds:
// each routine is an object of its own in the library, so that a static
// program takes only the routines it calls.

#ifndef CRT_COMPAT_TO_TEXT_H
#define CRT_COMPAT_TO_TEXT_H

#include "crt_compat.h"
#include "digit_tables.h"

// The C headers alone, as the program includes: a compiler with no C++
// library for its target (picolibc's on RISC-V) still builds the stand-ins.
#include <errno.h>
#include <limits.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

// The stand-ins write their digits themselves, from the C library alone: a
// program that links them needs no C++ runtime. The text's length comes
// first, so the text is written once, at its own length: no pointer is
// formed past its terminator. In radix 10 the length is told apart by a
// few comparisons of the value, two digits at a time; in a radix that is a
// power of 2 it comes from the bit width; in any other, by multiplying.
// Nothing depends on byte order.
//
// Each trick below says what it wins, in instructions per call of the
// plain call (the static library, without link-time optimisation, GCC 12
// -O3 with the project's hardening, x86-64): the figure with the trick,
// then without it, counted by callgrind on 2026-12-24 or 2026-12-25 over
// 4,096 values of each of the sets docs/speed.md describes, minus the same
// loop calling an empty function; `bench/bench-ratios.sh 0` counts the
// benchmark's cells. Where a trick costs instructions and wins time, it
// says so, in the stand-in's nanoseconds over std::to_chars's, the fastest
// of 15 repetitions each, on one CPU of a loaded machine: such ratios moved
// by up to 15 % between builds of the same code, so that only larger
// differences are told.

// Internal to each object that includes it, itoa.cpp's and ltoa.cpp's, so
// that the two share no symbol and each is compiled as a whole, its helpers
// inlined as static functions are.
namespace { // NOLINT(cert-dcl59-cpp): included by those two sources alone

using crt_compat::detail::digit_chars;

// The bits of an unsigned type, every one a value bit.
template <typename Unsigned>
constexpr int bits_of = static_cast<int>(sizeof(Unsigned) * CHAR_BIT);

// The unsigned type of the same width as a signed one, for the two types the
// routines take (<type_traits>' std::make_unsigned_t).
template <typename Signed>
struct UnsignedOf;
template <>
struct UnsignedOf<int> {
    using type = unsigned int;
};
template <>
struct UnsignedOf<long> {
    using type = unsigned long;
};

template <typename Unsigned>
constexpr bool wider_than_32_bits = bits_of<Unsigned> > 32;

// Tells the compiler which way a test goes most often, so that it lays that
// path out straight; see decimal_text.
inline bool likely(bool condition) {
#if defined(__GNUC__)
    return __builtin_expect(condition ? 1 : 0, 1) != 0;
#else
    return condition;
#endif
}

// Copies the two chars at from to text, or Count of them (radix 2 copies
// four). GCC's and clang's builtin makes it
// one load and one store, and is never fortified: a fortified memcpy
// (_FORTIFY_SOURCE) into a buffer whose size the compiler knows is a call
// to __memcpy_chk. Elsewhere the pair goes through a local, whose size the
// compiler knows, and which GCC copies a byte at a time: the builtin wins
// 53.6 against 61.3 on int random bits in radix 10, 100.1 against 111.0
// on long.
template <size_t Count = 2>
inline void copy_pair(char* text, char const* from) {
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    __builtin_memcpy(text, from, Count);
#else
    char digits[Count];
    memcpy(digits, from, Count);
    for (size_t i = 0; i < Count; ++i) {
        text[i] = digits[i];
    }
#endif
}

// Kept out of line: see to_text.
#if defined(__GNUC__)
#define CRT_COMPAT_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define CRT_COMPAT_NOINLINE __declspec(noinline)
#else
#define CRT_COMPAT_NOINLINE
#endif

// Where the address of a table is a call (CRT_COMPAT_ADDRESS_CALLS, which
// the build defines when address_probe.cpp's object names a thunk, sparc64
// and i686, or has a .got2 section, whose address powerpc finds by a branch
// and the link register), to_text passes the addresses of the tables to the
// functions it jumps to, hidden from GCC, which otherwise works them out in
// the callee, and other_radix_text passes the digits' on to
// many_digits_text: the callee then sets up no GOT pointer and on sparc64
// opens no register window, and the caller has set up the same GOT pointer
// already, for radix 10. On powerpc 105.7 against 125.2 on int random bits
// in radix 36 (under std::to_chars's 115.7, long's 113.8), 44.0 against
// 53.0 on 1-3 digits, 58.0 against 69.0 on random bits in radix 16, 65.5
// against 77.5 in radix 8, for as many on radix 10; passed on to
// many_digits_text, 137.7 against 140.2 on random bits in radix 36 on
// i686, 100.2 against 108.2 on int on sparc64, 163.3 against 171.3 on long
// (count.sh, 2027-01-04). On
// sparc64 38.0 against 44.0 on int 1-3 digits in radix 36 (36.0 against
// 42.0 on long, both under std::to_chars's 40.3 and 40.8), 45.0 against
// 49.0 in radix 16, 44.0 against 50.0 in radix 8, 125.7 against 128.6 on
// int random bits in radix 36; on i686 53.0 against 55.0 on 1-3 digits in
// radix 36, for 89.0 against 88.0 on random bits in radix 8 (count.sh,
// 2027-01-04). So too where each function works out the GOT pointer from
// its own address, which its caller hands it, and a jump cannot skip that
// (MIPS's abicalls, which GCC tells by __mips_abicalls: an n64 object names
// nothing that would): on mips64el 37.2 against 41.2 on int 1-3 digits in
// radix 16, under std::to_chars's 38.4 (long 36.2 against 40.2), 73.0
// against 77.0 on random bits, 41.0 against 44.0 on 1-3 digits in radix 8;
// on mips 39.0 against 42.0 in radix 16, 42.0 against 45.0 in radix 8,
// 110.2 against 114.2 on random bits in radix 36; no radix-10 cell moved by
// more than 0.1 (count.sh, 2027-01-04). Elsewhere the callee takes them
// itself: passed everywhere, the tables cost x86-64 29.0 against 26.0 on
// int 1-3 digits in radix 16 (moves of registers in pairs_radix_text), m68k,
// which passes them on the stack, 102.9 against 95.9 on random bits in
// radix 36, over std::to_chars's 98.8, alpha 65.0 against 61.0 on int 1-3
// digits in radix 36 and s390x 35.0 against 26.0 in radix 16, for 2 or 3
// fewer a cell on armhf, whose object names _GLOBAL_OFFSET_TABLE_ as m68k's
// does (count.sh, 2027-01-04); alpha's and powerpc64le's local jumps skip
// the callee's own setup of its GOT pointer. With the
// tables' constant addresses passed, GCC made another copy of each callee
// and laid it out anew, 65.0 against 61.0 on int 1-3 digits in radix 36 on
// alpha, 38.0 against 34.0 on s390x.
#if (defined(CRT_COMPAT_ADDRESS_CALLS) || defined(__mips_abicalls)) && defined(__GNUC__) &&        \
    !defined(CRT_COMPAT_PORTABLE)
constexpr bool tables_passed = true;
#else
constexpr bool tables_passed = false;
#endif

// The address of a table, hidden from GCC, for a function that to_text
// jumps to (tables_passed).
template <typename Table>
inline Table const* hidden(Table const* table) {
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    __asm__("" : "+r"(table));
#endif
    return table;
}

// The table a function that to_text jumps to was passed, where it was
// passed one, or else its own, as it is: an array indexed as an array,
// which GCC otherwise lays out anew on alpha and s390x.
template <typename Table>
inline Table const& table_or(Table const& own) {
    return own;
}
template <typename Table, typename Passed>
inline Passed table_or(Table const& /*own*/, Passed passed) {
    return passed;
}

// Radix 10: the length told apart two digits at a time (1 or 2, 3 or 4, 5
// or 6, 7 or 8, 9 or 10), and within each class no division at all. One
// multiplication of the value by a scaled reciprocal of 10^(2k) leaves the
// leading one or two digits in the product's high half and the rest of the
// value over 10^(2k) as a fraction in its low half; each further pair of
// digits is the high half of that fraction times 100, whose low half is the
// next fraction. The multiplier errs upwards, by less than one step of the
// last pair: the product lies in [value/10^(2k), (value + 1)/10^(2k)) in
// units of the fraction's one, so every pair is exact. A 64-bit value is
// cut into groups of eight digits, each written so.

// Writes the two digits of pair, below 100, at text.
inline void put_two(char* text, size_t pair) {
    copy_pair(text, &crt_compat::detail::decimal_pairs.pairs.text[2 * pair]);
}

// The fraction's width. Where the compiler has a 128-bit product on a 64-bit
// target (GCC and clang), one multiplication of a 64-bit fraction by 100
// gives the next pair in the product's high half and the next fraction in
// its low half, each in a register of its own (x86-64's mul): 49.7 against
// 56.1 on int random bits, 35.3 against 38.2 on every length, 97.0 against
// 105.0 on long random bits and 59.9 against 64.3 on every length (count.sh
// with the host's g++; the last two over their bounds without it).
// Elsewhere, as on the 32-bit targets, the fraction is 32 bits wide, in the
// low half of a 64-bit product, from which each pair is shifted out; so too
// where the 128-bit product is a call of libgcc's __multi3
// (CRT_COMPAT_PRODUCT_CALLS, which the build defines when call_probe.cpp's
// object names it: sparc64): there, 107.2 against 250.6 on int random
// bits, 69.8 against 146.1 on every length, 199.5 against 493.3 on long
// random bits and 117.3 against 264.1 on every length; and so too where the
// compiler keeps a chain of such products 128 bits wide, multiplying the
// zero high half of each fraction too (CRT_COMPAT_WIDE_CHAINS, which the
// build defines where chain_probe.cpp's plain object is the larger:
// powerpc64le): there, 68.7 against 94.9 on int random bits, 47.2 against
// 61.5 on every length, 139.7 against 186.6 on long random bits and 83.7
// against 109.6 on every length (count.sh, 2027-01-03), its pairs then
// worked out in 64 bits (wide_chain_pairs); and so too where each 128-bit
// product takes a pair of registers, which the chain moves every fraction
// into and out of (CRT_COMPAT_PAIRED_PRODUCTS, which the build defines
// where chain_probe.cpp's plain object is larger than its object of 32-bit
// fractions: s390x), whose leaf functions save each further register they
// take in a floating-point one: there, with the choices below that depend
// on it, 50.3 against 56.5 on int random bits, 36.4 against 41.0 on every
// length, 105.8 against 128.3 on long random bits and 67.5 against 81.4 on
// every length, for 19.9 against 19.8 on int 1-3 digits (count.sh,
// 2027-01-04).
// Whether the target has the 128-bit product as instructions: a 64-bit
// target where the compiler has the type and does not call libgcc for it.
#if defined(__SIZEOF_INT128__) && UINTPTR_MAX > 0xFFFFFFFFU && !defined(CRT_COMPAT_PORTABLE) &&    \
    !defined(CRT_COMPAT_PRODUCT_CALLS)
constexpr bool wide_products = true;
#else
constexpr bool wide_products = false;
#endif
#if defined(__SIZEOF_INT128__) && UINTPTR_MAX > 0xFFFFFFFFU && !defined(CRT_COMPAT_PORTABLE) &&    \
    !defined(CRT_COMPAT_PRODUCT_CALLS) && !defined(CRT_COMPAT_WIDE_CHAINS) &&                      \
    !defined(CRT_COMPAT_PAIRED_PRODUCTS)
__extension__ using ScaledProduct = unsigned __int128;
using Fraction = uint64_t;
#else
using ScaledProduct = uint64_t;
using Fraction = uint32_t;
#endif
constexpr int fraction_bits = bits_of<Fraction>;
// The 100 that each fraction is multiplied by: where a product takes a pair
// of registers, 64 bits wide, so that the 32-bit fraction's product needs
// no 100 extended to 64 bits first: 109.8 against 112.6 on long random
// bits on s390x, 55.2 against 56.2 on int (count.sh, 2027-01-04).
#if defined(CRT_COMPAT_PAIRED_PRODUCTS)
constexpr bool paired_products = true;
using Hundred = ScaledProduct;
#else
constexpr bool paired_products = false;
using Hundred = Fraction;
#endif
// Whether decimal_text tells a wide value of 10^9 or more apart itself and
// jumps to its function (see decimal_text): where the 128-bit product is
// instructions and each takes a pair of registers.
constexpr bool wide_values_apart = wide_products && paired_products;

// 10^exponent.
constexpr uint64_t power_of_ten(int exponent) {
    uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// Works out the Count pairs of a 32-bit fraction where the 128-bit product
// is instructions but the compiler keeps a chain of them 128 bits wide
// (CRT_COMPAT_WIDE_CHAINS): the fraction moved to the top of 64 bits, so
// that each product by 100 leaves the pair in its high half and the next
// fraction, cut to 32 bits by the product itself, in its low half, which
// is hidden from the compiler so that the chain is one product of 64 by 64
// bits a pair (chain_probe.cpp's narrowed way), where the 64-bit product
// of a 32-bit fraction took the pair shifted out and the fraction cut off,
// and the 100 zero-extended. The first product, of the value by its
// multiplier, keeps its 32-bit multiplier, which takes fewer instructions
// to build than a 64-bit one. On powerpc64le 63.2 against 68.2 on int
// random bits, 43.8 against 46.5 on every length, 129.9 against 139.7 on
// long random bits, 77.8 against 82.8 on every length (count.sh,
// 2027-01-04), which brings int random bits and long every length under
// their bounds of 63.7 and 81.0.
template <size_t Count>
inline void wide_chain_pairs(size_t* pairs, uint32_t fraction) {
#if defined(__SIZEOF_INT128__)
    uint64_t hundred = 100;
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    __asm__("" : "+r"(hundred));
#endif
    uint64_t next = uint64_t{fraction} << 32U;
#if defined(__GNUC__)
#pragma GCC unroll 4
#endif
    for (size_t i = 0; i < Count; ++i) {
        __extension__ using Wide = unsigned __int128;
        Wide const product = Wide{next} * hundred;
        pairs[i] = static_cast<size_t>(product >> 64U);
        next = static_cast<uint64_t>(product);
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
        __asm__("" : "+r"(next));
#endif
    }
#else
    static_cast<void>(pairs);
    static_cast<void>(fraction);
#endif
}

// Writes the pairs of digits of a fraction at text: each the high half of
// the fraction times 100, whose low half is the next; returns their end.
// The 100 is hidden from GCC, which otherwise multiplies a 32-bit fraction
// by it with two lea and a shift and takes the low half apart (56.7 against
// 59.6 on int random bits when measured), and a 64-bit one by a constant in
// a register it saves on the stack first: 49.7 against 53.2 on int random
// bits, 19.3 against 20.4 on long 1-3 digits, over its bound of 19.5
// without it. Not where Hidden is false: in a wide value's groups of eight
// digits where a product takes a pair of registers, no branch follows for
// GCC to work the pairs out before, and it multiplies by the 100 itself,
// with no register for it: 105.8 against 108.8 on long random bits on
// s390x, 67.5 against 68.2 on every length (count.sh, 2027-01-04).
template <int Pairs, bool Hidden = true>
inline char* put_fraction(char* text, Fraction fraction) {
    Hundred hundred = 100;
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    if constexpr (Hidden) {
        __asm__("" : "+r"(hundred));
    }
#endif
    ScaledProduct next = fraction;
    // Unrolled, where GCC left a loop on riscv64 and mips64el: there 74.4
    // against 84.3 on int random bits, 51.4 against 54.9 on every length,
    // 140.8 against 160.8 on long random bits and 83.8 against 93.1 on every
    // length; on mips64el 83.1 against 95.2, 56.5 against 60.7, 183.1
    // against 203.1 and 104.0 against 113.3 (count.sh, 2027-01-03).
    // The pairs are all worked out before any is written, where GCC
    // otherwise copies each 64-bit fraction to another register and back
    // between one product and the next, on x86-64: 50.8 against 52.8 on int
    // random bits, 94.7 against 100.6 on long, 34.5 against 35.9 on int
    // every length; with 32-bit fractions 70.6 against 71.6 on random bits
    // on i686, 177.9 against 178.9 on long on sparc64, for 105.6 against
    // 105.2 on hppa (count.sh, 2027-01-04). The pairs stay in registers: no
    // array is left for the stack protector to guard.
    constexpr size_t count = Pairs;
    size_t pairs[count];
    // Not where a product takes a pair of registers, whose 64-bit 100
    // already makes each pair one product: there powerpc64le's chain cost
    // 60.9 against 50.3 on int random bits on s390x, 126.4 against 105.8 on
    // long (count.sh, 2027-01-04).
    if constexpr (wide_products && fraction_bits == 32 && !paired_products) {
        wide_chain_pairs<count>(pairs, fraction);
    } else {
#if defined(__GNUC__)
#pragma GCC unroll 4
#endif
        for (size_t i = 0; i < count; ++i) {
            next = ScaledProduct{static_cast<Fraction>(next)} * hundred;
            pairs[i] = static_cast<size_t>(next >> fraction_bits);
        }
    }
    // The pairs' table is taken once, and where each pair is copied a byte
    // at a time (CRT_COMPAT_BYTE_STORES), hidden from GCC, which otherwise
    // adds its place in the tables, 200, to each pair's index rather than
    // once to the table's address: on riscv64 72.1 against 74.4 on int
    // random bits, 50.5 against 51.4 on every length, 134.8 against 140.8
    // on long random bits and 82.2 against 84.9 on every length, which
    // brings the last under its bound of 83.5; on sparc64 90.9 against 93.8
    // and 173.9 against 177.9 on random bits, on alpha 137.5 against 140.9
    // and 295.4 against 301.4, on hppa 101.8 against 105.6, on mips64el
    // 87.9 against 90.9 and 190.1 against 192.1, for 111.3 against 110.8
    // on long every length there. Taken once without hiding it, elsewhere:
    // on mips 84.3 against 87.2 on random bits, on powerpc64le 128.9
    // against 129.9 on long random bits (count.sh, 2027-01-04).
    char const* table = crt_compat::detail::decimal_pairs.pairs.text;
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE) && defined(CRT_COMPAT_BYTE_STORES)
    __asm__("" : "+r"(table));
#endif
#if defined(__GNUC__)
#pragma GCC unroll 4
#endif
    for (size_t i = 0; i < count; ++i) {
        copy_pair(text + 2 * i, &table[2 * pairs[i]]);
    }
    return text + 2 * count;
}

// The product of value by a multiplier, shifted right by shift bits.
inline uint64_t times(uint32_t value, uint32_t multiplier, unsigned shift = 0) {
    return (uint64_t{value} * multiplier) >> shift;
}

// value, below 10^(2 Pairs + 2), scaled by 10^(-2 Pairs): its leading one
// or two digits in the high half, the rest as a fraction in the low half,
// which errs upwards by less than one step of the last pair.
// - A 64-bit fraction: the multiplier is 2^64 / 10^(2 Pairs) rounded up, e
//   at most 1 over, so value * e under 2^32, of 2^64 / 10^8 at the least.
// - A 32-bit fraction, with e the excess of each multiplier over
//   2^(32 + shift) / 10^(2 Pairs): the product's excess, value * e /
//   2^shift, must stay under 2^32 / 10^(2 Pairs), and where the shift drops
//   bits, at or over 1.
//   - 3 or 4 digits: 2^32 / 100 rounded up, e 0.04, at most 400 over.
//   - 5 or 6: 2^32 / 10^4 rounded up, e 0.27, at most 270,400 of 429,496.
//   - 7 or 8: 2^50 / 10^6 rounded up and 1 more, e 1.16, 4.4 to 442 of 4,294.
//   - 9 or 10: 2^57 / 10^8 rounded up, e 0.24, at most 31 of 42.9, and 1
//     added, since from 10^8 the excess may fall under 1.
//   The last two are under 2^31, which powerpc64le builds in two
//   instructions where it built 2^51 / 10^6 and 2^58 / 10^8, each over
//   2^31, in three (its lis extends the sign): 60.2 against 61.2 on int
//   random bits, 126.9 against 128.9 on long, 76.5 against 77.4 on long
//   every length; on m68k 39.9 against 40.1 on every length (count.sh,
//   2027-01-04).
template <int Pairs, typename Value>
inline ScaledProduct scaled(Value value) {
    if constexpr (fraction_bits == 64) {
        // Hidden from GCC, which otherwise multiplies a 32-bit value by it
        // in shifts and additions of 128 bits on s390x: there 61.2 against
        // 111.5 on int random bits, 42.3 against 54.2 on every length,
        // 130.3 against 154.9 on long random bits; on x86-64 it costs 50.8
        // against 48.2 on int random bits, 34.5 against 33.4 on every
        // length, within their bounds of 51.6 and 37.9 (count.sh,
        // 2027-01-04).
        uint64_t multiplier = UINT64_MAX / power_of_ten(2 * Pairs) + 1;
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
        __asm__("" : "+r"(multiplier));
#endif
        return ScaledProduct{value} * multiplier;
    } else if constexpr (Pairs == 1) {
        return times(static_cast<uint32_t>(value), 42949673U);
    } else if constexpr (Pairs == 2) {
        return times(value, 429497U);
    } else if constexpr (Pairs == 3) {
        return times(value, 1125899908U, 18);
    } else {
        return times(value, 1441151881U, 25) + 1;
    }
}

// Writes the leading digits in the high half of scaled, one or two as
// two_leading says, then the Pairs pairs of its fraction and the
// terminator. The terminator is written on each way, at its own place from
// text, where GCC otherwise keeps the end of either way in a register to
// write it once: on x86-64 49.8 against 50.8 on int random bits, 33.6
// against 34.2 on every length, 60.7 against 61.1 on long every length; on
// aarch64 53.3 against 55.3 on int random bits, and as much or less on
// every other ABI (count.sh, 2027-01-04).
template <int Pairs>
inline void put_scaled(char* text, ScaledProduct scaled, bool two_leading) {
    auto const leading = static_cast<uint32_t>(scaled >> fraction_bits);
    auto const fraction = static_cast<Fraction>(scaled);
    if (two_leading) {
        put_two(text, leading);
        *put_fraction<Pairs>(text + 2, fraction) = '\0';
    } else {
        text[0] = static_cast<char>('0' + leading);
        *put_fraction<Pairs>(text + 1, fraction) = '\0';
    }
}

// Writes the leading digits in the high half of scaled, one or two as
// two_leading says, from the table of leading digits without a branch,
// then the Pairs pairs of its fraction; returns their end. Where a product
// takes a pair of registers, the pairs' place is from the terminators'
// table, one load where the comparison of the value and its select took
// four, and the 100 is seen (see put_fraction): on s390x 62.0 against 64.8
// on long every length, 101.6 against 102.8 on random bits (count.sh,
// 2027-01-04).
template <int Pairs>
inline char* put_scaled_group(char* text, ScaledProduct scaled, bool two_leading) {
    auto const leading = static_cast<size_t>(scaled >> fraction_bits);
    copy_pair(text, &crt_compat::detail::decimal_pairs.leads.text[2 * leading]);
    if constexpr (paired_products) {
        text += crt_compat::detail::decimal_pairs.terminator_at[2 * leading];
    } else {
        text += two_leading ? 2 : 1;
    }
    return put_fraction<Pairs, !paired_products>(text, static_cast<Fraction>(scaled));
}

// The same, for a text of five digits or more: where such a text is written
// apart (wide_products), with one leading digit or two as the leading digits'
// value says, a comparison with a small constant after the product, where a
// bound of the value takes two or three instructions to build before it on
// powerpc64le and two on riscv64: on powerpc64le 61.2 against 63.2 on int
// random bits, 42.6 against 43.8 on every length, 77.4 against 77.8 on long
// every length; on riscv64 81.5 against 82.2 on long every length; on aarch64
// 53.2 against 55.2 and 37.6 against 38.8 on int; on s390x 58.4 against 60.7,
// on mips64el 85.9 against 87.9, on alpha 135.5 against 137.5; on x86-64 49.8
// against 50.8 and 33.6 against 34.2 (count.sh, 2027-01-04). Inline in
// decimal_text, it cost 32.7 against 32.4 on int 1-3 digits on i686, over its
// bound of 32.5, and 57.2 against 54.6 on random bits on m68k, for 58.2 against
// 60.2 on armhf, 69.7 against 71.7 on powerpc, 82.8 against 84.3 on mips, 100.4
// against 101.8 on hppa and 88.9 against 90.9 on sparc64. Told so in the
// leading group of a wider value too (put_scaled_group), whose length is chosen
// without a branch, it cost 98.2 against 94.7 on long random bits on x86-64,
// 110.1 against 106.5 on aarch64, 138.4 against 134.8 on riscv64. Where a
// product takes a pair of registers, written as that leading group is: the
// leading digits one store from the table of leading digits and the pairs at
// the place the terminators' table gives, without a branch, so that GCC
// multiplies by the 100 itself and needs no register for it (see put_fraction),
// where two ways that each multiply by it had the pairs worked out before the
// branch: on s390x 45.9 against 49.3 on int random bits, 34.5 against 35.7 on
// every length, for 65.6 against 65.9 on long every length (count.sh,
// 2027-01-04); with the branch and the 100 seen, 56.3 and 39.4.
template <int Pairs>
inline void put_longer_scaled(char* text, ScaledProduct scaled, bool two_leading) {
    if constexpr (paired_products) {
        *put_scaled_group<Pairs>(text, scaled, two_leading) = '\0';
    } else if constexpr (wide_products) {
        put_scaled<Pairs>(text, scaled, (scaled >> fraction_bits) > 9);
    } else {
        put_scaled<Pairs>(text, scaled, two_leading);
    }
}

// Writes the decimal digits of value, at least 10, at text; returns their
// end, where the terminator is not written: the leading group of a wider
// value, whose eight-digit groups follow.
inline char* put_leading_group(char* text, uint32_t value) {
    if (value < 100) {
        put_two(text, value);
        return text + 2;
    }
    if (value < 10000) {
        return put_scaled_group<1>(text, scaled<1>(value), value > 999);
    }
    if (value < 1000000) {
        return put_scaled_group<2>(text, scaled<2>(value), value > 99999);
    }
    if (value < 100000000) {
        return put_scaled_group<3>(text, scaled<3>(value), value > 9999999);
    }
    return put_scaled_group<4>(text, scaled<4>(value), value > 999999999);
}

// Writes the eight digits of value, below 10^8, at text, leading zeros too.
// A 64-bit fraction is the value times 2^64 / 10^8 rounded up, which stays
// under 2^64. A 32-bit one takes the multiplier of 7 or 8 digits, and 1
// added, since under 10^6 the excess may fall under 1 (at most 443 over, of
// 4,294). Its pairs multiply by a 100 GCC sees where a product takes a
// pair of registers: see put_fraction.
inline void put_eight(char* text, uint32_t value) {
    if constexpr (fraction_bits == 64) {
        constexpr uint64_t multiplier = UINT64_MAX / power_of_ten(8) + 1;
        put_fraction<4>(text, uint64_t{value} * multiplier);
    } else {
        uint64_t const product = times(value, 1125899908U, 18) + 1;
        put_two(text, static_cast<uint32_t>(product >> 32U));
        put_fraction<3, !paired_products>(text + 2, static_cast<uint32_t>(product));
    }
}

// Writes the decimal digits of a value of 10^9 or more, wider than 32 bits,
// and the terminator: in groups of eight digits, the first two each from
// the value itself, so that no division waits for another.
template <typename Unsigned>
void put_wide_decimal(char* text, Unsigned value) {
    constexpr Unsigned group = 100000000;
    Unsigned const high = value / group;
    auto const low = static_cast<uint32_t>(value - high * group);
    char* end = nullptr;
    if (high < 1000000000) {
        end = put_leading_group(text, static_cast<uint32_t>(high));
    } else {
        // Where a product takes a pair of registers, the leading digits are
        // high's over 10^8, by a product of 64 bits, not 128: high / 2^8,
        // under 7.3 * 10^8, times 2^50 / 5^8 rounded up, 0.48 over, which
        // is exact below 5.9 * 10^9, where the excess reaches 1 / 5^8 of
        // 2^50: 108.8 against 109.8 on long random bits on s390x (count.sh,
        // 2027-01-04). There too the middle group is worked out before the
        // leading one is written, so that high is no longer live across it:
        // on s390x 100.8 against 101.6 on long random bits; elsewhere, on
        // x86-64, it cost 97.6 against 94.7, and 62.3 against 60.7 on every
        // length (count.sh, 2027-01-04).
        if constexpr (paired_products) {
            Unsigned const top = ((high >> 8U) * 2882303762U) >> 50U;
            auto const middle = static_cast<uint32_t>(high - top * group);
            end = put_leading_group(text, static_cast<uint32_t>(top));
            put_eight(end, middle);
        } else {
            Unsigned const top = value / (group * group);
            end = put_leading_group(text, static_cast<uint32_t>(top));
            put_eight(end, static_cast<uint32_t>(high - top * group));
        }
        end += 8;
    }
    put_eight(end, low);
    end[8] = '\0';
}

// The same, and the terminator, out of line; returns buffer: see
// five_digits_or_more.
template <typename Unsigned>
CRT_COMPAT_NOINLINE char* wide_decimal_text(char* buffer, char* text, Unsigned value) {
    put_wide_decimal(text, value);
    return buffer;
}

// Writes the three digits of value, 100 to 999, and the terminator at text:
// the hundreds by a multiply and shift, exact below 43,699, and the rest a
// pair. Where the compiler says the byte order (GCC and clang), the four
// bytes are one word and one store, the pair shifted past the hundreds'
// digit in either order: 19.1 against 19.4 on int 1-3 digits, 19.3 against
// 19.6 on long, which brings both to their bounds of 19.2 and 19.5. The
// pair is one load, from the table aligned for it, and the word is stored
// a byte at a time, which GCC merges into one store where the target
// stores a word at any address: copied through locals by memcpy, where GCC
// assumes slow unaligned access (riscv64) the locals were on the stack, and
// -fstack-protector-strong guarded every path of itoa for them, which cost
// 44.2 against 29.9 on int 1-3 digits in radix 10 on riscv64 (with radix 2
// out of line, below), 45.6 against 31.3 on long. The word is hidden from
// GCC, which otherwise proves its last byte 0 and masks it before the
// store: an instruction more on x86-64. Where a word's store at any address
// is more than one store (CRT_COMPAT_BYTE_STORES, which the build defines
// when store_probe.cpp's two objects differ in size), the digit and the
// pair are written as elsewhere: 29.0 against 29.9 on int 1-3 digits on
// riscv64, 31.6 against 32.1 on mips64el, 30.0 against 30.6 on hppa, and
// 34.6 against 35.8 on long on sparc64, under std::to_chars's 34.8 there;
// on alpha 51.3 against 51.4, for 97.9 against 96.6 on every length. So
// too where a product takes a pair of registers (paired_products), whose
// word took a register more, saved in a floating-point one; there the
// pairs' table is hidden from GCC, which otherwise adds its place in the
// tables, 200, to its address in a register of its own, and saves one for
// it. On s390x, with the radix's test in to_text, 18.3 against 19.1 on int
// 1-3 digits, 19.6 against 20.6 signed, 33.2 against 33.3 on every length;
// of which the hidden table, 18.3 against 18.8 and 19.6 against 20.3
// (count.sh, 2027-01-04).
template <typename Value>
inline void put_three(char* text, Value value) {
    Value const hundreds = (value * 5243U) >> 19U;
    auto const rest = static_cast<size_t>(value - hundreds * 100U);
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && !defined(CRT_COMPAT_PORTABLE) &&               \
    !defined(CRT_COMPAT_BYTE_STORES) && !defined(CRT_COMPAT_PAIRED_PRODUCTS)
    using AliasingPair __attribute__((__may_alias__)) = uint16_t;
    uint32_t const pair = *reinterpret_cast<AliasingPair const*>(
        &crt_compat::detail::decimal_pairs.pairs.text[2 * rest]);
    constexpr bool little_endian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
    constexpr unsigned lead_shift = little_endian ? 0 : 24;
    uint32_t word = (pair << 8U) + (static_cast<uint32_t>('0' + hundreds) << lead_shift);
    __asm__("" : "+r"(word));
    for (unsigned byte = 0; byte < 4; ++byte) {
        text[byte] = static_cast<char>(word >> (8U * (little_endian ? byte : 3 - byte)));
    }
#else
    char const* table = crt_compat::detail::decimal_pairs.pairs.text;
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    if constexpr (paired_products) {
        __asm__("" : "+r"(table));
    }
#endif
    text[0] = static_cast<char>('0' + hundreds);
    copy_pair(text + 1, &table[2 * rest]);
    text[3] = '\0';
#endif
}

// Writes the four digits of value, 1,000 to 9,999, and the terminator at
// text: the hundreds as put_three takes them, then two pairs. Where the
// fraction is 64 bits wide, or a product takes a pair of registers
// (paired_products), in place of its product (see
// five_digits_or_more_apart), which on s390x needs a pair of registers of
// its own: with 32-bit fractions there 20.9 against 22.9 on long 1-3
// digits, 22.8 against 24.8 signed, where GCC saves two registers in ltoa
// for the product; with 64-bit ones 19.3 against 27.6 on int 1-3 digits,
// 42.3 against 50.5 on every length, 20.8 against 26.9 on long 1-3
// digits; on x86-64 15.0 against 15.4 on int 1-3 digits, 15.5 against
// 16.2 on long, for 17.3 against 17.8 on long on aarch64 (count.sh,
// 2027-01-04). In a 32-bit
// value the hundreds take a multiplier of their own, 10486 >> 20, exact
// below 10^4, so that GCC does not work them out before the test of 1,000,
// as the three digits' are: on x86-64 14.4 against 15.0 on int 1-3
// digits, and 0.58 to 0.65 times std::to_chars's ns on 1-3 digits and
// signed against 0.64 to 0.73, over the 0.70; for 19.9 against 19.3 on
// s390x. In long the shared one was the faster: 0.65 to 0.69 and 0.61 to
// 0.68 against 0.69 to 0.70 and 0.69 to 0.72 (bench-ratios.sh, 9 rounds).
template <typename Value>
inline void put_four(char* text, Value value) {
    Value const hundreds = sizeof(Value) > 4 ? (value * 5243U) >> 19U : (value * 10486U) >> 20U;
    put_two(text, static_cast<size_t>(hundreds));
    put_two(text + 2, static_cast<size_t>(value - hundreds * 100U));
    text[4] = '\0';
}

// Writes the decimal digits of value, 10^4 or more, at text, and the
// terminator; returns buffer. The digits' count is taken as the value is, after
// the test of 10^9, which otherwise GCC copies before it: 101.2 against 102.2
// on long random bits, 62.4 against 62.8 on every length, when measured. In a
// 32-bit value, nine or ten digits are told apart first, by one test, as most
// values of 32 bits have them, where five or six digits now take two: 46.9
// against 48.8 on int random bits on x86-64, 47.5 against 51.3 on aarch64, 66.7
// against 70.0 on riscv64, 49.3 against 51.2 on s390x, 68.2 against 70.2 on
// i686, for as many on every length (count.sh, 2027-01-04). In long, where nine
// digits are one of the five lengths this writes below 10^9, the tests are in
// the order of the lengths. A value of 10^9 or more is written out of line
// where a product takes a pair of registers (paired_products), so that the
// shorter ones save none of the registers its groups take: 69.1 against 69.7 on
// long every length on s390x (count.sh, 2027-01-04); where the 128-bit product
// is instructions too, decimal_text tells it apart itself and jumps to it, not
// to this one's function.
template <typename Unsigned>
inline char* five_digits_or_more(char* buffer, char* text, Unsigned value) {
    if constexpr (wider_than_32_bits<Unsigned> && !wide_values_apart) {
        if (!likely(value < 1000000000)) {
            if constexpr (paired_products) {
                return wide_decimal_text(buffer, text, value);
            } else {
                put_wide_decimal(text, value);
                return buffer;
            }
        }
    }
    // Hidden from GCC in a wider type, which otherwise copies it before the
    // test of 10^9, on the wide values' path too: 19.3 against 20.6 on long
    // 1-3 digits, 19.7 against 21.0 signed, 97.0 against 98.0 on random bits
    // (bench/stand-ins-alone/count.sh with the host's g++).
    auto low = static_cast<uint32_t>(value);
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    if constexpr (wider_than_32_bits<Unsigned>) {
        __asm__("" : "+r"(low));
    }
#endif
    if constexpr (!wider_than_32_bits<Unsigned>) {
        if (value >= 100000000) {
            put_longer_scaled<4>(text, scaled<4>(low), low > 999999999);
            return buffer;
        }
    }
    if (value < 1000000) {
        put_longer_scaled<2>(text, scaled<2>(low), low > 99999);
    } else if (value < 100000000) {
        put_longer_scaled<3>(text, scaled<3>(low), low > 9999999);
    } else {
        put_longer_scaled<4>(text, scaled<4>(low), low > 999999999);
    }
    return buffer;
}

// The same, out of line, jumped to where a 64-bit target has the 128-bit
// product (wide_products), so that the paths of up to four digits save no
// register for the products' and the pairs' of the longer texts: on s390x,
// whose leaf functions save each register they take in a floating-point
// one on entry, on every path, 19.3 against 32.5 on int 1-3 digits, 20.8
// against 38.6 on long, 42.3 against 49.0 on int every length; 17.3
// against 18.3 on int 1-3 digits on aarch64, and as much on riscv64,
// mips64el, ppc64le, alpha and x86-64 (15.0 against 16.0), for the jump
// and the moves of the arguments on the longer texts: on x86-64 50.8
// against 46.2 on int random bits, 94.7 against 91.6 on long, 34.5 against
// 32.8 on int every length; on mips64el 90.9 against 84.2 (count.sh,
// 2027-01-04). On the 32-bit targets the function saved its registers and
// took its GOT pointer again: 89.1 against 71.6 on random bits on i686,
// 84.2 against 71.7 on powerpc; on sparc64 100.8 against 93.8.
template <typename Unsigned>
CRT_COMPAT_NOINLINE char* five_digits_or_more_apart(char* buffer, char* text, Unsigned value) {
    return five_digits_or_more(buffer, text, value);
}

// Writes the decimal digits of value at text, and the terminator; returns
// buffer. A value wider than 32 bits is held against the same bounds as it is,
// and against 10^9, from which it is cut into groups, only once it has five
// digits or more: on aarch64 18.9 against 19.7 on long 1-3 digits, 20.8 against
// 21.8 signed, for 66.1 against 65.1 on every length, and on x86-64 15.7
// against 16.2, for 58.4 against 57.7 on every length and 94.6 against 93.6 on
// random bits (count.sh, 2027-01-03), over the test after two digits. That test
// is laid out straight: 63.0 against 63.7 on long every length, 0.63 against
// 0.70 times std::to_chars's ns on long 1-3 digits where it was laid out apart.
// Three and four digits are worked out from the value in its own type, which
// GCC otherwise copies to a 32-bit register before the test of 10^4: 18.5
// against 18.8 on long 1-3 digits on aarch64, 20.4 against 20.8 signed, 25.8
// against 26.1 signed on s390x. The multipliers and their margins are scaled's.
// One or two digits are one store, from the table whose single digits are each
// followed by a NUL, and the terminator at one place or the other without a
// branch: 0.59 against 0.77 times std::to_chars's ns on int 1-3 digits (0.59
// against 0.72 signed), over a branch between one digit and two, for as many
// instructions (24.3 against 24.1). The terminator's place, 1 or 2, is one load
// from a table beside the digits, which takes one instruction where a shift,
// 1 + (digits + 118) / 128, took two and a comparison and a set three: 19.4
// against 20.1 on int 1-3 digits, 19.6 against 20.3 on long (with the three
// digits' one store, both at their bounds; without it, neither). That table is
// indexed by twice the digits, the index of their pair, which a target without
// a scaled index works out once for both loads: on s390x 19.1 against 19.8 on
// int 1-3 digits, 20.6 against 21.3 signed, 33.3 against 34.5 on every length,
// 44.9 against 45.9 on random bits; 20.4 against 21.8 on int 1-3 digits on
// ppc64le, 24.6 against 26.0 on riscv64, and 0.7 fewer on 1-3 digits on alpha,
// hppa, mips, mips64el, powerpc and sparc64; for 17.9 against 17.3 on aarch64,
// whose byte load takes no scaled index, and 29.0 against 28.3 on m68k; none on
// x86-64 (count.sh, 2027-01-04).
template <typename Unsigned>
inline char* decimal_text(char* buffer, char* text, Unsigned value) {
    if (value < 100) {
        auto const digits = static_cast<size_t>(value);
        copy_pair(text, &crt_compat::detail::decimal_pairs.leads.text[2 * digits]);
        text[crt_compat::detail::decimal_pairs.terminator_at[2 * digits]] = '\0';
        return buffer;
    }
    if (value < 10000) {
        if (value < 1000) {
            put_three(text, value);
        } else if constexpr (fraction_bits == 64 || paired_products) {
            put_four(text, value);
        } else {
            put_scaled<1>(text, scaled<1>(value), true);
        }
        return buffer;
    }
    if constexpr (wide_products) {
        // Where a product takes a pair of registers, a value of 10^9 or
        // more jumps to its own function from here, where it went through
        // five_digits_or_more_apart, which saved two registers before its
        // test of 10^9: on s390x 102.8 against 105.8 on long random bits,
        // 65.9 against 68.7 on every length (count.sh, 2027-01-04).
        if constexpr (wider_than_32_bits<Unsigned> && wide_values_apart) {
            if (!likely(value < 1000000000)) {
                return wide_decimal_text(buffer, text, value);
            }
        }
        return five_digits_or_more_apart(buffer, text, value);
    } else {
        return five_digits_or_more(buffer, text, value);
    }
}

// The number of bits up to the highest one set, of a value that is not 0
// (C++20's std::bit_width). CRT_COMPAT_PORTABLE builds the code that
// compilers other than GCC and clang get, so that it is tested too.
template <typename Unsigned>
int bit_width(Unsigned value) {
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    return bits_of<unsigned long long> - __builtin_clzll(value);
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

// Radix 8 or 16, Shift bits a digit: the tables of the radix.
template <int Shift>
auto const* pair_tables() {
    if constexpr (Shift == 4) {
        return &crt_compat::detail::hex_pairs;
    } else {
        return &crt_compat::detail::octal_pairs;
    }
}

// The largest value short_pairs_text writes: three digits in radix 16, four
// in radix 8, which are the same twelve bits.
constexpr uint32_t short_pairs_limit = 0xFFFU;

// Writes value, at most short_pairs_limit, in radix 8 or 16 and the
// terminator at text, with no bit width, no branch and no call: the last
// pair at its place, then the leading pair over it, from the table whose
// single digits are each followed by a NUL, so that where one or two digits
// are left, the second store writes them all. Apart, as the bit width and
// the division by 3 of radix 8 each wait for the last: 31.0 against 35.0
// on int 1-3 digits in radix 8 when first measured.
// - Radix 16: the place of the last pair, 0 or 1, and whether the value has
//   two digits or more are each the value plus a constant, shifted, so that
//   no comparison is left for GCC to make a branch of: 25.0 against 30.0 on
//   int 1-3 digits on x86-64, 27.0 against 34.0 on aarch64 (under
//   std::to_chars's 28.8), 28.0 against 39.0 on long on s390x (32.3),
//   31.0 against 35.4 on int on ppc64le (34.6), and where the bit width is
//   a call, 40.0 against 98.9 on riscv64, 49.0 against 106.7 on sparc64
//   and 64.0 against 104.2 on alpha, over the shape of longer values; on
//   mips64el 43.0 against 52.0, still over std::to_chars's 38.4. Where a
//   pair is copied a byte at a time (CRT_COMPAT_BYTE_STORES), the leading
//   pair is chosen by a branch on the last pair's place, not found by a
//   shift by it, which there takes a shift more to work out: 41.2 against
//   43.0 on int 1-3 digits on mips64el (long 40.2 against 42.0), 39.2
//   against 40.0 on riscv64, 41.0 against 43.0 on long on sparc64, and no
//   other cell moved by more than 0.1 (count.sh, 2027-01-04); elsewhere it
//   cost 28.0 against 26.0 on x86-64, 28.0 against 27.0 on aarch64.
//   mips64el's int is under std::to_chars's 38.4 only with the tables
//   passed (tables_passed), 37.2.
// - Radix 8: the digits but the last, 0 to 511, look the place of the last
//   pair, the shift that leaves the leading pair and the length up in three
//   tables of 512 bytes, where the place alone from a table of 64, by the
//   digits but the last two, left the shift and the length to work out:
//   25.0 against 30.0 on int 1-3 digits on x86-64, 27.0 against 33.0 on
//   aarch64 (31.4), 54.0 against 57.0 on i686 (54.4), 46.0 against 50.0 on
//   mips (49.8), 31.0 against 35.7 on ppc64le (35.6) and 32.0 against 41.0
//   on long on s390x (38.0). The terminator goes first, so that its place
//   is no longer held: where the text has one digit the last pair covers
//   it, and the leading digit's NUL writes it again.
// Counted by count.sh on 2027-01-03, as are the figures of pairs_length
// and pairs_radix_text.
template <int Shift, typename... Passed>
inline void short_pairs_text(char* text, size_t value, Passed... passed) {
    constexpr unsigned radix = 1U << Shift;
    constexpr unsigned pair_mask = radix * radix - 1;
    auto const* const tables = table_or(pair_tables<Shift>(), passed...);
    char const* const pairs = tables->pairs.text;
    char const* const leads = tables->leads.text;
    if constexpr (Shift == 4) {
        size_t const last_pair_at = (value + 0xF00U) >> 12U;
        size_t const two = (value + 0xFF0U) >> 12U;
        copy_pair(text + last_pair_at, &pairs[2 * (value & pair_mask)]);
#if defined(CRT_COMPAT_BYTE_STORES)
        size_t const lead = last_pair_at != 0 ? value >> Shift : value;
#else
        size_t const lead = value >> (last_pair_at * Shift);
#endif
        copy_pair(text, &leads[2 * lead]);
        (text + 1)[last_pair_at + two] = '\0';
    } else {
        size_t const leading = value >> 3U;
        text[tables->length[leading]] = '\0';
        copy_pair(text + tables->last_pair_at[leading], &pairs[2 * (value & pair_mask)]);
        copy_pair(text, &leads[2 * (value >> tables->lead_shift[leading])]);
    }
}

// The number of digits of value, not 0, in radix 2^Shift. Where the bit
// width is a call of libgcc's (CRT_COMPAT_BIT_WIDTH_CALLS), by halving the
// bits instead, down to a digit's in radix 16: without the call, GCC saves
// no register on entry to pairs_radix_text, and on int random bits it wins
// 106.4 against 135.2 in radix 8 on riscv64, 118.5 against 140.2 on
// sparc64 and 189.5 against 208.4 on alpha (under std::to_chars's 133.8
// and 198.1), 93.8 against 119.0 in radix 16 on sparc64 (116.8); on 1-3
// digits, which take no length, 40.0 against 49.0 in radix 16 on riscv64,
// 64.0 against 76.0 on alpha and 38.0 against 46.0 on hppa. It costs 176.3
// against 173.2 on long random bits in radix 8 on sparc64. In radix 8 the
// length is then a load, from a table by the value's leading zero bits in
// 64 bits (which on a 32-bit value GCC takes from its own count of leading
// zeros, or from x86's bsr, by an exclusive or), where the
// division by 3 was a multiplication and a shift: see pairs_text.
template <int Shift, typename Unsigned, typename... Passed>
unsigned pairs_length(Unsigned value, Passed... passed) {
#if defined(CRT_COMPAT_BIT_WIDTH_CALLS)
    unsigned width = 1;
    for (int shift = bits_of<Unsigned> / 2; shift >= (Shift == 4 ? 4 : 1); shift /= 2) {
        Unsigned const high = value >> shift;
        bool const set = high != 0;
        width += set ? static_cast<unsigned>(shift) : 0U;
        value = set ? high : value;
    }
#else
    // Unsigned, so that it needs no widening: 31.0 against 32.0 on int 1-3
    // digits in radix 16 when measured, which brought it under
    // std::to_chars's 31.1.
    auto const width = static_cast<unsigned>(bit_width(value));
#endif
    if constexpr (Shift == 4) {
        return (width + 3U) / 4U;
    } else {
        return table_or(pair_tables<Shift>(), passed...)->length_of_zeros[64 - width];
    }
}

// Radix 8 or 16, Shift bits a digit, a value over short_pairs_limit: the
// length from the bit width, then a pair of digits a step from the end,
// from a table of every pair, while more than four digits are left. The
// table of octal pairs wins 69.9 against 96.5 on int random bits in radix
// 8 (111.4 against 160.7 on long) over radix 8 written as radix 2 is; a
// step a pair while the value is that large wins 48.9 against 57.6 on int
// random bits in radix 16 over a loop counted by the pointer with the odd
// digit alone. In radix 8 the length from a table (pairs_length), the last
// one to four digits from the short values' tables (short_pairs_text) and
// the terminator written first, so that the end is not held through the
// loop, win on int random bits 89.2 against 98.2 on mips (which brings it
// under std::to_chars's 94.1), 88.2 against 108.2 on mips64el, 60.0 against
// 64.0 on x86-64, 53.5 against 59.5 on aarch64 and 88.0 against 95.0 on
// i686 (long 99.4 against 103.4 on x86-64, 144.2 against 163.2 on
// mips64el), for 72.0 against 71.0 on int 1-3 digits on alpha and 40.0
// against 39.0 on m68k. The terminator written last made i686 save one
// more register, on every path: 55.0 against 53.0 on int 1-3 digits, over
// std::to_chars's 54.4; first in radix 16, it cost 73.0 against 72.0 on
// long random bits on aarch64, 53.0 against 51.0 on int on ppc64le, and
// 73.8 against 71.8 on riscv64.
template <int Shift, typename Unsigned, typename... Passed>
void pairs_text(char* text, Unsigned value, Passed... passed) {
    constexpr unsigned radix = 1U << Shift;
    constexpr unsigned pair_mask = radix * radix - 1;
    auto const* const tables = table_or(pair_tables<Shift>(), passed...);
    char const* const pairs = tables->pairs.text;
    char const* const leads = tables->leads.text;
    unsigned const length = pairs_length<Shift>(value, passed...);
    char* const end = text + length;
    char* digit = end;
    if constexpr (Shift == 3) {
        *end = '\0';
    }
    while (value > pair_mask * radix * radix + pair_mask) {
        digit -= 2;
        copy_pair(digit, &pairs[2 * static_cast<size_t>(value & pair_mask)]);
        value >>= 2 * Shift;
    }
    // One to four digits are left, written without a branch: the last pair
    // where it starts at text or past it, then the leading pair over it,
    // from the table whose single digits are each followed by a NUL, so
    // that where one or two digits are left, the second store writes them
    // all. Against a step a pair down to the last one or two, it cost
    // instructions (int 1-3 digits, which took this path then: 35.0
    // against 32.3 in radix 8, 30.0 against 26.9 in radix 16) and won time:
    // 1.07 to 1.15 against 1.44 to 1.76 times std::to_chars's ns in radix
    // 8, 0.70 against 1.02 in 16. In radix 8 the value left is hidden from
    // GCC, which otherwise keeps a copy of it a step behind through the
    // loop, to shift its digits but the last out of it: 100.4 against 109.4
    // on long random bits on x86-64.
    if constexpr (Shift == 3) {
        auto low = static_cast<size_t>(value);
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
        __asm__("" : "+r"(low));
#endif
        size_t const leading = low >> 3U;
        copy_pair(text + tables->last_pair_at[leading], &pairs[2 * (low & pair_mask)]);
        copy_pair(text, &leads[2 * (low >> tables->lead_shift[leading])]);
    } else {
        ptrdiff_t const left = digit - text;
        ptrdiff_t const past_two = left > 2 ? left - 2 : 0;
        copy_pair(text + past_two, &pairs[2 * static_cast<size_t>(value & pair_mask)]);
        copy_pair(text, &leads[2 * static_cast<size_t>(value >> (past_two * Shift))]);
        *end = '\0';
    }
}

// Radix 2, 4 or 32: Shift bits a digit, four digits a step, each from the
// value shifted by a constant, so that no digit waits for another: 214.1
// against 268.2 for a digit a step on int random bits in radix 2.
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
    // 0 has a digit, as 1 has; the | 1U also keeps 0 from __builtin_clzll,
    // which is undefined for it.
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

// Radix 2: four digits a step from the end, each four one copy from a
// table of the text of every four bits; where four digits or more are
// written, the first four first, which the steps from the end overlap, and
// fewer as radix 4 and 32 are written. On
// x86-64 42.4 against 66.0 on int 1-3 digits, 105.6 against 215.6 on random
// bits, 183.5 against 406.4 on long random bits; on aarch64 36.4 against
// 51.5 and 80.2 against 150.1 (count.sh, 2027-01-03). Where a word's store
// at any address is more than one store (CRT_COMPAT_BYTE_STORES), four
// digits a step from the value itself, as radix 4 and 32 are written: the
// copies were bytes there, 83.6 against 76.7 on int 1-3 digits on hppa,
// over std::to_chars's 79.1; copied as one load of a word and its bytes
// stored, 74.1, but 131.6 against 120.4 on alpha, over its 128.2.
template <typename Unsigned>
char* binary_digits(char* text, Unsigned value) {
#if defined(CRT_COMPAT_BYTE_STORES)
    return power_of_two_text<1>(text, value);
#else
    if (value < 8) {
        return power_of_two_text<1>(text, value);
    }
    auto const length = static_cast<ptrdiff_t>(bit_width(value));
    char* const end = text + length;
    char const* const nibbles = crt_compat::detail::binary_nibbles.text;
    copy_pair<4>(text, &nibbles[4 * static_cast<size_t>((value >> (length - 4)) & 15U)]);
    for (char* digit = end; digit - text >= 4; value >>= 4) {
        digit -= 4;
        copy_pair<4>(digit, &nibbles[4 * static_cast<size_t>(value & 15U)]);
    }
    return end;
#endif
}

// Any other radix: one or two digits by one quotient, in other_radix_text
// itself; three and more out of line, the length by multiplying, then one
// division a digit. The reciprocals of radix 3 to 36, each 2^16 over the
// radix rounded up, by which a product and a shift give the quotient of any
// value below the radix's square exactly, where a quotient is a call.
struct Reciprocals {
    uint16_t of[37];
};
constexpr Reciprocals make_reciprocals() {
    Reciprocals reciprocals{};
    for (unsigned radix = 3; radix <= 36; ++radix) {
        reciprocals.of[radix] = static_cast<uint16_t>(0x10000U / radix + 1U);
    }
    return reciprocals;
}

// Starts a function at a 64-byte boundary, a cache line of x86's: see itoa.cpp,
// and pairs_radix_text.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define CRT_COMPAT_LINE_ALIGNED __attribute__((aligned(64)))
#else
#define CRT_COMPAT_LINE_ALIGNED
#endif

// Writes the text of value, at least radix's square, and its terminator at
// buffer; returns buffer. Out of line, jumped to, so that the path of one or
// two digits saves no register and sets up no frame (with radix 4 and 32
// out of line too): 33.0 against 35.0 on int 1-3 digits in radix 36 on
// x86-64, 31.0 against 34.0 on long, 41.0 against 53.0 on riscv64, 57.0
// against 59.0 on s390x. The jump costs on random bits: 100.7 against 97.7
// on int on x86-64, 184.5 against 180.5 on long, 132.7 against 124.6 on
// sparc64. The radix and the digits' table in one argument, the address of
// the radix's own number in a table of the numbers 0 to 36 followed by the
// digits, spared this function its GOT pointer: 114.7 against 124.2 on int
// random bits on powerpc, 137.6 against 140.2 on i686, but 102.3 against
// 96.3 on m68k, over std::to_chars's 98.8, where the radix's byte took
// three instructions to widen (count.sh, 2027-01-04).
template <typename Unsigned, typename... Passed>
CRT_COMPAT_NOINLINE char* many_digits_text(Unsigned value, char* buffer, int radix,
                                           Passed... passed) {
#if defined(CRT_COMPAT_PORTABLE)
    constexpr bool portable = true;
#else
    constexpr bool portable = false;
#endif
    auto const unsigned_radix = static_cast<Unsigned>(radix);
    Unsigned const square = unsigned_radix * unsigned_radix;
    ptrdiff_t length = 3;
    if constexpr (wider_than_32_bits<Unsigned>) {
        // Each power stays at most last_power before it grows, so it never
        // wraps.
        Unsigned const last_power = value / unsigned_radix;
        for (Unsigned power = square; power <= last_power; power *= unsigned_radix) {
            ++length;
        }
    } else if constexpr (UINTPTR_MAX > 0xFFFFFFFFU && !portable) {
        // In 64 bits, no power of a radix up to 36 that a 32-bit value
        // reaches wraps, and no division is needed, where 64 bits are a
        // register.
        uint64_t const radix_64 = unsigned_radix;
        for (uint64_t power = radix_64 * radix_64 * radix_64; power <= value; power *= radix_64) {
            ++length;
        }
    } else {
        // Where 64 bits are two registers, in 32 bits. Where a quotient is a
        // call, each power grows until its product wraps: 648.1 against
        // 651.6 on random bits on armhf, 986.7 against 989.3 on hppa, over
        // the powers in 64 bits. Elsewhere one division, of the value by the
        // radix's fourth power (36^4 is under 2^32), leaves the digits past
        // the fourth to count: 152.2 against 208.0 on i686,
        // 101.3 against 134.7 on m68k, 119.2 against 141.7 on mips, 128.7
        // against 155.2 on powerpc. The fifth to seventh digits, which are
        // all a value of 32 bits has past the fourth from radix 24 up, told
        // apart by a comparison each with the radix and its square, and the
        // powers multiplied only past them: on int random bits in radix 36
        // 127.8 against 137.7 on i686, 95.9 against 100.3 on m68k, 99.8
        // against 105.7 on powerpc, 114.2 against 118.2 on mips (count.sh,
        // 2027-01-04).
        uint32_t const radix_32 = unsigned_radix;
        uint32_t const cube = uint32_t{square} * radix_32;
#if defined(CRT_COMPAT_QUOTIENT_CALLS) && defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
        for (uint32_t power = cube; power <= value; ++length) {
            if (__builtin_mul_overflow(power, radix_32, &power)) {
                ++length;
                break;
            }
        }
#else
        if (value >= cube) {
            uint32_t const fourth = cube * radix_32;
            length = 4;
            if (value >= fourth) {
                uint32_t const rest = static_cast<uint32_t>(value) / fourth;
                length = 5;
                if (rest >= radix_32) {
                    length = 6;
                    if (rest >= square) {
                        length = 7;
                        for (uint32_t power = cube; power <= rest; power *= radix_32) {
                            ++length;
                        }
                    }
                }
            }
        }
#endif
    }
    // The terminator first, so that the end is not held through the loop.
    char* const end = buffer + length;
    *end = '\0';
    // The digits from the last back to the second, then the first, which is
    // the value that is left: one division fewer, 43.4 against 47.9 on int
    // 1-3 digits in radix 36 when it was measured. Two a step, the odd one
    // first, where one a step spent a pointer's step, a comparison and a
    // branch on each: on int random bits in radix 36 140.2 against 148.2 on
    // i686, 124.2 against 128.7 on powerpc, 96.3 against 101.3 on m68k,
    // 115.2 against 132.6 on sparc64, 124.2 against 133.2 on mips64el,
    // 85.8 against 100.7 on x86-64; on long 178.3 against 204.5 on
    // sparc64, 162.3 against 186.5 on x86-64; for 989.7 against 986.7 on
    // hppa (count.sh, 2027-01-04). Four a step, as GCC unrolls the loop,
    // left it three tests before the first step: 144.1 on i686, 127.2 on
    // powerpc. Two a step from one quotient by the radix's square, its rest
    // split by the reciprocal (Reciprocals), took 378.1 against 496.2 on
    // alpha, where a quotient is a call, but 1054.5 against 989.7 on hppa,
    // over std::to_chars's 1036.8. The digits are taken in the width of an
    // index (size_t, or Unsigned where it is wider), so that a 64-bit target
    // extends no 32-bit rest to index the table: 115.2 against 124.7 on
    // sparc64, 85.8 against 90.3 on x86-64, 124.2 against 131.7 on
    // mips64el, 85.8 against 99.7 on riscv64; but in the value's own width
    // where a quotient is a call, which a 64-bit one makes longer: 464.3
    // against 496.2 on alpha.
#if defined(CRT_COMPAT_QUOTIENT_CALLS)
    using Index = Unsigned;
#else
    using Index = decltype(Unsigned{} + size_t{});
#endif
    Index const index_radix = static_cast<unsigned>(radix);
    Index rest = value;
    char* digit = end;
    auto const& digits = table_or(crt_compat::detail::digit_chars, passed...);
    auto const put_last = [&]() {
        Index const quotient = rest / index_radix;
        *--digit = digits[rest - quotient * index_radix];
        rest = quotient;
        // Each digit's store apart, which GCC otherwise merges with the next
        // into one store of the two digits put together in a register: 140.2
        // against 143.7 on i686, 85.8 against 89.3 on x86-64.
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
        __asm__("" ::: "memory");
#endif
    };
    if ((length & 1) == 0) {
        put_last();
    }
    while (digit != buffer + 1) {
        put_last();
        put_last();
    }
    *buffer = digits[rest];
    return buffer;
}

// Writes the text of bits in radix 4 or 32, Shift bits a digit, and its
// terminator at buffer; returns buffer. Out of line, jumped to, so that
// any_radix_text needs no register of its own before its tests.
template <int Shift, typename Unsigned>
CRT_COMPAT_NOINLINE char* power_radix_text(Unsigned bits, char* buffer) {
    *power_of_two_text<Shift>(buffer, bits) = '\0';
    return buffer;
}

// Writes the text of value in radix and its terminator at buffer; returns
// buffer. One or two digits straight away, without a branch between them: the
// first digit, then the last over it or past it, by an index of 0 or 1, so that
// no byte is written past the terminator. 0.56 to 0.77 against 1.03 to 1.11
// times std::to_chars's ns on int 1-3 digits in radix 36, 0.68 to 0.73 against
// 0.92 to 1.06 on long, when measured, for as many instructions. With the digit
// chosen by a conditional expression, GCC branched there (0.97 to 1.12 on int),
// and with the quotient also taken as a product by the radix's reciprocal from
// a table, it tested the product's overflow and branched on that (1.31 to 1.41)
// on x86-64. Where the quotient is a call (CRT_COMPAT_QUOTIENT_CALLS, which the
// build defines when call_probe.cpp's object names a division: hppa, alpha,
// armhf), it is that product: 68.0 against 195.1 on int 1-3 digits on hppa,
// 64.0 against 114.0 on alpha (long 60.0 against 116.0), 49.0 against 76.4 on
// armhf. The digits are taken in the width of an index (size_t, or Unsigned
// where it is wider), so that a 64-bit target extends no 32-bit quotient to
// index the table, and on s390x divides once, not once for the quotient and
// again for the rest; and the index of the last digit, 0 or 1, is the first
// digit's carry past 63 (the first is under 36), one addition and one shift
// where a comparison's flag takes two or three instructions to become a number:
// 57.0 against 62.0 on int 1-3 digits in radix 36 on i686, 43.0 against 57.0 on
// s390x (long 39.0 against 41.0), 40.0 against 44.0 on ppc64le, 45.0 against
// 47.0 on mips64el, 31.0 against 33.0 on x86-64 (count.sh, 2027-01-03).
template <typename Unsigned, typename... Passed>
char* any_radix_text(Unsigned value, char* buffer, int radix, Passed... passed) {
    using Index = decltype(Unsigned{} + size_t{});
    auto const unsigned_radix = static_cast<Unsigned>(radix);
    Unsigned const square = unsigned_radix * unsigned_radix;
    if (value >= square) {
        // Radix 4 and 32, the powers of 2 among 3 to 36, told apart here,
        // where the value has three digits or more: their one or two digits
        // are the quotient and the rest as any radix's are. See
        // other_radix_text.
        if ((radix & (radix - 1)) == 0) {
            return radix == 4 ? power_radix_text<2>(value, buffer)
                              : power_radix_text<5>(value, buffer);
        }
        return many_digits_text(value, buffer, radix, passed...);
    }
    Index const index_radix = static_cast<unsigned>(radix);
    Index const index = value;
#if defined(CRT_COMPAT_QUOTIENT_CALLS)
    static constexpr Reciprocals reciprocals = make_reciprocals();
    auto const first = static_cast<Index>(
        (static_cast<uint32_t>(value) * reciprocals.of[static_cast<unsigned>(radix)]) >> 16U);
#else
    Index const first = index / index_radix;
#endif
    Index const last = index - first * index_radix;
    size_t const two = static_cast<size_t>((first + 63U) >> 6U);
    auto const& digits = table_or(digit_chars, passed...);
    buffer[0] = digits[first];
    buffer[two] = digits[last];
    buffer[two + 1] = '\0';
    return buffer;
}

// Writes an empty text at buffer and sets EINVAL, for a radix outside 2 to
// 36; returns buffer. Out of line, so that the routines that write digits
// call nothing and save no register for a call: 191.5 against 193.5 on long
// random bits in radix 36, which brings it under std::to_chars's 193.2.
CRT_COMPAT_NOINLINE char* bad_radix(char* buffer) {
    errno = EINVAL;
    *buffer = '\0';
    return buffer;
}

// Writes the text of bits in any radix from 3 to 36 but 8, 10 and 16, and
// its terminator, at buffer; returns buffer. A bad radix gives an empty text
// and EINVAL. Radix 3 to 36 by one range, radix 4 and 32 included, which
// are told apart only past two digits (any_radix_text), where radix 5 to 36
// but 32 were one test and 4, 32 and 3 each another: on int 1-3 digits in
// radix 36, 30.0 against 32.0 on x86-64, 32.0 against 33.0 on aarch64,
// 44.0 against 51.0 on sparc64, 42.0 against 46.0 on mips64el, 53.0
// against 55.0 on powerpc, 38.0 against 40.0 on ppc64le, 41.0 against
// 47.0 on armhf; for 101.7 against 100.7 on int random bits on x86-64 and
// 105.3 against 101.3 on m68k. Radix 4 and 32 taken as any other radix
// past two digits, a division a digit, random bits were 98.7 on x86-64 and
// 98.3 on m68k. Radix 36 tested in to_text right after 16 (radix > 16, by
// the same comparison's flags) won 3 more on int 1-3 digits on aarch64 and
// sparc64, but cost radix 8 and 2 a test, 121.1 against 119.1 on long 1-3
// digits in radix 2 on alpha, over std::to_chars's 120.4, and moved
// armhf's radix 10 to other registers: 61.2 against 60.2 on random bits
// (count.sh, 2027-01-04).
template <typename Unsigned, typename... Passed>
CRT_COMPAT_NOINLINE char* other_radix_text(Unsigned bits, char* buffer, int radix,
                                           Passed... digits) {
    if (static_cast<unsigned>(radix) - 3U <= 33U) {
        return any_radix_text(bits, buffer, radix, digits...);
    }
    return bad_radix(buffer);
}

// Writes the text of bits in radix 8 or 16, Shift bits a digit, and its
// terminator, at buffer; returns buffer. Out of line, jumped to, as every
// other radix but 2 is, since inline their code made GCC move the value and
// the buffer to other registers before the test of the radix, on every
// path: 23.3 against 25.3 on int 1-3 digits in radix 10, 35.0 against 39.0
// in radix 36 (which brings it under std::to_chars's 37.2), for a jump
// more in radix 8 and 16. It starts at a cache line, where the benchmark's
// three code placements otherwise moved int radix 8 on 1-3 digits from
// 1.83 to 2.25 ns a call (0.93 to 1.09 times std::to_chars's time, in one
// measure of 27 repetitions a build); aligned, 0.91 to 0.92 in all three
// (long 0.79 to 0.92, radix 16 0.59 to 0.72), for as many instructions.
// A short value is told apart first, by a branch on the length, as the
// loop's first test of pairs_text was; the bit width of a longer one then
// needs no | 1 to keep 0 from __builtin_clzll, which wins the test back:
// 45.0 against 47.0 on int random bits in radix 16 on x86-64, as before
// the short values were apart, 72.0 against 74.0 on long. In radix 16 the
// value is hidden from GCC there, which otherwise loads the last pair
// before the test, for both paths: 47.0 against 49.0 on int random bits on
// x86-64, 50.0 against 54.0 on aarch64, 71.0 against 81.0 on long on
// ppc64le (each with the | 1), for 43.0 against 42.0 on int 1-3 digits on
// mips64el and 49.0 against 48.0 on sparc64. In radix 8 it cost 26.0
// against 25.0 on int 1-3 digits on x86-64, 81.5 against 79.5 on random
// bits on powerpc.
template <int Shift, typename Unsigned, typename... Passed>
CRT_COMPAT_NOINLINE CRT_COMPAT_LINE_ALIGNED char* pairs_radix_text(Unsigned bits, char* buffer,
                                                                   Passed... passed) {
    if (bits <= short_pairs_limit) {
        auto low = static_cast<size_t>(bits);
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
        if constexpr (Shift == 4) {
            __asm__("" : "+r"(low));
        }
#endif
        short_pairs_text<Shift>(buffer, low, passed...);
        return buffer;
    }
    pairs_text<Shift>(buffer, bits, passed...);
    return buffer;
}

// Writes the text of bits in radix 2 and its terminator at buffer; returns
// buffer. Out of line, jumped to, as every other radix but 10 is: inline,
// radix 2 made GCC move the value and the buffer to other registers on
// entry, on every path, and where the bit width is a call of libgcc's
// (CRT_COMPAT_BIT_WIDTH_CALLS, which the build defines when
// call_probe.cpp's object names __clz...: riscv64, sparc64, alpha, hppa),
// save the registers the call clobbers: on aarch64 18.3 against 19.2 on int
// 1-3 digits in radix 10, 20.1 against 21.1 signed, 38.9 against 39.9 on
// every length (count.sh, 2027-01-03); on riscv64, with put_three's
// stores, 29.9 against 42.9 on int 1-3 digits, 84.8 against 97.8 on random
// bits (long 31.3 against 43.3, 161.3 against 173.3). The jump cost 66.0
// against 62.9 on int 1-3 digits in radix 2 on x86-64, before its digits
// were copied four at a time (binary_digits).
template <typename Unsigned>
CRT_COMPAT_NOINLINE char* binary_text(Unsigned bits, char* buffer) {
    *binary_digits(buffer, bits) = '\0';
    return buffer;
}

// Writes the text of value in radix and its terminator at buffer; returns
// buffer. Radix 10 first, then 16, 8 and 2, each by a comparison, and every
// radix but 10 and 2 in a function of its own, which this one jumps to, so
// that these paths save no register and set up no frame: out of line, the
// rest won 22.3 against 25.3 on int 1-3 digits in radix 10 when measured;
// tested here rather than there, 16, 8 and 2 won 28.9 against 38.2, 34.2
// against 40.8 and 63.4 against 71.1 on int 1-3 digits (radix 36 paid
// 43.4 against 36.9). Where a product takes a pair of registers, radix 10
// is told GCC is the likely one, which otherwise copies the value and the
// buffer to radix 10's registers before the test of the radix, with the
// three digits' stores below: 2 instructions more on int in every other
// radix on s390x, and 20.1 against 19.6 on int 1-3 digits signed, 33.5
// against 33.2 on every length, 45.4 against 44.9 on random bits; on x86-64
// it cost 15.4 against 14.4 on int 1-3 digits and 1 or 2 more on every
// other radix (count.sh, 2027-01-04).
template <typename Signed>
char* to_text(Signed value, char* buffer, int radix) {
    using Unsigned = typename UnsignedOf<Signed>::type;
    auto const bits = static_cast<Unsigned>(value);
    if (paired_products ? !likely(radix == 10) : radix != 10) {
        if (radix == 16) {
            if constexpr (tables_passed) {
                return pairs_radix_text<4>(bits, buffer, hidden(pair_tables<4>()));
            } else {
                return pairs_radix_text<4>(bits, buffer);
            }
        }
        if (radix == 8) {
            if constexpr (tables_passed) {
                return pairs_radix_text<3>(bits, buffer, hidden(pair_tables<3>()));
            } else {
                return pairs_radix_text<3>(bits, buffer);
            }
        }
        if (radix == 2) {
            return binary_text(bits, buffer);
        }
        if constexpr (tables_passed) {
            return other_radix_text(bits, buffer, radix, hidden<char>(digit_chars));
        } else {
            return other_radix_text(bits, buffer, radix);
        }
    }
    // The sign by a branch, which takes fewer instructions than writing the
    // minus sign always and the digits past it or over it, and most where
    // a conditional select is more than one instruction: on x86-64 15.4
    // against 19.1 on int 1-3 digits, 17.1 against 19.3 signed, 48.7 against
    // 49.7 on random bits; on aarch64 19.2 against 24.2 and 21.1 against
    // 24.7; on riscv64 27.0 against 29.0 (count.sh, 2027-01-03). In time on
    // x86-64 it is 0.60 to 0.66 times std::to_chars's ns on int 1-3 digits
    // and 0.62 to 0.69 signed, against 0.56 to 0.63 and 0.58 to 0.65 for the
    // branch-free sign (bench-ratios.sh, 5 rounds against 9), within the
    // 0.70 the stand-ins keep to. Two copies of the decimal code, one for
    // each sign, so that a value that is not negative is written at the
    // buffer itself, took fewer instructions for a value of 32 bits: on
    // x86-64 15.1 against 15.4 on int 1-3 digits and 16.1 against 17.1
    // signed, on aarch64 18.2 against 18.5, on riscv64 24.9 against 26.6;
    // but 0.67 to 0.73 and 0.72 to 0.74 times std::to_chars's ns on x86-64
    // against 0.59 to 0.68 and 0.62 to 0.71 (5 and 9 rounds), over the
    // 0.70, and 828 bytes more of itoa on aarch64.
    // A value of 32 bits is hidden from GCC before its sign's test, which
    // otherwise copies it and the buffer on entry to the registers radix
    // 10's code takes, before the test of the radix, on every path: on
    // aarch64 31.0 against 32.0 on int 1-3 digits in radix 36 (under
    // std::to_chars's 31.7), and 1 or 2 fewer on every other radix of int
    // on x86-64, aarch64, alpha, hppa, i686, m68k, mips, powerpc,
    // powerpc64le and riscv64; in radix 10 46.5 against 47.5 on int random
    // bits on aarch64, 45.9 against 46.9 on x86-64, 24.7 against 26.7 on
    // armhf 1-3 digits, 23.6 against 24.6 on riscv64, 28.0 against 29.0 on
    // powerpc, and no 1-3 digits cell more; for 32.8 against 30.8 on int 1-3
    // digits on sparc64 (under std::to_chars's 36.0), whose copies then fill
    // no delay slot, and 100.3 against 99.4 on random bits on hppa (count.sh,
    // 2027-01-04). It is hidden as the signed value: as the unsigned one,
    // mips64el's went through the stack, 5 more in every cell. A wider value
    // took as many instructions hidden on x86-64 but more time, 1.59 against
    // 1.49 ns a call on long 1-3 digits (0.69 to 0.70 times std::to_chars's)
    // and 1.33 against 1.20 signed (0.70 to 0.72; bench-ratios.sh, 9
    // rounds), so it is hidden only where a product takes a pair of
    // registers, where a value of 32 bits is not (33.7 against 33.2 on int
    // every length on s390x) and GCC otherwise kept the buffer in a register
    // it saved in a floating-point one, on every path of ltoa: on s390x 18.3
    // against 20.6 on long 1-3 digits, 20.1 against 22.5 signed, 58.9
    // against 61.8 on every length, 97.8 against 100.8 on random bits, for
    // one instruction more on every other radix of long, where the buffer's
    // copy now comes before the radix's tests (count.sh, 2027-01-04).
    // The sign is tested on the magnitude's bits, as the hidden value's:
    // elsewhere the same code but on hppa, 25.4 against 25.7 on 1-3 digits,
    // and on alpha, 40.2 against 39.6 on long 1-3 digits (count.sh,
    // 2027-01-04).
    char* text = buffer;
    Signed hidden_value = value;
#if defined(__GNUC__) && !defined(CRT_COMPAT_PORTABLE)
    // 32 bits, or wider where a product takes a pair of registers.
    if constexpr (paired_products == wider_than_32_bits<Unsigned>) {
        __asm__("" : "+r"(hidden_value));
    }
#endif
    auto magnitude = static_cast<Unsigned>(hidden_value);
    if (static_cast<Signed>(magnitude) < 0) {
        *text++ = '-';
        magnitude = static_cast<Unsigned>(0U - magnitude);
    }
    return decimal_text(buffer, text, magnitude);
}

} // namespace

#endif
