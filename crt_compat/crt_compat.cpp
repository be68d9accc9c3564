#include "crt_compat.h"

#include <cerrno>
#include <charconv>
#include <limits>
#include <type_traits>

namespace {

template <typename Signed>
char* to_text(Signed value, char* buffer, int radix) {
    using Unsigned = std::make_unsigned_t<Signed>;
    // As with the Windows routines, the caller makes room for the text, and
    // to_chars writes the text alone. Its bound is the longest text there is:
    // one digit a bit in radix 2; radix 10 needs fewer even with its sign.
    char* const longest_end = buffer + std::numeric_limits<Unsigned>::digits;
    if (radix < 2 || radix > 36) {
        errno = EINVAL;
        *buffer = '\0';
        return buffer;
    }
    char* const text_end =
        radix == 10 ? std::to_chars(buffer, longest_end, value).ptr
                    : std::to_chars(buffer, longest_end, static_cast<Unsigned>(value), radix).ptr;
    *text_end = '\0';
    return buffer;
}

} // namespace

char* itoa(int value, char* buffer, int radix) { return to_text(value, buffer, radix); }

char* ltoa(long value, char* buffer, int radix) { return to_text(value, buffer, radix); }
