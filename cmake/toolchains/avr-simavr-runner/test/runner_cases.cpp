// The programs the runner's own tests run, each ending in one of the ways a
// program can: RUNNER_FAILS with a status and a message, RUNNER_NEVER_ENDS,
// RUNNER_CRASHES by a call into flash that holds no code, RUNNER_SLEEPS for
// good, with interrupts off, where nothing can wake it.
#include <avr/interrupt.h>
#include <avr/sleep.h>
#include <stdio.h>
#include <stdlib.h>

int main() {
#if defined(RUNNER_FAILS)
    fputs("runner_cases: on standard output\n", stdout);
    fputs("runner_cases: failing on purpose\n", stderr);
    return 3;
#elif defined(RUNNER_NEVER_ENDS)
    for (;;) {
    }
#elif defined(RUNNER_CRASHES)
    using Function = void (*)();
    Function volatile nowhere = reinterpret_cast<Function>(0x3000);
    nowhere();
    return EXIT_SUCCESS;
#elif defined(RUNNER_SLEEPS)
    cli();
    sleep_enable();
    sleep_cpu();
    return EXIT_SUCCESS;
#endif
}
