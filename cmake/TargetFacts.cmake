# The facts about the target that the tests read in place of its name or its
# C library's. What CMake can find out is detected here, or beside the code
# that needs it (SAMPLE_CONVERSIONS_HAVE_ITOA and _HAVE_LTOA in the top
# CMakeLists.txt). The rest a toolchain file sets, with its reason beside it,
# where its target is not the ordinary case; each is given here its default,
# the ordinary case, where the toolchain file set nothing. docs/targets.md
# lists them all.

# Gives a fact its default, the ordinary case, where the toolchain file
# set nothing.
macro(target_fact_default fact value)
  if(NOT DEFINED ${fact})
    set(${fact} "${value}")
  endif()
endmacro()

# The reason, if any, why the program's writes and closes are done outside
# it, by an emulator or by Wine, rather than by the program's own C library:
# strace then cannot single out the program's writes, nor a file system fail
# its close, and their tests show as Skipped with this reason.
target_fact_default(SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM "")

# The reason, if any, why the program's standard streams are an emulator's
# console rather than the files and pipes a test gives it: the tests that
# close them, put them on a full device or break their pipe then show as
# Skipped with this reason.
target_fact_default(SAMPLE_CONVERSIONS_CONSOLE_STREAMS "")

# The reason, if any, why the program's standard error arrives on its
# runner's standard output, after what it wrote there, rather than on
# standard error: a program with a single console. The runner's test then
# looks for the program's message there.
target_fact_default(SAMPLE_CONVERSIONS_STDERR_ON_STDOUT "")

# The reason, if any, why the program does not get its arguments as a test
# gives them: the test of arguments then shows as Skipped with it.
target_fact_default(SAMPLE_CONVERSIONS_NO_ARGUMENTS "")

# The reason, if any, why the tests written on the C++ library (the
# stand-ins and their tests, GoogleTest's) cannot be built for the target:
# a compiler with the C headers alone (avr-g++). Detected; they show as
# Skipped with it, and the stand-ins' own tests run in the host's builds.
include(CheckIncludeFileCXX)
check_include_file_cxx(limits SAMPLE_CONVERSIONS_HAVE_CXX_LIBRARY)
if(NOT DEFINED SAMPLE_CONVERSIONS_NO_CXX_LIBRARY)
  if(SAMPLE_CONVERSIONS_HAVE_CXX_LIBRARY)
    set(SAMPLE_CONVERSIONS_NO_CXX_LIBRARY "")
  else()
    set(SAMPLE_CONVERSIONS_NO_CXX_LIBRARY "the compiler has no C++ library for this target (no <limits>)")
  endif()
endif()

# The reason, if any, why a standard stream that is closed when the program
# starts is open by the time it runs (a runtime that opens /dev/null in its
# place): the test that closes standard output then shows as Skipped with it.
target_fact_default(SAMPLE_CONVERSIONS_CLOSED_STREAMS_REOPENED "")

# The reason, if any, why a write to a pipe that nobody reads fails with
# EPIPE rather than end the program by SIGPIPE: the broken pipe's test then
# expects the program's write error, "Broken pipe".
target_fact_default(SAMPLE_CONVERSIONS_PIPE_WRITE_FAILS "")

# SAMPLE_CONVERSIONS_ALLOWED_IMPORTS, the WASI routines a WebAssembly program
# may import, each for its reason, has no default: the toolchain file of a
# WebAssembly target names them.

# The compile options GoogleTest is built with, and the tests that use it,
# where the C or C++ library lacks what it would use by default.
target_fact_default(SAMPLE_CONVERSIONS_GTEST_OPTIONS "")

# The reason, if any, why the program gets its arguments split at blanks,
# one argument a word: the runner's test of arguments then expects them so.
target_fact_default(SAMPLE_CONVERSIONS_ARGUMENTS_SPLIT_AT_BLANKS "")

# Whether a write that fails sets errno, which the program's message then
# gives as the reason.
target_fact_default(SAMPLE_CONVERSIONS_WRITE_ERROR_SETS_ERRNO ON)

