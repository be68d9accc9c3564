// A faulty itoa and ltoa for the counter's own test: they write every value's
// bits as an unsigned number, in radix 10 too, so that a negative value loses
// its sign. The counter must refuse to count them.

#ifndef WRONG_TEXT_H
#define WRONG_TEXT_H

template <typename Unsigned>
char* unsigned_text(Unsigned bits, char* buffer, int radix) {
    char digits[sizeof(Unsigned) * 8];
    int length = 0;
    do {
        digits[length++] =
            "0123456789abcdefghijklmnopqrstuvwxyz"[bits % static_cast<Unsigned>(radix)];
        bits /= static_cast<Unsigned>(radix);
    } while (bits != 0);
    for (int i = 0; i < length; ++i) {
        buffer[i] = digits[length - 1 - i];
    }
    buffer[length] = '\0';
    return buffer;
}

#endif
