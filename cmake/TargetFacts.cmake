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

# SAMPLE_CONVERSIONS_ITOA_OBJECT, the source file of the C library's own itoa
# as a static program's symbol table names it, and
# SAMPLE_CONVERSIONS_ITOA_OBJECT_SYMBOLS, what else that object defines: set
# where the C library has its own itoa and the program links it statically,
# so that the binary test sees the C library's itoa, not a stand-in.
if(NOT DEFINED SAMPLE_CONVERSIONS_ITOA_OBJECT)
  set(SAMPLE_CONVERSIONS_ITOA_OBJECT "")
endif()
if(NOT DEFINED SAMPLE_CONVERSIONS_ITOA_OBJECT_SYMBOLS)
  set(SAMPLE_CONVERSIONS_ITOA_OBJECT_SYMBOLS "")
endif()

# Whether the C library has fortified printf (__printf_chk), which
# _FORTIFY_SOURCE then calls: glibc has it, musl not.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
extern "C" int __printf_chk(int flag, const char *format, ...);
int main() { return __printf_chk(1, "%s", "") < 0 ? 1 : 0; }
]] SAMPLE_CONVERSIONS_HAVE_PRINTF_CHK)
