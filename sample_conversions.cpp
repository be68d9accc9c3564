// sample_conversions: writes fixed sample numbers of several widths as decimal
// text through the C runtime's own conversions (itoa, ltoa, atoi, printf, puts).

// The C headers alone, which every C++ compiler has, avr-g++ too, whose AVR
// target has no C++ library. (On mingw-w64, libstdc++'s headers would also
// put mingw-w64's own printf family in place of the C runtime's.)
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h> // itoa and ltoa are not standard C: only <stdlib.h> may declare them
#include <string.h>

#if defined(CRT_COMPAT_ITOA) || defined(CRT_COMPAT_LTOA)
#include "crt_compat.h" // this platform's C library lacks itoa or ltoa
#endif

// The number of decimal digits of max, a type's largest value.
constexpr int decimal_digits(unsigned long long max) {
    return max < 10 ? 1 : 1 + decimal_digits(max / 10);
}

// Room for the decimal text of any value of a width, signed or not, whose
// largest unsigned value is max: its digits, a sign and the terminator.
constexpr int decimal_text_size(unsigned long long max) { return decimal_digits(max) + 1 + 1; }

// The float's line is at most seven characters, and the buffer holds just that.
constexpr int float_text_size = 7 + 1;

int main() {
    char int16_text[decimal_text_size(UINT16_MAX)];
    char int32_text[decimal_text_size(UINT32_MAX)];
    char float_text[float_text_size];

    // All five lines stay in stdout's buffer until the check at the end, on a
    // terminal as on a file, so that the one write there is the one that can
    // fail, and its errno says why. A C library whose streams have no buffer
    // (avr-libc's, which has no _IOFBF) writes each at once.
#ifdef _IOFBF
    setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
#endif

    // int16_t widens to int with its value intact, and so does uint16_t
    // where int is wider than 16 bits: the signed sample keeps its sign and
    // the unsigned one stays positive. Where int is 16 bits wide (AVR) the
    // unsigned sample goes to ltoa as a long, which holds it; itoa would
    // write it as a negative int.
    int16_t const signed16_sample = -12345;
    itoa(signed16_sample, int16_text, 10);
    puts(int16_text);

    // NOLINTNEXTLINE(cert-err34-c): atoi parses the text itoa has just written
    int const parsed_signed16 = atoi(int16_text);
    printf("int %d", parsed_signed16);

    uint16_t const unsigned16_sample = 54321;
#if UINT16_MAX <= INT_MAX
    itoa(unsigned16_sample, int16_text, 10);
#else
    ltoa(static_cast<long>(unsigned16_sample), int16_text, 10);
#endif
    puts(int16_text);

    int32_t const signed32_sample = -12345678;
    ltoa(signed32_sample, int32_text, 10);
    puts(int32_text);

    // Below the largest signed 32-bit value, so it stays positive as a long.
    uint32_t const unsigned32_sample = 87654321;
    ltoa(static_cast<long>(unsigned32_sample), int32_text, 10);
    puts(int32_text);

    // FLT_DIG significant digits, as many as a float holds: "-12.345", which
    // reads back as the same float. The program never calls setlocale, so it
    // runs in the "C" locale and the decimal point is always '.'. The
    // precision is written into the format: avr-libc's printf takes none
    // from an argument, and stops writing at "%.*g".
    static_assert(FLT_DIG == 6, "the format's precision is FLT_DIG");
    float const float_sample = -12.345F;
    int const float_length =
        snprintf(float_text, sizeof float_text, "%.6g", static_cast<double>(float_sample));
    if (float_length < 0 || float_length >= float_text_size) {
        fprintf(stderr, "sample_conversions: the float's text does not fit in %d characters\n",
                float_text_size - 1);
        return EXIT_FAILURE;
    }
    puts(float_text);

    // Output that could not be written must not pass for success. The reason
    // is the errno of the first call that failed, before any later call can
    // change it; errno is cleared before each, since a call that succeeds may
    // leave it nonzero (glibc's stdio leaves ENOTTY after asking whether a
    // file is a terminal). Where only the stream's error flag shows the
    // failure (an earlier write failed, the flush succeeded), errno no longer
    // says why. stdout is closed, and the close checked, because some file
    // systems (NFS, quotas) report a failed write only then.
    bool write_failed = false;
    int write_errno = 0;
    errno = 0;
    if (fflush(stdout) != 0) {
        write_failed = true;
        write_errno = errno;
    } else if (ferror(stdout) != 0) {
        write_failed = true;
    }
    errno = 0;
    if (fclose(stdout) != 0 && !write_failed) {
        write_failed = true;
        write_errno = errno;
    }
    if (write_failed) {
        // No reason where there is none to give: the error flag alone, or a C
        // library that fails a write without setting errno (newlib on
        // semihosting). "Success" would be wrong.
#ifdef SAMPLE_CONVERSIONS_NO_STRERROR
        // A C library with no strerror (avr-libc's) has no text for errno.
        (void)write_errno;
        fputs("sample_conversions: write error\n", stderr);
#else
        if (write_errno == 0) {
            fputs("sample_conversions: write error\n", stderr);
        } else {
            fprintf(stderr, "sample_conversions: write error: %s\n", strerror(write_errno));
        }
#endif
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
