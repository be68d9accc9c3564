// A program that fails on purpose, for the test of the runner that runs the
// target's programs: a line on standard output, its arguments, a known line
// on standard error and a known status. The C headers alone, so that it
// builds for every target, those with no C++ library among them.

#include <stdio.h>

#ifdef FAILING_PROGRAM_NO_ARGUMENTS
int main() {
#else
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        printf("argument: %s\n", argv[i]);
    }
#endif
    fputs("failing_program: standard output\n", stdout);
    // Written first, so that on a single console the two lines keep their order.
    fflush(stdout);
    fputs("failing_program: an error, on standard error\n", stderr);
    return 42;
}
