# The facts about the target that the tests read in place of its name or its
# C library's. What CMake can find out is detected here, or beside the code
# that needs it (SAMPLE_CONVERSIONS_HAVE_ITOA and _HAVE_LTOA in the top
# CMakeLists.txt). The rest a toolchain file sets, with its reason beside it,
# where its target is not the ordinary case; each is given here its default,
# the ordinary case, where the toolchain file set nothing. docs/targets.md
# lists them all.

# The reason, if any, why the program's writes and closes are done outside
# it, by an emulator or by Wine, rather than by the program's own C library:
# strace then cannot single out the program's writes, nor a file system fail
# its close, and their tests show as Skipped with this reason.
if(NOT DEFINED SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM)
  set(SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM "")
endif()

# The reason, if any, why the program's standard streams are an emulator's
# console rather than the files and pipes a test gives it: the tests that
# close them, put them on a full device or break their pipe then show as
# Skipped with this reason.
if(NOT DEFINED SAMPLE_CONVERSIONS_CONSOLE_STREAMS)
  set(SAMPLE_CONVERSIONS_CONSOLE_STREAMS "")
endif()

# The reason, if any, why the program's standard error arrives on its
# runner's standard output, after what it wrote there, rather than on
# standard error: a program with a single console. The runner's test then
# looks for the program's message there.
if(NOT DEFINED SAMPLE_CONVERSIONS_STDERR_ON_STDOUT)
  set(SAMPLE_CONVERSIONS_STDERR_ON_STDOUT "")
endif()

# The reason, if any, why the program does not get its arguments as a test
# gives them: the test of arguments then shows as Skipped with it.
if(NOT DEFINED SAMPLE_CONVERSIONS_NO_ARGUMENTS)
  set(SAMPLE_CONVERSIONS_NO_ARGUMENTS "")
endif()

# The reason, if any, why the program gets its arguments split at blanks,
# one argument a word: the runner's test of arguments then expects them so.
if(NOT DEFINED SAMPLE_CONVERSIONS_ARGUMENTS_SPLIT_AT_BLANKS)
  set(SAMPLE_CONVERSIONS_ARGUMENTS_SPLIT_AT_BLANKS "")
endif()

# Whether a write that fails sets errno, which the program's message then
# gives as the reason.
if(NOT DEFINED SAMPLE_CONVERSIONS_WRITE_ERROR_SETS_ERRNO)
  set(SAMPLE_CONVERSIONS_WRITE_ERROR_SETS_ERRNO ON)
endif()

# The name printf is imported under from a Windows C runtime's DLL.
if(NOT DEFINED SAMPLE_CONVERSIONS_PRINTF_IMPORT)
  set(SAMPLE_CONVERSIONS_PRINTF_IMPORT printf)
endif()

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
