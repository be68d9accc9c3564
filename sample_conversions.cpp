// sample_conversions: writes fixed sample numbers of several widths as decimal
// text through the C runtime's own conversions (itoa, ltoa, atoi, printf, puts).

// The C headers come before the C++ ones: on mingw-w64, libstdc++'s headers
// would put mingw-w64's own printf family in place of the C runtime's.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h> // itoa and ltoa are not standard C: only <stdlib.h> may declare them
#include <string.h>

#include <cstdint>
#include <limits>

#if defined(CRT_COMPAT_ITOA) || defined(CRT_COMPAT_LTOA)
#include "crt_compat.h" // this platform's C library lacks itoa or ltoa
#endif

// The decimal text of a T: digits10 + 1 digits at most, a sign and the terminator.
template <typename T>
constexpr int decimal_text_size = std::numeric_limits<T>::digits10 + 1 + 1 + 1;

// The float's line is at most seven characters, and the buffer holds just that.
constexpr int float_text_size = 7 + 1;

int main() {
    char int16_text[decimal_text_size<std::int16_t>];
    char int32_text[decimal_text_size<std::int32_t>];
    char float_text[float_text_size];

    // All five lines stay in stdout's buffer until the check at the end, on a
    // terminal as on a file, so that the one write there is the one that can
    // fail, and its errno says why.
    setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);

    // int16_t and uint16_t widen to int with their values intact: the signed
    // sample keeps its sign and the unsigned one stays positive.
    std::int16_t const signed16_sample = -12345;
    itoa(signed16_sample, int16_text, 10);
    puts(int16_text);

    // NOLINTNEXTLINE(cert-err34-c): atoi parses the text itoa has just written
    int const parsed_signed16 = atoi(int16_text);
    printf("int %d", parsed_signed16);

    std::uint16_t const unsigned16_sample = 54321;
    itoa(unsigned16_sample, int16_text, 10);
    puts(int16_text);

    std::int32_t const signed32_sample = -12345678;
    ltoa(signed32_sample, int32_text, 10);
    puts(int32_text);

    // Below the largest signed 32-bit value, so it stays positive as a long.
    std::uint32_t const unsigned32_sample = 87654321;
    ltoa(static_cast<long>(unsigned32_sample), int32_text, 10);
    puts(int32_text);

    // FLT_DIG significant digits, as many as a float holds: "-12.345", which
    // reads back as the same float. The program never calls setlocale, so it
    // runs in the "C" locale and the decimal point is always '.'.
    float const float_sample = -12.345F;
    int const float_length =
        snprintf(float_text, sizeof float_text, "%.*g", std::numeric_limits<float>::digits10,
                 static_cast<double>(float_sample));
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
        if (write_errno == 0) {
            fputs("sample_conversions: write error\n", stderr);
        } else {
            fprintf(stderr, "sample_conversions: write error: %s\n", strerror(write_errno));
        }
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
