// Writes nothing: the loop and the call alone, which count.sh subtracts.

char* nothing_itoa(int /*value*/, char* buffer, int /*radix*/) { return buffer; }
char* nothing_ltoa(long /*value*/, char* buffer, int /*radix*/) { return buffer; }
