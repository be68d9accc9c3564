#include "crt_compat.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

template <typename Signed>
char* to_text(Signed value, char* buffer, int radix) {
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        errno = EINVAL;
        return buffer;
    }
    using Unsigned = std::make_unsigned_t<Signed>;
    // The caller's buffer has no known size, only room for the text, so the
    // text is made here and copied: radix 2 needs one digit for each bit, and
    // radix 10 needs fewer digits than that even with its sign.
    char text[std::numeric_limits<Unsigned>::digits];
    char* const text_end = text + sizeof text;
    std::to_chars_result const result =
        radix == 10 ? std::to_chars(text, text_end, value)
                    : std::to_chars(text, text_end, static_cast<Unsigned>(value), radix);
    auto const length = static_cast<std::size_t>(result.ptr - text);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return buffer;
}

} // namespace

char* itoa(int value, char* buffer, int radix) { return to_text(value, buffer, radix); }

char* ltoa(long value, char* buffer, int radix) { return to_text(value, buffer, radix); }
