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
# header makes them inline functions that call others (avr-libc): an item
# for each conversion, the names main may call for it joined by | (the
# inlined routine, or the out-of-line one a build without inlining calls).
# The binary test then looks for one of each in main and in the C library,
# in place of itoa.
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
# toolchain file gives the reason it lacks it (SAMPLE_CONVERSIONS_NO_...):
# what the probes found is held against it here (ExpectedHardening.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedHardening.cmake)
foreach(kind IN LISTS SAMPLE_CONVERSIONS_HARDENING_KINDS)
  list(GET kind 0 name)
  target_fact_default(SAMPLE_CONVERSIONS_NO_${name} "")
endforeach()
check_expected_hardening()