# The name printf is imported under from a Windows C runtime's DLL.
target_fact_default(SAMPLE_CONVERSIONS_PRINTF_IMPORT printf)

# The routines that main calls for itoa and ltoa, where the C library's
# header makes them inline functions that call others (avr-libc): the binary
# test then looks for these in main and in the C library, in place of itoa.
target_fact_default(SAMPLE_CONVERSIONS_CONVERSION_ROUTINES "")

# SAMPLE_CONVERSIONS_ALLOWED_LIBRARIES, the DLLs a Windows program may
# import, has no default here: unset, the binary test allows KERNEL32.dll and
# msvcrt.dll. A Linux program's shared libraries the binary test takes from
# the C library's linker script (glibc's libc.so).

# Whether the C library has fortified printf (__printf_chk), which
# _FORTIFY_SOURCE then calls: glibc has it, musl not.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
extern "C" int __printf_chk(int flag, const char *format, ...);
int main() { return __printf_chk(1, "%s", "") < 0 ? 1 : 0; }
]] SAMPLE_CONVERSIONS_HAVE_PRINTF_CHK)

# The hardening a target is expected to have, each present unless its
# toolchain file gives the reason it lacks it:
#   SAMPLE_CONVERSIONS_NO_STACK_PROTECTOR  -fstack-protector-strong
#   SAMPLE_CONVERSIONS_NO_FULL_RELRO       -z relro -z now
#   SAMPLE_CONVERSIONS_NO_PIE              a position-independent executable
#   SAMPLE_CONVERSIONS_NO_PRINTF_CHK       __printf_chk, which _FORTIFY_SOURCE calls
# What the probes find (cmake/ProjectOptions.cmake, and above) is held
# against it: a probe that finds less than expected, a broken toolchain or
# a broken probe, stops the configure step, since the tests that read the
# hardening back from the binary would otherwise expect less too, and pass.
# A build that is not to be hardened (SAMPLE_CONVERSIONS_HARDEN=OFF, the
# sanitizer builds, Windows) expects none.
set(hardening_facts
    "STACK_PROTECTOR\;SAMPLE_CONVERSIONS_HAS_STACK_PROTECTOR\;stack protector (-fstack-protector-strong)"
    "FULL_RELRO\;SAMPLE_CONVERSIONS_HAS_FULL_RELRO\;full RELRO (-z relro -z now, linked without a warning)"
    "PIE\;SAMPLE_CONVERSIONS_HAS_PIE\;position-independent executable"
    "PRINTF_CHK\;SAMPLE_CONVERSIONS_HAVE_PRINTF_CHK\;fortified printf (__printf_chk)")
set(missing_hardening "")
foreach(fact IN LISTS hardening_facts)
  list(GET fact 0 name)
  list(GET fact 1 found)
  list(GET fact 2 what)
  target_fact_default(SAMPLE_CONVERSIONS_NO_${name} "")
  if(SAMPLE_CONVERSIONS_NO_${name})
    message(STATUS "No ${what}, as the toolchain file says (SAMPLE_CONVERSIONS_NO_${name}): "
                   "${SAMPLE_CONVERSIONS_NO_${name}}")
  elseif(SAMPLE_CONVERSIONS_HARDENING_EXPECTED AND NOT ${found})
    string(APPEND missing_hardening "\n  ${what}: ${found} is \"${${found}}\"")
  endif()
endforeach()
if(missing_hardening)
  message(FATAL_ERROR
            "The toolchain lacks hardening that the target is expected to have:${missing_hardening}\n"
            "Where the target truly lacks it, its toolchain file sets SAMPLE_CONVERSIONS_NO_... to "
            "the reason (docs/hardening.md); otherwise the toolchain or the probe is broken: "
            "CMakeFiles/CMakeError.log holds the failed probe's output, and the result is cached "
            "until removed (cmake --fresh). -DSAMPLE_CONVERSIONS_HARDEN=OFF builds without hardening.")
endif()
