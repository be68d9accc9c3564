#include "crt_compat.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

template <typename Signed>
char* to_text(Signed value, char* buffer, int radix) {
    using Unsigned = std::make_unsigned_t<Signed>;
    if (radix < 2 || radix > 36) {
        errno = EINVAL;
        *buffer = '\0';
        return buffer;
    }
    // As with the Windows routines, the caller makes room for the text, but
    // how much room is not known here. So the text is made in an array of
    // its own, sized for the longest there is (one digit a bit in radix 2;
    // radix 10 needs fewer even with its sign), and only the text and its
    // terminator are copied: no pointer is formed past the caller's array.
    constexpr std::size_t longest = std::numeric_limits<Unsigned>::digits;
    char text[longest + 1];
    char* const text_end =
        radix == 10 ? std::to_chars(text, text + longest, value).ptr
                    : std::to_chars(text, text + longest, static_cast<Unsigned>(value), radix).ptr;
    *text_end = '\0';
    std::memcpy(buffer, text, static_cast<std::size_t>(text_end - text) + 1);
    return buffer;
}

} // namespace

char* crt_compat::itoa(int value, char* buffer, int radix) { return to_text(value, buffer, radix); }

char* crt_compat::ltoa(long value, char* buffer, int radix) { return to_text(value, buffer, radix); }

#ifdef USE_CRT_COMPAT
char* itoa(int value, char* buffer, int radix) { return crt_compat::itoa(value, buffer, radix); }

char* ltoa(long value, char* buffer, int radix) { return crt_compat::ltoa(value, buffer, radix); }
#endif
