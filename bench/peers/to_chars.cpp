/*
 * Writes int and long through one template, signed in radix 10 alone.
 */
#include "converters.h"

#include <charconv>

namespace {

template <typename Signed>
char* to_chars_text(Signed value, char* buffer, int radix) {
    using Unsigned = std::make_unsigned_t<Signed>;
    // Holds back one byte for the terminator, which to_chars does not write; buffer needs
    // text_size bytes.
    char* const last = buffer + text_size - 1;
    // A 32-bit -1 gives "-1" in radix 10 but "ffffffff" in radix 16.
    std::to_chars_result const result =
        radix == 10 ? std::to_chars(buffer, last, value)
                    : std::to_chars(buffer, last, static_cast<Unsigned>(value), radix);
    *result.ptr = '\0';
    return buffer;
}

} // namespace

namespace peers {

char* to_chars_itoa(int value, char* buffer, int radix) {
    return to_chars_text(value, buffer, radix);
}

char* to_chars_ltoa(long value, char* buffer, int radix) {
    return to_chars_text(value, buffer, radix);
}

} // namespace peers
