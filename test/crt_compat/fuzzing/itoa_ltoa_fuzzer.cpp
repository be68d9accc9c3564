// Feeds the itoa and ltoa stand-ins arbitrary values and radices, and checks
// every text against reference_text.h, which shares none of their code. Also
// checks that the text is terminated, that nothing past the terminator is
// written, that a radix outside 2 to 36 gives an empty text and EINVAL, and
// that any other leaves errno as it was.

#include "canary.h"
#include "crt_compat.h"
#include "reference_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void require(bool condition, char const* what, long value, int radix) {
    if (!condition) {
        std::fprintf(stderr, "value %ld, radix %d: %s\n", value, radix, what);
        std::abort();
    }
}

template <typename Signed>
void check(char* (*convert)(Signed, char*, int), Signed value, int radix) {
    char buffer[100];
    fill_canary(buffer);
    errno = ERANGE;
    require(convert(value, buffer, radix) == buffer, "the buffer is not returned", value, radix);

    std::size_t length = 0;
    if (radix < 2 || radix > 36) {
        require(errno == EINVAL, "errno is not EINVAL", value, radix);
    } else {
        require(errno == ERANGE, "errno changed by a conversion that succeeded", value, radix);
        std::string const expected = reference_text(value, radix);
        length = expected.size();
        require(std::memcmp(buffer, expected.data(), length) == 0, "wrong text", value, radix);
    }
    require(buffer[length] == '\0', "the text is not terminated where it ends", value, radix);
    require(canary_intact_past(buffer, length), "written past the terminator", value, radix);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Mostly the radices the routines take, now and then any int at all.
    int const radix =
        input.ConsumeBool() ? input.ConsumeIntegralInRange(2, 36) : input.ConsumeIntegral<int>();
    check(itoa, input.ConsumeIntegral<int>(), radix);
    check(ltoa, input.ConsumeIntegral<long>(), radix);
    return 0;
}
