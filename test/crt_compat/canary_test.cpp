// The canary check of canary.h, which every test's check for a byte written
// past a text's terminator goes through: a buffer whose bytes past the
// terminator all hold the canary passes, and one byte changed there, by any
// bit, anywhere up to the buffer's end, is reported. The C library alone,
// as for the programs that use the helper without GoogleTest.

#include "canary.h"

#include <stdio.h>
#include <string.h>

namespace {

constexpr size_t buffer_size = 16;
constexpr size_t nothing_changed = buffer_size;

struct Case {
    char const* what;
    size_t length;      // of the text at the buffer's start, before its terminator
    size_t changed_at;  // the byte changed after the text was written, if any
    unsigned char bits; // the bits of it that change
    bool intact;        // what canary_intact_past must answer
};

constexpr Case cases[] = {
    {"a clean buffer", 3, nothing_changed, 0, true},
    {"a clean buffer, an empty text", 0, nothing_changed, 0, true},
    {"a clean buffer, the text filling it", buffer_size - 1, nothing_changed, 0, true},
    {"the text itself changed, which is not past it", 3, 1, 0x01, true},
    {"the terminator's place changed, which is not past it", 3, 3, 0x01, true},
    {"the first byte past the terminator", 3, 4, 0x01, false},
    {"the first byte past an empty text's terminator", 0, 1, 0x01, false},
    {"a byte in between, by its high bit", 3, 9, 0x80, false},
    {"a byte in between, by every bit", 3, 10, 0xff, false},
    {"the buffer's last byte", 3, buffer_size - 1, 0x01, false},
    {"the last byte, just past a long text", buffer_size - 2, buffer_size - 1, 0x40, false},
};

} // namespace

int main() {
    int failures = 0;
    for (Case const& c : cases) {
        char buffer[buffer_size];
        fill_canary(buffer);
        memset(buffer, '7', c.length);
        buffer[c.length] = '\0';
        if (c.changed_at != nothing_changed) {
            buffer[c.changed_at] = static_cast<char>(buffer[c.changed_at] ^ c.bits);
        }
        bool const intact = canary_intact_past(buffer, c.length);
        if (intact != c.intact) {
            printf("FAILED: %s: the canary is %s, and was said to be %s\n", c.what,
                   c.intact ? "intact" : "overwritten", intact ? "intact" : "overwritten");
            ++failures;
        }
    }
    printf("%d cases, %d failures\n", static_cast<int>(sizeof cases / sizeof cases[0]), failures);
    return failures == 0 ? 0 : 1;
}
