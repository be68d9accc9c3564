// A program whose one stand-in is a copy that GCC made of it, under the
// name GCC gives such a copy (as link-time optimisation names newlib's
// ltoa, whose radix it knows): bench/program-size.sh must count it as the
// stand-ins'.
extern "C" __attribute__((noinline, used)) char*
cloned_ltoa(long value) __asm__("ltoa.constprop.0.isra.0");

extern "C" char* cloned_ltoa(long value) {
    static char text[2];
    text[0] = static_cast<char>('0' + value);
    return text;
}

int main() { return cloned_ltoa(1)[0] == '1' ? 0 : 1; }
