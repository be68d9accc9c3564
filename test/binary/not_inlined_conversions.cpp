// itoa and ltoa called as the program calls them, from <stdlib.h> with a
// constant radix, built as a Debug build is, inlining nothing (-O0): where
// the C library's header makes them inline functions (avr-libc), main then
// calls the C library's out-of-line itoa and ltoa, which the binary test
// must take for the C library's own as well.
#include <stdlib.h>

int main() {
    char int_text[8];
    char long_text[16];
    char const* const int_digits = itoa(-12345, int_text, 10);
    char const* const long_digits = ltoa(87654321L, long_text, 10);
    return int_digits[0] == '-' && long_digits[0] == '8' ? EXIT_SUCCESS : EXIT_FAILURE;
}
