# sample_conversions_options: what every target of the project compiles and
# links with. Nothing here is set globally.

include(CheckCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

option(SAMPLE_CONVERSIONS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SAMPLE_CONVERSIONS_HARDEN "Harden optimised builds where the toolchain supports it" ON)
option(SAMPLE_CONVERSIONS_IPO "Optimise release builds at link time where the toolchain can" ON)

add_library(sample_conversions_options INTERFACE)
target_compile_features(sample_conversions_options INTERFACE cxx_std_17)

if(MSVC)
  target_compile_options(sample_conversions_options INTERFACE /W4 /permissive-)
  # itoa, ltoa and strerror are the routines this program is about: no
  # deprecation warnings for their names.
  target_compile_definitions(sample_conversions_options
                             INTERFACE _CRT_NONSTDC_NO_DEPRECATE _CRT_SECURE_NO_WARNINGS)
else()
  target_compile_options(
    sample_conversions_options
    INTERFACE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
              -Wold-style-cast -Wcast-qual -Wformat=2 -Wdouble-promotion
              -Wmissing-declarations -Wundef)
endif()

# sample_conversions_no_exceptions: for the code of ours that throws nothing
# and calls nothing that throws, the program and the stand-ins. Built with
# exceptions, its functions' unwind entries name the C++ personality
# routine (__aeabi_unwind_cpp_pr0 on 32-bit ARM), which links the whole of
# libgcc's unwinder into a static program (about 4 KB on the bare-metal
# ARM targets, and on Linux ARM, whose libgcc is linked statically) that no
# exception can ever use. A test that throws may still call the stand-ins:
# nothing throws through them. MSVC compiles every target with CMake's
# /EHsc, which no option of a target's can take back without a warning
# (D9025); its programs link no unwinder of their own for it.
add_library(sample_conversions_no_exceptions INTERFACE)
if(NOT MSVC)
  target_compile_options(sample_conversions_no_exceptions INTERFACE -fno-exceptions)
endif()

# Debian 12's valgrind (3.19) cannot read the DWARF 5 that clang 14 writes by
# default, and would warn on every run; DWARF 4 it reads. Debug information
# may come from the builder's flags (a -g in CXXFLAGS) in any configuration,
# so the version is set in all of them, without asking for debug information.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT MSVC)
  target_compile_options(sample_conversions_options INTERFACE -fdebug-default-version=4)
endif()

# Nothing of where the build ran goes into what it makes, so that the same
# sources give the same bytes in any folder; mingw-w64's linker would also
# stamp each exe with the time it was linked. Each folder maps as a whole, so
# that the build folder itself, the compiler's working directory and so the
# debug information's DW_AT_comp_dir, becomes "." as well as the paths in it.
# GCC before 8 (avr-g++ 5.4) maps the debug information's paths alone, which
# is all of them in a program that names no __FILE__.
if(NOT MSVC)
  check_compiler_flag(CXX -ffile-prefix-map=.=. SAMPLE_CONVERSIONS_HAS_FILE_PREFIX_MAP)
  if(SAMPLE_CONVERSIONS_HAS_FILE_PREFIX_MAP)
    set(prefix_map -ffile-prefix-map)
  else()
    set(prefix_map -fdebug-prefix-map)
  endif()
  set(SAMPLE_CONVERSIONS_PREFIX_MAPS ${prefix_map}=${PROJECT_SOURCE_DIR}=.
                                     ${prefix_map}=${PROJECT_BINARY_DIR}=.)
  target_compile_options(sample_conversions_options INTERFACE ${SAMPLE_CONVERSIONS_PREFIX_MAPS})
endif()
if(MINGW)
  target_link_options(sample_conversions_options INTERFACE LINKER:--no-insert-timestamp)
endif()

if(MINGW)
  # The C++ and GCC runtimes go into the exe, so that it needs no DLL but
  # KERNEL32.dll and msvcrt.dll and runs on a bare Windows.
  target_link_options(sample_conversions_options INTERFACE -static)
endif()

check_linker_flag(CXX LINKER:--as-needed SAMPLE_CONVERSIONS_LINKER_AS_NEEDED)

# Optimised at link time, a caller inlines the itoa and ltoa stand-ins, with
# the radix it passes, as it would inline std::to_chars, library or not.
if(SAMPLE_CONVERSIONS_IPO)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT SAMPLE_CONVERSIONS_IPO_SUPPORTED LANGUAGES CXX)
  if(SAMPLE_CONVERSIONS_IPO_SUPPORTED)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
    # GCC compiles the program anew at the link, where it writes the debug
    # information of a -g in the builder's flags, with the link's working
    # directory, the build folder, as its DW_AT_comp_dir: the maps the
    # compile step has go to the link too. (Clang's is the compile step's.)
    # GCC 12's LTO wrapper hands the link's options to a shell through make
    # without quoting a ' in them ("Unterminated quoted string"): where a
    # folder's path holds one, the maps stay off the link, and only a -g
    # build there keeps the build folder as its compile directory.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT "${PROJECT_SOURCE_DIR}${PROJECT_BINARY_DIR}" MATCHES "'")
      target_link_options(sample_conversions_options INTERFACE
                          "$<$<CONFIG:Release>:${SAMPLE_CONVERSIONS_PREFIX_MAPS}>")
    endif()
  endif()
endif()

