// A program whose itoa and ltoa are stand-ins of its own under the C
// library's names, as crt_compat's are where the C library lacks them: the
// binary test, with the program's own settings, must refuse it where the C
// library has both. Each writes the value's sign alone, enough for a call.
extern "C" {
char* itoa(int value, char* buffer, int radix);
char* ltoa(long value, char* buffer, int radix);
}

extern "C" [[gnu::used, gnu::noinline]] char* itoa(int value, char* buffer, int /*radix*/) {
    buffer[0] = value < 0 ? '-' : '+';
    buffer[1] = '\0';
    return buffer;
}

extern "C" [[gnu::used, gnu::noinline]] char* ltoa(long value, char* buffer, int /*radix*/) {
    buffer[0] = value < 0 ? '-' : '+';
    buffer[1] = '\0';
    return buffer;
}

int main() {
    char text[2];
    char const* const first = itoa(-1, text, 10);
    char const* const second = ltoa(1L, text, 10);
    return first[0] == '-' && second[0] == '+' ? 0 : 1;
}
