#include "converters.h"

#include <absl/strings/numbers.h>

namespace peers {

// FastIntToBuffer writes the terminator and returns where it stands.
char* fast_int_to_buffer_itoa(int value, char* buffer, int /*radix*/) {
    absl::numbers_internal::FastIntToBuffer(value, buffer);
    return buffer;
}

char* fast_int_to_buffer_ltoa(long value, char* buffer, int /*radix*/) {
    absl::numbers_internal::FastIntToBuffer(value, buffer);
    return buffer;
}

} // namespace peers