if(SAMPLE_CONVERSIONS_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(sample_conversions_options INTERFACE ${sanitizers}
                                                              -fno-omit-frame-pointer)
  target_link_options(sample_conversions_options INTERFACE ${sanitizers})
endif()

# Hardening, for ELF platforms. mingw-w64's exes keep what its linker gives
# them (ASLR and DEP); its stack protector would make them import ADVAPI32.dll.
set(SAMPLE_CONVERSIONS_HARDENED OFF)
# The configurations that optimise, and so take _FORTIFY_SOURCE.
set(SAMPLE_CONVERSIONS_OPTIMISED_CONFIGS Release RelWithDebInfo MinSizeRel)
# A build type of the builder's own, such as the "None" of Debian's builds,
# optimises or not as the builder's flags say (CXXFLAGS, CMAKE_CXX_FLAGS):
# the compiler, given them, tells. One that optimises is fortified as the
# optimised configurations are, and tested as they are.
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if(NOT multi_config AND build_type
   AND NOT build_type MATCHES "^(DEBUG|RELEASE|RELWITHDEBINFO|MINSIZEREL)$")
  set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX_FLAGS_${build_type}}")
  check_cxx_source_compiles(
    "#ifndef __OPTIMIZE__\n#error the flags do not optimise\n#endif\nint main() { return 0; }"
    SAMPLE_CONVERSIONS_FLAGS_OPTIMISE)
  unset(CMAKE_REQUIRED_FLAGS)
  if(SAMPLE_CONVERSIONS_FLAGS_OPTIMISE)
    list(APPEND SAMPLE_CONVERSIONS_OPTIMISED_CONFIGS ${CMAKE_BUILD_TYPE})
  endif()
endif()
# True, as a generator expression, in those configurations.
list(JOIN SAMPLE_CONVERSIONS_OPTIMISED_CONFIGS "," optimised_configs)
set(SAMPLE_CONVERSIONS_OPTIMISED $<CONFIG:${optimised_configs}>)
# Whether this build is to be hardened, and so whether the configure step
# holds what the probes below find against what the target is expected to
# have (cmake/TargetFacts.cmake): the sanitizers do the checking in their
# builds, and Windows keeps what its linker gives.
if(SAMPLE_CONVERSIONS_HARDEN AND NOT WIN32 AND NOT SAMPLE_CONVERSIONS_SANITIZE)
  set(SAMPLE_CONVERSIONS_HARDENING_EXPECTED ON)
else()
  set(SAMPLE_CONVERSIONS_HARDENING_EXPECTED OFF)
endif()
if(SAMPLE_CONVERSIONS_HARDENING_EXPECTED)
  # A compiler that has no stack protector for the target may only warn,
  # "-fstack-protector not supported for this target" (avr-gcc), and a C
  # library may have no guard for it to link ("cannot find -lssp"): the
  # check compiles and links a function with a buffer to guard, warnings as
  # errors.
  block()
    set(CMAKE_REQUIRED_FLAGS "-fstack-protector-strong -Werror")
    set(CMAKE_REQUIRED_LINK_OPTIONS -fstack-protector-strong)
    check_cxx_source_compiles([[
int main(int argc, char** argv) {
    char text[16];
    for (int i = 0; i < 16; ++i) {
        text[i] = argv[0][0];
    }
    return text[argc & 15];
}
]] SAMPLE_CONVERSIONS_HAS_STACK_PROTECTOR)
  endblock()
  # A linker that cannot give RELRO, for want of a loader to apply it (bare
  # metal), warns "-z relro ignored" and links, which check_linker_flag
  # takes for support: here a warning fails the check (an option that ld
  # reads after -z relro).
  block()
    set(CMAKE_REQUIRED_LINK_OPTIONS LINKER:--fatal-warnings LINKER:-z,relro,-z,now)
    check_cxx_source_compiles("int main() { return 0; }" SAMPLE_CONVERSIONS_HAS_FULL_RELRO)
  endblock()
  check_pie_supported(LANGUAGES CXX)
  set(SAMPLE_CONVERSIONS_HAS_PIE ${CMAKE_CXX_LINK_PIE_SUPPORTED})
  if(SAMPLE_CONVERSIONS_HAS_STACK_PROTECTOR AND SAMPLE_CONVERSIONS_HAS_FULL_RELRO
     AND SAMPLE_CONVERSIONS_HAS_PIE)
    set(SAMPLE_CONVERSIONS_HARDENED ON)
    target_compile_options(sample_conversions_options INTERFACE -fstack-protector-strong
                           # Level 3 checks the sizes the compiler can only work out at run time.
                           $<${SAMPLE_CONVERSIONS_OPTIMISED}:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3>)
    target_link_options(sample_conversions_options INTERFACE LINKER:-z,relro,-z,now)
    set_target_properties(sample_conversions_options
                          PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
  else()
    # Only where the target's toolchain file says it lacks one of them, or
    # the configure step stops (cmake/TargetFacts.cmake): the three go
    # together, and the program is then built as it was before.
    message(STATUS "Hardening left out: the toolchain lacks a stack protector, full RELRO or PIE "
                   "(below)")
  endif()
endif()

# The target's own start-up, where its toolchain file names one
# (SAMPLE_CONVERSIONS_START_UP_SOURCE, a C source: the AVR target's console,
# avr-usart0-console.c), linked into every program that links the options
# above. It is built as a part of the build, as C, in every configuration,
# so that a change to it rebuilds it and relinks the programs. The probes'
# programs (try_compile) link without it: none of them runs.
if(SAMPLE_CONVERSIONS_START_UP_SOURCE)
  enable_language(C)
  add_library(sample_conversions_start_up OBJECT ${SAMPLE_CONVERSIONS_START_UP_SOURCE})
  set_target_properties(sample_conversions_start_up PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON
                                                               C_EXTENSIONS OFF)
  target_compile_options(sample_conversions_start_up PRIVATE -Wall -Wextra
                                                             ${SAMPLE_CONVERSIONS_PREFIX_MAPS})
  target_link_libraries(sample_conversions_options
                        INTERFACE $<TARGET_OBJECTS:sample_conversions_start_up>)
endif()
