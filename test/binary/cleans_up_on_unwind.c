/* A C program built with exceptions whose cleanup runs as an exception
   passes (puts may, for all the compiler knows, pass one): it links GCC's
   C personality routine and the unwinder it calls, which the binary test,
   with the program's own settings, must refuse where it holds the program
   to linking none. For a target with no C++ runtime to throw with. */
#include <stdio.h>

static volatile int cleaned;

static void clean(const int* depth) {
    cleaned = *depth;
}

int main(void) {
    const int depth __attribute__((cleanup(clean))) = 1;
    return puts("unwinds") < 0;
}
