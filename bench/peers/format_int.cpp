/*
 * Formats int and long through one template, which writes decimal whatever radix the caller
 * passes.
 */
#include "converters.h"

#include <fmt/format.h>

#include <cstring>

namespace {

template <typename Signed>
char* format_int_text(Signed value, char* buffer) {
    fmt::format_int const text(value);
    // The digits live inside text and size() leaves out any terminator, hence the copy.
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return buffer;
}

} // namespace

namespace peers {

char* format_int_itoa(int value, char* buffer, int /*radix*/) {
    return format_int_text(value, buffer);
}

char* format_int_ltoa(long value, char* buffer, int /*radix*/) {
    return format_int_text(value, buffer);
}

} // namespace peers
