// A WebAssembly program that imports what the program must not, for the test
// that the binary check refuses it: WASI's routines that read the
// environment (getenv) and a clock (time), a routine of another module that
// bears an allowed name, and (linked with --import-memory) the host's memory.

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

extern "C" __attribute__((import_module("env"), import_name("fd_write"))) int env_fd_write(int fd);

int main() {
    const char* home = getenv("HOME");
    printf("%s %lld %d\n", home ? home : "", static_cast<long long>(time(nullptr)),
           env_fd_write(1));
    return 0;
}
