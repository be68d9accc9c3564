// Programs that end otherwise than by main's status, for the tests of the
// runner, wasm32-wasi-run.js: one that aborts (RUNNER_ABORTS), which in
// wasi-libc is a trap, after a line on standard output, and one that calls a
// routine of a module the runner does not lend (RUNNER_UNRESOLVED), which
// cannot be instantiated.

#include <stdio.h>
#include <stdlib.h>

#ifdef RUNNER_UNRESOLVED
// An import from the module "env", which only a host that lends one has.
extern "C" __attribute__((import_module("env"), import_name("absent"))) void absent();
#endif

int main() {
    fputs("runner_cases: on standard output\n", stdout);
    fflush(stdout);
#ifdef RUNNER_UNRESOLVED
    absent();
    return 0;
#else
    abort();
#endif
}
