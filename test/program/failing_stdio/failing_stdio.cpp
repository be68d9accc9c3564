// failing_stdio: a library preloaded ahead of the C library (LD_PRELOAD) that
// makes the program's own fflush or fclose of stdout fail as a C library may:
// with errno left as it was. The C library's stdio calls its own write, which
// nothing can interpose, but the program's fflush and fclose go through the
// dynamic linker. $FAILING_STDIO names the fault:
//   fflush      fflush(stdout) fails and flushes nothing (the close then does)
//   fclose      fclose(stdout) closes the stream and fails
//   error_flag  fflush(stdout) reports success whatever it did, so that only
//               the stream's error flag shows a write that failed
// Each puts and fflush that succeeds, or reports success, leaves errno ENOTTY,
// as a call that succeeds may (glibc's stdio does, after asking whether a
// file is a terminal), so that a reason read from an errno nobody cleared
// just before the call that failed would be that stale one.

#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// Returns the definition of name that this library's own stands in front of.
template <typename Function>
Function* next_definition(char const* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Returns whether $FAILING_STDIO names fault.
bool fault_is(char const* fault) {
    char const* wanted = getenv("FAILING_STDIO");
    return wanted != nullptr && strcmp(wanted, fault) == 0;
}

} // namespace

extern "C" int puts(char const* s) {
    static auto* const real_puts = next_definition<int(char const*)>("puts");
    int const result = real_puts(s);
    if (result >= 0) {
        errno = ENOTTY;
    }
    return result;
}

extern "C" int fflush(FILE* stream) {
    static auto* const real_fflush = next_definition<int(FILE*)>("fflush");
    if (stream == stdout && fault_is("fflush")) {
        return EOF;
    }
    int result = real_fflush(stream);
    if (stream == stdout && fault_is("error_flag")) {
        result = 0;
    }
    if (result == 0) {
        errno = ENOTTY;
    }
    return result;
}

extern "C" int fclose(FILE* stream) {
    static auto* const real_fclose = next_definition<int(FILE*)>("fclose");
    if (stream == stdout && fault_is("fclose")) {
        int const saved_errno = errno;
        real_fclose(stream);
        errno = saved_errno;
        return EOF;
    }
    return real_fclose(stream);
}
